#pragma once
// The route from origin to destination through the vias of RouteState::Vii.

#include "core/data/network.h"
#include "core/routing/route_state.h"
#include "core/routing/shortest_path.h"

#include <cstdint>

namespace kalvinor {

// Sets DrumGari[0] = origin, DrumKm[0] = 0, then fills DrumGari/DrumKm from
// index 1, DrumSegmente (compacted), NrSegmenteDrum and DistantaTotala; paths
// holds the searches' working labels. An origin or destination that is 0 or
// above NrNoduri leaves DistantaTotala = 0 and the rest of the route as it was.
// A destination or via that cannot be reached, or a route longer than the
// tables, fails the whole route: DistantaTotala = 0 and the route output cleared.
void Calcul_Dist_Pret(const Network& network, ShortestPath& paths, RouteState& route,
                      StationNumber origin, StationNumber destination);

} // namespace kalvinor
