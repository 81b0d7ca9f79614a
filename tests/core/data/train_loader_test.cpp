#include "core/data/train_loader.h"

#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <limits>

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
    for (const auto f : mers.SegmentCuTrenuri)
        EXPECT_EQ(f, 0);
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
    EXPECT_EQ(mesaje,
              (std::vector<std::string>{
                  "TREN1.DAT record 1: Gari[2] = 2501 outside 0..2500, cleared to 0",
                  "TREN1.DAT record 1: SegmenteTraseu[2] = 400 outside 0..399, cleared to 0",
                  "TREN1.DAT record 1: Relatie[2] = 60000 outside 0..2500, cleared to 0",
                  "TREN1.DAT record 1: MesajeTren[8] = 801 outside 0..800, cleared to 0",
                  "TREN1.DAT record 1: train IR 1 taken out of service (Stare = 0): a stop "
                  "of its route was cleared",
              }));
    EXPECT_EQ(l.Stare, 0);
}

// A stop time after 23:59 or a station beyond those loaded on the route takes the
// train out of service; the same values after the route's end are only cleared;
// periods whose dates are no days are cleared.
TEST_F(TrainLoad, TimesStationsAndDatesOutsideTheirRangesAreRepaired) {
    TTren timp = tren("R 1", {1, 2, 3}, {});
    timp.Plecari[1] = 1440;
    TTren gara = tren("R 2", {1, 2, 3}, {});
    gara.Gari[2] = 6;
    TTren dupaCapat = tren("R 3", {1, 2}, {});
    dupaCapat.Sosiri[50] = 65535;
    TTren date = tren("R 4", {1, 2}, {});
    date.Perioade[1] = {std::numeric_limits<double>::quiet_NaN(), 5.0};
    date.Perioade[2] = {10.0, 1e300};
    date.Nume.raw[0] = 14;
    incarcaTrenuri(mers, bytesOfTrains({header, timp, gara, dupaCapat, date}), avertismente, 5);
    EXPECT_EQ(mers.Trenuri[2].Stare, 0);
    EXPECT_EQ(mers.Trenuri[2].Plecari[1], 0);
    EXPECT_EQ(mers.Trenuri[3].Stare, 0);
    EXPECT_EQ(mers.Trenuri[4].Stare, 1);
    EXPECT_EQ(mers.Trenuri[4].Sosiri[50], 0);
    EXPECT_EQ(mers.Trenuri[5].Stare, 1);
    EXPECT_EQ(mers.Trenuri[5].Perioade[1], TPerioada{});
    EXPECT_EQ(mers.Trenuri[5].Perioade[2], TPerioada{});
    EXPECT_EQ(mesaje,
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
    std::vector<std::uint8_t> fisier(kMesajeFileSize, 'x');
    for (std::size_t k = 0; k < kNrMesaje; ++k)
        fisier[k * TMesaj::size_on_disk] = k == 16 ? 250 : 3;
    incarcaMesaje(mers, fisier, avertismente);
    EXPECT_EQ(mers.Mesaje[17].length(), 200u);
    EXPECT_EQ(mers.Mesaje[17].raw[0], 200);
    EXPECT_EQ(mers.Mesaje[1].view(), "xxx");
    EXPECT_EQ(mesaje, (std::vector<std::string>{"MESAJE1.DAT record 0: length of message 17 = 250 "
                                                "above 200, limited to 200"}));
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
