/*
 * Derives the screen's drawing values from its pixel size and dpi, and parses a "WIDTHxHEIGHT"
 * size. It also supplies the rounding that every scaled coordinate goes through, where a half
 * rounds to even: 2.5 gives 2 and 3.5 gives 4.
 */
#include "core/data/screen.h"

#include <cmath>
#include <limits>

namespace kalvinor {

std::int32_t roundHalfEven(double value) {
    // std::nearbyint follows the current rounding mode, which is never changed
    // here: round to nearest, ties to even. Values from damaged files (NaN, huge)
    // must not reach an out-of-range conversion.
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    // The bounds are compared in double before converting, since casting an out-of-range double to
    // int32 is undefined.
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

std::int16_t roundHalfEven16(double value) {
    const std::int32_t r = roundHalfEven(value);
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (r < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const auto side = [](std::string_view digits) -> std::optional<int> {
        // At most five digits keep v below 100000, so the accumulation cannot overflow int.
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int v = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        if (v < kMinScreenSide || v > kMaxScreenSide) return std::nullopt;
        return v;
    };
    // The text splits at the first x: "800x600x2" leaves "600x2" as the height, which fails on its
    // non-digit.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = side(text.substr(0, x)), h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

namespace {
int baseTextWidth(int width) {
    // Widths outside 1..5000 give 0, so LatimeText becomes 0.
    if (width >= 1 && width <= 1100) return 500;
    if (width >= 1101 && width <= 1300) return 380;
    if (width >= 1301 && width <= 1600) return 500;
    if (width >= 1601 && width <= 1900) return 350;
    if (width >= 1901 && width <= 5000) return 320;
    return 0;
}
} // namespace

Screen screenFromMetrics(int width, int height, int dpiX) {
    Screen s;
    s.LatimeEcran = static_cast<std::int16_t>(width);
    // Stores the height minus 1, as the Screen defaults do (767 for 768).
    s.InaltimeEcran = static_cast<std::int16_t>(height - 1);
    s.ScaraX = static_cast<float>(s.LatimeEcran - 30) / 1024.0f;
    s.ScaraY = static_cast<float>(s.InaltimeEcran - 30) / 768.0f;
    s.FonturiMari = dpiX != 96;
    s.BarHeight = s.FonturiMari ? 31 : 25;
    // For width 1024, the base 500 × 994/1024 = 485.35 rounds to 485, which is the default.
    s.LatimeText = roundHalfEven(static_cast<double>(baseTextWidth(width)) * s.ScaraX);
    return s;
}

} // namespace kalvinor
