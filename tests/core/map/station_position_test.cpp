#include "core/map/station_position.h"

#include <gtest/gtest.h>

using namespace kalvinor;

namespace {

Network networkWithSegment(DrawingSegment s, std::vector<std::uint16_t> stations) {
    Network r;
    r.Segmente[5] = s;
    for (std::size_t k = 0; k < stations.size(); ++k)
        r.GariSegment[5][k + 1] = stations[k];
    r.NrGariSegment[5] = static_cast<std::uint8_t>(stations.size());
    return r;
}

struct Position {
    std::int32_t x, y;
    bool operator==(const Position&) const = default;
};

Position position(const Network& r, std::uint16_t segment, std::uint16_t station) {
    Position p{-1, -1};
    Calcul_CoXY(r, SegmentNumber(segment), StationNumber(station), p.x, p.y);
    return p;
}

} // namespace

TEST(CalculCoXY, StationsAreSpacedEvenlyFromTheEndWithTheSmallerX) {
    // Horizontal, drawn right to left: 400 → 100 at y 50, stations 7, 8, 9.
    const Network r = networkWithSegment({400, 50, 100, 50}, {7, 8, 9});
    EXPECT_EQ(position(r, 5, 7), (Position{200, 50}));
    EXPECT_EQ(position(r, 5, 8), (Position{300, 50}));
    EXPECT_EQ(position(r, 5, 9), (Position{400, 50}));
    EXPECT_EQ(position(r, 5, 1), (Position{100, 50})); // not on the segment
}

TEST(CalculCoXY, VerticalAndSlopedSegments) {
    // Vertical from y 300 down to y 100; 4 stations, 50 px apart from the top.
    const Network v = networkWithSegment({60, 300, 60, 100}, {1, 2, 3, 4});
    EXPECT_EQ(position(v, 5, 1), (Position{60, 150}));
    EXPECT_EQ(position(v, 5, 4), (Position{60, 300}));
    // (0,0) → (30,10): station 1 of 2 at x 15, y = R(15 × 1/3) = 5.
    const Network s = networkWithSegment({0, 0, 30, 10}, {1, 2});
    EXPECT_EQ(position(s, 5, 1), (Position{15, 5}));
    // x = 0 + R(1 × 5 / 2) = R(2.5) = 2: halves go to even.
    const Network h = networkWithSegment({0, 0, 5, 5}, {1, 2});
    EXPECT_EQ(position(h, 5, 1), (Position{2, 2}));
}

TEST(CalculCoXY, DuplicatesTakeTheLastMatchUnlessTheFirstEntryMatches) {
    const Network r = networkWithSegment({0, 0, 400, 0}, {5, 6, 5, 6});
    EXPECT_EQ(position(r, 5, 5).x, 100); // first entry ends the scan
    EXPECT_EQ(position(r, 5, 6).x, 400); // last of two later matches
}

TEST(CalculCoXY, NoSegmentOrNoStationsGivesZero) {
    const Network r = networkWithSegment({0, 0, 400, 0}, {});
    EXPECT_EQ(position(r, 0, 5), (Position{0, 0}));
    EXPECT_EQ(position(r, 5, 5), (Position{0, 0})); // no station to divide by
    EXPECT_EQ(position(r, 65535, 5), (Position{0, 0}));
}
