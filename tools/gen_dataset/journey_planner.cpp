/*
 * Answers fastest-journey queries over the generator's trains with a scan in rounds, where each
 * round allows one more change. The constructor turns each train's clock times into minutes from
 * its run's midnight. prepareDay lists every run of the day before, the day and the day after as
 * time-sorted departures per station, and caches the result by day. fastestFrom calls prepareDay
 * itself, then scans the origin's departures latest first. Its per-round, per-station labels are
 * kept from one departure time to the next, so a journey found for a later departure bounds the
 * earlier ones. corridor turns a found journey into the stations it passes.
 */
#include "gen_dataset/journey_planner.h"

#include <algorithm>
#include <climits>

namespace kalvinor::gen {

namespace {

// Arrival time of a station not reached yet, and the bestMinutes value of a target with no journey
// so far.
constexpr int kNever = INT_MAX;
// A change waiting longer than this is no part of a fastest journey worth following.
constexpr int kLongestWait = 720;

} // namespace

JourneyPlanner::JourneyPlanner(const std::vector<GenTrain>& trains, int stationCount, int minChange)
    : trains_(trains), nrGari_(stationCount), minChange_(minChange) {
    // Times within a run: a time not later than the one before it is the next day.
    for (const GenTrain& t : trains_) {
        std::vector<int> arr(t.stations.size()), dep(t.stations.size());
        int day = 0, previous = -1;
        for (std::size_t i = 0; i < t.stations.size(); ++i) {
            // Example: arrivals 1430 then 10 (23:50 and 00:10). 10 is not later than 1430, so it
            // becomes 1450 and day becomes 1, which every later stop of the run keeps.
            int a = t.arrivals[i] + 1440 * day;
            if (i > 0 && a <= previous) a += 1440, ++day;
            int d = t.departures[i] + 1440 * day;
            // A departure earlier than its own arrival also crosses midnight: arriving at 1439 and
            // leaving at 5 gives 1445.
            if (d < a) d += 1440, ++day;
            arr[i] = a;
            dep[i] = d;
            // The next arrival is compared with this departure, so an arrival equal to it also
            // counts as the next day.
            previous = d;
        }
        arrivalTimes_.push_back(std::move(arr));
        departureTimes_.push_back(std::move(dep));
    }
}

bool JourneyPlanner::runsOn(std::size_t train, int day) const {
    const GenTrain& t = trains_[train];
    // runDays must be sorted for the binary search. A train without days runs every day if it is a
    // transfer, and otherwise never.
    if (t.runDays.empty()) return t.transfer;
    return std::binary_search(t.runDays.begin(), t.runDays.end(), day);
}

void JourneyPlanner::prepareDay(int day) {
    // The rebuild walks every train for three days, so it is done only when the day changes.
    if (day == preparedDay_) return;
    preparedDay_ = day;
    runs_.clear();
    departures_.assign(static_cast<std::size_t>(nrGari_) + 1, {});
    // Runs of the days before and after get bases -1440 and +1440. A train that left yesterday at
    // 23:00 can then still be met after midnight, and late changes can reach tomorrow's early
    // runs.
    for (int d = day - 1; d <= day + 1; ++d)
        for (std::size_t t = 0; t < trains_.size(); ++t)
            if (runsOn(t, d)) runs_.push_back({static_cast<std::uint32_t>(t), (d - day) * 1440});
    for (std::uint32_t r = 0; r < runs_.size(); ++r) {
        const GenTrain& t = trains_[runs_[r].train];
        // The last stop is not listed because nothing can be boarded there.
        for (std::size_t k = 0; k + 1 < t.stations.size(); ++k)
            departures_[static_cast<std::size_t>(t.stations[k])].push_back(
                {departureTimes_[runs_[r].train][k] + runs_[r].base, r,
                 static_cast<std::uint16_t>(k)});
    }
    // lower_bound in fastestFrom needs this time order.
    for (auto& v : departures_)
        std::stable_sort(v.begin(), v.end(),
                         [](const Departure& a, const Departure& b) { return a.time < b.time; });
}

std::vector<PlannedJourney>
JourneyPlanner::fastestFrom(int origin, int day, const std::vector<int>& targets, int maxChanges) {
    prepareDay(day);
    const std::size_t G = static_cast<std::size_t>(nrGari_) + 1;
    const std::size_t rounds = static_cast<std::size_t>(maxChanges) + 1;
    // Labels kept from later departures to earlier ones: a journey leaving later
    // can also be taken by a traveller who is there earlier.
    std::vector<std::vector<Label>> label(rounds, std::vector<Label>(G, Label{kNever}));
    // Stations improved in each round at the current departure time. isMarked, indexed by round *
    // G + station, keeps each station in the list only once.
    std::vector<std::vector<int>> marked(rounds);
    std::vector<char> isMarked(G * rounds, 0);
    // Per run, the earliest stop it is boarded at in the current round. UINT16_MAX means the run
    // is not boarded.
    std::vector<std::uint16_t> boardAt(runs_.size(), UINT16_MAX);
    std::vector<std::uint32_t> boarded;
    std::vector<char> isTarget(G, 0), improved(G, 0);
    for (int t : targets)
        if (t >= 1 && static_cast<std::size_t>(t) < G) isTarget[static_cast<std::size_t>(t)] = 1;
    std::vector<int> improvedTargets;
    std::vector<int> bestMinutes(G, kNever);
    std::vector<PlannedJourney> best(G);

    const auto& fromOrigin = departures_[static_cast<std::size_t>(origin)];
    std::size_t i = fromOrigin.size();
    while (i > 0) {
        // Every departure at one time, the latest first.
        const int tau = fromOrigin[i - 1].time;
        std::size_t first = i - 1;
        while (first > 0 && fromOrigin[first - 1].time == tau)
            --first;
        const std::size_t end = i;
        i = first;
        // The journey must leave on `day`, so origin departures of the neighbouring days' runs are
        // skipped. Later legs may still use them.
        if (tau < 0 || tau >= 1440) continue;

        auto improve = [&](std::size_t r, std::size_t g, const Label& l) {
            // Only a strictly earlier arrival counts. It is copied, flagged, into every higher
            // round it beats, so a higher round never holds a later time than a lower one.
            if (l.time >= label[r][g].time) return;
            label[r][g] = l;
            for (std::size_t q = r + 1; q < rounds && label[q][g].time > l.time; ++q)
                label[q][g] = Label{l.time, 0, 0, 0, true};
            if (!isMarked[r * G + g]) {
                isMarked[r * G + g] = 1;
                marked[r].push_back(static_cast<int>(g));
            }
            if (isTarget[g] && !improved[g]) {
                improved[g] = 1;
                improvedTargets.push_back(static_cast<int>(g));
            }
        };
        auto ride = [&](std::size_t r, std::uint32_t run, std::uint16_t board) {
            const GenTrain& t = trains_[runs_[run].train];
            const auto& arr = arrivalTimes_[runs_[run].train];
            for (std::size_t k = board + 1u; k < t.stations.size(); ++k)
                improve(r, static_cast<std::size_t>(t.stations[k]),
                        Label{arr[k] + runs_[run].base, run, board, static_cast<std::uint16_t>(k),
                              false});
        };
        for (std::size_t d = first; d < end; ++d)
            ride(0, fromOrigin[d].run, fromOrigin[d].stop);
        for (std::size_t r = 1; r < rounds; ++r) {
            boarded.clear();
            for (int g : marked[r - 1]) {
                const int a = label[r - 1][static_cast<std::size_t>(g)].time;
                const auto& list = departures_[static_cast<std::size_t>(g)];
                // The boarding window runs from the arrival plus minChange to the arrival plus
                // kLongestWait.
                auto it =
                    std::lower_bound(list.begin(), list.end(), a + minChange_,
                                     [](const Departure& x, int time) { return x.time < time; });
                for (; it != list.end() && it->time <= a + kLongestWait; ++it) {
                    if (boardAt[it->run] == UINT16_MAX) boarded.push_back(it->run);
                    // A run met at several stops is boarded at the lowest stop index, which
                    // reaches every later stop too.
                    boardAt[it->run] = std::min(boardAt[it->run], it->stop);
                }
            }
            for (std::uint32_t run : boarded) {
                ride(r, run, boardAt[run]);
                // Resetting here leaves boardAt all unboarded for the next round.
                boardAt[run] = UINT16_MAX;
            }
        }
        for (int g : improvedTargets) {
            improved[static_cast<std::size_t>(g)] = 0;
            if (g == origin) continue;
            std::size_t r = 0;
            // The round with the earliest arrival is chosen. On a tie the lower round, with fewer
            // changes, is kept.
            for (std::size_t q = 1; q < rounds; ++q)
                if (label[q][static_cast<std::size_t>(g)].time <
                    label[r][static_cast<std::size_t>(g)].time)
                    r = q;
            const int minutes = label[r][static_cast<std::size_t>(g)].time - tau;
            // Departures are scanned latest first, so equal travel times keep the later departure.
            // For example, 09:00→11:00 is found before 08:00→10:00, and both take 120 minutes.
            if (minutes >= bestMinutes[static_cast<std::size_t>(g)]) continue;
            bestMinutes[static_cast<std::size_t>(g)] = minutes;
            PlannedJourney j;
            j.origin = origin;
            j.destination = g;
            j.departure = tau;
            j.arrival = label[r][static_cast<std::size_t>(g)].time;
            int at = g;
            // Legs are rebuilt backwards. Copied labels are followed down to the round that rode
            // the train, then the search moves to the boarding station one round lower.
            for (std::size_t q = r + 1; q-- > 0;) {
                const Label* l = &label[q][static_cast<std::size_t>(at)];
                while (l->copied && q > 0)
                    l = &label[--q][static_cast<std::size_t>(at)];
                const std::uint32_t train = runs_[l->run].train;
                j.legs.insert(j.legs.begin(), PlannedLeg{train, l->board, l->alight});
                at = trains_[train].stations[l->board];
            }
            best[static_cast<std::size_t>(g)] = std::move(j);
        }
        improvedTargets.clear();
        for (std::size_t r = 0; r < rounds; ++r) {
            for (int g : marked[r])
                isMarked[r * G + static_cast<std::size_t>(g)] = 0;
            marked[r].clear();
        }
    }
    std::vector<PlannedJourney> out;
    // The output follows the order of targets. A target given twice appears twice.
    for (int t : targets)
        if (t >= 1 && static_cast<std::size_t>(t) < G &&
            bestMinutes[static_cast<std::size_t>(t)] != kNever)
            out.push_back(best[static_cast<std::size_t>(t)]);
    return out;
}

std::vector<int> JourneyPlanner::corridor(const PlannedJourney& j) const {
    std::vector<int> c;
    for (const PlannedLeg& l : j.legs)
        for (std::size_t k = l.from; k <= l.to; ++k) {
            const int g = trains_[l.train].stations[k];
            // A station met again closes a loop (out to a terminus and back): the
            // traveller may as well stay there, and a route cannot run both ways.
            const auto seen = std::find(c.begin(), c.end(), g);
            if (seen != c.end())
                c.erase(seen + 1, c.end());
            else
                c.push_back(g);
        }
    return c;
}

} // namespace kalvinor::gen
