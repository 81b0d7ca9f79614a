// kalvinor-cli: the timetable's data and routing from the command line.

#include "cli/commands.h"

#include <cstdio>
#include <string>

namespace {

// Goes to stderr; it is shown whenever main returns 2.
void usage() {
    std::fputs("usage: kalvinor-cli COMMAND [options]\n"
               "commands:\n"
               "  info         load the data directory and report what loaded\n"
               "  route        the route between two stations through vias\n"
               "  fare         the two fares for a distance\n"
               "  connections  the connections between two stations on a date\n"
               "  board        the trains departing from and arriving in a station\n"
               "  rebuild-stations\n"
               "               renumber the stations from the master spreadsheet\n"
               "  user-data    set up the user's copy of the installed data and print its folder\n"
               "  update       check the update server for a newer timetable, fares or installer\n"
               "  update-settings  set and show the update check's settings\n"
               "  import-gtfs  turn a GTFS feed of the trains into a data directory\n",
               stderr);
}

} // namespace

// Picks the command by its name in argv[1] and returns that command's own result as the exit
// status.
int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string command = argv[1];
    // Skips the program and command names; with only a command given, args is empty.
    kalvinor::cli::Args args(argv + 2, argv + argc);
    if (command == "info") return kalvinor::cli::runInfo(args);
    if (command == "route") return kalvinor::cli::runRoute(args);
    if (command == "fare") return kalvinor::cli::runFare(args);
    if (command == "connections") return kalvinor::cli::runConnections(args);
    if (command == "board") return kalvinor::cli::runBoard(args);
    if (command == "rebuild-stations") return kalvinor::cli::runRebuildStations(args);
    if (command == "user-data") return kalvinor::cli::runUserData(args);
    if (command == "update") return kalvinor::cli::runUpdate(args);
    if (command == "update-settings") return kalvinor::cli::runUpdateSettings(args);
    if (command == "import-gtfs") return kalvinor::cli::runImportGtfs(args);
    // An unknown command name reaches here and gets the usage with status 2.
    usage();
    return 2;
}
