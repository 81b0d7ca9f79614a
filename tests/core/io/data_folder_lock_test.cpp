/*
 * Checks DataFolderLock, an exclusive lock on a data folder taken with a wait time, and
 * renameNoReplace, a rename that refuses to overwrite. The lock test forks a second process to
 * show that the lock holds across processes. It then checks that the same process is refused too
 * and that releasing the holder frees the lock.
 */
#include "core/io/data_folder_lock.h"
#include "core/io/rename_no_replace.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace kalvinor {
namespace {
using test::TempDir;

using namespace std::chrono_literals;

TEST(DataFolderLock, IsExclusiveUntilReleased) {
    TempDir dir("folder_lock");
    std::string error;
    auto first = DataFolderLock::acquire(dir.path(), 0ms, error);
    ASSERT_TRUE(first) << error;

    // Another process cannot take it while it is held.
    const pid_t child = ::fork();
    // The child exits with _exit, so it runs none of the parent's exit handlers. Its status is 0
    // if it got the lock within 50 ms and 3 if not.
    if (child == 0) {
        std::string e;
        ::_exit(DataFolderLock::acquire(dir.path(), 50ms, e) ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    // The same process is refused as well, with a message naming the cause.
    auto second = DataFolderLock::acquire(dir.path(), 0ms, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("locked by another program"), std::string::npos);

    // Resetting the holder releases the lock.
    first.reset();
    EXPECT_TRUE(DataFolderLock::acquire(dir.path(), 0ms, error));
}

TEST(DataFolderLock, AnUnwritableFolderIsAnErrorNotAHang) {
    std::string error;
    // A folder that does not exist fails with the system error text instead of a lock message.
    EXPECT_FALSE(DataFolderLock::acquire("/nonexistent/folder", 1000ms, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos);
}

TEST(RenameNoReplace, NeverReplacesAnExistingTarget) {
    TempDir dir("no_replace");
    std::ofstream(dir.path() / "from") << "new";
    std::ofstream(dir.path() / "to") << "old";
    // The result is an errno value. Here it is EEXIST and the target's content stays untouched; on
    // success it is 0 and only the new name exists.
    EXPECT_EQ(renameNoReplace(dir.path() / "from", dir.path() / "to"), EEXIST);
    std::ifstream in(dir.path() / "to");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");

    EXPECT_EQ(renameNoReplace(dir.path() / "from", dir.path() / "moved"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "from"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "moved"));
}

} // namespace
} // namespace kalvinor
