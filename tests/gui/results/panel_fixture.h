#pragma once
// The small window data set with a link graph, five trains, a transfer and one
// connection with a change, for the tests of the connections window's right half.
//
//   A ---- M ---- B        segment 1: R 100 (A -> B), P 300 back and forth
//                 |        segment 2: IR 200 (B -> D) on segments 2 and 3
//                 C
//                  \       segment 3
//                   D
//   connection 1: R 100 from A to B, change, IR 200 from B to D

#include "../../core/results/results_fixture.h"
#include "../gui_fixture.h"

#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"

#include <memory>

namespace kalvinor::test {

inline void leagaGari(Network& n, std::uint16_t a, std::uint16_t b, std::uint16_t km,
                      std::uint16_t segment) {
    auto muchie = [&](std::uint16_t de, std::uint16_t la) {
        TMuchie m;
        m.Nod = la;
        m.Km = km;
        m.Segment = segment;
        m.Urm = n.Noduri[de].Vecini;
        n.Muchii.push_back(m);
        n.Noduri[de].Vecini = static_cast<std::int32_t>(n.Muchii.size() - 1);
    };
    muchie(a, b);
    muchie(b, a);
}

struct DatePanou {
    std::unique_ptr<LoadedData> date = std::make_unique<LoadedData>();
    std::unique_ptr<ConnectionTable> tabela = std::make_unique<ConnectionTable>();
    std::unique_ptr<RouteState> drum = std::make_unique<RouteState>();
};

inline DatePanou datePanou() {
    DatePanou d;
    LoadedData& date = *d.date;
    date.ecran = screenFromMetrics(1024, 768);
    umpleDateMici(date);
    Network& n = date.retea;
    for (std::uint16_t g = 1; g <= 5; ++g)
        n.Noduri[g].CodGara = g;
    leagaGari(n, A, M, 10, 1);
    leagaGari(n, M, B, 15, 1);
    leagaGari(n, B, C, 40, 2);
    leagaGari(n, C, D, 30, 3);

    std::vector<Oprire> dusIntors;
    for (int k = 0; k < 20; ++k) {
        const auto ora = static_cast<std::uint16_t>(600 + 10 * k);
        dusIntors.push_back({static_cast<std::uint16_t>(k % 4 == 0   ? A
                                                        : k % 2 == 1 ? M
                                                                     : B),
                             ora, static_cast<std::uint16_t>(ora + 1)});
    }
    TTren p300 = tren("P 300", {}, {A, B}, {}, {1});
    for (std::size_t i = 0; i < dusIntors.size(); ++i) {
        p300.Gari[i] = dusIntors[i].gara;
        p300.Sosiri[i] = i == 0 ? 0 : dusIntors[i].sosire;
        p300.Plecari[i] = i + 1 == dusIntors.size() ? 0 : dusIntors[i].plecare;
    }
    auto mers =
        mersCu({tren("R 100", {{A, 0, 480}, {M, 490, 491}, {B, 500, 0}}, {A, B}, {}, {1}),
                tren("IR 200", {{B, 0, 510}, {C, 530, 531}, {D, 560, 0}}, {B, D}, {}, {2, 3}), p300,
                tren("IC 400", {{A, 0, 700}, {B, 720, 0}}, {A, B}, {}, {1}),
                tren("EC 500", {{B, 0, 800}, {D, 850, 0}}, {B, D}, {}, {2, 3}),
                tren("T 9", {{B, 0, 900}, {C, 0, 930}}, {B, C})});
    mers->ValabilDeLa = date.mers.ValabilDeLa;
    mers->ValabilPanaLa = date.mers.ValabilPanaLa;
    date.mers = std::move(*mers);

    d.tabela->Legaturi[0] = legatura(
        {{A, "R 100", 480}, {B, "R 100", 500, 25}, {B, "IR 200", 510}, {D, "IR 200", 560, 70}},
        {B});
    d.tabela->NrLegaturi = 1;
    d.tabela->LegaturaOptima = 1;
    d.tabela->LegaturaCurenta = 1;
    d.drum->GaraPlecare = A;
    d.drum->GaraSosire = D;
    return d;
}

} // namespace kalvinor::test
