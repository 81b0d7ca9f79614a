#pragma once
// A small data set for the window tests, built in memory: five stations on
// three segments inside a country outline with a sea, three labels and a
// timetable validity. Base coordinates of a 1024 × 768 screen.
//
//   A(200,300) ---- M ---- B(600,300)    segment 1: A, M, B; B carries a red dot
//                          |
//                          |             segment 2: B, C
//                          C(600,500)
//                           \            segment 3: C, D
//                            D(700,650)

#include "../core/map/map_fixture.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"

namespace kalvinor::test {

inline void polygonLines(std::array<BaseLine, kMaxMapLines + 1>& lines,
                         std::initializer_list<std::pair<float, float>> points, int& nr) {
    std::vector<std::pair<float, float>> p(points);
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& a = p[k];
        const auto& b = p[(k + 1) % p.size()];
        lines[k + 1] = {a.first, a.second, b.first, b.second, 0};
    }
    nr = static_cast<int>(p.size());
}

inline void fillSmallData(LoadedData& d) {
    Network& n = d.network;
    n = Network{};
    setStationName(n, A, "Arad", u"Arad");
    setStationName(n, M, "Mijloc h", u"Mijloc h");
    setStationName(n, B, "Brasov", u"Brașov");
    setStationName(n, C, "Cluj Napoca", u"Cluj Napoca");
    setStationName(n, D, "Deva", u"Deva");
    n.NrNoduri = 5;
    addSegment(n, 1, 200, 300, 600, 300, {A, M, B}, 0, 10);
    addSegment(n, 2, 600, 300, 600, 500, {B, C}, 0, 5);
    addSegment(n, 3, 600, 500, 700, 650, {C, D}, 0, 3);
    buildCells(n, 1024, 767);
    n.GariPrincipale[1] = A;
    n.GariPrincipale[2] = B;
    n.GariPrincipale[3] = C;

    MapGeometry& h = d.map;
    h = MapGeometry{};
    polygonLines(h.LiniiContur,
                 {{100, 80}, {880, 80}, {900, 400}, {820, 700}, {120, 700}, {80, 400}},
                 h.OutlineLineCount);
    polygonLines(h.LiniiMare, {{860, 350}, {1010, 350}, {1010, 720}, {830, 720}}, h.SeaLineCount);
    h.ConturMinX = 80;
    h.ConturMaxX = 900;
    h.ConturMinY = 80;
    h.ConturMaxY = 700;
    auto label = [&](int k, int x, int y, const char* text) {
        h.Etichete[k].XEticheta = static_cast<std::int16_t>(x);
        h.Etichete[k].YEticheta = static_cast<std::int16_t>(y);
        h.Etichete[k].TextEticheta.set(text);
    };
    label(1, 190, 310, "ARAD");
    label(2, 380, 310, "Mijloc");
    label(3, 610, 270, "BRASOV");
    label(4, 300, 600, "Nowhere");

    d.timetable = Timetable{};
    d.timetable.ValabilDeLa = dateFromYmd(2025, 12, 14);
    d.timetable.ValabilPanaLa = dateFromYmd(2026, 12, 12);
}

// A loader for MainWindow that fills the small data set and reports success.
inline StartupReport loadSmallData(LoadedData& d, const StartupOptions& o) {
    d.CaleDate = o.CaleDate;
    d.screen = screenFromMetrics(o.screenWidth, o.screenHeight, o.dpiX);
    d.DataCalatoriei = o.today ? o.today() : 0;
    fillSmallData(d);
    return {};
}

} // namespace kalvinor::test
