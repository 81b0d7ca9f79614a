#include "core/routing/route_distance.h"

#include "core/routing/shortest_path.h"

#include <utility>

namespace kalvinor {

namespace {

// Number of stations the last search's route from origine to sfarsit writes
// (the origin not counted), or -1 when its predecessor chain is broken.
long statiiPeTronson(const Network& retea, std::uint16_t origine, std::uint16_t sfarsit) {
    long statii = 0;
    for (std::uint16_t nod = sfarsit; nod != origine; nod = retea.Noduri[nod].Pred)
        if (++statii > retea.NrNoduri) return -1;
    return statii;
}

// Searches one stretch from start to sfarsit and writes it in travel order
// from index p, adding the km offset. Returns the km of the stretch and sets p
// to the first index after it; -1 when the stretch is unreachable or would
// not fit in the route tables.
std::int32_t adaugaTronson(Network& retea, RouteState& drum, std::uint16_t start,
                           std::uint16_t sfarsit, std::size_t& p, std::int32_t decalajKm) {
    const std::int32_t km = Drumul_Cel_Mai_Scurt(retea, start, sfarsit);
    if (km < 0) return -1;
    const long statii = statiiPeTronson(retea, start, sfarsit);
    if (statii < 0 || p + static_cast<std::size_t>(statii) - 1 > kMaxDrum) return -1;

    Afiseaza_Drum(retea, drum, start, sfarsit, true, static_cast<int>(p) - 1);

    const std::size_t e = p + static_cast<std::size_t>(statii);
    for (std::size_t i = p; i < e; ++i)
        drum.DrumKm[i] += decalajKm;
    for (std::size_t a = p, b = e; a + 1 < b; ++a, --b) {
        std::swap(drum.DrumGari[a], drum.DrumGari[b - 1]);
        std::swap(drum.DrumKm[a], drum.DrumKm[b - 1]);
        std::swap(drum.DrumSegmente[a], drum.DrumSegmente[b - 1]);
    }
    p = e;
    return km;
}

void compacteazaSegmente(RouteState& drum) {
    std::size_t scrise = 0;
    for (std::size_t i = 1; i <= kMaxDrum && drum.DrumSegmente[i] > 0; ++i)
        if (scrise == 0 || drum.DrumSegmente[scrise] != drum.DrumSegmente[i])
            drum.DrumSegmente[++scrise] = drum.DrumSegmente[i];
    for (std::size_t i = scrise + 1; i <= kMaxDrum; ++i)
        drum.DrumSegmente[i] = 0;
    drum.NrSegmenteDrum = static_cast<std::uint16_t>(scrise);
}

void esueaza(RouteState& drum, CandidateList& candidate) {
    Initializare(drum, candidate, true, 0, 1.0f);
    drum.DistantaTotala = 0;
    drum.NrSegmenteDrum = 0;
}

} // namespace

void Calcul_Dist_Pret(Network& retea, RouteState& drum, CandidateList& candidate,
                      std::uint16_t origine, std::uint16_t destinatie) {
    if (origine == 0 || origine > retea.NrNoduri || destinatie == 0 ||
        destinatie > retea.NrNoduri) {
        drum.DistantaTotala = 0;
        return;
    }
    drum.DistantaTotala = 0;
    Initializare(drum, candidate, true, 0, 1.0f);

    std::size_t p = 1;
    std::int32_t decalajKm = 0;
    std::uint16_t start = origine;
    for (std::size_t k = 1; k <= kMaxDrum && drum.Vii[k] != 0 && drum.Vii[k] <= retea.NrNoduri;
         ++k) {
        const std::int32_t km = adaugaTronson(retea, drum, start, drum.Vii[k], p, decalajKm);
        if (km < 0) return esueaza(drum, candidate);
        drum.DistantaTotala += km;
        start = drum.Vii[k];
        decalajKm = drum.DrumKm[p - 1];
    }

    if (drum.DistantaTotala == 0) {
        // No via added distance: the route ignores them. Vias joined by 0-km
        // links may have written stations already; start from a clean output.
        if (p != 1) Initializare(drum, candidate, true, 0, 1.0f);
        p = 1;
        const std::int32_t km = adaugaTronson(retea, drum, origine, destinatie, p, 0);
        if (km < 0) return esueaza(drum, candidate);
        drum.DistantaTotala = km;
    } else {
        const std::int32_t km = adaugaTronson(retea, drum, start, destinatie, p, decalajKm);
        if (km < 0) return esueaza(drum, candidate);
        drum.DistantaTotala += km;
    }
    compacteazaSegmente(drum);
}

} // namespace kalvinor
