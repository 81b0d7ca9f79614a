/*
 * Checks updateUserData and resetUserData, which keep a per-user copy of the installed data folder
 * in step with the installation. The fixture builds both folders under a temporary root, installs
 * seven short text files, and fixes today's date so that folders moved aside get a predictable
 * name. Each test runs update() one or more times and changes files on either side between runs.
 * It then compares the report's updated, kept, created and keptCopy fields and the user's files.
 * Removing the manifest makes the user folder count as of unknown origin, so the manifest is what
 * lets a later run tell the user's edits from the installation's.
 */
#include "core/install/user_data_update.h"

#include "core/data/calendar.h"
#include "core/install/data_manifest.h"
#include "core/install/user_data_texts.h"
#include "core/io/atomic_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;

// An installation and a user's home in a temporary folder. The data files hold
// short texts: what matters here is which version of a file ends up where.
class UserData : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name joins the process id and the test name, so runs and tests do not share a root.
        // remove_all first clears what an earlier crashed run may have left.
        root = fs::temp_directory_path() /
               ("kalvinor-userdata-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        installed = root / "usr/share/kalvinor/data";
        user = root / "home/.local/share/kalvinor/data";
        fs::create_directories(installed);
        // These seven files account for the counts of 7 checked below.
        install({{"SEG.DAT", "segments v1"},
                 {"TREN1.DAT", "trains 2026"},
                 {"MESAJE1.DAT", "messages 2026"},
                 {"TREN1N.DAT", "trains 2027"},
                 {"MESAJE1N.DAT", "messages 2027"},
                 {"PRETURI.DAT", "fares v1"},
                 {"Help1.rtf", "help v1"}});
    }
    void TearDown() override {
        // Clearing the fault hook here keeps a test that fails midway from leaving writes failing
        // for later tests.
        setWriteFaultHookForTesting({});
        fs::remove_all(root);
    }

    static void write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, since nothing can be extracted from an unopened
    // stream.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Overwrites only the named files and leaves the rest of the installation as it was, which is
    // how an upgrade touching a few files is simulated.
    void install(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files)
            write(installed / name, text);
    }
    std::string mine(const std::string& name) const { return read(user / name); }
    // Exchanges current and next timetable, as the start-up's swap leaves them.
    void swapTimetable() {
        // Each pair is exchanged through a temporary name, with three renames per pair, for both
        // trains and messages.
        for (const auto& [a, b] :
             {std::pair{"TREN1.DAT", "TREN1N.DAT"}, std::pair{"MESAJE1.DAT", "MESAJE1N.DAT"}}) {
            fs::rename(user / a, user / "tmp");
            fs::rename(user / b, user / a);
            fs::rename(user / "tmp", user / b);
        }
    }
    // today is fixed at 2027-01-05, the date that appears in the names of folders moved aside.
    UserDataReport update() { return updateUserData(installed, user, today); }

    fs::path root;
    fs::path installed, user;
    TDate today = dateFromYmd(2027, 1, 5);
};

TEST_F(UserData, FirstStartCopiesTheInstallationAndLaterStartsChangeNothing) {
    const UserDataReport first = update();
    EXPECT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.folder, user);
    // All seven installed files count as updated on the first start.
    EXPECT_EQ(first.updated.size(), 7u);
    for (const auto& e : fs::directory_iterator(installed))
        EXPECT_EQ(mine(e.path().filename()), read(e.path()));
    ASSERT_TRUE(readManifest(user));
    EXPECT_EQ(readManifest(user)->size(), 7u);

    // An unchanged timestamp shows that the second run rewrote nothing, not merely that the
    // contents match.
    const auto stamp = fs::last_write_time(user / "SEG.DAT");
    const UserDataReport again = update();
    EXPECT_FALSE(again.created);
    EXPECT_TRUE(again.updated.empty());
    EXPECT_TRUE(userDataMessages(again, true).empty());
    EXPECT_EQ(fs::last_write_time(user / "SEG.DAT"), stamp);
}

TEST_F(UserData, AnUpgradeTakesTheUnchangedFilesAndKeepsTheUsersOwn) {
    update();
    write(user / "PRETURI.DAT", "fares edited by the user");
    write(user / "notes.txt", "not ours");
    install({{"PRETURI.DAT", "fares v2"}, {"Help1.rtf", "help v2"}});

    const UserDataReport r = update();
    EXPECT_TRUE(r.error.empty()) << r.error;
    // Help1.rtf was not touched by the user, so it follows the installation. PRETURI.DAT was
    // edited, so it is kept and reported; notes.txt is not in the installation and appears in
    // neither list.
    EXPECT_EQ(r.updated, std::vector<std::string>{"Help1.rtf"});
    EXPECT_EQ(r.kept, std::vector<std::string>{"PRETURI.DAT"});
    EXPECT_EQ(mine("Help1.rtf"), "help v2");
    EXPECT_EQ(mine("PRETURI.DAT"), "fares edited by the user");
    EXPECT_EQ(mine("notes.txt"), "not ours");
    EXPECT_TRUE(userDataNeedsAttention(r));
    const auto text = userDataMessages(r, true);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text[0].find("Help1.rtf"), std::string::npos);
    // The messages come in order: updated files first, then kept ones.
    EXPECT_NE(text[1].find("PRETURI.DAT"), std::string::npos);

    // Said once: the next start has nothing to tell.
    const UserDataReport next = update();
    EXPECT_TRUE(next.kept.empty());
    EXPECT_TRUE(next.updated.empty());
    EXPECT_EQ(mine("PRETURI.DAT"), "fares edited by the user");

    // A later version changing the fares again still leaves the user's alone.
    install({{"PRETURI.DAT", "fares v3"}});
    // A new installed version of an edited file is reported again, while the run above with no new
    // version reported nothing.
    EXPECT_EQ(update().kept, std::vector<std::string>{"PRETURI.DAT"});
    EXPECT_EQ(mine("PRETURI.DAT"), "fares edited by the user");
}

TEST_F(UserData, TheTimetableSwapIsNoChangeOfTheUsers) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> upgrade;
        std::map<std::string, std::string> expected;
    };
    // When only the network changes, the user's swapped order survives. When the timetable itself
    // changes, the installed files arrive under their installed names, which undoes the swap.
    const std::vector<Case> cases = {
        {"network changed: the swap stays",
         {{"SEG.DAT", "segments v2"}},
         {{"SEG.DAT", "segments v2"},
          {"TREN1.DAT", "trains 2027"},
          {"TREN1N.DAT", "trains 2026"},
          {"MESAJE1.DAT", "messages 2027"}}},
        {"timetable changed: the new one, in its own order",
         {{"TREN1N.DAT", "trains 2027 official"}, {"MESAJE1N.DAT", "messages 2027 official"}},
         {{"TREN1.DAT", "trains 2026"},
          {"TREN1N.DAT", "trains 2027 official"},
          {"MESAJE1.DAT", "messages 2026"},
          {"MESAJE1N.DAT", "messages 2027 official"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown then SetUp gives each case a fresh root of the same name, since a single TEST_F
        // runs all the cases.
        TearDown();
        SetUp();
        update();
        swapTimetable();
        install(c.upgrade);
        const UserDataReport r = update();
        EXPECT_TRUE(r.error.empty()) << r.error;
        // Neither case counts the swapped files as user edits, so nothing is kept.
        EXPECT_TRUE(r.kept.empty());
        for (const auto& [name, text] : c.expected)
            EXPECT_EQ(mine(name), text) << name;
    }
}

TEST_F(UserData, ChangedTrainsKeepTheNetworkTheyWereMadeFor) {
    update();
    write(user / "TREN1.DAT", "trains 2026 edited");
    install({{"SEG.DAT", "segments renumbered"}, {"TREN1.DAT", "trains 2026 renumbered"}});
    const UserDataReport r = update();
    // The edited train file is kept, and SEG.DAT is held back too although unedited, so the kept
    // trains still match their network. Nothing is reported as updated.
    EXPECT_EQ(r.kept, std::vector<std::string>{"TREN1.DAT"});
    EXPECT_TRUE(r.updated.empty());
    EXPECT_EQ(mine("SEG.DAT"), "segments v1");
    EXPECT_EQ(mine("TREN1.DAT"), "trains 2026 edited");
}

TEST_F(UserData, AMissingFileIsPutBack) {
    update();
    fs::remove(user / "Help1.rtf");
    fs::remove(user / "SEG.DAT");
    const UserDataReport r = update();
    // Both deleted files are restored and listed as updated, in this order.
    EXPECT_EQ(r.updated, (std::vector<std::string>{"Help1.rtf", "SEG.DAT"}));
    EXPECT_EQ(mine("SEG.DAT"), "segments v1");
}

TEST_F(UserData, AFolderOfUnknownOriginIsKeptWholeBesideAFreshCopy) {
    // Made by an older version or by hand: no record of what was installed.
    fs::create_directories(user);
    // This folder has no manifest, which is what makes its origin unknown.
    write(user / "TREN1.DAT", "trains of some year");
    write(user / "PRETURI.DAT", "fares edited");
    const UserDataReport r = update();
    EXPECT_TRUE(r.error.empty()) << r.error;
    // The copy is a sibling folder named data. followed by today's date in ISO form.
    const fs::path copy = user.parent_path() / "data.2027-01-05";
    ASSERT_EQ(r.keptCopy, copy);
    EXPECT_EQ(read(copy / "PRETURI.DAT"), "fares edited");
    EXPECT_EQ(read(copy / "TREN1.DAT"), "trains of some year");
    // The user folder itself now holds a fresh copy of the installation.
    EXPECT_EQ(mine("PRETURI.DAT"), "fares v1");
    EXPECT_TRUE(userDataNeedsAttention(r));
    EXPECT_NE(userDataMessages(r, false)[0].find("data.2027-01-05"), std::string::npos);

    // A second time the same day takes the next free name.
    fs::remove(user / kManifestFileName);
    write(user / "PRETURI.DAT", "fares edited again");
    EXPECT_EQ(update().keptCopy, user.parent_path() / "data.2027-01-05.2");
    EXPECT_EQ(read(copy / "PRETURI.DAT"), "fares edited");
}

TEST_F(UserData, AFolderOfUnknownOriginEqualToTheInstallationIsAdopted) {
    fs::create_directories(user);
    // Copies every installed file, so apart from the help file removed next, the folder matches
    // the installation.
    for (const auto& e : fs::directory_iterator(installed))
        fs::copy_file(e.path(), user / e.path().filename());
    fs::remove(user / "Help1.rtf");
    const UserDataReport r = update();
    // Content matching the installation is enough to adopt the folder: nothing is moved aside, the
    // missing file is restored and a manifest is written.
    EXPECT_FALSE(r.keptCopy);
    EXPECT_EQ(r.updated, std::vector<std::string>{"Help1.rtf"});
    EXPECT_TRUE(readManifest(user));
}

TEST_F(UserData, ResetKeepsTheFolderAndStartsAgain) {
    update();
    write(user / "PRETURI.DAT", "fares edited");
    // Reset moves the folder aside even though it has a manifest, then starts again from a fresh
    // copy.
    const UserDataReport r = resetUserData(installed, user, today);
    EXPECT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.keptCopy);
    EXPECT_EQ(read(*r.keptCopy / "PRETURI.DAT"), "fares edited");
    EXPECT_EQ(mine("PRETURI.DAT"), "fares v1");
}

TEST_F(UserData, AFailedWriteChangesNothingAndIsTriedAgain) {
    update();
    install({{"Help1.rtf", "help v2"}, {"SEG.DAT", "segments v2"}});
    setWriteFaultHookForTesting(
        [](const std::string& name, WriteStep) { return name == "SEG.DAT" ? ENOSPC : 0; });
    const UserDataReport r = update();
    EXPECT_NE(r.error.find("SEG.DAT"), std::string::npos);
    EXPECT_EQ(r.folder, user); // still run on the previous copy
    // Help1.rtf is not updated either, so the update is applied as a whole or not at all.
    EXPECT_EQ(mine("Help1.rtf"), "help v1");
    EXPECT_EQ(mine("SEG.DAT"), "segments v1");
    setWriteFaultHookForTesting({});
    const UserDataReport retry = update();
    EXPECT_TRUE(retry.error.empty()) << retry.error;
    // The retry applies both updates, which shows the failed run did not record them as done.
    EXPECT_EQ(mine("Help1.rtf"), "help v2");
    EXPECT_EQ(mine("SEG.DAT"), "segments v2");
}

TEST_F(UserData, WithoutAnInstallationTheUsersCopyIsUsedAsItIs) {
    update();
    fs::remove_all(installed);
    // Without the installation the update reports an error, but it still names the user folder and
    // leaves its files as they were.
    const UserDataReport r = update();
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.folder, user);
    EXPECT_EQ(mine("TREN1.DAT"), "trains 2026");
}

TEST_F(UserData, TwoFirstStartsAtOnceMakeOneCompleteCopy) {
    // Four threads start at once. Each writes only its own element of reports, and the vector is
    // sized before the threads start, so the references stay valid.
    std::vector<UserDataReport> reports(4);
    std::vector<std::thread> starts;
    for (auto& r : reports)
        starts.emplace_back([&] { r = update(); });
    for (auto& t : starts)
        t.join();
    int created = 0;
    for (const auto& r : reports) {
        EXPECT_TRUE(r.error.empty()) << r.error;
        // No run moved a folder aside, so none took another run's half-made folder for one of
        // unknown origin, and exactly one run reports creating it.
        EXPECT_FALSE(r.keptCopy);
        created += r.created;
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(mine("TREN1N.DAT"), "trains 2027");
}

} // namespace
} // namespace kalvinor
