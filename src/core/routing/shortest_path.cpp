#include "core/routing/shortest_path.h"

namespace kalvinor {

namespace {

constexpr std::uint8_t kNeatins = 2;
constexpr std::uint8_t kDeschis = 1;
constexpr std::uint8_t kFixat = 0;
// Selection bound: a node at or beyond it is never taken from the open list.
constexpr std::int32_t kDistantaMaxima = 32767;

} // namespace

std::int16_t Drumul_Cel_Mai_Scurt(Network& retea, std::uint16_t origine, std::uint16_t destinatie) {
    auto& noduri = retea.Noduri;
    const auto& muchii = retea.Muchii;
    // Callers keep both ends in 1..NrNoduri; a number outside the table is
    // never reached rather than read past it.
    if (origine >= noduri.size() || destinatie >= noduri.size()) return -1;
    for (std::size_t i = 1; i <= retea.NrNoduri; ++i)
        noduri[i].StareNod = kNeatins;
    noduri[origine].StareNod = kFixat;
    noduri[origine].Dist = 0;
    noduri[0].Urm = 0; // the open list: unsorted, newest first

    std::uint16_t curent = origine;
    while (true) {
        if (curent == destinatie) return static_cast<std::int16_t>(noduri[curent].Dist);

        const std::int32_t distCurent = noduri[curent].Dist;
        for (std::int32_t m = noduri[curent].Vecini; m != kFaraMuchie;
             m = muchii[static_cast<std::size_t>(m)].Urm) {
            const TMuchie& muchie = muchii[static_cast<std::size_t>(m)];
            TNod& vecin = noduri[muchie.Nod];
            const std::int32_t d = distCurent + muchie.Km;
            if (vecin.StareNod == kDeschis) {
                if (d < vecin.Dist) {
                    vecin.Pred = curent;
                    vecin.Dist = d;
                }
            } else if (vecin.StareNod == kNeatins) {
                vecin.StareNod = kDeschis;
                vecin.Urm = noduri[0].Urm;
                noduri[0].Urm = muchie.Nod;
                vecin.Pred = curent;
                vecin.Dist = d;
            }
        }

        if (noduri[0].Urm == 0) return -1;

        // Strictly smaller only: among equal distances the node met first, the
        // one inserted most recently, wins.
        std::int32_t celMaiBun = kDistantaMaxima;
        std::uint16_t ales = 0, predAles = 0;
        for (std::uint16_t anterior = 0, n = noduri[0].Urm; n != 0;
             anterior = n, n = noduri[n].Urm) {
            if (noduri[n].Dist < celMaiBun) {
                celMaiBun = noduri[n].Dist;
                ales = n;
                predAles = anterior;
            }
        }
        // Every open node at or beyond the bound: nothing reachable within it.
        if (ales == 0) return -1;

        noduri[predAles].Urm = noduri[ales].Urm;
        noduri[ales].StareNod = kFixat;
        curent = ales;
    }
}

void Afiseaza_Drum(const Network& retea, RouteState& drum, std::uint16_t origine,
                   std::uint16_t sfarsit, bool cuSegmente, int adancime) {
    // Iterative form of the recursive walk: node sfarsit at adancime + 1, its
    // predecessor at adancime + 2, and so on until the origin.
    const auto& noduri = retea.Noduri;
    const auto& muchii = retea.Muchii;
    std::size_t pasi = 0;
    for (std::uint16_t nod = sfarsit; nod != origine; nod = noduri[nod].Pred) {
        const long index = static_cast<long>(adancime) + 1 + static_cast<long>(pasi);
        if (++pasi > retea.NrNoduri) return; // a Pred chain that never reaches the origin
        if (index < 1 || index > static_cast<long>(kMaxDrum)) continue;
        const TNod& n = noduri[nod];
        const auto i = static_cast<std::size_t>(index);
        drum.DrumGari[i] = n.CodGara;
        drum.DrumKm[i] = n.Dist;
        if (cuSegmente) {
            std::uint16_t segment = 0;
            for (std::int32_t m = n.Vecini; m != kFaraMuchie;
                 m = muchii[static_cast<std::size_t>(m)].Urm) {
                if (muchii[static_cast<std::size_t>(m)].Nod == n.Pred) {
                    segment = muchii[static_cast<std::size_t>(m)].Segment;
                    break;
                }
            }
            drum.DrumSegmente[i] = segment;
        }
    }
}

void Initializare(RouteState& drum, CandidateList& candidate, bool pastreazaVii,
                  std::uint8_t /*neutilizat*/, float factor) {
    for (std::size_t i = 1; i <= kMaxDrum; ++i) {
        drum.DrumKm[i] = 0;
        drum.DrumGari[i] = 0;
        drum.DrumSegmente[i] = 0;
    }
    for (std::size_t i = 0; i <= 500; ++i)
        candidate.TrenuriCandidate[i] = 0;
    if (!pastreazaVii && factor == 1.0f) {
        drum.Vii.fill(0);
        drum.ViiManuale.fill(0);
        drum.NrViiManuale = 0;
        drum.TraseuManual = false;
    }
}

} // namespace kalvinor
