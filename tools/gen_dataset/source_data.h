#pragma once
// The public source data as read from the source folder: the GTFS feed, the
// derived station and link tables and the map outlines.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kalvinor::gen {

struct SourceStation {
    std::string code;      // operator's station code, as text ("09410")
    std::string nameComma; // UTF-8, Romanian orthography (comma-below)
    std::string nameAscii; // without diacritics
    double lat = 0, lon = 0;
    bool inFeed = false; // served in the 2025-26 timetable
    int trainsStopping = 0;
};

struct SourceLink {
    std::string codeA, codeB;
    double km = 0; // best known length
    int trains = 0;
};

struct SourceStopTime {
    std::string stopId;
    int arrival = -1;   // seconds after the service day's midnight; -1 = none
    int departure = -1; // may pass 24:00 on overnight trains
};

struct SourceTrip {
    std::string tripId;   // the train number
    std::string category; // trip_short_name: R, R-E, R-M, IR, IR-N, IC
    std::string serviceId;
    std::string agencyName;
    std::string routeName;
    int routeType = 0;                 // 200 = coach
    std::vector<SourceStopTime> stops; // in stop_sequence order
};

struct SourceService {
    std::array<bool, 7> weekdays{}; // Monday first
    int startDay = 0, endDay = 0;   // whole days (30 Dec 1899 = 0), inclusive
    std::set<int> added, removed;
};

struct GeoPoint {
    double lon = 0, lat = 0;
};

// A stop of the feed's stops.txt.
struct FeedStop {
    std::string id, name; // UTF-8
    double lat = 0, lon = 0;
};

struct SourceData {
    std::vector<FeedStop> feedStops; // stops.txt, when the feed has one
    std::vector<SourceStation> stations;
    std::vector<SourceLink> adjacentLinks; // the drawable network of neighbours
    std::vector<SourceLink> allLinks;      // every consecutive-stop pair of the feed
    std::vector<SourceTrip> trips;         // in trips.txt order
    std::map<std::string, SourceService> services;
    std::vector<GeoPoint> border;   // Romania, one ring
    std::vector<GeoPoint> seaCoast; // ring 0 of the sea window
};

class FeedFiles;

// Throws std::runtime_error naming the file on any missing or malformed input.
SourceData loadSources(const std::filesystem::path& folder);

// The parts of the sources, as loadSources reads them from its folder: the GTFS
// feed (gtfs-ro-2025-2026/), the derived station and link tables (derived/) and
// the outlines (geo/).
void loadFeed(const FeedFiles& feed, SourceData& data);
void loadDerivedTables(const std::filesystem::path& derived, SourceData& data);
void loadOutlines(const std::filesystem::path& geo, SourceData& data);

// Running days of a service within [firstDay, lastDay].
std::vector<int> runningDays(const SourceService& service, int firstDay, int lastDay);

} // namespace kalvinor::gen
