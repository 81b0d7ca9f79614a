#pragma once
// Where the data lives: the installed, read-only data directory of the program
// and the user's own writable copy of it.

#include <filesystem>
#include <optional>

namespace kalvinor {

// $XDG_DATA_HOME/kalvinor/data; ~/.local/share/kalvinor/data when XDG_DATA_HOME is
// unset, empty or not absolute. Empty when neither gives an absolute folder.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);
std::filesystem::path userDataFolder(); // from the environment

// The installed data directory beside the running program
// (PREFIX/bin/kalvinor -> PREFIX/share/kalvinor/data); nothing when the program
// does not run from an installation.
std::optional<std::filesystem::path> installedDataFolder();
// The same for a program at `executable`.
std::optional<std::filesystem::path>
installedDataFolderFor(const std::filesystem::path& executable);

} // namespace kalvinor
