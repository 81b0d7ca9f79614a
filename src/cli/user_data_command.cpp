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
    std::string eroare;
    const auto o = parseCliOptions(args, eroare, {"reset"}, false);
    if (!o || !o->positional.empty()) {
        std::fprintf(stderr, "kalvinor-cli user-data: %s\n%s", eroare.c_str(), kUsage);
        return 2;
    }
    for (const auto& [nume, valoare] : o->values)
        if (nume != "installed" && nume != "folder" && nume != "reset" && nume != "lang") {
            std::fprintf(stderr, "kalvinor-cli user-data: unknown option --%s\n%s", nume.c_str(),
                         kUsage);
            return 2;
        }
    const std::string limba = o->get("lang").value_or("en");
    if (limba != "ro" && limba != "en") {
        std::fprintf(stderr, "kalvinor-cli user-data: --lang is ro or en\n%s", kUsage);
        return 2;
    }
    std::filesystem::path instalat;
    if (const auto d = o->get("installed"))
        instalat = *d;
    else if (const auto gasit = installedDataFolder())
        instalat = *gasit;
    else {
        std::fputs("kalvinor-cli user-data: no installed data beside this program; give "
                   "--installed DIR\n",
                   stderr);
        return 1;
    }
    const std::filesystem::path dosar =
        o->has("folder") ? std::filesystem::path(*o->get("folder")) : userDataFolder();
    if (dosar.empty()) {
        std::fputs("kalvinor-cli user-data: neither XDG_DATA_HOME nor HOME names a folder; give "
                   "--folder DIR\n",
                   stderr);
        return 1;
    }
    const TDate azi = o->todayOrClock();
    const UserDataReport raport = o->has("reset") ? resetUserData(instalat, dosar, azi)
                                                  : updateUserData(instalat, dosar, azi);
    for (const std::string& linie : userDataMessages(raport, limba == "en"))
        std::fprintf(stderr, "kalvinor-cli user-data: %s\n", linie.c_str());
    std::printf("%s\n", raport.folder.c_str());
    return raport.error.empty() ? 0 : 1;
}

} // namespace kalvinor::cli
