#pragma once
// Options shared by every kalvinor-cli command: --data DIR (default: the working
// directory), --today YYYY-MM-DD, --json, and any other --name value pair, plus
// the start-up run that loads the data directory.

#include "cli/commands.h"
#include "core/app/startup.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::cli {

struct CliOptions {
    std::filesystem::path dataDir;             // --data; the working directory when not given
    std::optional<TDate> today;                // --today; the system's local date when not given
    bool json = false;                         // --json
    std::map<std::string, std::string> values; // other --name value pairs, name without "--"
    std::vector<std::string> positional;       // arguments that are not options

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::optional<std::string> get(const std::string& name) const;
    // The option as a whole number; nothing when absent, an error text when malformed.
    std::optional<long> getInt(const std::string& name, std::string& error) const;
    // The date to use as today: --today or the system clock.
    TDate todayOrClock() const;
};

// Parses args; flags lists further options that take no value (besides --json).
// Returns nothing and sets error on a malformed command line. Without --data,
// when the working directory holds no data and the program is installed, the
// data directory is the user's copy of the installed data (set up as the main
// program sets it up, its messages on stderr) — unless userDataDefault is false.
std::optional<CliOptions> parseCliOptions(const Args& args, std::string& error,
                                          const std::vector<std::string>& flags = {},
                                          bool userDataDefault = true);

// The station a typed name stands for: the argument read as UTF-8 and matched
// as the relation dialog matches names (case and Romanian diacritics do not
// matter, "București Nord" is "Bucuresti Nord"); 0 when no station has it.
std::uint16_t stationFromArgument(const Network& network, std::string_view nameUtf8);
// Stations whose names resemble a typed name, for the message that refuses it.
std::vector<std::uint16_t> stationsLike(const Network& network, std::string_view nameUtf8,
                                        std::size_t most);

// Runs the start-up sequence on options.dataDir. When it stops on an error the
// error is printed to stderr as "kalvinor-cli: ..." (unless quiet) and the report
// says so; the tables keep what loaded before it.
StartupReport loadData(const CliOptions& options, LoadedData& data, bool quiet = false);

} // namespace kalvinor::cli
