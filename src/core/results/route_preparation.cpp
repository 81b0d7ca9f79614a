/*
 * Builds the segment list and the per-segment colours that the route sketch draws. prepareRoute
 * first resets the shared RouteState and SketchRoute. For a train it then copies the train's own
 * segment list. For a connection it copies the connection's vias, has Calcul_Dist_Pret work out
 * the route between the query's ends, and passes that route to colourRoute. colourRoute walks the
 * route segments once and moves on to the next train whenever a segment lists the current leg's
 * arrival station.
 */
#include "core/results/route_preparation.h"

#include "core/results/train_category.h"
#include "core/routing/route_distance.h"

#include <algorithm>

namespace kalvinor {

void prepareRoute(const Network& network, const Timetable& timetable, const ConnectionTable& table,
                  RouteState& route, std::uint16_t TrenSchita, std::int32_t LegaturaCurenta,
                  SketchRoute& sketch) {
    route.DrumSegmente.fill(0);
    route.Vii.fill(0);
    route.NrViiManuale = 0;
    route.NrSegmenteDrum = 0;
    sketch.CuloriDrum.fill(0);

    // A train gets no colours: CuloriDrum stays all 0 from the reset above.
    if (TrenSchita != 0) {
        if (TrenSchita > timetable.NrTrenuri || TrenSchita >= timetable.Trenuri.size()) return;
        const TTren& train = timetable.Trenuri[TrenSchita];
        std::uint16_t d = 0;
        for (std::uint16_t segment : train.SegmenteTraseu) {
            if (segment == 0) break;
            route.DrumSegmente[++d] = segment;
        }
        route.NrSegmenteDrum = d;
        return;
    }

    if (LegaturaCurenta < 1 || LegaturaCurenta > table.NrLegaturi ||
        static_cast<std::size_t>(LegaturaCurenta) > table.Legaturi.size())
        return;
    // LegaturaCurenta is 1-based and the table is 0-based; Vii is filled from slot 1 and stops at
    // the first empty via.
    const TLegatura& connection = table.Legaturi[static_cast<std::size_t>(LegaturaCurenta - 1)];
    for (std::size_t i = 1; i <= kLegViiMax && i <= kMaxRoute && connection.LegVii[i] != 0; ++i)
        route.Vii[i] = connection.LegVii[i];
    ShortestPath paths;
    Calcul_Dist_Pret(network, paths, route, StationNumber(route.GaraPlecare),
                     StationNumber(route.GaraSosire));
    colourRoute(network, connection, route, sketch);
}

void colourRoute(const Network& network, const TLegatura& connection, const RouteState& route,
                 SketchRoute& sketch) {
    sketch.CuloriDrum.fill(0);
    // Colour and station of every filled slot; slots past the last stay 0.
    std::array<std::uint16_t, kConnectionPositions + 1> colours{}, stations{};
    for (std::size_t k = 1; k <= kConnectionPositions && connection.LegGari[k] != 0; ++k) {
        colours[k] = static_cast<std::uint16_t>(sketchColourCode(connection.LegTrenuri[k]));
        stations[k] = connection.LegGari[k];
    }
    std::size_t k = 2; // the first train's arrival
    // Example: slots 1 to 4 are filled, the route has five segments and slot 2's station is listed
    // on segment 2. Segments 1 and 2 then take colours[2], and segments 3 to 5 take colours[4].
    const std::size_t d = std::min<std::size_t>(route.NrSegmenteDrum, kCuloriDrum);
    for (std::size_t i = 1; i <= d; ++i) {
        sketch.CuloriDrum[i] = colours[k];
        const std::uint16_t segment = route.DrumSegmente[i];
        if (stations[k] == 0 || segment == 0 || segment >= network.GariSegment.size()) continue;
        const auto& segmentStations = network.GariSegment[segment];
        const bool hasStation = std::find(segmentStations.begin() + 1, segmentStations.end(),
                                          stations[k]) != segmentStations.end();
        // k stops at 12, so after five advances every later segment keeps the last colour. Once k
        // reaches an empty slot, both its colour and its station are 0, so every later segment
        // gets 0.
        if (hasStation && k < 11) k += 2;
    }
}

} // namespace kalvinor
