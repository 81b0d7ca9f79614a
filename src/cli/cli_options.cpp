/*
 * Turns a subcommand's argument list into CliOptions and links the commands to the core code.
 * Options are read in one pass, left to right. The data directory is the working directory by
 * default. When that directory has no NUMGSIRUESN.DAT file, the user's copy of the installed data
 * is refreshed and used instead. Typed station names are read as UTF-8 before they are matched.
 * loadData runs the start-up sequence with the chosen date fixed as today.
 */
#include "cli/cli_options.h"

#include "core/data/calendar.h"
#include "core/dialogs/station_name_match.h"
#include "core/install/user_data_folder.h"
#include "core/install/user_data_texts.h"
#include "core/install/user_data_update.h"
#include "core/results/unicode_text.h"
#include "core/routing/station_lookup.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace kalvinor::cli {

std::optional<std::string> CliOptions::get(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// from_chars must consume the whole text, so "12x" fails because p stops before end. An
// out-of-range value fails through result_out_of_range. A flag stored as "" fails too. error is
// written only on failure, so a caller can read several options and test error once.
std::optional<long> CliOptions::getInt(const std::string& name, std::string& error) const {
    const auto text = get(name);
    if (!text) return std::nullopt;
    long v = 0;
    const auto* end = text->data() + text->size();
    const auto [p, ec] = std::from_chars(text->data(), end, v);
    if (ec != std::errc() || p != end || text->empty()) {
        error = "--" + name + ": not a whole number: " + *text;
        return std::nullopt;
    }
    return v;
}

// --today replaces the clock for every date this run computes, including the user-data update and
// start-up.
TDate CliOptions::todayOrClock() const {
    return today ? *today : todayFromSystemClock();
}

namespace {

// The user's copy of the installed data, when the working directory is no data directory.
void userDataAsDefault(CliOptions& o) {
    std::error_code ec;
    // The error_code overload does not throw. On a filesystem error it reports false, so the user
    // copy is tried.
    if (std::filesystem::exists(o.dataDir / "NUMGSIRUESN.DAT", ec)) return;
    const auto installed = installedDataFolder();
    const auto folder = userDataFolder();
    // Without an installed folder or a user folder, nothing changes and dataDir stays as parsed.
    if (!installed || folder.empty()) return;
    // The update runs before dataDir is switched. Its messages go to stderr, which keeps stdout
    // for the command's own output.
    const UserDataReport report = updateUserData(*installed, folder, o.todayOrClock());
    for (const std::string& line : userDataMessages(report, true))
        std::fprintf(stderr, "kalvinor-cli: %s\n", line.c_str());
    o.dataDir = report.folder;
}

} // namespace

std::optional<CliOptions> parseCliOptions(const Args& args, std::string& error,
                                          const std::vector<std::string>& flags,
                                          bool userDataDefault) {
    CliOptions o;
    bool dataGiven = false;
    std::error_code ec;
    // If current_path fails, ec is set and dataDir is left empty rather than throwing.
    o.dataDir = std::filesystem::current_path(ec);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "-", "--" and "-x" are all positional, because an option needs "--" plus at least one
        // character.
        if (a.size() < 3 || a.rfind("--", 0) != 0) {
            o.positional.push_back(a);
            continue;
        }
        const std::string name = a.substr(2);
        if (name == "json") {
            o.json = true;
            continue;
        }
        // A flag is stored with an empty value so that has() finds it. get() on a flag returns "".
        if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
            o.values[name] = "";
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + ": missing value";
            return std::nullopt;
        }
        // The next argument is always taken as the value, even if it starts with "--". For
        // example, "--from --json" sets from to "--json".
        const std::string& v = args[++i];
        // --data and --today go to their own fields and never into values, so commands that check
        // values for unknown names never see them.
        if (name == "data") {
            o.dataDir = v;
            dataGiven = true;
        } else if (name == "today") {
            o.today = parseIsoDate(v);
            if (!o.today) {
                error = "--today: not a date of the form YYYY-MM-DD: " + v;
                return std::nullopt;
            }
        } else {
            // A repeated option keeps its last value.
            o.values[name] = v;
        }
    }
    if (!dataGiven && userDataDefault) userDataAsDefault(o);
    return o;
}

std::uint16_t stationFromArgument(const Network& network, std::string_view nameUtf8) {
    return lookUpStation(network, fromUtf8(nameUtf8));
}

std::vector<std::uint16_t> stationsLike(const Network& network, std::string_view nameUtf8,
                                        std::size_t most) {
    // The stored names have no diacritics: compare the typed name without them.
    std::string ascii;
    // Characters that are still outside ASCII after folding are dropped.
    for (const char16_t c : foldName(fromUtf8(nameUtf8)))
        if (c < 0x80) ascii.push_back(static_cast<char>(c));
    return similarStations(network, ascii, most);
}

StartupReport loadData(const CliOptions& options, LoadedData& data, bool quiet) {
    StartupOptions so;
    so.CaleDate = options.dataDir;
    const TDate today = options.todayOrClock();
    // The lambda holds a copy of the date, so start-up gets the same day every time it asks.
    so.today = [today] { return today; };
    StartupReport report = runStartup(data, so);
    // quiet only stops the printing. The report, with its error, is returned either way.
    if (report.error && !quiet)
        std::fprintf(stderr, "kalvinor-cli: %s\n", report.error->text().c_str());
    return report;
}

} // namespace kalvinor::cli
