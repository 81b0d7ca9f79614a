#pragma once
// Hover detection: the segment and the station under the mouse, found through
// the map-cell index.

#include "core/data/network.h"
#include "core/map/map_view.h"

#include <cstdint>
#include <string>

namespace kalvinor {

inline constexpr int kTolerance = 4; // hit distance in pixels around a segment line

// What the mouse is over.
struct MouseState {
    int CursorX = 0, CursorY = 0;          // last mouse position, client pixels
    std::int32_t GaraSubMouse = 0;         // station under the mouse; 0 = none
    std::string NumeSubMouse;              // its NumeGari entry; empty = no station
    int PozitieSubMouse = 0;               // its index 0..29 in the segment's station list
    std::int32_t XSosire = 0, YSosire = 0; // base position of the mouse on the hit segment
    int ZonaSosire = 1;                    // map cell under the mouse, 1..100
};

// Tratare_misc: fills `state` for the mouse at (state.CursorX, state.CursorY).
// A station number above the graph's highest node found on a hit segment counts
// as no station, as the search could not use it; the tables are only read.
void Tratare_misc(MouseState& state, const MapView& view, const MapFrame& frame,
                  const Network& network);

} // namespace kalvinor
