#include "core/routing/route_distance.h"

#include "core/routing/shortest_path.h"

#include <utility>

namespace kalvinor {

namespace {

// Number of stations the last search's route from origin to end writes
// (the origin not counted), or -1 when its predecessor chain is broken.
long stationsOnStretch(const Network& network, const ShortestPath& paths, StationNumber origin,
                       StationNumber end) {
    long stationCount = 0;
    for (StationNumber node = end; node != origin; node = paths.pred(node))
        if (++stationCount > network.NrNoduri) return -1;
    return stationCount;
}

// Searches one stretch from start to end and writes it in travel order
// from index p, adding the km offset. Returns the km of the stretch and sets p
// to the first index after it; -1 when the stretch is unreachable or would
// not fit in the route tables.
std::int32_t addStretch(const Network& network, ShortestPath& paths, RouteState& route,
                        StationNumber start, StationNumber end, std::size_t& p,
                        std::int32_t kmOffset) {
    const std::int32_t km = paths.Drumul_Cel_Mai_Scurt(network, start, end);
    if (km < 0) return -1;
    const long stationCount = stationsOnStretch(network, paths, start, end);
    if (stationCount < 0 || p + static_cast<std::size_t>(stationCount) - 1 > kMaxRoute) return -1;

    paths.Afiseaza_Drum(network, route, start, end, true, static_cast<int>(p) - 1);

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

void fail(RouteState& route) {
    Initializare(route, true, 0, 1.0f);
    route.DistantaTotala = 0;
    route.NrSegmenteDrum = 0;
}

} // namespace

void Calcul_Dist_Pret(const Network& network, ShortestPath& paths, RouteState& route,
                      StationNumber origin, StationNumber destination) {
    route.DrumGari[0] = origin.value();
    route.DrumKm[0] = 0;
    route.DistantaTotala = 0;
    if (origin.none() || origin.value() > network.NrNoduri || destination.none() ||
        destination.value() > network.NrNoduri)
        return;
    Initializare(route, true, 0, 1.0f);

    std::size_t p = 1;
    std::int32_t kmOffset = 0;
    StationNumber start = origin;
    for (std::size_t k = 1; k <= kMaxRoute && route.Vii[k] != 0 && route.Vii[k] <= network.NrNoduri;
         ++k) {
        const StationNumber via(route.Vii[k]);
        const std::int32_t km = addStretch(network, paths, route, start, via, p, kmOffset);
        if (km < 0) return fail(route);
        route.DistantaTotala += km;
        start = via;
        kmOffset = route.DrumKm[p - 1];
    }

    if (route.DistantaTotala == 0) {
        // No via added distance: the route ignores them. Vias joined by 0-km
        // links may have written stations already; start from a clean output.
        if (p != 1) Initializare(route, true, 0, 1.0f);
        p = 1;
        const std::int32_t km = addStretch(network, paths, route, origin, destination, p, 0);
        if (km < 0) return fail(route);
        route.DistantaTotala = km;
    } else {
        const std::int32_t km = addStretch(network, paths, route, start, destination, p, kmOffset);
        if (km < 0) return fail(route);
        route.DistantaTotala += km;
    }
    compactSegments(route);
}

} // namespace kalvinor
