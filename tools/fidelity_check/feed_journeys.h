#pragma once
// The source feed as a timetable of station groups (the data directory's
// stations), and the fastest journey between two of them on a day: the yardstick
// the fidelity check holds the program's connections against.

#include "gen_dataset/source_data.h"

#include <map>
#include <string>
#include <vector>

namespace kalvinor::fidelity {

struct FeedTrip {
    std::string name;   // the name the data files give the trip ("IR 1621", "T Auto1842")
    bool coach = false; // a replacement coach
    const gen::SourceService* service = nullptr;
    std::vector<int> stations; // station group of each stop
    std::vector<int> arrivals,
        departures; // minutes after the service day's midnight (may pass 1440)
};

struct FeedTimetable {
    std::vector<std::string> stationNames;    // by station group
    std::map<std::string, int> stationByName; // data station name -> group
    std::vector<FeedTrip> trips;
    std::map<std::string, std::size_t> tripByName;

    bool runsOn(const FeedTrip& t, int day) const;
};

// Groups are the data directory's stations (by code, then by the generator's
// name for codes merged into another station); feed stops it lacks get their own.
FeedTimetable buildFeedTimetable(const gen::SourceData& src,
                                 const std::map<std::int32_t, std::string>& dataStations);

struct FeedLeg {
    std::size_t trip = 0;
    int from = 0, to = 0; // station groups
    int dep = 0, arr = 0; // minutes after the travel day's midnight
};
struct FeedJourney {
    std::vector<FeedLeg> legs; // empty = none
    int minutes() const { return legs.empty() ? -1 : legs.back().arr - legs.front().dep; }
};

// The shortest journey (arrival minus departure) leaving `from` on `day`
// (00:01..23:59) with at most maxChanges changes of at least minChange minutes.
FeedJourney fastestJourney(const FeedTimetable& tt, int from, int to, int day, int maxChanges,
                           int minChange);

} // namespace kalvinor::fidelity
