/*
 * Tests screenFromMetrics, which derives scale factors, text width, large-font flag and bar height
 * from the screen size and dpi. It also tests the half-to-even rounding helpers.
 */
#include "core/data/screen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kalvinor;

TEST(Screen, ScaleFactorsAndTextWidthFollowTheScreen) {
    struct Case {
        int width, height, textWidth;
    };
    // Base widths 500 / 380 / 500 / 350 / 320 by screen width, times ScaraX, rounded.
    for (const Case c :
         {Case{1024, 768, 485}, Case{1100, 800, 522}, Case{1280, 1024, 464}, Case{1366, 768, 652},
          Case{1600, 900, 767}, Case{1920, 1080, 591}, Case{5001, 2000, 0}}) {
        const Screen s = screenFromMetrics(c.width, c.height);
        EXPECT_EQ(s.LatimeText, c.textWidth) << c.width;
        EXPECT_EQ(s.InaltimeEcran, c.height - 1);
        EXPECT_FLOAT_EQ(s.ScaraX, static_cast<float>(c.width - 30) / 1024.0f);
        EXPECT_FLOAT_EQ(s.ScaraY, static_cast<float>(c.height - 1 - 30) / 768.0f);
    }
}

TEST(Screen, LargeFontsAwayFrom96Dpi) {
    EXPECT_FALSE(screenFromMetrics(1024, 768, 96).FonturiMari);
    EXPECT_EQ(screenFromMetrics(1024, 768, 96).BarHeight, 25);
    EXPECT_TRUE(screenFromMetrics(1024, 768, 120).FonturiMari);
    EXPECT_EQ(screenFromMetrics(1024, 768, 120).BarHeight, 31);
}

TEST(Screen, RoundingIsHalfToEvenAndSaturates) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    // NaN gives 0, and values beyond the integer range saturate at its limit, in both the 32-bit
    // and the 16-bit variant.
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundHalfEven16(40000.0), 32767);
    EXPECT_EQ(roundHalfEven16(-40000.0), -32768);
}
