#pragma once
// The map's view on the screen: zoom, pan offsets, the window frame it lives in,
// and the conversions between base and screen pixels.

#include "core/data/screen.h"

#include <cstdint>

namespace kalvinor {

inline constexpr int kZoomMaxim = 300;       // the wheel stops here
inline constexpr int kZoomMaximButoane = 15; // the zoom buttons stop here
inline constexpr int kPasDeplasare = 50;     // panning moves the map in steps of 50 pixels

struct MapView {
    int FactorMarire = 1;  // zoom factor 1..300; 1 shows the whole network
    int TreaptaMarire = 1; // zoom factor kept by the zoom buttons and the wheel
    // Pan offsets in screen pixels. 32-bit: at zoom 300 the offsets run far past
    // the 16-bit range, which would wrap the map to a random place.
    std::int32_t DeplasareX = 0, DeplasareY = 0;
    std::int32_t PasiX = 0, PasiY = 0; // offsets in steps: DeplasareX = -50 * PasiX after a zoom
    bool RoataPar = false;             // wheel events act only every second event

    int ecranX(int bazaX) const { return FactorMarire * bazaX + DeplasareX; }
    int ecranY(int bazaY) const { return FactorMarire * bazaY + DeplasareY; }
    // Base position of a screen pixel, rounded half to even.
    int bazaX(int ecranXPx) const;
    int bazaY(int ecranYPx) const;
    void reseteazaDeplasarea() {
        DeplasareX = DeplasareY = 0;
        PasiX = PasiY = 0;
    }
};

// The main window's geometry as the map uses it. The window is the whole screen,
// so its width is LatimeEcran and its height InaltimeEcran.
struct MapFrame {
    Screen ecran;
    int clientRight = 1024; // Rt: right edge of the client rectangle stored at start
    int clientBottom = 720; // Bt: its bottom edge
    int taskbar = 0;        // K: height of the system taskbar, 0 when there is none
    int latimeFereastra() const { return ecran.LatimeEcran; }
    int inaltimeFereastra() const { return ecran.InaltimeEcran; }
    int bara() const { return ecran.InaltimeBara; } // T: toolbar height
};

// A screen point is visible when it lies strictly inside the screen on all four sides.
inline bool vizibil(const Screen& ecran, int x, int y) {
    return 0 < x && x < ecran.LatimeEcran && 0 < y && y < ecran.InaltimeEcran;
}

// The map cell (1..100 on the map, other values off it) of a screen point: the
// 10 × 10 grid of the cell index, at any zoom. Divisions truncate towards zero.
int celulaPunct(const MapView& view, const MapFrame& frame, int x, int y);

// The edge zones of the window where a held button scrolls the map.
struct ZoneEcran {
    bool stanga = false, dreapta = false, sus = false, jos = false;
    bool interior() const { return !stanga && !dreapta && !sus && !jos; }
};
ZoneEcran zoneEcran(const MapFrame& frame, int x, int y);

// The margin where a click always counts as a normal click, whatever the map mode.
bool inMargineClic(const MapFrame& frame, int x, int y);

} // namespace kalvinor
