#pragma once
// One page of the connections list as plain drawing items in design units
// (1024 × 768), in painting order, with the click zones of its connection
// numbers and train boxes. The painter only scales and draws; the fares, km and
// travel times are those the search stored with the table.

#include "core/data/network.h"
#include "core/routing/connection_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvinor {

// Pixel width of a text in a given font on the drawing surface.
using TextMeasure = std::function<int(std::u16string_view)>;

// A font of the page: weight, and width (× ScaraX) and height (× ScaraY) in
// design units. The face follows LatimeEcran ("Arial" below 900 pixels).
struct PageFont {
    int weight = 400;
    int width = 0;
    int height = 0;
    bool operator==(const PageFont&) const = default;
};

inline constexpr PageFont kRowFont{950, 8, 24};        // connection rows
inline constexpr PageFont kSummaryFont{750, 6, 17};    // fare and distance boxes
inline constexpr PageFont kHeaderFont{850, 10, 32};    // list header, Romanian
inline constexpr PageFont kHeaderFontEn{850, 9, 31};   // list header, English
inline constexpr PageFont kBandFont{750, 9, 22};       // message and footer banners
inline constexpr PageFont kRedMessageFont{750, 5, 20}; // "SE POT CALCULA ..." lines

// A filled rectangle with a 1-pixel border; colours are Culori indices. The
// right edge in pixels is round(x2 × ScaraX) + extraPixels (a train box grows
// by its measured name).
struct PageRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int extraPixels = 0;
    int filling = 0;
    int border = 0;
};

// A black line `thickness` pixels wide.
struct PageLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int thickness = 2;
};

// Text with its top-left corner at (x, y), transparent background; moved
// rightPixels whole pixels right (the header draws some texts twice, one pixel
// apart, to make them heavier).
struct PageText {
    int x = 0, y = 0;
    std::u16string text;
    int colour = 0;
    PageFont font;
    int rightPixels = 0;
};

// Banner artwork: mode 1 the header pieces over (18,20)-(495,66); mode 2 the
// message band x 31..479, mode 3 the footer band x 102..409, both 30 high from y.
struct PageBand {
    int mode = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

using PageElement = std::variant<PageRect, PageLine, PageText, PageBand>;

struct ConnectionZone {
    std::uint16_t connection = 0; // connection number; 0 = free
    std::int16_t y = 0;           // row top, design units
};

struct TrainZone {
    std::uint16_t connection = 0; // connection number; 0 = free
    std::string train;            // train name as stored, at most 15 characters
    std::int16_t xRight = 0;      // right edge, design units
    std::int16_t y = 0;           // row top, design units
};

inline constexpr std::size_t kZoneLegaturi = 7;
inline constexpr std::size_t kZoneTrenuri = 15;

struct ListPage {
    std::vector<PageElement> items;
    std::array<ConnectionZone, kZoneLegaturi> ZoneLegaturi{};
    std::array<TrainZone, kZoneTrenuri> ZoneTrenuri{};
    int yFinal = 0; // row y after the last connection (where the footer goes)
};

// What a page needs besides the connection table.
struct PageContext {
    const Network* network = nullptr;
    std::uint16_t GaraSosire = 0;
    bool Engleza = false;
    std::int32_t LatimeEcran = 1024;
    float ScaraX = 1.0f;
    std::u16string travelDate;  // DataCalatoriei in the short date form shown
    bool dateInValidity = true; // ValabilDeLa <= DataCalatoriei <= ValabilPanaLa
    std::string DoarDeLa, DoarPanaLa;
    TextMeasure widthInFontRow; // pixel width of a train name in kRowFont
};

// Space added to a measured train name to size its box.
inline int SpatiuText(std::int32_t LatimeEcran) {
    return LatimeEcran >= 900 ? 12 : 10;
}

// Builds page `Page` (1-based) of the list. A page number outside 1..NrPagini
// has no rows.
ListPage composePage(const PageContext& context, const ConnectionTable& table, int Page);

} // namespace kalvinor
