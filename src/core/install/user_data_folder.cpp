/*
 * Works out the two data locations from the environment and the running program's path.
 * userDataFolder only builds a path from absolute environment values and does not check the disk.
 * The installed folder is returned only when it exists as a directory.
 */
#include "core/install/user_data_folder.h"

#include <cstdlib>
#include <system_error>

namespace kalvinor {

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        base = xdgDataHome;
    else if (home && *home && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return base / "kalvinor" / "data";
}

std::filesystem::path userDataFolder() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<std::filesystem::path>
installedDataFolderFor(const std::filesystem::path& executable) {
    const std::filesystem::path folder =
        (executable.parent_path() / KALVINOR_BIN_TO_DATA).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> installedDataFolder() {
    std::error_code ec;
    // Reads the program's own path through Linux's /proc; without it there is no installed folder.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return installedDataFolderFor(self);
}

} // namespace kalvinor
