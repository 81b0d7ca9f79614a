#pragma once
// A five-station network in base coordinates of a 1024 × 768 screen, with its
// cell index built by the same walk the station-code rebuild uses.
//
//   A(100,100) ---- M ---- B(300,100)      segment 1, Sens 0: A, M, B
//                          |
//                          |               segment 2 (vertical), Sens 0: B, C
//                          |
//                          C(300,250)
//                           \              segment 3 (steep), Sens 0: C, D
//                            D(350,400)

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace kalvinor::test {

inline void adaugaSegment(Network& n, int s, int x1, int y1, int x2, int y2,
                          std::initializer_list<int> gari, int sens = 0, int bulina = 0) {
    n.Segmente[s] = {static_cast<std::int16_t>(x1),
                     static_cast<std::int16_t>(y1),
                     static_cast<std::int16_t>(x2),
                     static_cast<std::int16_t>(y2),
                     2,
                     0,
                     static_cast<std::uint8_t>(sens),
                     static_cast<std::uint8_t>(bulina)};
    int k = 1;
    for (int g : gari)
        n.GariSegment[s][k++] = static_cast<std::uint16_t>(g);
    n.NrGariSegment[s] = static_cast<std::uint8_t>(gari.size());
    n.NrSegmente = static_cast<std::int16_t>(std::max<int>(n.NrSegmente, s));
}

// The cell index of the segments, cells of (W − 30) div 10 × (H − 30) div 10 pixels.
inline void construiesteCelule(Network& n, int w, int h) {
    n.celule = {};
    const int cw = (w - 30) / 10, ch = (h - 30) / 10;
    auto inregistreaza = [&](int s, int x, int y) {
        const int c = (x - 1) / cw + ((y - 1) / ch) * 10 + 1;
        if (c < 1 || c > 100) return;
        auto& nr = n.celule.NrSegmenteCelula[c];
        for (int k = 1; k <= nr; ++k)
            if (n.celule.SegmenteCelula[c][k] == s) return;
        n.celule.SegmenteCelula[c][++nr] = static_cast<std::int16_t>(s);
    };
    for (int s = 1; s <= 399; ++s) {
        const SegmentDesen& g = n.Segmente[s];
        if (g.X1 <= 0 || g.X2 <= 0) continue;
        if (g.X1 == g.X2) {
            const int pas = g.Y2 >= g.Y1 ? 1 : -1;
            for (int y = g.Y1; y != g.Y2 + pas; y += pas)
                inregistreaza(s, g.X1, y);
        } else {
            const float a = static_cast<float>(g.Y2 - g.Y1) / static_cast<float>(g.X2 - g.X1);
            const float b =
                static_cast<float>(g.Y1 * g.X2 - g.Y2 * g.X1) / static_cast<float>(g.X2 - g.X1);
            const int pas = g.X2 >= g.X1 ? 1 : -1;
            for (int x = g.X1; x != g.X2 + pas; x += pas)
                inregistreaza(s, x, roundHalfEven(x * a + b));
        }
    }
}

inline void numeste(Network& n, int g, const std::string& nume, const std::u16string& numeW) {
    n.NumeGari[g] = nume;
    n.NumeGariW[g] = numeW;
    n.NrGari = static_cast<std::uint16_t>(std::max<int>(n.NrGari, g));
}

enum Gara { A = 1, M = 2, B = 3, C = 4, D = 5 };

inline std::unique_ptr<Network> reteaMica() {
    auto n = std::make_unique<Network>();
    numeste(*n, A, "Arad", u"Arad");
    numeste(*n, M, "Mijloc h", u"Mijloc h");
    numeste(*n, B, "Brasov", u"Brașov");
    numeste(*n, C, "Cluj Napoca", u"Cluj Napoca");
    numeste(*n, D, "Deva", u"Deva");
    n->NrNoduri = 5;
    adaugaSegment(*n, 1, 100, 100, 300, 100, {A, M, B});
    adaugaSegment(*n, 2, 300, 100, 300, 250, {B, C});
    adaugaSegment(*n, 3, 300, 250, 350, 400, {C, D});
    construiesteCelule(*n, 1024, 767);
    return n;
}

inline MapFrame cadru1024() {
    MapFrame f;
    f.ecran = screenFromMetrics(1024, 768);
    f.clientRight = 1024;
    f.clientBottom = 767 - 20; // below the menu bar
    return f;
}

} // namespace kalvinor::test
