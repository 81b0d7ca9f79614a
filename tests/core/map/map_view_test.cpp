#include "core/map/map_style.h"
#include "core/map/map_view.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;

TEST(MapView, VisibilityIsStrictOnAllFourSides) {
    const Screen e = screenFromMetrics(1024, 768); // InaltimeEcran 767
    EXPECT_TRUE(visible(e, 1, 1));
    EXPECT_TRUE(visible(e, 1023, 766));
    EXPECT_FALSE(visible(e, 0, 10));
    EXPECT_FALSE(visible(e, 10, 0));
    EXPECT_FALSE(visible(e, 1024, 10));
    EXPECT_FALSE(visible(e, 10, 767));
}

TEST(MapView, ScreenToBaseRoundsHalfToEven) {
    MapView v;
    v.FactorMarire = 4;
    v.DeplasareX = -100;
    v.DeplasareY = 50;
    EXPECT_EQ(v.screenX(30), 20);
    EXPECT_EQ(v.screenY(30), 170);
    EXPECT_EQ(v.baseX(-90), 2); // 10 / 4 = 2.5 → 2
    EXPECT_EQ(v.baseX(-86), 4); // 14 / 4 = 3.5 → 4
    EXPECT_EQ(v.baseY(56), 2);  // 6 / 4 = 1.5 → 2
}

struct CaseCell {
    int z, dx, dy, x, y, cell;
};
class PointCell : public ::testing::TestWithParam<CaseCell> {};

TEST_P(PointCell, NumbersTheSameGridAtEveryZoom) {
    const CaseCell c = GetParam();
    MapView v;
    v.FactorMarire = c.z;
    v.DeplasareX = c.dx;
    v.DeplasareY = c.dy;
    EXPECT_EQ(pointCell(v, test::frame1024(), c.x, c.y), c.cell);
}

// At 1024 × 768 the cells are 99 × 73 pixels at zoom 1.
INSTANTIATE_TEST_SUITE_P(Cases, PointCell,
                         ::testing::Values(CaseCell{1, 0, 0, 1, 1, 1}, CaseCell{1, 0, 0, 99, 73, 1},
                                           CaseCell{1, 0, 0, 100, 1, 2},
                                           CaseCell{1, 0, 0, 1, 74, 11},
                                           CaseCell{1, 0, 0, 990, 730, 100},
                                           // division truncates: the column left of 1 is still 1
                                           CaseCell{1, 0, 0, 0, 0, 1},
                                           // past the tenth column the count runs into the next row
                                           CaseCell{1, 0, 0, 1000, 1, 11},
                                           // zoom 2, panned two steps: base (100.5, 100.5) is in
                                           // cell 12 as at zoom 1, base (98.5, 100.5) in cell 11
                                           CaseCell{2, -100, -100, 101, 101, 12},
                                           CaseCell{2, -100, -100, 97, 101, 11}));

TEST(MapView, EdgeZonesFollowTheToolbarAndScale) {
    const MapFrame f = test::frame1024(); // T 25, Rt 1024, Bt 747
    // R(20 × ScaraX) = 19, R(15 × ScaraY) = 14, R(10 × ScaraY) = 10
    EXPECT_TRUE(screenZone(f, 18, 300).left);
    EXPECT_FALSE(screenZone(f, 19, 300).left);
    EXPECT_TRUE(screenZone(f, 1006, 300).right);
    EXPECT_FALSE(screenZone(f, 1005, 300).right);
    EXPECT_TRUE(screenZone(f, 500, 26).top);
    EXPECT_FALSE(screenZone(f, 500, 25).top); // over the toolbar counts as inner
    EXPECT_TRUE(screenZone(f, 500, 25).interior());
    EXPECT_FALSE(screenZone(f, 500, 39).top);
    EXPECT_TRUE(screenZone(f, 500, 738).bottom);
    EXPECT_FALSE(screenZone(f, 500, 737).bottom);
}

TEST(MapStyle, SizesFollowScaleZoomAndFontFace) {
    const Screen e1024 = screenFromMetrics(1024, 768);
    EXPECT_EQ(pointRadius(e1024), 2);
    EXPECT_EQ(dotRadius(e1024, 1, DotKind::Small), 5);
    EXPECT_EQ(dotRadius(e1024, 1, DotKind::Large), 8);
    EXPECT_EQ(labelFontHeight(e1024, 1), 11); // Times: R(11 × 737/768) = R(10.56)
    EXPECT_EQ(markerFontHeight(e1024, 1), 11);
    const Screen e800 = screenFromMetrics(800, 600);
    EXPECT_FALSE(fontTimes(e800));
    EXPECT_EQ(labelFontHeight(e800, 1), 7); // Arial: R(10 × 569/768) = R(7.41)
    EXPECT_EQ(dotKind(2), DotKind::None);
    EXPECT_EQ(dotKind(10), DotKind::Red);
}

TEST(MapStyle, NameTipStaysInsideTheScreenAndBelowTheToolbar) {
    const MapFrame f = test::frame1024();
    // R(10 × ScaraX) = 10, R(36 × ScaraY) = 35, R(15 × ScaraX) = 15
    EXPECT_EQ(namePosition(f, 500, 300, 80, 16), (Rect{504, 265, 85, 20}));
    // too close to the right edge: pulled left so the text ends 15 pixels inside
    EXPECT_EQ(namePosition(f, 1000, 300, 80, 16), (Rect{1024 - 80 - 15 + 14, 265, 85, 20}));
    // near the top: kept at the toolbar's bottom and moved right
    EXPECT_EQ(namePosition(f, 500, 60, 80, 16), (Rect{514, 25, 85, 20}));
}
