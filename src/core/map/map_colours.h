#pragma once
// The colour table every drawing and every coloured text line indexes, the
// names of its entries, and the colours of the four graphic models.

#include <array>
#include <cstdint>

namespace kalvinor {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Culori[0..17]; a segment's Culoare indexes it.
inline constexpr std::array<Rgb, 18> Culori = {{
    {0, 0, 0},       // 0 black
    {0, 0, 255},     // 1 blue
    {0, 128, 0},     // 2 green
    {0, 255, 255},   // 3 aqua
    {255, 0, 0},     // 4 red
    {255, 0, 255},   // 5 fuchsia
    {128, 0, 0},     // 6 maroon
    {128, 0, 128},   // 7 purple
    {128, 128, 128}, // 8 grey
    {0, 0, 128},     // 9 navy
    {0, 255, 0},     // 10 lime
    {192, 192, 192}, // 11 silver
    {192, 192, 192}, // 12 silver
    {128, 128, 0},   // 13 olive
    {255, 255, 0},   // 14 yellow
    {255, 255, 255}, // 15 white
    {0, 128, 128},   // 16 teal
    {128, 128, 128}, // 17 grey
}};

// Names of the Culori entries the drawings and texts use (a panel line's
// colour digit, a train category's colour, a segment's Culoare).
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kAqua = 3, kRed = 4, kBrown = 6,
                     kPurple = 7, kNavy = 9, kSilver = 11, kOlive = 13, kYellow = 14, kWhite = 15;

// A colour index from a file may lie outside the table; such a value draws black.
inline Rgb colour(int index) {
    return index >= 0 && index < static_cast<int>(Culori.size()) ? Culori[index] : Culori[0];
}

// The country fill by ModelGrafic (1..4); any other value draws as model 1.
inline Rgb outlineFill(int graphicModel) {
    switch (graphicModel) {
    case 2:
        return {255, 255, 204};
    case 3:
        return {230, 230, 230};
    case 4:
        return Culori[kSilver];
    default:
        return Culori[3];
    }
}
// The country fill of the connections window's miniature map.
inline Rgb miniatureOutlineFill(int graphicModel) {
    switch (graphicModel) {
    case 2:
        return {249, 251, 151};
    case 3:
        return {230, 230, 230};
    case 4:
        return Culori[kSilver];
    default:
        return {255, 255, 204};
    }
}
// The outline's pen, on the main map and the miniature alike.
inline Rgb outlinePen(int graphicModel) {
    return graphicModel == 4 ? Culori[kBlack] : Culori[kBrown];
}
// F3 cycles the graphic model 1 → 2 → 3 → 4 → 1; any value above 3 goes to 1.
inline int nextModelGrafic(int graphicModel) {
    return graphicModel > 3 ? 1 : graphicModel + 1;
}

inline constexpr Rgb kSeaColour = {50, 84, 245};          // pen and fill of the sea
inline constexpr Rgb kMiniatureSeaColour = {0, 204, 255}; // the sea on the miniature

// Pen of segment lines and dots: black in models 1..3, the segment's own colour in model 4.
inline Rgb segmentColour(int graphicModel, int segmentColourIndex) {
    return graphicModel == 4 ? colour(segmentColourIndex) : Culori[kBlack];
}

} // namespace kalvinor
