#pragma once
// Sizes of the map's dots, fonts and name tip, derived from the screen and the zoom.

#include "core/data/screen.h"
#include "core/map/map_view.h"

namespace kalvinor {

// Font faces: "Times New Roman" on screens at least 900 pixels wide, "Arial" below.
inline bool fontTimes(const Screen& e) {
    return e.LatimeEcran >= 900;
}

// Radius of the small white dot at every segment end.
inline int razaPunct(const Screen& e) {
    return roundHalfEven(2.0 * e.ScaraX);
}

enum class TipBulina { Niciuna, Mica, Mare, Rosie };
// The larger dot a segment end gets by its Bulina value.
inline TipBulina tipBulina(int bulina) {
    if (bulina == 3 || bulina == 4) return TipBulina::Mica;
    if (bulina >= 5 && bulina <= 9) return TipBulina::Mare;
    if (bulina == 10) return TipBulina::Rosie;
    return TipBulina::Niciuna;
}
inline int razaBulina(const Screen& e, int z, TipBulina tip) {
    return roundHalfEven((tip == TipBulina::Mica ? z + 4 : z + 7) * static_cast<double>(e.ScaraX));
}

// Cell height in pixels of the label font at zoom z.
inline int inaltimeFontEticheta(const Screen& e, int z) {
    const int plus = e.FonturiMari ? 8 : (fontTimes(e) ? 10 : 9);
    return roundHalfEven((z + plus) * static_cast<double>(e.ScaraY));
}

// Cell height of the font of an origin or via marker at zoom z.
inline int inaltimeFontMarker(const Screen& e, int z) {
    if (!e.FonturiMari) return roundHalfEven((z + 10) * static_cast<double>(e.ScaraY));
    return fontTimes(e) ? z + 9 : z + 7;
}

// Point size of the name tip's font.
inline int marimeFontNume(const Screen& e) {
    const double m = fontTimes(e) ? (e.FonturiMari ? 10 : 12) : (e.FonturiMari ? 9 : 10);
    return roundHalfEven(m * e.ScaraY);
}

struct Dreptunghi {
    int x = 0, y = 0, latime = 0, inaltime = 0;
    bool operator==(const Dreptunghi&) const = default;
};

// Where the name tip goes for a text of textW × textH pixels with the mouse at
// (cursorX, cursorY): above and left of the mouse, pulled inside the screen on
// the right and kept below the toolbar.
Dreptunghi pozitieNume(const MapFrame& frame, int cursorX, int cursorY, int textW, int textH);

} // namespace kalvinor
