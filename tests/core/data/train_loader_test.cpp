#include "core/data/train_loader.h"

#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using kalvinor::test::antet;
using kalvinor::test::bytesOfTrains;
using kalvinor::test::tren;

namespace {

struct TrainLoad : ::testing::Test {
    Timetable mers;
    std::vector<std::string> mesaje;
    LoadWarnings avertismente{mesaje};
    const TTren header = antet(dateFromYmd(2025, 12, 14) + 0.75, dateFromYmd(2026, 12, 12) + 0.5);
};

} // namespace

TEST_F(TrainLoad, HeaderOnlyFileHasOneTrainAndNoSegmentFlags) {
    incarcaTrenuri(mers, bytesOfTrains({header}), avertismente);
    EXPECT_EQ(mers.NrTrenuri, 1);
    EXPECT_EQ(mers.ValabilDeLa, dateFromYmd(2025, 12, 14)); // whole days
    EXPECT_EQ(mers.ValabilPanaLa, dateFromYmd(2026, 12, 12));
    for (const auto f : mers.SegmentCuTrenuri) EXPECT_EQ(f, 0);
}

TEST_F(TrainLoad, SegmentFlagsCountEveryPathEntryOfNamedRecords) {
    TTren gol = tren("", {1, 2}, {5});
    TTren cuGol = tren("R 1", {1, 2}, {6, 0, 7});
    cuGol.SegmenteTraseu[104] = 399;
    incarcaTrenuri(mers, bytesOfTrains({header, gol, cuGol}), avertismente);
    EXPECT_EQ(mers.NrTrenuri, 3);
    EXPECT_EQ(mers.SegmentCuTrenuri[5], 0); // empty name
    EXPECT_EQ(mers.SegmentCuTrenuri[6], 1);
    EXPECT_EQ(mers.SegmentCuTrenuri[7], 1); // after a zero in the middle
    EXPECT_EQ(mers.SegmentCuTrenuri[399], 1);
    EXPECT_EQ(mers.Trenuri[3].Nume.view(), "R 1");
}

TEST_F(TrainLoad, NumbersOutsideTheTablesAreClearedAndReported) {
    TTren t = tren("IR 1", {1, 2501, 3}, {399, 400});
    t.Relatie[1] = 60000;
    t.MesajeTren[7] = 801;
    incarcaTrenuri(mers, bytesOfTrains({header, t}), avertismente);
    const TTren& l = mers.Trenuri[2];
    EXPECT_EQ(l.Gari[1], 0);
    EXPECT_EQ(l.Gari[2], 3); // the rest of the record loads
    EXPECT_EQ(l.SegmenteTraseu[0], 399);
    EXPECT_EQ(l.SegmenteTraseu[1], 0);
    EXPECT_EQ(l.Relatie[1], 0);
    EXPECT_EQ(l.MesajeTren[7], 0);
    EXPECT_EQ(mers.SegmentCuTrenuri[0], 0);
    EXPECT_EQ(mesaje, (std::vector<std::string>{
                          "TREN1.DAT record 1: Gari[2] = 2501 outside 0..2500, cleared to 0",
                          "TREN1.DAT record 1: SegmenteTraseu[2] = 400 outside 0..399, cleared to 0",
                          "TREN1.DAT record 1: Relatie[2] = 60000 outside 0..2500, cleared to 0",
                          "TREN1.DAT record 1: MesajeTren[8] = 801 outside 0..800, cleared to 0",
                      }));
}

TEST_F(TrainLoad, OnlyTheFirst2500RecordsLoadAndATrailingPartIsIgnored) {
    std::vector<TTren> trenuri(2503, tren("R 2", {1, 2}, {}));
    trenuri[0] = header;
    trenuri[2499] = tren("R 2499", {1, 2}, {8});
    trenuri[2500] = tren("R 2500", {1, 2}, {9});
    auto bytes = bytesOfTrains(trenuri);
    bytes.resize(bytes.size() + 100);
    incarcaTrenuri(mers, bytes, avertismente);
    EXPECT_EQ(mers.NrTrenuri, 2500);
    EXPECT_EQ(mers.Trenuri[2500].Nume.view(), "R 2499");
    EXPECT_EQ(mers.SegmentCuTrenuri[8], 1);
    EXPECT_EQ(mers.SegmentCuTrenuri[9], 0);
    EXPECT_EQ(mesaje, (std::vector<std::string>{
                          "TREN1.DAT: 2503 records, only the first 2500 loaded, 3 ignored",
                          "TREN1.DAT: trailing 100 bytes are not a whole record, ignored",
                      }));
}
