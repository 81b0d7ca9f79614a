#include "core/routing/shortest_path.h"

namespace kalvinor {

namespace {

constexpr std::uint8_t kUnreached = 2;
constexpr std::uint8_t kOpen = 1;
constexpr std::uint8_t kFixed = 0;
// Selection bound: a node at or beyond it is never taken from the open list.
constexpr std::int32_t kMaxDistance = 32767;

} // namespace

std::int16_t ShortestPath::Drumul_Cel_Mai_Scurt(const Network& network, StationNumber from,
                                                StationNumber to) {
    const std::uint16_t origin = from.value(), destination = to.value();
    if (labels_.size() < network.Noduri.size()) labels_.resize(network.Noduri.size());
    auto& nodes = labels_;
    const auto& graph = network.Noduri;
    const auto& edges = network.Edges;
    // Callers keep both ends in 1..NrNoduri; a number outside the table is
    // never reached rather than read past it.
    if (origin >= graph.size() || destination >= graph.size()) return -1;
    for (std::size_t i = 1; i <= network.NrNoduri; ++i)
        nodes[i].StareNod = kUnreached;
    nodes[origin].StareNod = kFixed;
    nodes[origin].Dist = 0;
    nodes[0].Urm = 0; // the open list: unsorted, newest first

    std::uint16_t current = origin;
    while (true) {
        if (current == destination) return static_cast<std::int16_t>(nodes[current].Dist);

        const std::int32_t currentDist = nodes[current].Dist;
        for (std::int32_t m = graph[current].Vecini; m != kNoEdge;
             m = edges[static_cast<std::size_t>(m)].Urm) {
            const TMuchie& edge = edges[static_cast<std::size_t>(m)];
            NodeLabel& neighbour = nodes[edge.Nod];
            const std::int32_t d = currentDist + edge.Km;
            if (neighbour.StareNod == kOpen) {
                if (d < neighbour.Dist) {
                    neighbour.Pred = current;
                    neighbour.Dist = d;
                }
            } else if (neighbour.StareNod == kUnreached) {
                neighbour.StareNod = kOpen;
                neighbour.Urm = nodes[0].Urm;
                nodes[0].Urm = edge.Nod;
                neighbour.Pred = current;
                neighbour.Dist = d;
            }
        }

        if (nodes[0].Urm == 0) return -1;

        // Strictly smaller only: among equal distances the node met first, the
        // one inserted most recently, wins.
        std::int32_t best = kMaxDistance;
        std::uint16_t chosen = 0, chosenPred = 0;
        for (std::uint16_t previous = 0, n = nodes[0].Urm; n != 0; previous = n, n = nodes[n].Urm) {
            if (nodes[n].Dist < best) {
                best = nodes[n].Dist;
                chosen = n;
                chosenPred = previous;
            }
        }
        // Every open node at or beyond the bound: nothing reachable within it.
        if (chosen == 0) return -1;

        nodes[chosenPred].Urm = nodes[chosen].Urm;
        nodes[chosen].StareNod = kFixed;
        current = chosen;
    }
}

void ShortestPath::Afiseaza_Drum(const Network& network, RouteState& route, StationNumber from,
                                 StationNumber to, bool withSegments, int depth) const {
    const std::uint16_t origin = from.value(), end = to.value();
    // Iterative form of the recursive walk: node end at depth + 1, its
    // predecessor at depth + 2, and so on until the origin.
    const auto& graph = network.Noduri;
    const auto& edges = network.Edges;
    std::size_t steps = 0;
    for (std::uint16_t node = end; node != origin; node = labels_[node].Pred) {
        const long index = static_cast<long>(depth) + 1 + static_cast<long>(steps);
        if (++steps > network.NrNoduri) return; // a Pred chain that never reaches the origin
        if (index < 1 || index > static_cast<long>(kMaxRoute)) continue;
        const NodeLabel& n = labels_[node];
        const auto i = static_cast<std::size_t>(index);
        route.DrumGari[i] = graph[node].CodGara;
        route.DrumKm[i] = n.Dist;
        if (withSegments) {
            std::uint16_t segment = 0;
            for (std::int32_t m = graph[node].Vecini; m != kNoEdge;
                 m = edges[static_cast<std::size_t>(m)].Urm) {
                if (edges[static_cast<std::size_t>(m)].Nod == n.Pred) {
                    segment = edges[static_cast<std::size_t>(m)].Segment;
                    break;
                }
            }
            route.DrumSegmente[i] = segment;
        }
    }
}

void Initializare(RouteState& route, bool keepVias, std::uint8_t /*unused*/, float factor) {
    for (std::size_t i = 1; i <= kMaxRoute; ++i) {
        route.DrumKm[i] = 0;
        route.DrumGari[i] = 0;
        route.DrumSegmente[i] = 0;
    }
    if (!keepVias && factor == 1.0f) {
        route.Vii.fill(0);
        route.ViiManuale.fill(0);
        route.NrViiManuale = 0;
        route.TraseuManual = false;
    }
}

} // namespace kalvinor
