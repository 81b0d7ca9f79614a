#pragma once
// The map's view on the screen: zoom, pan offsets, the window frame it lives in,
// and the conversions between base and screen pixels.

#include "core/data/screen.h"

#include <cstdint>

namespace kalvinor {

inline constexpr int kMaxZoom = 300;       // the wheel stops here
inline constexpr int kMaxZoomButtons = 15; // the zoom buttons stop here
inline constexpr int kPanStep = 50;        // panning moves the map in steps of 50 pixels

struct MapView {
    int FactorMarire = 1;  // zoom factor 1..300; 1 shows the whole network
    int TreaptaMarire = 1; // zoom factor kept by the zoom buttons and the wheel
    // Pan offsets in screen pixels. 32-bit: at zoom 300 the offsets run far past
    // the 16-bit range, which would wrap the map to a random place.
    std::int32_t DeplasareX = 0, DeplasareY = 0;
    std::int32_t PasiX = 0, PasiY = 0; // offsets in steps: DeplasareX = -50 * PasiX after a zoom
    bool RoataPar = false;             // wheel events act only every second event

    int screenX(int baseX) const { return FactorMarire * baseX + DeplasareX; }
    int screenY(int baseY) const { return FactorMarire * baseY + DeplasareY; }
    // Base position of a screen pixel, rounded half to even.
    int baseX(int screenXPx) const;
    int baseY(int screenYPx) const;
    void resetPan() {
        DeplasareX = DeplasareY = 0;
        PasiX = PasiY = 0;
    }
};

// The main window's geometry as the map uses it. The window is the whole screen,
// so its width is LatimeEcran and its height InaltimeEcran.
struct MapFrame {
    Screen screen;
    int clientRight = 1024; // Rt: right edge of the client rectangle stored at start
    int clientBottom = 720; // Bt: its bottom edge
    int taskbar = 0;        // K: height of the system taskbar, 0 when there is none
    int windowWidth() const { return screen.LatimeEcran; }
    int windowHeight() const { return screen.InaltimeEcran; }
    int bar() const { return screen.BarHeight; } // T: toolbar height
};

// A screen point is visible when it lies strictly inside the screen on all four sides.
inline bool visible(const Screen& screen, int x, int y) {
    return 0 < x && x < screen.LatimeEcran && 0 < y && y < screen.InaltimeEcran;
}

// The map cell (1..100 on the map, other values off it) of a screen point: the
// 10 × 10 grid of the cell index, at any zoom. Divisions truncate towards zero.
int pointCell(const MapView& view, const MapFrame& frame, int x, int y);

// The edge zones of the window where a held button scrolls the map.
struct ScreenZone {
    bool left = false, right = false, top = false, bottom = false;
    bool interior() const { return !left && !right && !top && !bottom; }
};
ScreenZone screenZone(const MapFrame& frame, int x, int y);

// The margin where a click always counts as a normal click, whatever the map mode.
bool inClickMargin(const MapFrame& frame, int x, int y);

} // namespace kalvinor
