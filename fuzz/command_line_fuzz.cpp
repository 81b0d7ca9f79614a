// kalvinor-cli's command lines: the input is one argument per line, the first
// naming the command (info, route, fare, connections, board). Every option is
// parsed and checked; the data folder is one that does not exist, so a command
// line that passes its checks ends where loading begins.
#include "cli/commands.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    const std::string command = args.front();
    args.erase(args.begin());
    args.push_back("--data");
    args.push_back("/nonexistent/kalvinor-fuzz");
    if (command == "info") cli::runInfo(args);
    if (command == "route") cli::runRoute(args);
    if (command == "fare") cli::runFare(args);
    if (command == "connections") cli::runConnections(args);
    if (command == "board") cli::runBoard(args);
    return 0;
}
