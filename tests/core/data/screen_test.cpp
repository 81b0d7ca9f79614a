#include "core/data/screen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kalvinor;

TEST(Screen, ScaleFactorsAndTextWidthFollowTheScreen) {
    struct Caz {
        int latime, inaltime, latimeText;
    };
    // Base widths 500 / 380 / 500 / 350 / 320 by screen width, times ScaraX, rounded.
    for (const Caz c : {Caz{1024, 768, 485}, Caz{1100, 800, 522}, Caz{1280, 1024, 464}, Caz{1366, 768, 652},
                        Caz{1600, 900, 767}, Caz{1920, 1080, 591}, Caz{5001, 2000, 0}}) {
        const Screen s = screenFromMetrics(c.latime, c.inaltime);
        EXPECT_EQ(s.LatimeText, c.latimeText) << c.latime;
        EXPECT_EQ(s.InaltimeEcran, c.inaltime - 1);
        EXPECT_FLOAT_EQ(s.ScaraX, static_cast<float>(c.latime - 30) / 1024.0f);
        EXPECT_FLOAT_EQ(s.ScaraY, static_cast<float>(c.inaltime - 1 - 30) / 768.0f);
    }
}

TEST(Screen, LargeFontsAwayFrom96Dpi) {
    EXPECT_FALSE(screenFromMetrics(1024, 768, 96).FonturiMari);
    EXPECT_EQ(screenFromMetrics(1024, 768, 96).InaltimeBara, 25);
    EXPECT_TRUE(screenFromMetrics(1024, 768, 120).FonturiMari);
    EXPECT_EQ(screenFromMetrics(1024, 768, 120).InaltimeBara, 31);
}

TEST(Screen, RoundingIsHalfToEvenAndSaturates) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundHalfEven16(40000.0), 32767);
    EXPECT_EQ(roundHalfEven16(-40000.0), -32768);
}
