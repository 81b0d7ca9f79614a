// The train editor's save: the files written together, the tables replaced,
// and nothing changed when a file cannot be written.

#include "core/data/data_file.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/train_editor_texts.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(const fs::path& dir, const char* name) {
    return readDataFile(dir, name).bytes;
}

// Splits TREN1.DAT into fixed-size records. A trailing part shorter than one record is ignored.
std::vector<TTren> trainsIn(const fs::path& dir) {
    const auto bytes = bytesOf(dir, "TREN1.DAT");
    std::vector<TTren> v;
    for (std::size_t r = 0; r + TTren::kSize <= bytes.size(); r += TTren::kSize)
        v.push_back(decodeTTren(Bytes(bytes).subspan(r, TTren::kSize)));
    return v;
}

std::vector<TTrenS> codedTrainsIn(const fs::path& dir) {
    const auto bytes = bytesOf(dir, "TREN1S.DAT");
    std::vector<TTrenS> v;
    for (std::size_t r = 0; r + TTrenS::kSize <= bytes.size(); r += TTrenS::kSize)
        v.push_back(decodeTTrenS(Bytes(bytes).subspan(r, TTrenS::kSize)));
    return v;
}

// Message numbers are 1-based, so message n is entry n-1 of the decoded file.
std::string messageIn(const fs::path& dir, std::size_t number) {
    return decodeMessageFile(bytesOf(dir, "MESAJE1.DAT"))[number - 1].str();
}

TEST(TrainSave, ANewTrainIsAppendedToBothFilesWithItsNewMessages) {
    EditorFixture f("save_new");
    f.newTrain();
    f.form().messages.clear();
    for (const char* text : {"Nou 1", "Nou 2"}) {
        f.form().messageText = text;
        f.editor->typeMessage();
    }
    std::vector<ChangedData> told;
    // The subscription is kept alive through the save, so the listener sees every notice the save
    // sends.
    const auto subscription =
        f.data->changeListeners.subscribe([&told](ChangedData what) { told.push_back(what); });
    ASSERT_TRUE(f.editor->save()) << f.dialogs.warnings.front();
    EXPECT_TRUE(f.dialogs.warnings.empty());
    EXPECT_EQ(told, std::vector<ChangedData>{ChangedData::Trains}); // the planner is told

    const auto trains = trainsIn(f.dir.path());
    // Five records: the header, the fixture's three trains and the new one appended at the end.
    ASSERT_EQ(trains.size(), 5u); // the header is kept although it has no name
    EXPECT_EQ(trains.back(), f.editor->TrenLucru());
    EXPECT_EQ(trains.back().MesajeTren[0], 3);
    EXPECT_EQ(trains.back().MesajeTren[1], 4);
    const auto coded = codedTrainsIn(f.dir.path());
    ASSERT_EQ(coded.size(), 5u);
    EXPECT_EQ(coded.back().Nume.str(), "IR 99");
    // TREN1S.DAT holds the same train with station codes in place of station numbers.
    EXPECT_EQ(coded.back().CoduriGari[0], 10001);
    EXPECT_EQ(coded.back().CoduriGari[1], 10005);
    EXPECT_EQ(coded.back().CoduriRelatie[1], 10005);
    EXPECT_EQ(coded.back().MesajeTren, trains.back().MesajeTren);
    EXPECT_EQ(messageIn(f.dir.path(), 3), "Nou 1");
    EXPECT_EQ(messageIn(f.dir.path(), 4), "Nou 2");

    // The planner's tables are the files'.
    EXPECT_EQ(f.data->timetable.NrTrenuri, 5);
    EXPECT_EQ(f.data->timetable.Trenuri[5], trains.back());
    // Mesaje is indexed by message number, so Mesaje[4] is message 4, the second new one.
    EXPECT_EQ(f.data->timetable.Mesaje[4].str(), "Nou 2");
    EXPECT_EQ(f.editor->NrCurent(), 5);
    EXPECT_TRUE(fs::exists(f.dir.path() / "TREN1.DAT.bak"));
    EXPECT_TRUE(fs::exists(f.dir.path() / "MESAJE1.DAT.bak"));
}

// The deletion of R 5612 is written only by this save. The file ends with three records: the
// header, IR 1621 and the changed R 5611.
TEST(TrainSave, AChangedTrainReplacesItsRecordAndADeletedOneLeavesTheFiles) {
    EditorFixture f("save_change");
    // R 5612 goes with the next save, of any train.
    f.form().trainName = "R 5612";
    f.editor->deleteTrain();
    f.form().trainName = "R 5611";
    f.editor->loadNamedTrain();
    f.form().routeLine = "Simeria H-Sibiu";
    f.form().grid[1][2] = "6:15";
    f.form().messages = {"Circula zilnic"};
    ASSERT_TRUE(f.editor->save()) << f.dialogs.warnings.front();

    const auto trains = trainsIn(f.dir.path());
    ASSERT_EQ(trains.size(), 3u);
    EXPECT_EQ(trains[2].Nume.str(), "R 5611");
    EXPECT_EQ(trains[2].Plecari[0], 6 * 60 + 15);
    EXPECT_FALSE(messageIn(f.dir.path(), 1).empty());
    // MESAJE1.DAT is rewritten only when there are new messages, so this save leaves no backup of
    // it.
    EXPECT_FALSE(fs::exists(f.dir.path() / "MESAJE1.DAT.bak")); // no new message, not rewritten
    EXPECT_EQ(f.data->timetable.NrTrenuri, 3);
    EXPECT_EQ(f.editor->findTrain("R 5612"), 0);
    EXPECT_EQ(f.form().trainList, (std::vector<std::string>{"", "IR 1621", "R 5611"}));
}

TEST(TrainSave, AFailedWriteLeavesEveryFileAndTheTablesAsTheyWere) {
    EditorFixture f("save_fails");
    const auto before = [&] {
        return std::vector<std::vector<std::uint8_t>>{bytesOf(f.dir.path(), "TREN1.DAT"),
                                                      bytesOf(f.dir.path(), "TREN1S.DAT"),
                                                      bytesOf(f.dir.path(), "MESAJE1.DAT")};
    };
    const auto files = before();
    const auto trains = f.data->timetable.Trenuri;
    f.newTrain();
    f.form().messageText = "Nou 1";
    f.editor->typeMessage();
    // TREN1S.DAT is failed with EIO at each of the two write steps in turn. The hook is removed
    // after each save so the next save in the loop runs as intended.
    for (const WriteStep failing : {WriteStep::WriteTemporary, WriteStep::PutInPlace}) {
        setWriteFaultHookForTesting([failing](const std::string& name, WriteStep step) {
            return name == "TREN1S.DAT" && step == failing ? EIO : 0;
        });
        f.dialogs.warnings.clear();
        EXPECT_FALSE(f.editor->save());
        setWriteFaultHookForTesting({});
        ASSERT_EQ(f.dialogs.warnings.size(), 1u);
        EXPECT_NE(f.dialogs.warnings[0].find("TREN1S.DAT"), std::string::npos)
            << f.dialogs.warnings[0];
        // All three files are byte for byte as before, though TREN1.DAT and MESAJE1.DAT could be
        // written without fault. The tables too are unchanged: slot 3, the one Nou 1 would take,
        // is still empty.
        EXPECT_EQ(before(), files);
        EXPECT_EQ(f.data->timetable.Trenuri, trains);
        EXPECT_EQ(f.data->timetable.NrTrenuri, 4);
        EXPECT_EQ(f.data->timetable.Mesaje[3].str(), "");
    }
    // Neither failure leaves a temporary file in the folder.
    for (const auto& e : fs::directory_iterator(f.dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    // The same save goes through once the disk is well again.
    EXPECT_TRUE(f.editor->save());
}

TEST(TrainSave, AFolderLockedByAnotherWriterIsReportedAndNothingWritten) {
    EditorFixture f("save_locked");
    const auto files = bytesOf(f.dir.path(), "TREN1.DAT");
    std::string error;
    // The lock is taken with no wait, so the test fails at once if the folder is already locked.
    auto lock = DataFolderLock::acquire(f.dir.path(), std::chrono::milliseconds(0), error);
    ASSERT_TRUE(lock) << error;
    f.newTrain();
    // The lock is per open file: a second acquire in this process waits and gives up.
    EXPECT_FALSE(f.editor->save());
    // The refusal gives a single warning, and TREN1.DAT keeps its bytes.
    EXPECT_EQ(f.dialogs.warnings.size(), 1u);
    EXPECT_EQ(bytesOf(f.dir.path(), "TREN1.DAT"), files);
}

} // namespace
