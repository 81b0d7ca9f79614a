#pragma once
// The dataset while it is being built: stations, links, segments and trains in
// plain vectors indexed by station, segment and train number (slot 0 unused).

#include "gen_dataset/projection.h"
#include "gen_dataset/station_naming.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kalvinor::gen {

struct GenStation {
    std::int32_t code = 0; // CodSirues: the operator's station code
    StationName name;
    GeoPoint geo;
    DesignPoint pos; // real position on the design map
    int trainsStopping = 0;
    bool main = false; // one of the 50 main stations
};

struct GenLink {
    int a = 0, b = 0; // station numbers; a is registered first
    int km = 0;
    int segment = 0;
    bool transfer = false; // a change by other means, not a railway
};

struct GenSegment {
    std::vector<int> stations;          // station numbers from the start point to the end point
    std::vector<int> km;                // km position of each station, 0 at the start point
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // design coordinates; the dot is at x2, y2
    std::uint8_t thickness = 1, colour = 8, direction = 0, dot = 0;
    bool transfer = false;
};

struct GenNetwork {
    std::vector<GenStation> stations;        // [1..N]
    std::map<std::string, int> numberByCode; // every source code (merged ones too) → station number
    std::vector<GenLink> links;              // in GARAA.DAT order
    std::vector<GenSegment> segments;        // [1..S]
    int stationCount() const { return static_cast<int>(stations.size()) - 1; }
    int segmentCount() const { return static_cast<int>(segments.size()) - 1; }
    int stationByName(const std::string& plain) const; // 0 when none
};

struct GenPeriod {
    int from = 0, to = 0; // whole days, inclusive
};

struct GenTrain {
    std::string name; // "IR 1621"
    std::string tripId;
    std::string agency;
    bool transfer = false;
    bool coach = false; // a replacement coach, stored as a transfer record ("T …")
    std::vector<int> stations, arrivals, departures; // minutes after midnight, 1..1439 or 0
    std::vector<int> runDays;                        // the days the feed runs it
    std::vector<GenPeriod> periods;                  // at most 3
    std::uint16_t days = 0;
    std::vector<int> wrongDaysNo,
        wrongDaysYes;          // encoding says it runs but it does not, and the reverse
    std::vector<int> relation; // origin, up to 8 vias, destination
    std::vector<int> routeSegments;
    std::vector<std::string> messages; // texts; numbered when the message file is built
};

struct GenReport {
    std::vector<std::string> lines;
    std::vector<std::string> warnings; // the lines about input left out or not used as given
    void note(std::string line) { lines.push_back(std::move(line)); }
    void warn(std::string line) {
        warnings.push_back(line);
        lines.push_back(std::move(line));
    }
};

} // namespace kalvinor::gen
