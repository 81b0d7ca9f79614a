/*
 * Checks how Ajustare_coord moves a clicked base point onto a drawing segment listed in the given
 * grid cell. The point is kept when the cell number lies outside the grid or no segment is close
 * enough, and the closest segment wins over the cell's order.
 */
#include "core/map/map_snap.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

TEST(Snap, MovesTheClickOntoTheSegmentOfItsCell) {
    auto n = smallNetwork();
    const int c = 12;                                                  // base x 100..198, y 74..146
    EXPECT_EQ(Ajustare_coord(*n, 150, 103, c), (BasePoint{150, 100})); // horizontal
    EXPECT_EQ(Ajustare_coord(*n, 150, 106, c), (BasePoint{150, 106})); // 6 pixels: too far
    EXPECT_EQ(Ajustare_coord(*n, 302, 120, 14), (BasePoint{300, 120})); // vertical, 2 pixels off
    // steep segment 3: x = 300 + (y − 250) / 3
    EXPECT_EQ(Ajustare_coord(*n, 331, 340, 44), (BasePoint{330, 340}));
}

TEST(Snap, OffTheMapOrInAnEmptyCellTheClickStays) {
    auto n = smallNetwork();
    EXPECT_EQ(Ajustare_coord(*n, 150, 103, 0), (BasePoint{150, 103}));
    EXPECT_EQ(Ajustare_coord(*n, 150, 103, 101), (BasePoint{150, 103}));
    EXPECT_EQ(Ajustare_coord(*n, 950, 700, 100), (BasePoint{950, 700}));
}

TEST(Snap, TheSmallestToleranceWinsOverCellOrder) {
    auto n = std::make_unique<Network>();
    addSegment(*n, 1, 100, 110, 190, 110, {1, 2}); // 3 pixels away, listed first
    addSegment(*n, 2, 100, 107, 190, 107, {3, 4}); // the click lies on it
    buildCells(*n, 1024, 767);
    EXPECT_EQ(Ajustare_coord(*n, 150, 107, 12), (BasePoint{150, 107}));
    // At y 109 the click is 1 pixel from the line at 110 and 2 pixels from the one at 107, so it
    // snaps to 110.
    EXPECT_EQ(Ajustare_coord(*n, 150, 109, 12), (BasePoint{150, 110}));
}
