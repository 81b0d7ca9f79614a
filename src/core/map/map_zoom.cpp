#include "core/map/map_zoom.h"

#include <algorithm>

namespace kalvinor {

namespace {
// Pan steps beyond this lie far outside any map at the highest zoom; the limit
// keeps the offsets (50 pixels a step) and the screen positions within int.
constexpr int kMaxPanSteps = 1000000;

// The pan steps that bring a base coordinate, already multiplied by the new
// zoom, back under screen coordinate c.
int recentreSteps(double scaledBase, int c) {
    return std::clamp(roundHalfEven((scaledBase - c) / kPanStep), -kMaxPanSteps, kMaxPanSteps);
}

// Screen position minus offset, without overflowing for far-off positions.
double relative(int screen, int offset) {
    return static_cast<double>(screen) - static_cast<double>(offset);
}
} // namespace

ZoomResult zoomStep(MapView& view, ZoomButton& button, int x, int y) {
    if (button == ZoomButton::Zoom) {
        if (view.TreaptaMarire > kMaxZoomButtons - 1)
            button = ZoomButton::None;
        else
            ++view.TreaptaMarire;
    } else if (button == ZoomButton::ZoomOut) {
        if (view.TreaptaMarire < 2) {
            view.TreaptaMarire = 1;
            view.FactorMarire = 1;
            button = ZoomButton::None;
        } else {
            --view.TreaptaMarire;
        }
    }
    const int oldZ = view.FactorMarire;
    const int oldDX = view.DeplasareX, oldDY = view.DeplasareY;
    const int newZ = view.TreaptaMarire;
    view.FactorMarire = newZ;
    view.resetPan();

    ZoomResult r;
    r.redraw = true;
    if (newZ == 1) {
        r.clockTimer = true;
    } else {
        const int baseX = roundHalfEven(relative(x, oldDX) / oldZ);
        const int baseY = roundHalfEven(relative(y, oldDY) / oldZ);
        view.PasiX = recentreSteps(static_cast<double>(baseX) * newZ, x);
        view.PasiY = recentreSteps(static_cast<double>(baseY) * newZ, y);
        view.DeplasareX = -kPanStep * view.PasiX;
        view.DeplasareY = -kPanStep * view.PasiY;
        r.clockTimer = false;
    }
    if (view.FactorMarire > kMaxZoomButtons - 1 || view.FactorMarire == 1)
        button = ZoomButton::None;
    return r;
}

bool mouseWheel(MapView& view, ZoomButton& button, bool up, int x, int y) {
    const bool act = !view.RoataPar;
    view.RoataPar = !view.RoataPar;
    if (!act) return false;

    const int oldZ = view.FactorMarire;
    if (up) {
        if (view.FactorMarire >= kMaxZoom) return false;
        ++view.FactorMarire;
    } else {
        if (view.FactorMarire <= 1) return false;
        if (view.TreaptaMarire < 2) {
            view.TreaptaMarire = 1;
            view.FactorMarire = 1;
            if (button == ZoomButton::ZoomOut) button = ZoomButton::None;
        } else {
            --view.TreaptaMarire;
            view.FactorMarire = view.TreaptaMarire;
        }
    }
    const int oldDX = view.DeplasareX, oldDY = view.DeplasareY;
    const int newZ = view.FactorMarire;
    view.TreaptaMarire = newZ;
    view.resetPan();
    if (newZ > 1) {
        // The base position under the mouse, kept in single precision.
        const float baseX = static_cast<float>(relative(x, oldDX)) / static_cast<float>(oldZ);
        const float baseY = static_cast<float>(relative(y, oldDY)) / static_cast<float>(oldZ);
        view.PasiX = recentreSteps(static_cast<double>(newZ) * baseX, x);
        view.PasiY = recentreSteps(static_cast<double>(newZ) * baseY, y);
        view.DeplasareX = -kPanStep * view.PasiX;
        view.DeplasareY = -kPanStep * view.PasiY;
    }
    if (view.FactorMarire >= kMaxZoom || view.FactorMarire == 1) button = ZoomButton::None;
    return true;
}

} // namespace kalvinor
