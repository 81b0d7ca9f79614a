/*
 * Moves the map in whole kPanStep steps. moveX and moveY count steps in PasiX/PasiY and shift
 * DeplasareX/Y by kPanStep per step in the opposite direction. dragMap steps each axis at most
 * once per mouse move during a drag at zoom 2 or more. panAtEdge steps once for each edge flag set
 * in the zone, per timer tick.
 */
#include "core/map/map_pan.h"

#include <cstdlib>

namespace kalvinor {

namespace {
constexpr int kDragThreshold = 9; // pixels the mouse must move before the map follows

void moveX(MapView& v, int steps) {
    v.PasiX += steps;
    // A positive step lowers the offset, so the content moves left (and up in moveY).
    v.DeplasareX -= kPanStep * steps;
}
void moveY(MapView& v, int steps) {
    v.PasiY += steps;
    v.DeplasareY -= kPanStep * steps;
}
} // namespace

bool dragMap(MapView& view, TragereHarta& t, const MapFrame& frame, const MapGeometry& map, int x,
             int y) {
    if (!t.active || view.FactorMarire < 2) return false;
    const int z = view.FactorMarire;
    const Screen& e = frame.screen;
    bool moved = false;
    if (std::abs(y - t.TragereY) > kDragThreshold) {
        const bool down = y > t.TragereY;
        // The reference point moves even when the outline blocks the step, so the next step needs
        // another move beyond the threshold.
        t.TragereY = y;
        if (down) {
            // Dragging down reveals the top only while the outline's top is still above 100·ScaraY
            // pixels; e.g. ScaraY 1, ConturMinY 50, z 2, DeplasareY 0 gives 100, not below 100, so
            // nothing moves.
            if (map.ConturMinY * z + view.DeplasareY < roundHalfEven(100.0 * e.ScaraY)) {
                moveY(view, -1);
                moved = true;
            }
        } else if (frame.clientBottom - roundHalfEven(100.0 * e.ScaraY) <
                   map.ConturMaxY * z + view.DeplasareY) {
            moveY(view, +1);
            moved = true;
        }
    }
    if (std::abs(x - t.TragereX) > kDragThreshold) {
        const bool towardsRight = x > t.TragereX;
        t.TragereX = x;
        if (towardsRight) {
            if (map.ConturMinX * z + view.DeplasareX < 0) {
                moveX(view, -1);
                moved = true;
            }
        } else if (frame.clientRight < map.ConturMaxX * z + view.DeplasareX) {
            moveX(view, +1);
            moved = true;
        }
    }
    return moved;
}

bool panAtEdge(MapView& view, const MapFrame& frame, const ScreenZone& zone) {
    const int z = view.FactorMarire;
    const int w = frame.windowWidth(), h = frame.windowHeight();
    bool moved = false;
    // Edge panning is bounded by the window size rather than the outline; e.g. w 1000, z 2,
    // DeplasareX 0: 800 < 1940, so the map steps right.
    if (zone.right && w - 200 < (w - 30) * z + view.DeplasareX) {
        moveX(view, +1);
        moved = true;
    }
    if (zone.left && view.DeplasareX < 200) {
        moveX(view, -1);
        moved = true;
    }
    if (zone.top && view.DeplasareY < 200) {
        moveY(view, -1);
        moved = true;
    }
    if (zone.bottom && h - 200 < (h - 30) * z + view.DeplasareY) {
        moveY(view, +1);
        moved = true;
    }
    return moved;
}

} // namespace kalvinor
