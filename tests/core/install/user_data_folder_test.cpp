/*
 * Checks where the user's data folder and the installed data folder are found. userDataFolder
 * takes the XDG data-home and home values as arguments, so the table can try unset, empty and
 * relative values directly. installedDataFolderFor is given the program's path and looks for the
 * data folder on disk.
 */
#include "core/install/user_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace kalvinor {
namespace {

// An absolute XDG value is used as it is, and an unset, empty or relative one falls back to
// home/.local/share. When neither value is an absolute path, the result is an empty path.
TEST(UserDataFolder, FollowsTheXdgBaseDirectoryRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data", "/home/ana", "/x/data/kalvinor/data"},
        {nullptr, "/home/ana", "/home/ana/.local/share/kalvinor/data"},
        {"", "/home/ana", "/home/ana/.local/share/kalvinor/data"},
        {"relative/dir", "/home/ana", "/home/ana/.local/share/kalvinor/data"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataFolder(c.xdg, c.home).string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(UserDataFolder, InstalledDataLiesBesideTheProgramsFolder) {
    // The process id keeps concurrent test runs from sharing the folder.
    const auto prefix =
        std::filesystem::temp_directory_path() / ("kalvinor-prefix-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefix / "bin");
    // The lookup checks the disk: there is no result until prefix/share/kalvinor/data exists, even
    // though bin already does.
    EXPECT_FALSE(installedDataFolderFor(prefix / "bin" / "kalvinor"));
    std::filesystem::create_directories(prefix / "share" / "kalvinor" / "data");
    EXPECT_EQ(installedDataFolderFor(prefix / "bin" / "kalvinor"),
              prefix / "share" / "kalvinor" / "data");
    // Only EXPECT checks come before this line, so the cleanup is always reached.
    std::filesystem::remove_all(prefix);
}

} // namespace
} // namespace kalvinor
