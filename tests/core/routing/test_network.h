#pragma once
// A hand-drawn link graph for routing tests, built as the loader of GARAA.DAT
// builds it: links in file order, each end's new edge inserted at the head of
// its list, so a node lists its links in the reverse of file order.

#include "core/data/network.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::test {

struct TestNetwork {
    std::unique_ptr<Network> network = std::make_unique<Network>();

    // Station number n stands for node n; names are optional.
    void station(std::uint16_t n, std::string name = {}) {
        if (n > network->NrNoduri) network->NrNoduri = n;
        if (n > network->NrGari) network->NrGari = n;
        network->Noduri[n].CodGara = n;
        if (!name.empty()) network->NumeGari[n] = std::move(name);
    }

    // One record of the graph file: a link a–b of `km` on segment `segment`.
    void link(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment) {
        station(a);
        station(b);
        addEdge(a, b, km, segment);
        addEdge(b, a, km, segment);
    }

    Network& operator*() { return *network; }

  private:
    void addEdge(std::uint16_t from, std::uint16_t to, std::uint16_t km, std::uint16_t segment) {
        TMuchie m;
        m.Nod = to;
        m.Km = km;
        m.Segment = segment;
        m.Urm = network->Noduri[from].Vecini;
        network->Edges.push_back(m);
        network->Noduri[from].Vecini = static_cast<std::int32_t>(network->Edges.size() - 1);
    }
};

// The stations of DrumGari from index 1 up to the first 0.
inline std::vector<std::int32_t> routeStations(const RouteState& route) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 1; i <= kMaxRoute && route.DrumGari[i] != 0; ++i)
        v.push_back(route.DrumGari[i]);
    return v;
}
inline std::vector<std::int32_t> routeKm(const RouteState& route) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 1; i <= kMaxRoute && route.DrumGari[i] != 0; ++i)
        v.push_back(route.DrumKm[i]);
    return v;
}
inline std::vector<std::uint16_t> routeSegments(const RouteState& route) {
    return {route.DrumSegmente.begin() + 1, route.DrumSegmente.begin() + 1 + route.NrSegmenteDrum};
}

} // namespace kalvinor::test
