#pragma once
// The query the relation dialog sets: opening clears the vias, "CALCULEAZA
// LEGATURI" finds the stations by name, checks them, computes the route through
// the via and the map zones of both ends, and closing resets the query.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <string>

namespace kalvinor {

// The three names as typed (origin, via, destination; the via may be empty).
struct RelationName {
    std::u16string origin;
    std::u16string via;
    std::u16string destination;
};

struct RelationResult {
    bool valid = false; // false: the warning "Nu ati selectat corect garile !" is due
    // Base map positions of origin and destination on the route's first and last
    // segments (0, 0 when the route has no segment).
    std::int32_t XPlecare = 0, YPlecare = 0;
    std::int32_t XSosire = 0, YSosire = 0;
};

// The text the origin box shows on opening: the current origin's name, or empty.
std::string departureStationName(const Network& network, const RouteState& route);

// Opening: Vii cleared, no manual via, DialogRelatie set.
void openRelation(RouteState& route, bool& DialogRelatie);

// The action of "CALCULEAZA LEGATURI". Always clears the relation first; an
// unknown via name is ignored. Invalid (nothing more is done): origin or
// destination unknown, outside the route graph, or the same station. Valid:
// the route from origin to destination through the via, then ZonaPlecare and
// ZonaSosire from the positions of both ends on the main window, which is
// LatimeEcran × InaltimeEcran pixels of `screen` (the screen height minus 1).
// Every caller (dialog, map, command line) passes the screen the tables were
// loaded for, so the zones, and with them the via alternatives, always agree.
RelationResult computeRelation(const Network& network, RouteState& route, const RelationName& name,
                               const Screen& screen);

// Closing, however it happens: DialogRelatie off, no destination, the route
// output cleared (the vias stay for the search's recomputation until the next
// opening clears them).
void closeRelation(RouteState& route, bool& DialogRelatie);

// The zone 1..100 of a base position on a window cut into 10 × 10 zones
// numbered row by row. A position off the window (or a window too small to cut)
// gives zone 1, so the via table is never indexed outside its rows.
int positionZone(std::int32_t x, std::int32_t y, int windowWidth, int windowHeight);

} // namespace kalvinor
