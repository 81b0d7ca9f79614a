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

inline void linkStations(Network& n, std::uint16_t a, std::uint16_t b, std::uint16_t km,
                         std::uint16_t segment) {
    auto edge = [&](std::uint16_t from, std::uint16_t to) {
        TMuchie m;
        m.Nod = to;
        m.Km = km;
        m.Segment = segment;
        m.Urm = n.Noduri[from].Vecini;
        n.Edges.push_back(m);
        n.Noduri[from].Vecini = static_cast<std::int32_t>(n.Edges.size() - 1);
    };
    edge(a, b);
    edge(b, a);
}

struct PanelData {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    std::unique_ptr<RouteState> route = std::make_unique<RouteState>();
};

inline PanelData panelData() {
    PanelData d;
    LoadedData& data = *d.data;
    data.screen = screenFromMetrics(1024, 768);
    fillSmallData(data);
    Network& n = data.network;
    for (std::uint16_t g = 1; g <= 5; ++g)
        n.Noduri[g].CodGara = g;
    linkStations(n, A, M, 10, 1);
    linkStations(n, M, B, 15, 1);
    linkStations(n, B, C, 40, 2);
    linkStations(n, C, D, 30, 3);

    std::vector<Stop> roundTrip;
    for (int k = 0; k < 20; ++k) {
        const auto hour = static_cast<std::uint16_t>(600 + 10 * k);
        roundTrip.push_back({static_cast<std::uint16_t>(k % 4 == 0   ? A
                                                        : k % 2 == 1 ? M
                                                                     : B),
                             hour, static_cast<std::uint16_t>(hour + 1)});
    }
    TTren p300 = train("P 300", {}, {A, B}, {}, {1});
    for (std::size_t i = 0; i < roundTrip.size(); ++i) {
        p300.Gari[i] = roundTrip[i].station;
        p300.Sosiri[i] = i == 0 ? 0 : roundTrip[i].arrival;
        p300.Plecari[i] = i + 1 == roundTrip.size() ? 0 : roundTrip[i].departure;
    }
    auto timetable = timetableWith(
        {train("R 100", {{A, 0, 480}, {M, 490, 491}, {B, 500, 0}}, {A, B}, {}, {1}),
         train("IR 200", {{B, 0, 510}, {C, 530, 531}, {D, 560, 0}}, {B, D}, {}, {2, 3}), p300,
         train("IC 400", {{A, 0, 700}, {B, 720, 0}}, {A, B}, {}, {1}),
         train("EC 500", {{B, 0, 800}, {D, 850, 0}}, {B, D}, {}, {2, 3}),
         train("T 9", {{B, 0, 900}, {C, 0, 930}}, {B, C})});
    timetable->ValabilDeLa = data.timetable.ValabilDeLa;
    timetable->ValabilPanaLa = data.timetable.ValabilPanaLa;
    data.timetable = std::move(*timetable);

    d.table->Legaturi[0] = connection(
        {{A, "R 100", 480}, {B, "R 100", 500, 25}, {B, "IR 200", 510}, {D, "IR 200", 560, 70}},
        {B});
    d.table->NrLegaturi = 1;
    d.table->LegaturaOptima = 1;
    d.table->LegaturaCurenta = 1;
    d.route->GaraPlecare = A;
    d.route->GaraSosire = D;
    return d;
}

} // namespace kalvinor::test
