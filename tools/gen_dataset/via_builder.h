#pragma once
// The via table: for each pair of map zones, up to five via alternatives taken
// from the corridors real trains use between main stations, so that the
// connection search routes along them and not only along the shortest path.

#include "core/data/network.h"
#include "core/data/segment_record.h"
#include "gen_dataset/dataset_model.h"
#include "gen_dataset/route_model.h"

#include <vector>

namespace kalvinor::gen {

// The segment tables the map keeps (base coordinates at the default screen,
// stations of each segment) for Calcul_CoXY.
Network segmentTables(const GenNetwork& net);

// The zones the relation dialog gives origin and destination (cells of
// (window width div 10) × (window height div 10) at 1024 × 768), and the map
// cells a click on each station's place gives ((width − 30) div 10 wide).
struct ZonePair {
    int departure = 0, arrival = 0;
    bool operator<(const ZonePair& o) const {
        return departure != o.departure ? departure < o.departure : arrival < o.arrival;
    }
    bool operator==(const ZonePair&) const = default;
};
ZonePair dialogZones(const Network& segments, const Route& route);
ZonePair mapZones(const GenNetwork& net, int origin, int destination);

// The map zone a click on the station's place gives.
int mapZoneOf(const GenNetwork& net, int station);

// A journey of the timetable, with or without changes, whose corridor the via
// table should let the computed route follow.
struct JourneyCorridor {
    int a = 0, b = 0;       // its first and last station
    std::vector<int> stops; // every station ridden through, in order
    // Each leg's train and the index of its boarding stop: the search must take
    // every one of them as a candidate on the route.
    std::vector<std::pair<const GenTrain*, std::size_t>> legs;
    int changes = 0;
    int weight = 1; // the representative days it is the fastest journey on
};

// The stations whose journeys the via table serves besides the direct trains:
// the main stations and the two busiest stations of every map zone.
std::vector<int> journeyStations(const GenNetwork& net);

// For each pair of zones, up to five alternatives: first those that let the
// route follow the direct trains between main stations, then those following
// the most of the journeys between the zones.
ViaTable buildVias(const GenNetwork& net, const std::vector<GenTrain>& trains, RouteModel& routes,
                   const std::vector<JourneyCorridor>& journeys, GenReport& report);

// The stations between two stops of a train (both included) that a via list
// must make the route pass; up to 4 vias, or nothing when that is not enough.
bool viasForCorridor(RouteModel& routes, const std::vector<int>& corridor, std::vector<int>& vias);

} // namespace kalvinor::gen
