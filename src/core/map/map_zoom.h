#pragma once
// Zooming: one step of the toolbar zoom buttons, and the mouse wheel. Both keep
// the point under the mouse under it, to within one 50-pixel pan step.

#include "core/map/map_view.h"

#include <optional>

namespace kalvinor {

// Which of the two toolbar zoom buttons is down (they form a group: at most one).
enum class ButonMarire { Niciunul, Marire, Micsorare };

struct RezultatMarire {
    bool redesenare = false;
    // The clock display timer: enabled when the buttons return to zoom 1,
    // disabled when they zoom beyond it, untouched otherwise.
    std::optional<bool> timerCeas;
};

// A left click at (x, y) in the inner map while a zoom button is down.
RezultatMarire pasMarire(MapView& view, ButonMarire& buton, int x, int y);

// One wheel event at (x, y); every second event acts. Returns true when the map changed.
bool roataMouse(MapView& view, ButonMarire& buton, bool inSus, int x, int y);

} // namespace kalvinor
