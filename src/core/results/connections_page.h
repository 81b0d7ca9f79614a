#pragma once
// One page of the connections list as plain drawing items in design units
// (1024 × 768), in painting order, with the click zones of its connection
// numbers and train boxes. The painter only scales and draws; the fares and
// travel times are computed here, as every drawing of a page does.

#include "core/data/network.h"
#include "core/routing/connection_table.h"
#include "core/routing/fare_record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvinor {

// Pixel width of a text in a given font on the drawing surface.
using MasuraText = std::function<int(std::u16string_view)>;

// A font of the page: weight, and width (× ScaraX) and height (× ScaraY) in
// design units. The face follows LatimeEcran ("Arial" below 900 pixels).
struct FontPagina {
    int greutate = 400;
    int latime = 0;
    int inaltime = 0;
    bool operator==(const FontPagina&) const = default;
};

inline constexpr FontPagina kFontRand{950, 8, 24};      // connection rows
inline constexpr FontPagina kFontSumar{750, 6, 17};     // fare and distance boxes
inline constexpr FontPagina kFontAntet{850, 10, 32};    // list header, Romanian
inline constexpr FontPagina kFontAntetEn{850, 9, 31};   // list header, English
inline constexpr FontPagina kFontBanda{750, 9, 22};     // message and footer banners
inline constexpr FontPagina kFontMesajRosu{750, 5, 20}; // "SE POT CALCULA ..." lines

// A filled rectangle with a 1-pixel border; colours are Culori indices. The
// right edge in pixels is round(x2 × ScaraX) + pixeliInPlus (a train box grows
// by its measured name).
struct DreptunghiPagina {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pixeliInPlus = 0;
    int umplere = 0;
    int chenar = 0;
};

// A black line `grosime` pixels wide.
struct LiniePagina {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int grosime = 2;
};

// Text with its top-left corner at (x, y), transparent background; moved
// pixeliDreapta whole pixels right (the header draws some texts twice, one pixel
// apart, to make them heavier).
struct TextPagina {
    int x = 0, y = 0;
    std::u16string text;
    int culoare = 0;
    FontPagina font;
    int pixeliDreapta = 0;
};

// Banner artwork: mode 1 the header pieces over (18,20)-(495,66); mode 2 the
// message band x 31..479, mode 3 the footer band x 102..409, both 30 high from y.
struct BandaPagina {
    int mod = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

using ElementPagina = std::variant<DreptunghiPagina, LiniePagina, TextPagina, BandaPagina>;

struct ZonaLegatura {
    std::uint16_t legatura = 0; // connection number; 0 = free
    std::int16_t y = 0;         // row top, design units
};

struct ZonaTren {
    std::uint16_t legatura = 0; // connection number; 0 = free
    std::string tren;           // train name as stored, at most 15 characters
    std::int16_t xDreapta = 0;  // right edge, design units
    std::int16_t y = 0;         // row top, design units
};

inline constexpr std::size_t kZoneLegaturi = 7;
inline constexpr std::size_t kZoneTrenuri = 15;

struct PaginaLegaturi {
    std::vector<ElementPagina> elemente;
    std::array<ZonaLegatura, kZoneLegaturi> ZoneLegaturi{};
    std::array<ZonaTren, kZoneTrenuri> ZoneTrenuri{};
    int yFinal = 0; // row y after the last connection (where the footer goes)
};

// What a page needs besides the connection table.
struct ContextPagina {
    const Network* retea = nullptr;
    const TPreturi* preturi = nullptr;
    std::uint16_t GaraSosire = 0;
    bool Engleza = false;
    std::int32_t LatimeEcran = 1024;
    float ScaraX = 1.0f;
    std::u16string dataCalatoriei;  // DataCalatoriei in the short date form shown
    bool dataInValabilitate = true; // ValabilDeLa <= DataCalatoriei <= ValabilPanaLa
    std::string DoarDeLa, DoarPanaLa;
    MasuraText latimeInFontRand; // pixel width of a train name in kFontRand
};

// Space added to a measured train name to size its box.
inline int SpatiuText(std::int32_t LatimeEcran) {
    return LatimeEcran >= 900 ? 12 : 10;
}

// Builds page `Pagina` (1-based) of the list. Writes PretCl2/PretCl1 of every
// connection drawn (the fares are recomputed on every draw). A page number
// outside 1..NrPagini has no rows.
PaginaLegaturi alcatuiestePagina(const ContextPagina& context, ConnectionTable& tabela, int Pagina);

} // namespace kalvinor
