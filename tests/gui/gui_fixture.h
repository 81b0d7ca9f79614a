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

#include "core/data/calendar.h"
#include "core/data/startup.h"

namespace kalvinor::test {

inline void liniiPoligon(std::array<LinieBaza, kMaxLiniiHarta + 1>& linii,
                         std::initializer_list<std::pair<float, float>> puncte, int& nr) {
    std::vector<std::pair<float, float>> p(puncte);
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& a = p[k];
        const auto& b = p[(k + 1) % p.size()];
        linii[k + 1] = {a.first, a.second, b.first, b.second, 0};
    }
    nr = static_cast<int>(p.size());
}

inline void umpleDateMici(LoadedData& d) {
    Network& n = d.retea;
    n = Network{};
    numeste(n, A, "Arad", u"Arad");
    numeste(n, M, "Mijloc h", u"Mijloc h");
    numeste(n, B, "Brasov", u"Brașov");
    numeste(n, C, "Cluj Napoca", u"Cluj Napoca");
    numeste(n, D, "Deva", u"Deva");
    n.NrNoduri = 5;
    adaugaSegment(n, 1, 200, 300, 600, 300, {A, M, B}, 0, 10);
    adaugaSegment(n, 2, 600, 300, 600, 500, {B, C}, 0, 5);
    adaugaSegment(n, 3, 600, 500, 700, 650, {C, D}, 0, 3);
    construiesteCelule(n, 1024, 767);
    n.GariPrincipale[1] = A;
    n.GariPrincipale[2] = B;
    n.GariPrincipale[3] = C;

    MapGeometry& h = d.harta;
    h = MapGeometry{};
    liniiPoligon(h.LiniiContur,
                 {{100, 80}, {880, 80}, {900, 400}, {820, 700}, {120, 700}, {80, 400}},
                 h.NrLiniiContur);
    liniiPoligon(h.LiniiMare, {{860, 350}, {1010, 350}, {1010, 720}, {830, 720}}, h.NrLiniiMare);
    h.ConturMinX = 80;
    h.ConturMaxX = 900;
    h.ConturMinY = 80;
    h.ConturMaxY = 700;
    auto eticheta = [&](int k, int x, int y, const char* text) {
        h.Etichete[k].XEticheta = static_cast<std::int16_t>(x);
        h.Etichete[k].YEticheta = static_cast<std::int16_t>(y);
        h.Etichete[k].TextEticheta.set(text);
    };
    eticheta(1, 190, 310, "ARAD");
    eticheta(2, 380, 310, "Mijloc");
    eticheta(3, 610, 270, "BRASOV");
    eticheta(4, 300, 600, "Nowhere");

    d.mers = Timetable{};
    d.mers.ValabilDeLa = dateFromYmd(2025, 12, 14);
    d.mers.ValabilPanaLa = dateFromYmd(2026, 12, 12);
}

// A loader for MainWindow that fills the small data set and reports success.
inline StartupReport incarcaDateMici(LoadedData& d, const StartupOptions& o) {
    d.CaleDate = o.CaleDate;
    d.ecran = screenFromMetrics(o.screenWidth, o.screenHeight, o.dpiX);
    d.DataCalatoriei = o.today ? o.today() : 0;
    umpleDateMici(d);
    return {};
}

} // namespace kalvinor::test
