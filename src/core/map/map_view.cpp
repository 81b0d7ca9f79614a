/*
 * Implements the view's screen-to-base conversion and three frame queries: the 10-by-10 map cell a
 * point falls in, the edge zones where a held button scrolls, and the margin where clicks count as
 * normal. Every edge width scales with ScaraX or ScaraY and is rounded half to even.
 */
#include "core/map/map_view.h"

namespace kalvinor {

int MapView::baseX(int screenXPx) const {
    return roundHalfEven(static_cast<double>(screenXPx - DeplasareX) / FactorMarire);
}
int MapView::baseY(int screenYPx) const {
    return roundHalfEven(static_cast<double>(screenYPx - DeplasareY) / FactorMarire);
}

int pointCell(const MapView& view, const MapFrame& frame, int x, int y) {
    const int z = view.FactorMarire;
    // The grid cell grows with the zoom, so at zoom z one cell spans z tenths of the window less
    // 30 pixels.
    const int width = (frame.windowWidth() - 30) * z / 10;
    const int height = (frame.windowHeight() - 30) * z / 10;
    if (width <= 0 || height <= 0) return 0; // a window too small for a grid: off the map
    // Example: a 1024 x 768 window at zoom 1 with no pan gives cells of 99 x 73; the point
    // (250,100) falls in cell 2 + 1*10 + 1 = 13.
    return (x - view.DeplasareX - 1) / width + ((y - view.DeplasareY - 1) / height) * 10 + 1;
}

ScreenZone screenZone(const MapFrame& frame, int x, int y) {
    const Screen& e = frame.screen;
    const int t = frame.bar();
    ScreenZone z;
    z.left = x < roundHalfEven(20.0 * e.ScaraX);
    z.right = x > frame.clientRight - roundHalfEven(20.0 * e.ScaraX);
    z.top = t < y && y < t + roundHalfEven(15.0 * e.ScaraY);
    z.bottom = y > frame.clientBottom - frame.taskbar - roundHalfEven(10.0 * e.ScaraY);
    return z;
}

bool inClickMargin(const MapFrame& frame, int x, int y) {
    const Screen& e = frame.screen;
    const int t = frame.bar();
    return x < roundHalfEven(15.0 * e.ScaraX) ||
           x > frame.clientRight - roundHalfEven(20.0 * e.ScaraX) ||
           (t < y && y < t + roundHalfEven(15.0 * e.ScaraY)) ||
           y > frame.clientBottom - roundHalfEven(15.0 * e.ScaraY);
}

} // namespace kalvinor
