#pragma once
// Shortest route by km over the link graph, and writing that route out.

#include "core/data/network.h"
#include "core/routing/candidate_list.h"
#include "core/routing/route_state.h"

#include <cstdint>

namespace kalvinor {

// Km of the shortest route from origin to destination (node numbers, both in
// 1..NrNoduri, checked by the caller), or -1 when the destination cannot be
// reached. Ties go to the open node inserted most recently; a later equal
// distance never replaces a predecessor. Leaves Pred and Dist of the settled
// nodes in network.Noduri for Afiseaza_Drum.
std::int16_t Drumul_Cel_Mai_Scurt(Network& network, std::uint16_t origin,
                                  std::uint16_t destination);

// Writes the route found by the last Drumul_Cel_Mai_Scurt from origin to
// end into DrumGari/DrumKm (and DrumSegmente when withSegments), reversed:
// end lands at index depth + 1, the node after the origin at the highest
// index, the origin itself is not written. Nothing is written past index kMaxRoute.
void Afiseaza_Drum(const Network& network, RouteState& route, std::uint16_t origin,
                   std::uint16_t end, bool withSegments, int depth);

// Clears the route output at 1..kMaxRoute and the first 501 candidate slots;
// also the via lists (Vii, ViiManuale, NrViiManuale, TraseuManual) when
// keepVias is false and factor is exactly 1.0. The byte is not used.
void Initializare(RouteState& route, CandidateList& candidate, bool keepVias, std::uint8_t unused,
                  float factor);

} // namespace kalvinor
