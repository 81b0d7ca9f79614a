#include "core/map/map_zoom.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalvinor;

namespace {
// How far the base point under screen coordinate c (with pan offset d) before
// the zoom lies from c after it.
double deriva(int c, int zInainte, int dInainte, int zDupa, int dDupa) {
    const double baza = static_cast<double>(c - dInainte) / zInainte;
    return baza * zDupa + dDupa - c;
}
double derivaX(const MapView& a, const MapView& b, int x) {
    return deriva(x, a.FactorMarire, a.DeplasareX, b.FactorMarire, b.DeplasareX);
}
double derivaY(const MapView& a, const MapView& b, int y) {
    return deriva(y, a.FactorMarire, a.DeplasareY, b.FactorMarire, b.DeplasareY);
}
} // namespace

TEST(MapZoom, WheelActsOnEverySecondEvent) {
    MapView v;
    ButonMarire b = ButonMarire::Niciunul;
    EXPECT_TRUE(roataMouse(v, b, true, 500, 400));
    EXPECT_EQ(v.FactorMarire, 2);
    EXPECT_FALSE(roataMouse(v, b, true, 500, 400)); // second event of the same notch
    EXPECT_EQ(v.FactorMarire, 2);
    EXPECT_TRUE(roataMouse(v, b, false, 500, 400));
    EXPECT_EQ(v.FactorMarire, 1);
    EXPECT_EQ(v.DeplasareX, 0);
    EXPECT_EQ(v.PasiX, 0);
}

TEST(MapZoom, WheelStopsAt300AndReleasesBothButtons) {
    MapView v;
    v.FactorMarire = v.TreaptaMarire = 299;
    ButonMarire b = ButonMarire::Marire;
    EXPECT_TRUE(roataMouse(v, b, true, 10, 10));
    EXPECT_EQ(v.FactorMarire, 300);
    EXPECT_EQ(b, ButonMarire::Niciunul);
    roataMouse(v, b, true, 10, 10); // the skipped event
    EXPECT_FALSE(roataMouse(v, b, true, 10, 10));
    EXPECT_EQ(v.FactorMarire, 300);
}

TEST(MapZoom, ButtonsStopAtFifteen) {
    MapView v;
    ButonMarire b = ButonMarire::Marire;
    for (int i = 0; i < 13; ++i)
        pasMarire(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 14);
    EXPECT_EQ(b, ButonMarire::Marire);
    pasMarire(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 15);
    EXPECT_EQ(b, ButonMarire::Niciunul); // released on reaching 15
    b = ButonMarire::Marire;
    pasMarire(v, b, 400, 300);
    EXPECT_EQ(v.FactorMarire, 15);
    EXPECT_EQ(b, ButonMarire::Niciunul);
}

TEST(MapZoom, ZoomOutButtonReturnsToTheWholeMapAndTheClockTimer) {
    MapView v;
    ButonMarire b = ButonMarire::Marire;
    RezultatMarire r = pasMarire(v, b, 700, 500);
    EXPECT_EQ(r.timerCeas, std::optional<bool>(false));
    b = ButonMarire::Micsorare;
    r = pasMarire(v, b, 700, 500);
    EXPECT_EQ(v.FactorMarire, 1);
    EXPECT_EQ(v.DeplasareX, 0);
    EXPECT_EQ(v.DeplasareY, 0);
    EXPECT_EQ(r.timerCeas, std::optional<bool>(true));
    EXPECT_EQ(b, ButonMarire::Niciunul);
}

// The point under the mouse stays under it within one 50-pixel pan step, for
// both kinds of zoom, at many positions and zoom levels.
TEST(MapZoom, PointUnderTheMouseStaysWithinFiftyPixels) {
    for (int x : {1, 37, 512, 999, 1900}) {
        for (int y : {30, 400, 1070}) {
            MapView v;
            ButonMarire b = ButonMarire::Niciunul;
            for (int pas = 0; pas < 40; ++pas) {
                const MapView inainte = v;
                roataMouse(v, b, true, x, y);
                roataMouse(v, b, true, x, y);
                ASSERT_LE(std::abs(derivaX(inainte, v, x)), 25.01) << x << "," << y;
                ASSERT_LE(std::abs(derivaY(inainte, v, y)), 25.01) << x << "," << y;
            }
            MapView w;
            b = ButonMarire::Marire;
            for (int pas = 0; pas < 14; ++pas) {
                const MapView inainte = w;
                b = ButonMarire::Marire;
                pasMarire(w, b, x, y);
                ASSERT_LT(std::abs(derivaX(inainte, w, x)), 50) << x << "," << y;
                ASSERT_LT(std::abs(derivaY(inainte, w, y)), 50) << x << "," << y;
            }
        }
    }
}

// A wheel event far outside the window (a scripted --focus, a bogus event) keeps
// the view arithmetic within int: the pan steps are limited, the offsets follow.
TEST(MapZoom, FarPositionsSaturateThePan) {
    for (const int x : {2147483647, -2147483647 - 1}) {
        MapView v;
        ButonMarire b = ButonMarire::Niciunul;
        for (int notch = 0; notch < 8; ++notch)
            roataMouse(v, b, true, x, x);
        EXPECT_EQ(v.FactorMarire, 5);
        EXPECT_LE(std::abs(v.PasiX), 1000000);
        EXPECT_EQ(v.DeplasareX, -50 * v.PasiX);
        EXPECT_EQ(v.DeplasareY, -50 * v.PasiY);
        ButonMarire zoom = ButonMarire::Marire;
        pasMarire(v, zoom, x, x);
        EXPECT_LE(std::abs(v.PasiY), 1000000);
    }
}
