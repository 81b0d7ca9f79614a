/*
 * Keeps the relation dialog's query in RouteState. openRelation clears the vias; computeRelation
 * looks up the three names, checks origin and destination, runs the route computation and stores
 * the map zones of both ends; closeRelation resets the route output. The zones come from positions
 * on a 10 × 10 grid of the screen passed in.
 */
#include "core/dialogs/relation_query.h"

#include "core/dialogs/station_name_match.h"
#include "core/map/station_position.h"
#include "core/routing/route_distance.h"
#include "core/routing/shortest_path.h"

namespace kalvinor {

std::string departureStationName(const Network& network, const RouteState& route) {
    const std::size_t g = route.GaraPlecare;
    // 0 means no origin; both upper bounds keep the index within the loaded stations and the name
    // vector.
    if (g == 0 || g > network.NrGari || g >= network.NumeGari.size()) return {};
    return network.NumeGari[g];
}

void openRelation(RouteState& route, bool& DialogRelatie) {
    // Only Vii is cleared here; computeRelation clears ViiManuale.
    route.Vii.fill(0);
    route.NrViiManuale = 0;
    DialogRelatie = true;
}

int positionZone(std::int32_t x, std::int32_t y, int windowWidth, int windowHeight) {
    const int zoneWidth = windowWidth / 10;
    const int zoneHeight = windowHeight / 10;
    if (zoneWidth <= 0 || zoneHeight <= 0) return 1;
    // Integer division truncates towards zero, as the zones were always numbered.
    const long column = (static_cast<long>(x) - 1) / zoneWidth;
    const long row = (static_cast<long>(y) - 1) / zoneHeight;
    if (column < 0 || column > 9 || row < 0 || row > 9) return 1;
    // A 1000 × 700 window has zones of 100 × 70. Point (250, 150) gives column 249 / 100 = 2 and
    // row 149 / 70 = 2, so zone 2 + 20 + 1 = 23. Coordinate 0 gives -1 / 100 = 0 and stays in
    // column 0.
    return static_cast<int>(column + 10 * row + 1);
}

RelationResult computeRelation(const Network& network, RouteState& route, const RelationName& name,
                               const Screen& screen) {
    const int windowWidth = screen.LatimeEcran, windowHeight = screen.InaltimeEcran;
    // Everything is cleared before the lookups, so a refused query keeps no station or via from an
    // earlier one.
    route.GaraPlecare = 0;
    route.GaraSosire = 0;
    route.TraseuManual = false;
    route.Vii.fill(0);
    route.ViiManuale.fill(0);
    route.NrViiManuale = 0;

    route.GaraPlecare = lookUpStation(network, name.origin);
    route.GaraSosire = lookUpStation(network, name.destination);
    if (const std::uint16_t via = lookUpStation(network, name.via)) {
        route.Vii[1] = via;
        route.ViiManuale[1] = via;
        route.TraseuManual = true;
    }

    RelationResult result;
    if (route.GaraPlecare == 0 || route.GaraSosire == 0 || route.GaraPlecare > network.NrNoduri ||
        route.GaraSosire > network.NrNoduri || route.GaraPlecare == route.GaraSosire)
        return result;

    // Starts at 0, so if Calcul_Dist_Pret records no segment, the fallback below uses segment 0.
    route.NrSegmenteDrum = 0;
    ShortestPath paths;
    Calcul_Dist_Pret(network, paths, route, StationNumber(route.GaraPlecare),
                     StationNumber(route.GaraSosire));

    // With no segment (a route that failed) both ends fall on segment 0, that
    // is on (0, 0), and so in zone 1.
    const std::uint16_t first = route.NrSegmenteDrum > 0 ? route.DrumSegmente[1] : 0;
    const std::uint16_t last =
        route.NrSegmenteDrum > 0 ? route.DrumSegmente[route.NrSegmenteDrum] : 0;
    Calcul_CoXY(network, SegmentNumber(first), StationNumber(route.GaraPlecare), result.XPlecare,
                result.YPlecare);
    Calcul_CoXY(network, SegmentNumber(last), StationNumber(route.GaraSosire), result.XSosire,
                result.YSosire);
    route.ZonaPlecare = positionZone(result.XPlecare, result.YPlecare, windowWidth, windowHeight);
    route.ZonaSosire = positionZone(result.XSosire, result.YSosire, windowWidth, windowHeight);
    result.valid = true;
    return result;
}

void closeRelation(RouteState& route, bool& DialogRelatie) {
    DialogRelatie = false;
    route.GaraSosire = 0;
    Initializare(route, true, 0, 1.0f);
}

} // namespace kalvinor
