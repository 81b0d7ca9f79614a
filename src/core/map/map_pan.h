#pragma once
// Panning: dragging the map with the left button, and the edge-scrolling timer.

#include "core/map/map_geometry.h"
#include "core/map/map_view.h"

namespace kalvinor {

struct TragereHarta {
    bool active = false;            // TragereHarta: a drag is in progress
    int TragereX = 0, TragereY = 0; // where the map last moved during the drag
};

// A mouse move during a drag. Moves the map by 50 pixels along an axis when the
// mouse has gone more than 9 pixels that way and the country outline still
// reaches past the window on that side. Returns true when the map moved.
bool dragMap(MapView& view, TragereHarta& drag, const MapFrame& frame, const MapGeometry& map,
             int x, int y);

// One tick of the 50 ms edge-scrolling timer with the mouse in `zone`.
// Returns true when the map moved.
bool panAtEdge(MapView& view, const MapFrame& frame, const ScreenZone& zone);

} // namespace kalvinor
