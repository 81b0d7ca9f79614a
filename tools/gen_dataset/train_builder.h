#pragma once
// The trains of the feed as train records: names, stops and times, running
// days, relation and path segments.

#include "gen_dataset/dataset_model.h"
#include "gen_dataset/route_model.h"
#include "gen_dataset/running_days.h"
#include "gen_dataset/source_data.h"

#include <vector>

namespace kalvinor::gen {

struct Validity {
    int from = 0, to = 0; // whole days, inclusive
};

// The name the timetable prints: category, a space, the number ("IR 1621");
// night Interregio trains are "IRN …" so that the category rules see the N.
std::string trainName(const std::string& category, const std::string& number);

// Minutes after midnight for each stop, never 0 (a 0 marks a missing time in
// the records) and strictly later from one stop to the next (an equal time
// would count as the next day). Returns how many times had to move.
int stopMinutes(const SourceTrip& trip, std::vector<int>& arrivals, std::vector<int>& departures);

// The name of a replacement coach's record: "T " and its trip id, spelt "Auto…"
// whatever the case of the feed ("AUTO11191" is "T Auto11191").
std::string coachName(const std::string& tripId);

// A replacement coach: a route of type 200 or a trip whose id starts with "Auto".
bool isReplacementCoach(const SourceTrip& trip);

// The trips that run at least one day: the trains, or the replacement coaches.
std::vector<const SourceTrip*> shippedTrips(const SourceData& src, Validity v, bool coaches,
                                            GenReport& report);

// Train records of the trips. Coaches become transfer records named "T " and
// their trip id ("T Auto1842"), so that the search chains them like a change
// by other means.
std::vector<GenTrain> buildTrains(const std::vector<const SourceTrip*>& trips,
                                  const SourceData& src, const GenNetwork& net, RouteModel& routes,
                                  Validity v, const HolidayRule& holiday, GenReport& report,
                                  bool coaches = false);

// Relation (origin, up to 8 vias, destination) and path segments: the vias are
// the stops that force the computed route through every stop in order, then
// main stations on the way while there is room.
void chooseRelation(GenTrain& t, const GenNetwork& net, RouteModel& routes, int& overflowVias);

// Indices of the stops that, as vias, make the computed route pass every stop
// in order (the farthest-reaching choice at each step).
std::vector<std::size_t> forcingVias(RouteModel& routes, const std::vector<int>& stops);

// True when the route holds every stop of the list in order.
bool routeHoldsStops(const std::vector<int>& routeStations, const std::vector<int>& stops);

} // namespace kalvinor::gen
