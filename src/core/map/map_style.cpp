/*
 * Places the name label beside the mouse, pulling it left from the right screen edge when it would
 * overflow, and dropping it to the toolbar's bottom edge (shifted 10 scaled pixels right) when the
 * mouse is too near the top.
 */
#include "core/map/map_style.h"

namespace kalvinor {

Rect namePosition(const MapFrame& frame, int cursorX, int cursorY, int textW, int textH) {
    const Screen& e = frame.screen;
    const int t = frame.bar();
    int x = textW + cursorX < e.LatimeEcran
                ? cursorX - roundHalfEven(10.0 * e.ScaraX)
                : e.LatimeEcran - textW - roundHalfEven(15.0 * e.ScaraX);
    int y;
    if (cursorY > t + roundHalfEven(36.0 * e.ScaraY)) {
        y = cursorY - roundHalfEven(36.0 * e.ScaraY);
    } else {
        y = t;
        x += roundHalfEven(10.0 * e.ScaraX);
    }
    return {x + 14, y, textW + 5, textH + 4};
}

} // namespace kalvinor
