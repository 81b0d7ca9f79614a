/*
 * Turns feed trips into train records. shippedTrips picks the trips of one kind, trains or
 * replacement coaches, that run on at least one day of the validity. buildTrains then converts
 * each of them into a GenTrain, and leaves out and reports any trip the records cannot hold. For
 * each trip it keeps, stopMinutes adjusts the timetable minutes, the running-day encoder fills
 * periods and days, and chooseRelation picks the relation and path segments through the
 * RouteModel. forcingVias and routeHoldsStops are the route tests that chooseRelation and the via
 * builder rely on.
 */
#include "gen_dataset/train_builder.h"

#include "core/data/train_record.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace kalvinor::gen {

// Only the two hyphenated night categories are rewritten and every other category passes through
// unchanged, so "IC-N" with "531" gives "ICN 531".
std::string trainName(const std::string& category, const std::string& number) {
    std::string cat = category;
    if (cat == "IR-N") cat = "IRN";
    if (cat == "IC-N") cat = "ICN";
    return cat + " " + number;
}

// A stop that has only one of its times uses it for both. Times are kept unwrapped while they are
// compared, so 00:10 after midnight stays 1450. This keeps the strictly-later rule working across
// midnight, and only the copies written out are reduced modulo 1440.
int stopMinutes(const SourceTrip& trip, std::vector<int>& arrivals, std::vector<int>& departures) {
    const std::size_t n = trip.stops.size();
    std::vector<int> arr(n), dep(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& s = trip.stops[i];
        // A negative time means it is missing. buildTrains leaves out any stop missing both times
        // before it calls this.
        const int a = s.arrival >= 0 ? s.arrival : s.departure;
        const int d = s.departure >= 0 ? s.departure : s.arrival;
        // Whole minutes as the printed timetable shows them (seconds dropped).
        arr[i] = a / 60;
        dep[i] = d / 60;
    }
    // Each stop is compared with the already corrected departure of the stop before it, so a shift
    // carries forward. Example: a departure of 600 followed by an arrival and departure of 600
    // gives an arrival of 601, and since d < a, a departure of 601. An arrival of 1440 becomes
    // 1441 and is written out as 1.
    int moved = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int a = arr[i], d = dep[i];
        if (i > 0 && a <= dep[i - 1]) a = dep[i - 1] + 1;
        if (a % 1440 == 0) ++a;
        if (d < a) d = a;
        if (d % 1440 == 0) ++d;
        // This counts stops, not times, so a stop whose two times both moved adds one.
        if (a != arr[i] || d != dep[i]) ++moved;
        arr[i] = a;
        dep[i] = d;
    }
    arrivals.resize(n);
    departures.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        arrivals[i] = arr[i] % 1440;
        departures[i] = dep[i] % 1440;
    }
    return moved;
}

// Only the first four characters are compared, ignoring case. An id shorter than four is compared
// whole, and any id not starting with auto keeps its own spelling after "T ".
std::string coachName(const std::string& tripId) {
    std::string lower = tripId.substr(0, 4);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "T " + (lower == "auto" ? "Auto" + tripId.substr(4) : tripId);
}

bool isReplacementCoach(const SourceTrip& trip) {
    std::string lower = trip.tripId.substr(0, 4);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Either test is enough on its own, and the route type test does not look at the id.
    return trip.routeType == 200 || lower == "auto";
}

// The returned pointers point into src.trips, so src must outlive them. Trips with fewer than two
// stops are dropped without being counted in the note, unlike trips with an unknown service or no
// running day in the validity.
std::vector<const SourceTrip*> shippedTrips(const SourceData& src, Validity v, bool coaches,
                                            GenReport& report) {
    std::vector<const SourceTrip*> out;
    int neverRuns = 0;
    for (const auto& t : src.trips) {
        if (isReplacementCoach(t) != coaches) continue;
        const auto svc = src.services.find(t.serviceId);
        if (svc == src.services.end() || runningDays(svc->second, v.from, v.to).empty()) {
            ++neverRuns;
            continue;
        }
        if (t.stops.size() < 2) continue;
        out.push_back(&t);
    }
    report.note(std::string(coaches ? "replacement coaches" : "trains") + ": " +
                std::to_string(out.size()) + " shipped, " + std::to_string(neverRuns) +
                " without a running day left out");
    return out;
}

// The stops must appear in the route as a subsequence that starts exactly at the route's first
// station, and each stop is searched for strictly after the previous match. Example: the route
// 5,7,9,11 holds 5,9,11, but not 5,11,9 and not 7,9. The last stop need not end the route.
bool routeHoldsStops(const std::vector<int>& routeStations, const std::vector<int>& stops) {
    std::size_t pos = 0;
    if (routeStations.empty() || stops.empty() || routeStations[0] != stops[0]) return false;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        std::size_t k = pos + 1;
        while (k < routeStations.size() && routeStations[k] != stops[i])
            ++k;
        if (k >= routeStations.size()) return false;
        pos = k;
    }
    return true;
}

namespace {

std::vector<int> viasOf(const std::vector<std::size_t>& idx, const std::vector<int>& stops) {
    std::vector<int> v;
    for (std::size_t i : idx)
        v.push_back(stops[i]);
    return v;
}

} // namespace

// Returns indices into stops, never 0 and never the last index. Example: with stops A,B,C,D,
// suppose the path A→C passes B but the path A→D does not pass C. The reach from A is then C at
// index 2, which becomes a via; from C the reach is D, so the result is {2}.
std::vector<std::size_t> forcingVias(RouteModel& routes, const std::vector<int>& stops) {
    // From each via, the farthest stop whose shortest path still passes every
    // stop in between becomes the next via: the route through the vias is the
    // chain of those shortest paths.
    std::vector<std::size_t> vias;
    std::size_t anchor = 0;
    while (anchor + 1 < stops.size()) {
        std::size_t reach = anchor + 1;
        // The path to each next stop goes through the stop before it, so it
        // holds every stop from the anchor on.
        for (std::size_t j = anchor + 2; j < stops.size(); ++j) {
            if (!routes.passesThrough(stops[anchor], stops[j - 1], stops[j])) break;
            reach = j;
        }
        // The last stop is the destination, not a via, so it is never pushed. The anchor advances
        // by at least one each round, so the loop ends.
        if (reach + 1 < stops.size()) vias.push_back(reach);
        anchor = reach;
    }
    return vias;
}

// Main stations among the intermediate stops are added in stop order, but only while fewer than 8
// vias are chosen and only when the route through the enlarged set still holds every stop. Each
// trial set is sorted so the vias stay in travel order. overflowVias can count only when more than
// 8 vias were forced; the route then uses all of them while the relation keeps the first 8.
void chooseRelation(GenTrain& t, const GenNetwork& net, RouteModel& routes, int& overflowVias) {
    const auto& stops = t.stations;
    const int o = stops.front(), d = stops.back();
    const std::vector<std::size_t> forced = forcingVias(routes, stops);
    auto chosen = forced;
    for (std::size_t i = 1; i + 1 < stops.size() && chosen.size() < 8; ++i) {
        if (!net.stations[static_cast<std::size_t>(stops[i])].main) continue;
        if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
        auto trial = chosen;
        trial.push_back(i);
        std::sort(trial.begin(), trial.end());
        if (routeHoldsStops(routes.route(o, d, viasOf(trial, stops)).stations, stops))
            chosen = trial;
    }
    if (chosen.size() > 8) ++overflowVias;
    const Route r = routes.route(o, d, viasOf(chosen, stops));
    t.relation.clear();
    t.relation.push_back(o);
    for (std::size_t k = 0; k < chosen.size() && k < 8; ++k)
        t.relation.push_back(stops[chosen[k]]);
    t.relation.push_back(d);
    t.routeSegments = r.segments;
    if (!routeHoldsStops(r.stations, stops)) t.routeSegments.clear(); // reported by the caller
}

// The checks run in a fixed order, and the first one that fails gives the reason. The name is
// claimed in names before the stop checks run. Trips are expected to come from shippedTrips;
// services.at throws std::out_of_range for a service the feed lacks.
std::vector<GenTrain> buildTrains(const std::vector<const SourceTrip*>& trips,
                                  const SourceData& src, const GenNetwork& net, RouteModel& routes,
                                  Validity v, const HolidayRule& holiday, GenReport& report,
                                  bool coaches) {
    std::vector<GenTrain> out;
    int movedTimes = 0, trainsMoved = 0, overflowVias = 0, unroutable = 0, tooManySegments = 0;
    std::set<std::string> names;
    std::map<std::string, std::string> leftOut; // why → the trips
    for (const SourceTrip* trip : trips) {
        GenTrain t;
        t.name = coaches ? coachName(trip->tripId) : trainName(trip->category, trip->tripId);
        t.coach = coaches;
        t.tripId = trip->tripId;
        t.agency = trip->agencyName;
        // A trip the records cannot hold is left out and reported.
        const auto leaveOut = [&](const std::string& why) {
            // Each reason maps to a comma-separated list of train names, so every reason becomes
            // one warning line.
            leftOut[why] += (leftOut[why].empty() ? "" : ", ") + t.name;
        };
        // A train name is its category, a space and its trip id, and a coach name is "T " and its
        // id. Either kind longer than 13 characters is left out.
        if (t.name.size() > 13) {
            leaveOut("name longer than 13 characters");
            continue;
        }
        if (!names.insert(t.name).second) {
            leaveOut("a second trip of the same name");
            continue;
        }
        std::string unknown;
        for (const auto& s : trip->stops) {
            const auto it = net.numberByCode.find(s.stopId);
            if (it == net.numberByCode.end()) {
                unknown = s.stopId;
                break;
            }
            t.stations.push_back(it->second);
        }
        if (!unknown.empty()) {
            leaveOut("a stop that is no station (" + unknown + ")");
            continue;
        }
        if (std::any_of(trip->stops.begin(), trip->stops.end(),
                        [](const SourceStopTime& s) { return s.arrival < 0 && s.departure < 0; })) {
            leaveOut("a stop without a time");
            continue;
        }
        if (t.stations.size() > kStopsPerTrain) {
            leaveOut("more than 105 stops");
            continue;
        }
        const int m = stopMinutes(*trip, t.arrivals, t.departures);
        movedTimes += m;
        trainsMoved += m > 0;
        // at() finds the service here because shippedTrips dropped every trip whose service is
        // unknown.
        t.runDays = runningDays(src.services.at(trip->serviceId), v.from, v.to);
        const DayEncoding enc = encodeRunningDays(t.runDays, v.from, v.to, holiday);
        t.periods = enc.periods;
        t.days = enc.days;
        t.wrongDaysNo = enc.withoutRunning;
        t.wrongDaysYes = enc.withRunning;
        chooseRelation(t, net, routes, overflowVias);
        if (t.routeSegments.empty()) {
            ++unroutable;
            report.warn("train " + t.name + ": no route holds all its stops");
        }
        // Extra segments are dropped from the end, so the path kept covers only the start of the
        // route.
        if (t.routeSegments.size() > 105) {
            ++tooManySegments;
            t.routeSegments.resize(105);
        }
        out.push_back(std::move(t));
    }
    const std::string kind = coaches ? "replacement coaches: " : "";
    // The search's rank options take trains by the first letter of their name:
    // R, I (IR, IC), E, and T for changes by other means.
    std::map<std::string, int> unknownCategories;
    // Coach names begin with "T", so they are never counted. The category is the name up to its
    // first space, or the whole name when it has no space.
    for (const GenTrain& t : out)
        if (!t.name.empty() && std::string("RIET").find(t.name[0]) == std::string::npos)
            ++unknownCategories[t.name.substr(0, t.name.find(' '))];
    for (const auto& [category, n] : unknownCategories)
        report.warn(kind + std::to_string(n) + " trains of category '" + category +
                    "', which no rank option of the search takes");
    for (const auto& [why, list] : leftOut)
        report.warn(kind + "left out, " + why + ": " + list);
    // For coaches the note appears only when something moved. For trains it always appears, even
    // when the count is zero.
    if (!coaches || movedTimes > 0)
        report.note(
            kind + "times moved by a minute (a 0:00 time, or no later than the stop before): " +
            std::to_string(movedTimes) + " stops of " + std::to_string(trainsMoved) + " trains");
    if (overflowVias)
        report.note(kind + "trains needing more than 8 vias (relation keeps the first 8): " +
                    std::to_string(overflowVias));
    if (unroutable)
        report.note(kind +
                    "trains without a route through all stops: " + std::to_string(unroutable));
    if (tooManySegments)
        report.note(kind + "trains with more than 105 path segments (cut): " +
                    std::to_string(tooManySegments));
    return out;
}

} // namespace kalvinor::gen
