#include "core/data/segment_loader.h"
#include "core/data/station_tables.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using kalvinor::test::gara;

namespace {

std::vector<std::uint8_t> fisier(const std::vector<TSegment>& segmente) {
    std::vector<std::uint8_t> b(segmente.size() * TSegment::kSize);
    for (std::size_t i = 0; i < segmente.size(); ++i)
        encodeTSegment(segmente[i], MutableBytes(b).subspan(i * TSegment::kSize, TSegment::kSize));
    return b;
}

TSegment segment(std::uint16_t nr, std::vector<std::int32_t> coduri) {
    TSegment s;
    s.Nr = nr;
    s.X1 = 10;
    s.Y1 = 20;
    s.X2 = 30;
    s.Y2 = 40;
    for (std::size_t k = 0; k < coduri.size(); ++k)
        s.CoduriGariSegment[k] = coduri[k];
    s.NrGariPeSegment = static_cast<std::uint8_t>(coduri.size());
    return s;
}

struct SegmentLoad : ::testing::Test {
    Network retea;
    std::vector<std::string> mesaje;
    LoadWarnings avertismente{mesaje};
    void SetUp() override {
        // Station 2 has code 17; no station has code 3 or 5; five stations.
        Numele_garilor(retea,
                       {gara(10, 1, u"A", "A"), gara(17, 2, u"B", "B"), gara(3000, 3, u"C", "C"),
                        gara(40, 4, u"D", "D"), gara(50, 5, u"E", "E")});
    }
};

} // namespace

TEST_F(SegmentLoad, CodesBecomeStationNumbersAndOtherValuesAreNumbers) {
    incarcaSegmente(retea, Screen{}, fisier({segment(7, {10, 17, 3000, 5, 0})}), avertismente);
    const auto& g = retea.GariSegment[7];
    EXPECT_EQ(g[1], 1);
    EXPECT_EQ(g[2], 2); // code 17 → station 2
    EXPECT_EQ(g[3], 3); // code 3000 → station 3
    EXPECT_EQ(g[4], 5); // no station has code 5: taken as station 5
    EXPECT_EQ(g[5], 0);
    EXPECT_EQ(retea.NrGariSegment[7], 5);
    EXPECT_TRUE(mesaje.empty());
}

TEST_F(SegmentLoad, ScaledCoordinatesRoundHalfToEven) {
    Screen ecran;
    ecran.ScaraX = 0.5f;
    ecran.ScaraY = 0.25f;
    TSegment s = segment(1, {});
    s.X1 = 5;   // 2.5 → 2
    s.Y1 = 14;  // 3.5 → 4
    s.X2 = 7;   // 3.5 → 4
    s.Y2 = -10; // -2.5 → -2
    s.Grosime = 3;
    s.Culoare = 4;
    s.Sens = 5;
    s.Bulina = 6;
    incarcaSegmente(retea, ecran, fisier({s}), avertismente);
    EXPECT_EQ(retea.Segmente[1], (SegmentDesen{2, 4, 4, -2, 3, 4, 5, 6}));
}

TEST_F(SegmentLoad, RecordsNumbered0Or400AreSkippedAndNotCounted) {
    incarcaSegmente(
        retea, Screen{},
        fisier({segment(0, {10}), segment(3, {10}), segment(400, {10}), segment(399, {17})}),
        avertismente);
    EXPECT_EQ(retea.NrSegmente, 2);
    EXPECT_EQ(retea.PrimSegmentLiber, 3);
    EXPECT_EQ(retea.GariSegment[399][1], 2);
    EXPECT_EQ(mesaje, (std::vector<std::string>{
                          "FISGARIS.DAT record 2: Nr = 400 outside 0..399, record skipped"}));
}

TEST_F(SegmentLoad, OutOfRangeStationsAreClearedAndCountsLimited) {
    TSegment s = segment(4, {10, 2501, -7, 6});
    s.NrGariPeSegment = 45;
    incarcaSegmente(retea, Screen{}, fisier({segment(1, {}), s}), avertismente);
    EXPECT_EQ(retea.GariSegment[4][1], 1);
    EXPECT_EQ(retea.GariSegment[4][2], 0);
    EXPECT_EQ(retea.GariSegment[4][3], 0);
    EXPECT_EQ(retea.GariSegment[4][4], 0); // station 6 is not loaded
    EXPECT_EQ(retea.NrGariSegment[4], 30);
    avertismente.finish();
    EXPECT_EQ(mesaje,
              (std::vector<std::string>{
                  "FISGARIS.DAT record 1: NrGariPeSegment = 45 above 30, limited to 30",
                  "FISGARIS.DAT record 1: CoduriGariSegment[2] = 2501 outside 0..5, cleared to 0",
                  "FISGARIS.DAT record 1: CoduriGariSegment[3] = -7 outside 0..5, cleared to 0",
                  "FISGARIS.DAT record 1: CoduriGariSegment[4] = 6 outside 0..5, cleared to 0",
              }));
}

TEST(LoadWarnings, AFloodOfProblemsIsCappedWithACount) {
    std::vector<std::string> mesaje;
    LoadWarnings w(mesaje);
    for (int i = 0; i < 250; ++i)
        w.checked("X.DAT", 0, "f", 9999, 10);
    w.finish();
    ASSERT_EQ(mesaje.size(), LoadWarnings::kMaxLines + 1);
    EXPECT_EQ(mesaje.back(), "50 further range problems not listed");
}
