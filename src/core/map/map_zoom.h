#pragma once
// Zooming: one step of the toolbar zoom buttons, and the mouse wheel. Both keep
// the point under the mouse under it, to within one 50-pixel pan step.

#include "core/map/map_view.h"

#include <optional>

namespace kalvinor {

// Which of the two toolbar zoom buttons is down (they form a group: at most one).
enum class ZoomButton { None, Zoom, ZoomOut };

struct ZoomResult {
    bool redraw = false;
    // The clock display timer: enabled when the buttons return to zoom 1,
    // disabled when they zoom beyond it, untouched otherwise.
    std::optional<bool> clockTimer;
};

// A left click at (x, y) in the inner map while a zoom button is down.
ZoomResult zoomStep(MapView& view, ZoomButton& button, int x, int y);

// One wheel event at (x, y); every second event acts. Returns true when the map changed.
bool mouseWheel(MapView& view, ZoomButton& button, bool up, int x, int y);

} // namespace kalvinor
