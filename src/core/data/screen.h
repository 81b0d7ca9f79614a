#pragma once
// Screen-derived values every drawing uses: design (1024 × 768) → base pixels.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvinor {

struct Screen {
    std::int16_t LatimeEcran = 1024;  // screen width in pixels
    std::int16_t InaltimeEcran = 767; // screen height in pixels minus 1
    float ScaraX = 994.0f / 1024.0f;  // (LatimeEcran - 30) / 1024
    float ScaraY = 737.0f / 768.0f;   // (InaltimeEcran - 30) / 768
    std::int32_t LatimeText = 485;    // widest line of the train information list
    bool FonturiMari = false;         // screen not at 96 pixels per inch
    int BarHeight = 25;               // toolbar height: 25 at 96 dpi, else 31
};

// The values for a screen of width × height pixels at dpiX pixels per logical inch.
Screen screenFromMetrics(int width, int height, int dpiX = 96);

// The screen sizes the program lays itself out on: 100 to 10000 pixels each way,
// so that every width and height fits the 16-bit screen values.
inline constexpr int kMinScreenSide = 100;
inline constexpr int kMaxScreenSide = 10000;
struct ScreenSize {
    int width = 0, height = 0;
};
// "WIDTHxHEIGHT" in decimal digits, each within kMinScreenSide..kMaxScreenSide;
// nothing for any other text.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour; NaN gives 0 and
// values beyond the 32-bit range the nearest limit.
std::int32_t roundHalfEven(double value);
// The same, saturated to the signed 16-bit range of the base-coordinate tables.
std::int16_t roundHalfEven16(double value);

} // namespace kalvinor
