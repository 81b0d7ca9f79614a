#include "core/routing/route_distance.h"

#include "core/routing/shortest_path.h"

#include <utility>

namespace kalvinor {

namespace {

// Number of stations the last search's route from origin to end writes
// (the origin not counted), or -1 when its predecessor chain is broken.
long stationsOnStretch(const Network& network, std::uint16_t origin, std::uint16_t end) {
    long stationCount = 0;
    for (std::uint16_t node = end; node != origin; node = network.Noduri[node].Pred)
        if (++stationCount > network.NrNoduri) return -1;
    return stationCount;
}

// Searches one stretch from start to end and writes it in travel order
// from index p, adding the km offset. Returns the km of the stretch and sets p
// to the first index after it; -1 when the stretch is unreachable or would
// not fit in the route tables.
std::int32_t addStretch(Network& network, RouteState& route, std::uint16_t start, std::uint16_t end,
                        std::size_t& p, std::int32_t kmOffset) {
    const std::int32_t km = Drumul_Cel_Mai_Scurt(network, start, end);
    if (km < 0) return -1;
    const long stationCount = stationsOnStretch(network, start, end);
    if (stationCount < 0 || p + static_cast<std::size_t>(stationCount) - 1 > kMaxRoute) return -1;

    Afiseaza_Drum(network, route, start, end, true, static_cast<int>(p) - 1);

    const std::size_t e = p + static_cast<std::size_t>(stationCount);
    for (std::size_t i = p; i < e; ++i)
        route.DrumKm[i] += kmOffset;
    for (std::size_t a = p, b = e; a + 1 < b; ++a, --b) {
        std::swap(route.DrumGari[a], route.DrumGari[b - 1]);
        std::swap(route.DrumKm[a], route.DrumKm[b - 1]);
        std::swap(route.DrumSegmente[a], route.DrumSegmente[b - 1]);
    }
    p = e;
    return km;
}

void compactSegments(RouteState& route) {
    std::size_t written = 0;
    for (std::size_t i = 1; i <= kMaxRoute && route.DrumSegmente[i] > 0; ++i)
        if (written == 0 || route.DrumSegmente[written] != route.DrumSegmente[i])
            route.DrumSegmente[++written] = route.DrumSegmente[i];
    for (std::size_t i = written + 1; i <= kMaxRoute; ++i)
        route.DrumSegmente[i] = 0;
    route.NrSegmenteDrum = static_cast<std::uint16_t>(written);
}

void fail(RouteState& route, CandidateList& candidate) {
    Initializare(route, candidate, true, 0, 1.0f);
    route.DistantaTotala = 0;
    route.NrSegmenteDrum = 0;
}

} // namespace

void Calcul_Dist_Pret(Network& network, RouteState& route, CandidateList& candidate,
                      std::uint16_t origin, std::uint16_t destination) {
    if (origin == 0 || origin > network.NrNoduri || destination == 0 ||
        destination > network.NrNoduri) {
        route.DistantaTotala = 0;
        return;
    }
    route.DistantaTotala = 0;
    Initializare(route, candidate, true, 0, 1.0f);

    std::size_t p = 1;
    std::int32_t kmOffset = 0;
    std::uint16_t start = origin;
    for (std::size_t k = 1; k <= kMaxRoute && route.Vii[k] != 0 && route.Vii[k] <= network.NrNoduri;
         ++k) {
        const std::int32_t km = addStretch(network, route, start, route.Vii[k], p, kmOffset);
        if (km < 0) return fail(route, candidate);
        route.DistantaTotala += km;
        start = route.Vii[k];
        kmOffset = route.DrumKm[p - 1];
    }

    if (route.DistantaTotala == 0) {
        // No via added distance: the route ignores them. Vias joined by 0-km
        // links may have written stations already; start from a clean output.
        if (p != 1) Initializare(route, candidate, true, 0, 1.0f);
        p = 1;
        const std::int32_t km = addStretch(network, route, origin, destination, p, 0);
        if (km < 0) return fail(route, candidate);
        route.DistantaTotala = km;
    } else {
        const std::int32_t km = addStretch(network, route, start, destination, p, kmOffset);
        if (km < 0) return fail(route, candidate);
        route.DistantaTotala += km;
    }
    compactSegments(route);
}

} // namespace kalvinor
