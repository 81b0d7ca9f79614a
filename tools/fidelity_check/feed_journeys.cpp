/*
 * Builds a minute-based timetable from source feed data, where each stop becomes a station group
 * shared by every stop that resolves to the same name. It then searches that timetable for the
 * fastest journey in rounds, each round allowing one more train. buildFeedTimetable must run
 * first; its trips, groups and service pointers are what fastestJourney reads. The search
 * considers each departure from the origin on the travel day, bounds later work by the best time
 * found so far, and rebuilds the legs by walking back through the rounds.
 */
#include "fidelity_check/feed_journeys.h"

#include "gen_dataset/day_numbers.h"
#include "gen_dataset/station_naming.h"
#include "gen_dataset/train_builder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace kalvinor::fidelity {

// weekdayOfDay is treated as 1-based, since it indexes the weekday flags after subtracting 1.
bool FeedTimetable::runsOn(const FeedTrip& t, int day) const {
    const gen::SourceService& s = *t.service;
    const bool regular = day >= s.startDay && day <= s.endDay &&
                         s.weekdays[static_cast<std::size_t>(gen::weekdayOfDay(day) - 1)];
    // An added date runs even outside the range or on an unmarked weekday; a removed date cancels
    // only a regular run.
    return (regular && !s.removed.count(day)) || s.added.count(day);
}

FeedTimetable buildFeedTimetable(const gen::SourceData& src,
                                 const std::map<std::int32_t, std::string>& dataStations) {
    FeedTimetable tt;
    // Returns the group for a name, creating it at the end if new, so stops that share a name
    // share a group.
    auto groupOf = [&](const std::string& name) {
        const auto it = tt.stationByName.find(name);
        if (it != tt.stationByName.end()) return it->second;
        tt.stationByName[name] = static_cast<int>(tt.stationNames.size());
        tt.stationNames.push_back(name);
        return static_cast<int>(tt.stationNames.size()) - 1;
    };
    // The data file's names are registered first, in code order, so they take the lowest group
    // numbers.
    for (const auto& [code, name] : dataStations)
        groupOf(name);
    std::map<std::string, int> groupByCode;
    for (const auto& s : src.stations) {
        // A code stoi cannot parse stays 0 and is looked up as code 0.
        int code = 0;
        try {
            code = std::stoi(s.code);
        } catch (...) {
        }
        const auto known = dataStations.find(code);
        // Name precedence: the data file's name for the code, else the normalized name for
        // stations in the feed, else the raw ASCII name.
        std::string name = s.nameAscii;
        if (known != dataStations.end())
            name = known->second;
        else if (s.inFeed)
            name = gen::normalizeStationName(s.nameComma, s.nameAscii).plain;
        groupByCode[s.code] = groupOf(name);
    }
    for (const auto& trip : src.trips) {
        const auto svc = src.services.find(trip.serviceId);
        if (svc == src.services.end() || trip.stops.size() < 2) continue;
        FeedTrip t;
        // A trip id starting with "auto" in any case marks a coach, as does route type 200.
        std::string prefix = trip.tripId.substr(0, 4);
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        t.coach = trip.routeType == 200 || prefix == "auto";
        t.name = t.coach ? gen::coachName(trip.tripId) : gen::trainName(trip.category, trip.tripId);
        t.service = &svc->second;
        bool known = true;
        for (const auto& st : trip.stops) {
            const auto g = groupByCode.find(st.stopId);
            if (g == groupByCode.end()) {
                known = false;
                break;
            }
            // An end stop with only one time uses it for both arrival and departure.
            const int a = st.arrival >= 0 ? st.arrival : st.departure;
            const int d = st.departure >= 0 ? st.departure : st.arrival;
            t.stations.push_back(g->second);
            // Seconds are truncated and nothing wraps, so times past midnight stay above 1440.
            t.arrivals.push_back(a / 60);
            t.departures.push_back(d / 60);
        }
        // A trip with any unresolved stop is dropped whole.
        if (!known) continue;
        // A later trip with the same name replaces the earlier one in this index.
        tt.tripByName[t.name] = tt.trips.size();
        tt.trips.push_back(std::move(t));
    }
    return tt;
}

namespace {

constexpr int kNever = INT_MAX;

// One trip on one service day.
struct Run {
    std::size_t trip = 0;
    // Example: a trip running on the day before the travel day has base -1440.
    int base = 0; // minutes from the travel day's midnight to the run's service day
};
// A possible boarding: time in travel-day minutes, index into runs, and position of the stop in
// the trip.
struct Departure {
    int time = 0;
    std::uint32_t run = 0;
    std::uint16_t stop = 0;
};
// Best arrival at a group in one round, with the run and the board and alight positions needed to
// rebuild the leg.
struct Arrival {
    int time = kNever;
    std::uint32_t run = 0;
    std::uint16_t board = 0, alight = 0;
};

} // namespace

FeedJourney fastestJourney(const FeedTimetable& tt, int from, int to, int day, int maxChanges,
                           int minChange) {
    // The previous and next days are included so that trips crossing midnight in either direction
    // can be used.
    std::vector<Run> runs;
    for (int d = day - 1; d <= day + 1; ++d)
        for (std::size_t i = 0; i < tt.trips.size(); ++i)
            if (tt.runsOn(tt.trips[i], d)) runs.push_back({i, (d - day) * 1440});
    const std::size_t G = tt.stationNames.size();
    std::vector<std::vector<Departure>> departures(G);
    for (std::uint32_t r = 0; r < runs.size(); ++r) {
        const FeedTrip& t = tt.trips[runs[r].trip];
        // The last stop offers no departure.
        for (std::size_t k = 0; k + 1 < t.stations.size(); ++k)
            departures[static_cast<std::size_t>(t.stations[k])].push_back(
                {t.departures[k] + runs[r].base, r, static_cast<std::uint16_t>(k)});
    }
    for (auto& v : departures)
        std::sort(v.begin(), v.end(),
                  [](const Departure& a, const Departure& b) { return a.time < b.time; });

    const std::size_t rounds = static_cast<std::size_t>(maxChanges) + 1;
    std::vector<std::vector<Arrival>> arrival(rounds, std::vector<Arrival>(G));
    // Best arrival over all rounds so far, so a station is recorded only in the round that
    // improves it.
    std::vector<int> earliest(G, kNever);
    // Groups touched in each round, so the reset between starts clears only those.
    std::vector<std::vector<int>> marked(rounds);
    // UINT16_MAX means the run has not been boarded in the current round.
    std::vector<std::uint16_t> boardAt(runs.size(), UINT16_MAX);
    std::vector<std::uint32_t> boarded;

    FeedJourney best;
    int bestMinutes = kNever;
    for (const Departure& start : departures[static_cast<std::size_t>(from)]) {
        // Only starts within the travel day itself, minutes 1 to 1439, are tried.
        if (start.time < 1 || start.time >= 1440) continue;
        // Nothing arriving at or after start + best can improve; for example, a best of 90 minutes
        // and a start at 600 give a limit of 690.
        int limit = bestMinutes == kNever ? kNever : start.time + bestMinutes;
        for (std::size_t r = 0; r < rounds; ++r) {
            for (int g : marked[r])
                arrival[r][static_cast<std::size_t>(g)] = Arrival{};
            marked[r].clear();
        }
        std::fill(earliest.begin(), earliest.end(), kNever);
        // The break assumes arrivals along a trip never go back in time, so every later stop is
        // also past the limit.
        auto ride = [&](std::size_t r, std::uint32_t run, std::uint16_t board) {
            const FeedTrip& t = tt.trips[runs[run].trip];
            for (std::size_t k = board + 1u; k < t.stations.size(); ++k) {
                const int a = t.arrivals[k] + runs[run].base;
                if (a >= limit) break;
                const auto g = static_cast<std::size_t>(t.stations[k]);
                if (a >= earliest[g]) continue;
                if (arrival[r][g].time == kNever) marked[r].push_back(static_cast<int>(g));
                earliest[g] = a;
                arrival[r][g] = {a, run, board, static_cast<std::uint16_t>(k)};
            }
        };
        // Round 0 rides only the starting run, so each start describes a journey that begins with
        // exactly that train.
        ride(0, start.run, start.stop);
        std::size_t reached = rounds;
        if (arrival[0][static_cast<std::size_t>(to)].time != kNever) {
            limit = arrival[0][static_cast<std::size_t>(to)].time;
            reached = 0;
        }
        for (std::size_t r = 1; r < rounds; ++r) {
            boarded.clear();
            for (int g : marked[r - 1]) {
                const int a = arrival[r - 1][static_cast<std::size_t>(g)].time;
                // A group is used only if its round r-1 arrival is still its overall earliest, and
                // only if a change there could still beat the limit.
                if (a != earliest[static_cast<std::size_t>(g)] || a + minChange >= limit) continue;
                const auto& list = departures[static_cast<std::size_t>(g)];
                auto it =
                    std::lower_bound(list.begin(), list.end(), a + minChange,
                                     [](const Departure& d, int time) { return d.time < time; });
                for (; it != list.end() && it->time < limit; ++it) {
                    if (boardAt[it->run] == UINT16_MAX) boarded.push_back(it->run);
                    // A run reachable at several stops in one round is boarded at its earliest
                    // position, and one ride covers the rest.
                    boardAt[it->run] = std::min(boardAt[it->run], it->stop);
                }
            }
            for (std::uint32_t run : boarded) {
                ride(r, run, boardAt[run]);
                // Reset so the next round starts with no runs boarded.
                boardAt[run] = UINT16_MAX;
            }
            const int atTo = arrival[r][static_cast<std::size_t>(to)].time;
            // A later round replaces the target only if it is strictly earlier, so fewer changes
            // win ties.
            if (atTo != kNever && atTo < limit) {
                limit = atTo;
                reached = r;
            }
        }
        if (reached == rounds) continue;
        const int minutes = arrival[reached][static_cast<std::size_t>(to)].time - start.time;
        // Starts are tried in time order and only a strictly shorter journey replaces the best, so
        // on a tie the earliest start is kept.
        if (minutes >= bestMinutes) continue;
        bestMinutes = minutes;
        best.legs.clear();
        int g = to;
        // Walks back from the reaching round to round 0, one leg per round, each leg's boarding
        // group becoming the next target.
        for (std::size_t r = reached + 1; r-- > 0;) {
            const Arrival& x = arrival[r][static_cast<std::size_t>(g)];
            const FeedTrip& t = tt.trips[runs[x.run].trip];
            FeedLeg leg;
            leg.trip = runs[x.run].trip;
            leg.from = t.stations[x.board];
            leg.to = g;
            leg.dep = t.departures[x.board] + runs[x.run].base;
            leg.arr = x.time;
            // Inserted at the front so the legs end up in travel order.
            best.legs.insert(best.legs.begin(), leg);
            g = leg.from;
        }
    }
    return best;
}

} // namespace kalvinor::fidelity
