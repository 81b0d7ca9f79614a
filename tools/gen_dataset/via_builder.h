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

ViaTable buildVias(const GenNetwork& net, const std::vector<GenTrain>& trains, RouteModel& routes,
                   GenReport& report);

// The stations between two stops of a train (both included) that a via list
// must make the route pass; up to 4 vias, or nothing when that is not enough.
bool viasForCorridor(RouteModel& routes, const std::vector<int>& corridor, std::vector<int>& vias);

} // namespace kalvinor::gen
