#pragma once
// The route from origin to destination through the vias of RouteState::Vii.

#include "core/data/network.h"
#include "core/routing/candidate_list.h"
#include "core/routing/route_state.h"

#include <cstdint>

namespace kalvinor {

// Fills DrumGari/DrumKm from index 1, DrumSegmente (compacted), NrSegmenteDrum
// and DistantaTotala. The caller sets DrumGari[0] = origin, DrumKm[0] = 0 and
// DistantaTotala = 0 first. An origin or destination that is 0 or above
// NrNoduri leaves DistantaTotala = 0 and nothing else changed. A destination or
// via that cannot be reached, or a route longer than the tables, fails the
// whole route: DistantaTotala = 0 and the route output cleared.
void Calcul_Dist_Pret(Network& network, RouteState& route, CandidateList& candidate,
                      std::uint16_t origin, std::uint16_t destination);

} // namespace kalvinor
