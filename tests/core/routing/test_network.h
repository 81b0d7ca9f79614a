#pragma once
// A hand-drawn link graph for routing tests, built as the loader of GARAA.DAT
// builds it: links in file order, each end's new edge inserted at the head of
// its list, so a node lists its links in the reverse of file order.

#include "core/data/network.h"
#include "core/routing/candidate_list.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::test {

struct TestNetwork {
    std::unique_ptr<Network> retea = std::make_unique<Network>();

    // Station number n stands for node n; names are optional.
    void gara(std::uint16_t n, std::string nume = {}) {
        if (n > retea->NrNoduri) retea->NrNoduri = n;
        if (n > retea->NrGari) retea->NrGari = n;
        retea->Noduri[n].CodGara = n;
        if (!nume.empty()) retea->NumeGari[n] = std::move(nume);
    }

    // One record of the graph file: a link a–b of `km` on segment `segment`.
    void leaga(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment) {
        gara(a);
        gara(b);
        adaugaMuchie(a, b, km, segment);
        adaugaMuchie(b, a, km, segment);
    }

    Network& operator*() { return *retea; }

  private:
    void adaugaMuchie(std::uint16_t de, std::uint16_t la, std::uint16_t km, std::uint16_t segment) {
        TMuchie m;
        m.Nod = la;
        m.Km = km;
        m.Segment = segment;
        m.Urm = retea->Noduri[de].Vecini;
        retea->Muchii.push_back(m);
        retea->Noduri[de].Vecini = static_cast<std::int32_t>(retea->Muchii.size() - 1);
    }
};

// The stations of DrumGari from index 1 up to the first 0.
inline std::vector<std::int32_t> statiiDrum(const RouteState& drum) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 1; i <= kMaxDrum && drum.DrumGari[i] != 0; ++i)
        v.push_back(drum.DrumGari[i]);
    return v;
}
inline std::vector<std::int32_t> kmDrum(const RouteState& drum) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 1; i <= kMaxDrum && drum.DrumGari[i] != 0; ++i)
        v.push_back(drum.DrumKm[i]);
    return v;
}
inline std::vector<std::uint16_t> segmenteDrum(const RouteState& drum) {
    return {drum.DrumSegmente.begin() + 1, drum.DrumSegmente.begin() + 1 + drum.NrSegmenteDrum};
}

} // namespace kalvinor::test
