#pragma once
// One function per kalvinor-cli subcommand; each lives in its own file.
// args holds the arguments after the subcommand's name.

#include <string>
#include <vector>

namespace kalvinor::cli {

using Args = std::vector<std::string>;

int runInfo(const Args& args);
int runRoute(const Args& args);
int runFare(const Args& args);
int runConnections(const Args& args);
int runBoard(const Args& args);
int runRebuildStations(const Args& args);
int runUserData(const Args& args);
int runUpdate(const Args& args);
int runUpdateSettings(const Args& args);
int runImportGtfs(const Args& args);

} // namespace kalvinor::cli
