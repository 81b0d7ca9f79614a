#pragma once
// Snapping a clicked point onto the nearest segment line of its map cell, so
// that a marker sits on the network even when the click was a few pixels off.

#include "core/data/network.h"

namespace kalvinor {

struct BasePoint {
    int x = 0, y = 0; // base coordinates
    bool operator==(const BasePoint&) const = default;
};

// Ajustare_coord: the point (x, y) moved onto the first segment of cell n that
// passes within 0, 1, …, 5 pixels; unchanged when none does or n is off the map.
BasePoint Ajustare_coord(const Network& network, int x, int y, int n);

} // namespace kalvinor
