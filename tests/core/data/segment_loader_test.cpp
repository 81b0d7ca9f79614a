/*
 * Tests loadSegments, which reads FISGARIS.DAT into the Network's segment tables. Station codes
 * become station numbers, coordinates are scaled by the Screen and rounded, and out-of-range
 * values are skipped, cleared or limited with a LoadWarnings message. Each test starts from the
 * five stations loaded in SetUp, because code lookup depends on them. The last test checks the cap
 * on warning lines.
 */
#include "core/data/segment_loader.h"
#include "core/data/station_tables.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using kalvinor::test::station;

namespace {

std::vector<std::uint8_t> file(const std::vector<TSegment>& segments) {
    std::vector<std::uint8_t> b(segments.size() * TSegment::kSize);
    for (std::size_t i = 0; i < segments.size(); ++i)
        encodeTSegment(segments[i], MutableBytes(b).subspan(i * TSegment::kSize, TSegment::kSize));
    return b;
}

// Station codes fill slots from 0, and the count is the number of codes; the coordinates are fixed
// and every other field keeps its default.
TSegment segment(std::uint16_t nr, std::vector<std::int32_t> codes) {
    TSegment s;
    s.Nr = nr;
    s.X1 = 10;
    s.Y1 = 20;
    s.X2 = 30;
    s.Y2 = 40;
    for (std::size_t k = 0; k < codes.size(); ++k)
        s.CoduriGariSegment[k] = codes[k];
    s.NrGariPeSegment = static_cast<std::uint8_t>(codes.size());
    return s;
}

struct SegmentLoad : ::testing::Test {
    Network network;
    std::vector<std::string> messages;
    LoadWarnings warnings{messages};
    void SetUp() override {
        // Station 2 has code 17; no station has code 3 or 5; five stations.
        Numele_garilor(network, {station(10, 1, u"A", "A"), station(17, 2, u"B", "B"),
                                 station(3000, 3, u"C", "C"), station(40, 4, u"D", "D"),
                                 station(50, 5, u"E", "E")});
    }
};

} // namespace

TEST_F(SegmentLoad, CodesBecomeStationNumbersAndOtherValuesAreNumbers) {
    // Code slot 0 lands in GariSegment[7][1], because the stored lists are numbered from 1.
    loadSegments(network, Screen{}, file({segment(7, {10, 17, 3000, 5, 0})}), warnings);
    const auto& g = network.GariSegment[7];
    EXPECT_EQ(g[1], 1);
    EXPECT_EQ(g[2], 2); // code 17 → station 2
    EXPECT_EQ(g[3], 3); // code 3000 → station 3
    EXPECT_EQ(g[4], 5); // no station has code 5: taken as station 5
    EXPECT_EQ(g[5], 0);
    EXPECT_EQ(network.NrGariSegment[7], 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SegmentLoad, ScaledCoordinatesRoundHalfToEven) {
    Screen screen;
    screen.ScaraX = 0.5f;
    screen.ScaraY = 0.25f;
    TSegment s = segment(1, {});
    s.X1 = 5;   // 2.5 → 2
    s.Y1 = 14;  // 3.5 → 4
    s.X2 = 7;   // 3.5 → 4
    s.Y2 = -10; // -2.5 → -2
    s.Grosime = 3;
    s.Culoare = 4;
    s.Sens = 5;
    s.Bulina = 6;
    // DrawingSegment holds X1, Y1, X2 and Y2, then Grosime, Culoare, Sens and Bulina; the last
    // four pass through unscaled.
    loadSegments(network, screen, file({s}), warnings);
    EXPECT_EQ(network.Segmente[1], (DrawingSegment{2, 4, 4, -2, 3, 4, 5, 6}));
}

TEST_F(SegmentLoad, RecordsNumbered0Or400AreSkippedAndNotCounted) {
    loadSegments(network, Screen{},
                 file({segment(0, {10}), segment(3, {10}), segment(400, {10}), segment(399, {17})}),
                 warnings);
    // Only Nr 3 and Nr 399 load. Nr 0 is dropped without a message, while Nr 400 is reported, with
    // records numbered from 0.
    EXPECT_EQ(network.NrSegmente, 2);
    EXPECT_EQ(network.PrimSegmentLiber, 3);
    EXPECT_EQ(network.GariSegment[399][1], 2);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "FISGARIS.DAT record 2: Nr = 400 outside 0..399, record skipped"}));
}

TEST_F(SegmentLoad, OutOfRangeStationsAreClearedAndCountsLimited) {
    TSegment s = segment(4, {10, 2501, -7, 6});
    s.NrGariPeSegment = 45;
    loadSegments(network, Screen{}, file({segment(1, {}), s}), warnings);
    // The first code belongs to station 1. The values -7, 2501 and 6 match neither a code nor a
    // station number up to 5.
    EXPECT_EQ(network.GariSegment[4][1], 1);
    EXPECT_EQ(network.GariSegment[4][2], 0);
    EXPECT_EQ(network.GariSegment[4][3], 0);
    EXPECT_EQ(network.GariSegment[4][4], 0); // station 6 is not loaded
    // The count is limited to 30 even though only four codes were given.
    EXPECT_EQ(network.NrGariSegment[4], 30);
    // finish() closes the run as at the end of a load; below the cap it adds no line, so the list
    // holds just the four problems.
    warnings.finish();
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "FISGARIS.DAT record 1: NrGariPeSegment = 45 above 30, limited to 30",
                  "FISGARIS.DAT record 1: CoduriGariSegment[2] = 2501 outside 0..5, cleared to 0",
                  "FISGARIS.DAT record 1: CoduriGariSegment[3] = -7 outside 0..5, cleared to 0",
                  "FISGARIS.DAT record 1: CoduriGariSegment[4] = 6 outside 0..5, cleared to 0",
              }));
}

TEST(LoadWarnings, AFloodOfProblemsIsCappedWithACount) {
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    for (int i = 0; i < 250; ++i)
        w.checked("X.DAT", 0, "f", 9999, 10);
    w.finish();
    // 250 problems give kMaxLines listed lines plus one summary line, and the summary's 50 shows
    // that kMaxLines is 200.
    ASSERT_EQ(messages.size(), LoadWarnings::kMaxLines + 1);
    EXPECT_EQ(messages.back(), "50 further range problems not listed");
}
