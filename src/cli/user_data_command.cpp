// kalvinor-cli user-data: prepares the user's copy of the installed data (the
// first start's copy, or an update from a newer installation that keeps every
// file the user changed) and prints the folder; --reset keeps the folder as
// data.YYYY-MM-DD and makes a fresh copy. Messages go to stderr. Exit status 1
// when the folder could not be set up, 2 on a malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/install/user_data_folder.h"
#include "core/install/user_data_texts.h"
#include "core/install/user_data_update.h"

#include <cstdio>

namespace kalvinor::cli {

namespace {

constexpr const char* kUsage =
    "usage: kalvinor-cli user-data [--installed DIR] [--folder DIR] [--reset] [--today YYYY-MM-DD] "
    "[--lang ro|en]\n";

} // namespace

int runUserData(const Args& args) {
    std::string error;
    const auto o = parseCliOptions(args, error, {"reset"}, false);
    if (!o || !o->positional.empty()) {
        std::fprintf(stderr, "kalvinor-cli user-data: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    for (const auto& [name, value] : o->values)
        if (name != "installed" && name != "folder" && name != "reset" && name != "lang") {
            std::fprintf(stderr, "kalvinor-cli user-data: unknown option --%s\n%s", name.c_str(),
                         kUsage);
            return 2;
        }
    const std::string language = o->get("lang").value_or("en");
    if (language != "ro" && language != "en") {
        std::fprintf(stderr, "kalvinor-cli user-data: --lang is ro or en\n%s", kUsage);
        return 2;
    }
    std::filesystem::path installed;
    if (const auto d = o->get("installed"))
        installed = *d;
    else if (const auto found = installedDataFolder())
        installed = *found;
    else {
        std::fputs("kalvinor-cli user-data: no installed data beside this program; give "
                   "--installed DIR\n",
                   stderr);
        return 1;
    }
    const std::filesystem::path folder =
        o->has("folder") ? std::filesystem::path(*o->get("folder")) : userDataFolder();
    if (folder.empty()) {
        std::fputs("kalvinor-cli user-data: neither XDG_DATA_HOME nor HOME names a folder; give "
                   "--folder DIR\n",
                   stderr);
        return 1;
    }
    const TDate today = o->todayOrClock();
    const UserDataReport report = o->has("reset") ? resetUserData(installed, folder, today)
                                                  : updateUserData(installed, folder, today);
    for (const std::string& line : userDataMessages(report, language == "en"))
        std::fprintf(stderr, "kalvinor-cli user-data: %s\n", line.c_str());
    std::printf("%s\n", report.folder.c_str());
    return report.error.empty() ? 0 : 1;
}

} // namespace kalvinor::cli
