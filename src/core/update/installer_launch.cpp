/*
 * Picks the folder where a downloaded installer is saved and starts a program with posix_spawn in
 * a session of its own. Its standard input comes from /dev/null and it gets this process's
 * environment.
 */
#include "core/update/installer_launch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>

extern char** environ;

namespace kalvinor {

std::filesystem::path defaultInstallerFolder() {
    // Only an absolute XDG_CACHE_HOME is used. Otherwise HOME is tried, then the system's
    // temporary folder.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "kalvinor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "kalvinor";
    return std::filesystem::temp_directory_path() / "kalvinor";
}

std::optional<std::string> startDetached(const std::filesystem::path& program) {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number rather than setting errno, so rc is what strerror
    // describes.
    if (rc != 0) return path + ": " + std::strerror(rc);
    return std::nullopt;
}

} // namespace kalvinor
