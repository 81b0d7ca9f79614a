/*
 * Checks AtomicFileSet and writeFileAtomic, which write one or more files into a folder so that
 * either every file is replaced or none is. A set is filled with add() calls, optionally
 * configured with keepBackups() or mode(), and applied by commit(). commit() returns an empty
 * result on success and otherwise a failure naming the file. A fault hook set with
 * setWriteFaultHookForTesting makes a chosen file fail at a chosen step, and namesIn lists the
 * folder afterwards to show that no temporaries are left.
 */
#include "core/io/atomic_writer.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace kalvinor {
namespace {
using test::TempDir;

std::string contentOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Names in the folder besides the given ones: temporaries left behind would show here.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorted so that the comparison does not depend on directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
}

// Resets the hook in its destructor, so the hook is cleared even when an ASSERT ends the test
// early.
struct FaultHookReset {
    ~FaultHookReset() { setWriteFaultHookForTesting({}); }
};

TEST(AtomicFileSet, PutsEveryFileInPlaceAndKeepsOneBackupGeneration) {
    TempDir dir("atomic_set");
    put(dir.path() / "A.DAT", "old a");
    // An older backup already exists, so the test can show that it is replaced rather than kept.
    put(dir.path() / "A.DAT.bak", "older a");

    AtomicFileSet set(dir.path());
    set.keepBackups();
    set.add("A.DAT", std::string_view("new a"));
    set.add("B.DAT", std::vector<std::uint8_t>{1, 2, 3});
    ASSERT_FALSE(set.commit());

    EXPECT_EQ(contentOf(dir.path() / "A.DAT"), "new a");
    // Only one backup generation is kept: the .bak now holds the replaced content and the older
    // backup is gone. B.DAT gets no backup because it did not exist before.
    EXPECT_EQ(contentOf(dir.path() / "A.DAT.bak"), "old a");
    EXPECT_EQ(contentOf(dir.path() / "B.DAT"), std::string("\1\2\3"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"A.DAT", "A.DAT.bak", "B.DAT"}));
}

TEST(AtomicFileSet, WithoutBackupsLeavesNoSecondCopy) {
    TempDir dir("atomic_nobak");
    put(dir.path() / "A.DAT", "old");
    // writeFileAtomic writes a single file, and without backups nothing but that file remains.
    ASSERT_FALSE(writeFileAtomic(dir.path() / "A.DAT", std::vector<std::uint8_t>{'n', 'e', 'w'}));
    EXPECT_EQ(contentOf(dir.path() / "A.DAT"), "new");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"A.DAT"}));
}

// A failure at any step of any file leaves every file exactly as it was.
TEST(AtomicFileSet, AFailureAtAnyStepChangesNothing) {
    FaultHookReset reset;
    for (WriteStep step : {WriteStep::WriteTemporary, WriteStep::PutInPlace}) {
        // Six runs in all: each file fails either while its temporary is written or while it is
        // put in place. C.DAT is last and did not exist before, so even its failure must leave
        // A.DAT and B.DAT unchanged.
        for (const std::string failing : {"A.DAT", "B.DAT", "C.DAT"}) {
            SCOPED_TRACE(failing + (step == WriteStep::PutInPlace ? " put in place" : " written"));
            TempDir dir("atomic_fault");
            put(dir.path() / "A.DAT", "old a");
            put(dir.path() / "A.DAT.bak", "older a");
            put(dir.path() / "B.DAT", "old b");
            // The hook captures failing and step by reference, and both outlive commit. It returns
            // an errno value, where 0 means no fault.
            setWriteFaultHookForTesting([&](const std::string& name, WriteStep s) {
                return name == failing && s == step ? ENOSPC : 0;
            });
            AtomicFileSet set(dir.path());
            set.keepBackups();
            set.add("A.DAT", std::string_view("new a"));
            set.add("B.DAT", std::string_view("new b"));
            set.add("C.DAT", std::string_view("new c"));
            const auto failure = set.commit();
            // Cleared right after commit, so the checks below run with normal writes.
            setWriteFaultHookForTesting({});

            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->file, failing);
            // The failure text carries the system message for ENOSPC.
            EXPECT_NE(failure->text().find("No space left on device"), std::string::npos);
            EXPECT_EQ(contentOf(dir.path() / "A.DAT"), "old a");
            EXPECT_EQ(contentOf(dir.path() / "A.DAT.bak"), "older a");
            EXPECT_EQ(contentOf(dir.path() / "B.DAT"), "old b");
            // No temporary file and no C.DAT remain.
            EXPECT_EQ(namesIn(dir.path()),
                      (std::vector<std::string>{"A.DAT", "A.DAT.bak", "B.DAT"}));
        }
    }
}

TEST(AtomicFileSet, AMissingFolderIsReportedWithTheFileName) {
    TempDir dir("atomic_missing");
    AtomicFileSet set(dir.path() / "nowhere");
    set.add("X.DAT", std::string_view("x"));
    const auto failure = set.commit();
    ASSERT_TRUE(failure);
    // The text is the file name, a colon and a space, then the system error message.
    EXPECT_EQ(failure->text(), "X.DAT: No such file or directory");
}

} // namespace
} // namespace kalvinor

namespace kalvinor {
namespace {
using test::TempDir;

TEST(AtomicFileSet, ModeSetsThePermissionsAndAReplacedFileKeepsItsOwn) {
    TempDir dir("atomic_mode");
    AtomicFileSet secret(dir.path());
    // mode() returns the set, so it chains with add().
    secret.mode(0600).add("settings.ini", std::string_view("password=x"));
    ASSERT_FALSE(secret.commit());
    const auto perms = [&](const char* n) {
        // Masked with perms::all so that only the permission bits are compared.
        return std::filesystem::status(dir.path() / n).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(perms("settings.ini"),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    AtomicFileSet again(dir.path());
    // No mode is given this time, and the replaced file still has only owner read and write.
    again.add("settings.ini", std::string_view("password=y"));
    ASSERT_FALSE(again.commit());
    EXPECT_EQ(perms("settings.ini"),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
} // namespace kalvinor
