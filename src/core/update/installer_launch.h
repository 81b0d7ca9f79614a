#pragma once
// Where a downloaded installer is saved, and how it is started.

#include <filesystem>
#include <optional>
#include <string>

namespace kalvinor {

// $XDG_CACHE_HOME/kalvinor (~/.cache/kalvinor when unset).
std::filesystem::path defaultInstallerFolder();

// Starts the program as a process of its own session, detached from this one,
// with standard input from /dev/null. An error text or nothing.
std::optional<std::string> startDetached(const std::filesystem::path& program);

} // namespace kalvinor
