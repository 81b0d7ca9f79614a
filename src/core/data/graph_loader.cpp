/*
 * Builds the link graph from GARAA.DAT records. Each valid record registers its two end nodes and
 * adds an edge in each direction, stored in the shared Edges vector and chained per node through
 * Urm indices. Records are checked against the stations already loaded, so NrGari must be set
 * first.
 */
#include "core/data/graph_loader.h"

#include <string>

namespace kalvinor {

void Read_DOD(Network& network, Bytes file, LoadWarnings& warnings) {
    static constexpr const char* kFile = "GARAA.DAT";

    // Clears any earlier graph, so a reload starts from nothing.
    std::fill(network.Noduri.begin(), network.Noduri.end(), TNod{});
    network.Edges.clear();
    network.NrNoduri = 0;
    // A trailing partial record is dropped by this division.
    const std::size_t recordCount = file.size() / TTronson::kSize;
    // Each accepted record adds two edges, so the vector never needs more than this.
    network.Edges.reserve(2 * recordCount);
    std::vector<bool> seen(kMaxStations + 1, false);

    auto record = [&](std::uint16_t node, std::uint16_t station) {
        if (seen[node]) return;
        seen[node] = true;
        network.Noduri[node].CodGara = station;
        network.Noduri[node].Vecini = kNoEdge;
        // NrNoduri ends as the highest node number seen, not as the count of nodes.
        if (node > network.NrNoduri) network.NrNoduri = node;
    };
    auto addEdge = [&](std::uint16_t to, std::uint16_t neighbour, std::uint16_t km,
                       std::uint16_t segment) {
        TMuchie m;
        m.Nod = neighbour;
        m.Km = km;
        m.Segment = segment;
        // Edges go in at the head: after links A–B and then A–C, Noduri[A].Vecini names the edge
        // to C, whose Urm names the edge to B.
        m.Urm = network.Noduri[to].Vecini;
        network.Noduri[to].Vecini = static_cast<std::int32_t>(network.Edges.size());
        network.Edges.push_back(m);
    };

    for (std::size_t r = 0; r < recordCount; ++r) {
        TTronson t = decodeTTronson(file.subspan(r * TTronson::kSize, TTronson::kSize));
        const std::string where = std::string(kFile) + " record " + std::to_string(r) + ": nodes " +
                                  std::to_string(t.NodA) + "-" + std::to_string(t.NodB);
        if (t.NodA < 1 || t.NodA > network.NrGari || t.NodB < 1 || t.NodB > network.NrGari) {
            warnings.add(where + " outside 1.." + std::to_string(network.NrGari) +
                         " (the stations loaded), record refused");
            continue;
        }
        // The search takes node numbers for station numbers.
        if (t.GaraA != t.NodA || t.GaraB != t.NodB) {
            warnings.add(where + " carry stations " + std::to_string(t.GaraA) + "-" +
                         std::to_string(t.GaraB) + ", record refused");
            continue;
        }
        // A segment above 399 is reported and stored as 0; the record itself is kept.
        t.Segment = warnings.checked(kFile, r, "Segment", t.Segment, kMaxNrSegment);
        record(t.NodA, t.GaraA);
        record(t.NodB, t.GaraB);
        addEdge(t.NodA, t.NodB, t.Km, t.Segment);
        addEdge(t.NodB, t.NodA, t.Km, t.Segment);
    }
}

} // namespace kalvinor
