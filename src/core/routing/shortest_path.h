#pragma once
// Shortest route by km over the link graph, and writing that route out. The
// graph is read only: the labels of a search live in the ShortestPath object
// that runs it, so searches on one network never disturb each other.

#include "core/data/indices.h"
#include "core/data/network.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <vector>

namespace kalvinor {

// The working label of one node during a search.
struct NodeLabel {
    std::uint8_t StareNod = 2; // 2 = unreached, 1 = open, 0 = settled
    std::uint16_t Pred = 0;
    std::uint16_t Urm = 0; // next node in the open list; the label of node 0 holds its head
    std::int32_t Dist = 0; // km from the origin of the last search
};

class ShortestPath {
  public:
    // Km of the shortest route from origin to destination (node numbers, both in
    // 1..NrNoduri, checked by the caller), or -1 when the destination cannot be
    // reached. Ties go to the open node inserted most recently; a later equal
    // distance never replaces a predecessor. Keeps Pred and Dist of the settled
    // nodes for Afiseaza_Drum.
    std::int16_t Drumul_Cel_Mai_Scurt(const Network& network, StationNumber origin,
                                      StationNumber destination);

    // Writes the route found by the last Drumul_Cel_Mai_Scurt from origin to
    // end into DrumGari/DrumKm (and DrumSegmente when withSegments), reversed:
    // end lands at index depth + 1, the node after the origin at the highest
    // index, the origin itself is not written. Nothing is written past index kMaxRoute.
    void Afiseaza_Drum(const Network& network, RouteState& route, StationNumber origin,
                       StationNumber end, bool withSegments, int depth) const;

    // The predecessor of a settled node in the last search.
    StationNumber pred(StationNumber node) const {
        return StationNumber(labels_[node.index()].Pred);
    }

  private:
    std::vector<NodeLabel> labels_;
};

// Clears the route output at 1..kMaxRoute; also the via lists (Vii, ViiManuale,
// NrViiManuale, TraseuManual) when keepVias is false and factor is exactly 1.0.
// The byte is not used.
void Initializare(RouteState& route, bool keepVias, std::uint8_t unused, float factor);

} // namespace kalvinor
