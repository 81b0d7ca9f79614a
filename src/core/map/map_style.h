#pragma once
// Sizes of the map's dots, fonts and name kind, derived from the screen and the zoom.

#include "core/data/screen.h"
#include "core/map/map_view.h"

namespace kalvinor {

// Font faces: "Times New Roman" on screens at least 900 pixels wide, "Arial" below.
inline bool fontTimes(const Screen& e) {
    return e.LatimeEcran >= 900;
}

// Radius of the small white dot at every segment end.
inline int pointRadius(const Screen& e) {
    return roundHalfEven(2.0 * e.ScaraX);
}

enum class DotKind { None, Small, Large, Red };
// The larger dot a segment end gets by its Bulina value.
inline DotKind dotKind(int dot) {
    if (dot == 3 || dot == 4) return DotKind::Small;
    if (dot >= 5 && dot <= 9) return DotKind::Large;
    if (dot == 10) return DotKind::Red;
    return DotKind::None;
}
inline int dotRadius(const Screen& e, int z, DotKind kind) {
    return roundHalfEven((kind == DotKind::Small ? z + 4 : z + 7) * static_cast<double>(e.ScaraX));
}

// Cell height in pixels of the label font at zoom z.
inline int labelFontHeight(const Screen& e, int z) {
    const int plus = e.FonturiMari ? 8 : (fontTimes(e) ? 10 : 9);
    return roundHalfEven((z + plus) * static_cast<double>(e.ScaraY));
}

// Cell height of the font of an origin or via marker at zoom z.
inline int markerFontHeight(const Screen& e, int z) {
    if (!e.FonturiMari) return roundHalfEven((z + 10) * static_cast<double>(e.ScaraY));
    return fontTimes(e) ? z + 9 : z + 7;
}

// Point size of the name kind's font.
inline int nameFontSize(const Screen& e) {
    const double m = fontTimes(e) ? (e.FonturiMari ? 10 : 12) : (e.FonturiMari ? 9 : 10);
    return roundHalfEven(m * e.ScaraY);
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Where the name kind goes for a text of textW × textH pixels with the mouse at
// (cursorX, cursorY): above and left of the mouse, pulled inside the screen on
// the right and kept below the toolbar.
Rect namePosition(const MapFrame& frame, int cursorX, int cursorY, int textW, int textH);

} // namespace kalvinor
