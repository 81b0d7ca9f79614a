#include "core/map/map_pan.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;

namespace {
MapGeometry mapWithOutline(int minX, int maxX, int minY, int maxY) {
    MapGeometry h;
    h.ConturMinX = minX;
    h.ConturMaxX = maxX;
    h.ConturMinY = minY;
    h.ConturMaxY = maxY;
    return h;
}
} // namespace

TEST(MapPan, DragMovesOneStepPerNinePixelsWhileTheOutlineReachesPastTheWindow) {
    const MapFrame f = test::frame1024();
    const MapGeometry h = mapWithOutline(20, 990, 30, 700);
    MapView v;
    v.FactorMarire = 3;
    v.DeplasareX = v.DeplasareY = -500;
    v.PasiX = v.PasiY = 10;
    TragereHarta t{true, 400, 400};
    EXPECT_FALSE(dragMap(v, t, f, h, 409, 409)); // 9 pixels: not yet
    EXPECT_TRUE(dragMap(v, t, f, h, 410, 400));  // right: map follows right
    EXPECT_EQ(v.DeplasareX, -450);
    EXPECT_EQ(v.PasiX, 9);
    EXPECT_EQ(t.TragereX, 410);
    EXPECT_TRUE(dragMap(v, t, f, h, 410, 380)); // up: map moves up
    EXPECT_EQ(v.DeplasareY, -550);
    EXPECT_EQ(v.PasiY, 11);
    // At the outline's left end (20 × 3 − 450 > 0) dragging right does nothing more than move the
    // anchor.
    v.DeplasareX = -50;
    EXPECT_FALSE(dragMap(v, t, f, h, 430, 380));
    EXPECT_EQ(t.TragereX, 430);
}

TEST(MapPan, EdgeTimerScrollsTowardsTheEdgeUntilTheLimit) {
    const MapFrame f = test::frame1024();
    MapView v;
    v.FactorMarire = 2;
    ScreenZone right;
    right.right = true;
    int steps = 0;
    while (panAtEdge(v, f, right))
        ++steps;
    // stops once W − 200 ≥ (W − 30) × Z + DX: 824 ≥ 1988 + DX, DX ≤ −1164
    EXPECT_EQ(steps, 24);
    EXPECT_EQ(v.DeplasareX, -1200);
    EXPECT_EQ(v.PasiX, 24);
    ScreenZone left;
    left.left = true;
    steps = 0;
    while (panAtEdge(v, f, left))
        ++steps;
    EXPECT_EQ(v.DeplasareX, 200);
    EXPECT_EQ(v.PasiX, -4);
    ScreenZone corner; // top-left corner: both edges act on one tick
    corner.left = corner.top = true;
    v.DeplasareX = 0;
    v.DeplasareY = 0;
    EXPECT_TRUE(panAtEdge(v, f, corner));
    EXPECT_EQ(v.DeplasareX, 50);
    EXPECT_EQ(v.DeplasareY, 50);
}
