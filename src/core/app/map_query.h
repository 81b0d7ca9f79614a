#pragma once
// The relation clicked on the map as the planner's query, and back: a
// destination chosen on the map starts a search with the map's origin, vias and
// destination; closing the connections window leaves the map with its origin.

#include "core/map/map_hover.h"
#include "core/map/map_selection.h"
#include "core/results/connections_window_rules.h"
#include "core/routing/route_state.h"

namespace kalvinor {

// The query from the map's selection and the mouse's last hover (the
// destination's zone and position on its segment): origin, destination, the
// vias in click order (up to kMaxViiManuale) as both the manual vias and the
// vias of the route, the zones and the map positions of both ends. The route
// output is emptied (no route yet) and a return journey is off.
void queryFromMapSelection(const MapSelection& selection, const MouseState& mouse,
                           RouteState& route, MapEnds& ends);

// After the connections window closed: the map keeps the origin and drops the
// destination and the vias.
void selectionAfterClosing(MapSelection& selection);

} // namespace kalvinor
