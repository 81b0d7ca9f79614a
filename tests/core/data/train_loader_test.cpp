/*
 * Tests how train records and the message file are loaded into a Timetable. Each test builds
 * records with the fixture helpers and turns them into file bytes with bytesOfTrains. It then runs
 * loadTrains or loadMessages and checks the loaded tables and the exact warnings gathered through
 * LoadWarnings. The first record is always the header, and it counts as train 1. So "record k" in
 * a warning is the k-th record after the header, and it lands in Trenuri[k + 1].
 */
#include "core/data/train_loader.h"

#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kalvinor;
using kalvinor::test::bytesOfTrains;
using kalvinor::test::headerRecord;
using kalvinor::test::train;

namespace {

// Each test gets a fresh timetable and an empty message list. messages must be declared before
// warnings, because members are built in declaration order and warnings is handed that list.
struct TrainLoad : ::testing::Test {
    Timetable timetable;
    std::vector<std::string> messages;
    LoadWarnings warnings{messages};
    // Both validity dates carry a fraction of a day (.75 and .5), so the header test can show that
    // the loader keeps only whole days.
    const TTren header =
        headerRecord(dateFromYmd(2025, 12, 14) + 0.75, dateFromYmd(2026, 12, 12) + 0.5);
};

} // namespace

TEST_F(TrainLoad, HeaderOnlyFileHasOneTrainAndNoSegmentFlags) {
    loadTrains(timetable, bytesOfTrains({header}), warnings);
    // The header record alone already makes NrTrenuri 1.
    EXPECT_EQ(timetable.NrTrenuri, 1);
    EXPECT_EQ(timetable.ValabilDeLa, dateFromYmd(2025, 12, 14)); // whole days
    EXPECT_EQ(timetable.ValabilPanaLa, dateFromYmd(2026, 12, 12));
    for (const auto f : timetable.SegmentCuTrenuri)
        EXPECT_EQ(f, 0);
}

TEST_F(TrainLoad, SegmentFlagsCountEveryPathEntryOfNamedRecords) {
    // The path names segment 5, but the record's name is empty, so no flag may be set for it.
    TTren empty = train("", {1, 2}, {5});
    TTren withEmpty = train("R 1", {1, 2}, {6, 0, 7});
    // Index 104 is the last path slot, and 399 is the highest valid segment, so both ends of the
    // ranges are checked.
    withEmpty.SegmenteTraseu[104] = 399;
    loadTrains(timetable, bytesOfTrains({header, empty, withEmpty}), warnings);
    EXPECT_EQ(timetable.NrTrenuri, 3);
    EXPECT_EQ(timetable.SegmentCuTrenuri[5], 0); // empty name
    EXPECT_EQ(timetable.SegmentCuTrenuri[6], 1);
    // Flags are set for every path entry, so the zero in the middle does not stop the scan before
    // segment 7.
    EXPECT_EQ(timetable.SegmentCuTrenuri[7], 1); // after a zero in the middle
    EXPECT_EQ(timetable.SegmentCuTrenuri[399], 1);
    EXPECT_EQ(timetable.Trenuri[3].Nume.view(), "R 1");
}

TEST_F(TrainLoad, NumbersOutsideTheTablesAreClearedAndReported) {
    // 2501 is one above the station range and 400 is one above the segment range. The warnings
    // number entries from 1, so index 1 is reported as Gari[2].
    TTren t = train("IR 1", {1, 2501, 3}, {399, 400});
    t.Relatie[1] = 60000;
    t.MesajeTren[7] = 801;
    loadTrains(timetable, bytesOfTrains({header, t}), warnings);
    const TTren& l = timetable.Trenuri[2];
    EXPECT_EQ(l.Gari[1], 0);
    EXPECT_EQ(l.Gari[2], 3); // the rest of the record loads
    EXPECT_EQ(l.SegmenteTraseu[0], 399);
    EXPECT_EQ(l.SegmenteTraseu[1], 0);
    EXPECT_EQ(l.Relatie[1], 0);
    EXPECT_EQ(l.MesajeTren[7], 0);
    // The cleared segment becomes 0, and a zero entry never flags segment 0.
    EXPECT_EQ(timetable.SegmentCuTrenuri[0], 0);
    // Field warnings come in field order (Gari, SegmenteTraseu, Relatie, MesajeTren), and the
    // out-of-service warning comes last.
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "TREN1.DAT record 1: Gari[2] = 2501 outside 0..2500, cleared to 0",
                  "TREN1.DAT record 1: SegmenteTraseu[2] = 400 outside 0..399, cleared to 0",
                  "TREN1.DAT record 1: Relatie[2] = 60000 outside 0..2500, cleared to 0",
                  "TREN1.DAT record 1: MesajeTren[8] = 801 outside 0..800, cleared to 0",
                  "TREN1.DAT record 1: train IR 1 taken out of service (Stare = 0): a stop "
                  "of its route was cleared",
              }));
    // Gari[1] lies on the route of three stations, so clearing it also sets Stare to 0.
    EXPECT_EQ(l.Stare, 0);
}

// A stop time after 23:59 or a station beyond those loaded on the route takes the
// train out of service; the same values after the route's end are only cleared;
// periods whose dates are no days are cleared.
TEST_F(TrainLoad, TimesStationsAndDatesOutsideTheirRangesAreRepaired) {
    TTren time = train("R 1", {1, 2, 3}, {});
    // 1440 is one past 23:59, the top of the range 0..1439.
    time.Plecari[1] = 1440;
    TTren station = train("R 2", {1, 2, 3}, {});
    station.Gari[2] = 6;
    TTren pastTheEnd = train("R 3", {1, 2}, {});
    // The route has only two stations, so index 50 lies past its end. The value is cleared, but
    // the train stays in service.
    pastTheEnd.Sosiri[50] = 65535;
    TTren date = train("R 4", {1, 2}, {});
    date.Perioade[1] = {std::numeric_limits<double>::quiet_NaN(), 5.0};
    date.Perioade[2] = {10.0, 1e300};
    // raw[0] is the stored length of the name, and 14 is one above the 13-character limit.
    date.Nume.raw[0] = 14;
    // The last argument caps station numbers at 5, which is why the warning reads "outside 0..5"
    // and station 6 is rejected.
    loadTrains(timetable, bytesOfTrains({header, time, station, pastTheEnd, date}), warnings, 5);
    EXPECT_EQ(timetable.Trenuri[2].Stare, 0);
    EXPECT_EQ(timetable.Trenuri[2].Plecari[1], 0);
    EXPECT_EQ(timetable.Trenuri[3].Stare, 0);
    EXPECT_EQ(timetable.Trenuri[4].Stare, 1);
    EXPECT_EQ(timetable.Trenuri[4].Sosiri[50], 0);
    EXPECT_EQ(timetable.Trenuri[5].Stare, 1);
    EXPECT_EQ(timetable.Trenuri[5].Perioade[1], RunningPeriod{});
    EXPECT_EQ(timetable.Trenuri[5].Perioade[2], RunningPeriod{});
    // In record 4, the two period warnings come before the name-length warning.
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "TREN1.DAT record 1: Plecari[2] = 1440 outside 0..1439, cleared to 0",
                  "TREN1.DAT record 1: train R 1 taken out of service (Stare = 0): a stop of its "
                  "route was cleared",
                  "TREN1.DAT record 2: Gari[3] = 6 outside 0..5, cleared to 0",
                  "TREN1.DAT record 2: train R 2 taken out of service (Stare = 0): a stop of its "
                  "route was cleared",
                  "TREN1.DAT record 3: Sosiri[51] = 65535 outside 0..1439, cleared to 0",
                  "TREN1.DAT record 4: Perioade[2].DeLa = nan is no date, period cleared",
                  "TREN1.DAT record 4: Perioade[3].PanaLa = 1e+300 is no date, period cleared",
                  "TREN1.DAT record 4: Nume length 14 above 13, limited to 13",
              }));
}

// A message longer than its 200 characters is cut to them and reported.
TEST_F(TrainLoad, MessageLengthsAbove200AreLimited) {
    // The whole message file starts as 'x' bytes. The first byte of each slot is that message's
    // length.
    std::vector<std::uint8_t> fileName(kMesajeFileSize, 'x');
    for (std::size_t k = 0; k < kMessagesCount; ++k)
        fileName[k * TMesaj::size_on_disk] = k == 16 ? 250 : 3;
    loadMessages(timetable, fileName, warnings);
    EXPECT_EQ(timetable.Mesaje[17].length(), 200u);
    // The stored length byte itself is rewritten to 200, not only the visible text.
    EXPECT_EQ(timetable.Mesaje[17].raw[0], 200);
    EXPECT_EQ(timetable.Mesaje[1].view(), "xxx");
    EXPECT_EQ(messages,
              (std::vector<std::string>{"MESAJE1.DAT record 0: length of message 17 = 250 "
                                        "above 200, limited to 200"}));
}

TEST_F(TrainLoad, OnlyTheFirst2500RecordsLoadAndATrailingPartIsIgnored) {
    // 2503 records including the header. The limit keeps indices 0..2499, so record 2499 becomes
    // Trenuri[2500] and record 2500 is dropped along with its segment 9.
    std::vector<TTren> trains(2503, train("R 2", {1, 2}, {}));
    trains[0] = header;
    trains[2499] = train("R 2499", {1, 2}, {8});
    trains[2500] = train("R 2500", {1, 2}, {9});
    auto bytes = bytesOfTrains(trains);
    // Adding 100 bytes leaves a tail shorter than a whole record, which is reported separately
    // from the dropped records.
    bytes.resize(bytes.size() + 100);
    loadTrains(timetable, bytes, warnings);
    EXPECT_EQ(timetable.NrTrenuri, 2500);
    EXPECT_EQ(timetable.Trenuri[2500].Nume.view(), "R 2499");
    EXPECT_EQ(timetable.SegmentCuTrenuri[8], 1);
    EXPECT_EQ(timetable.SegmentCuTrenuri[9], 0);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "TREN1.DAT: 2503 records, only the first 2500 loaded, 3 ignored",
                            "TREN1.DAT: trailing 100 bytes are not a whole record, ignored",
                        }));
}
