#include "core/map/map_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalvinor;

namespace {
// How far the base point under screen coordinate c (with pan offset d) before
// the zoom lies from c after it.
double drift(int c, int zBefore, int dBefore, int zAfter, int dAfter) {
    const double base = static_cast<double>(c - dBefore) / zBefore;
    return base * zAfter + dAfter - c;
}
double xDrift(const MapView& a, const MapView& b, int x) {
    return drift(x, a.FactorMarire, a.DeplasareX, b.FactorMarire, b.DeplasareX);
}
double yDrift(const MapView& a, const MapView& b, int y) {
    return drift(y, a.FactorMarire, a.DeplasareY, b.FactorMarire, b.DeplasareY);
}
} // namespace

TEST(MapZoom, WheelActsOnEverySecondEvent) {
    MapView v;
    ZoomButton b = ZoomButton::None;
    EXPECT_TRUE(mouseWheel(v, b, true, 500, 400));
    EXPECT_EQ(v.FactorMarire, 2);
    EXPECT_FALSE(mouseWheel(v, b, true, 500, 400)); // second event of the same notch
    EXPECT_EQ(v.FactorMarire, 2);
    EXPECT_TRUE(mouseWheel(v, b, false, 500, 400));
    EXPECT_EQ(v.FactorMarire, 1);
    EXPECT_EQ(v.DeplasareX, 0);
    EXPECT_EQ(v.PasiX, 0);
}

TEST(MapZoom, WheelStopsAt300AndReleasesBothButtons) {
    MapView v;
    v.FactorMarire = v.TreaptaMarire = 299;
    ZoomButton b = ZoomButton::Zoom;
    EXPECT_TRUE(mouseWheel(v, b, true, 10, 10));
    EXPECT_EQ(v.FactorMarire, 300);
    EXPECT_EQ(b, ZoomButton::None);
    mouseWheel(v, b, true, 10, 10); // the skipped event
    EXPECT_FALSE(mouseWheel(v, b, true, 10, 10));
    EXPECT_EQ(v.FactorMarire, 300);
}

TEST(MapZoom, ButtonsStopAtFifteen) {
    MapView v;
    ZoomButton b = ZoomButton::Zoom;
    for (int i = 0; i < 13; ++i)
        zoomStep(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 14);
    EXPECT_EQ(b, ZoomButton::Zoom);
    zoomStep(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 15);
    EXPECT_EQ(b, ZoomButton::None); // released on reaching 15
    b = ZoomButton::Zoom;
    zoomStep(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 15);
    EXPECT_EQ(b, ZoomButton::None);
}

TEST(MapZoom, ZoomOutButtonReturnsToTheWholeMapAndTheClockTimer) {
    MapView v;
    ZoomButton b = ZoomButton::Zoom;
    ZoomResult r = zoomStep(v, b, 700, 500);
    EXPECT_EQ(r.clockTimer, std::optional<bool>(false));
    b = ZoomButton::ZoomOut;
    r = zoomStep(v, b, 700, 500);
    EXPECT_EQ(v.FactorMarire, 1);
    EXPECT_EQ(v.DeplasareX, 0);
    EXPECT_EQ(v.DeplasareY, 0);
    EXPECT_EQ(r.clockTimer, std::optional<bool>(true));
    EXPECT_EQ(b, ZoomButton::None);
}

// The point under the mouse stays under it within one 50-pixel pan step, for
// both kinds of zoom, at many positions and zoom levels.
TEST(MapZoom, PointUnderTheMouseStaysWithinFiftyPixels) {
    for (int x : {1, 37, 512, 999, 1900}) {
        for (int y : {30, 400, 1070}) {
            MapView v;
            ZoomButton b = ZoomButton::None;
            for (int step = 0; step < 40; ++step) {
                const MapView before = v;
                mouseWheel(v, b, true, x, y);
                mouseWheel(v, b, true, x, y);
                ASSERT_LE(std::abs(xDrift(before, v, x)), 25.01) << x << "," << y;
                ASSERT_LE(std::abs(yDrift(before, v, y)), 25.01) << x << "," << y;
            }
            MapView w;
            b = ZoomButton::Zoom;
            for (int step = 0; step < 14; ++step) {
                const MapView before = w;
                b = ZoomButton::Zoom;
                zoomStep(w, b, x, y);
                ASSERT_LT(std::abs(xDrift(before, w, x)), 50) << x << "," << y;
                ASSERT_LT(std::abs(yDrift(before, w, y)), 50) << x << "," << y;
            }
        }
    }
}

// A wheel event far outside the window (a scripted --focus, a bogus event) keeps
// the view arithmetic within int: the pan steps are limited, the offsets follow.
TEST(MapZoom, FarPositionsSaturateThePan) {
    for (const int x : {2147483647, -2147483647 - 1}) {
        MapView v;
        ZoomButton b = ZoomButton::None;
        for (int notch = 0; notch < 8; ++notch)
            mouseWheel(v, b, true, x, x);
        EXPECT_EQ(v.FactorMarire, 5);
        EXPECT_LE(std::abs(v.PasiX), 1000000);
        EXPECT_EQ(v.DeplasareX, -50 * v.PasiX);
        EXPECT_EQ(v.DeplasareY, -50 * v.PasiY);
        ZoomButton zoom = ZoomButton::Zoom;
        zoomStep(v, zoom, x, x);
        EXPECT_LE(std::abs(v.PasiY), 1000000);
    }
}
