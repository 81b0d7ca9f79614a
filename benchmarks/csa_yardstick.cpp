/*
 * Builds the plain connection scan that the search benchmark measures itself against. prepare
 * turns every train running on the date into elementary connections. It times them in minutes from
 * that day's midnight, unwrapping times past midnight, sorts them by departure and sizes the
 * per-station and per-train arrays. earliestArrival resets those arrays and scans the sorted list
 * once per query. prepare must run before any query and again for another date, and because
 * queries share the arrays, one instance answers one query at a time.
 */
#include "csa_yardstick.h"

#include "core/data/calendar.h"
#include "core/routing/search_rules.h"

#include <algorithm>
#include <limits>

namespace kalvinor::bench {

void CsaYardstick::prepare(const Timetable& timetable, TDate day) {
    const TravelDayMask mask = computeDayMask(day);
    connections_.clear();
    for (int t = 1; t <= timetable.NrTrenuri; ++t) {
        const TTren& train = timetable.Trenuri[static_cast<std::size_t>(t)];
        if (!runsOnDate(train, day, mask)) continue;
        // A time not later than the one before it lies on the next day.
        std::int32_t dayNumber = 0, lastIndex = -1, departure = 0;
        for (std::size_t i = 0; i < kStopsPerTrain && train.Gari[i] != 0; ++i) {
            if (i > 0) {
                std::int32_t arrival = train.Sosiri[i] + dayNumber;
                // An arrival wraps when it is not later than the last time, a departure only when
                // it is earlier: leaving at 1430 and arriving at 10 gives 1450.
                if (arrival <= lastIndex) arrival += 1440, dayNumber += 1440;
                connections_.push_back({departure, arrival, train.Gari[i - 1], train.Gari[i],
                                        static_cast<std::uint32_t>(t)});
                lastIndex = arrival;
            }
            departure = train.Plecari[i] + dayNumber;
            if (departure < lastIndex) departure += 1440, dayNumber += 1440;
            lastIndex = departure;
        }
    }
    std::sort(connections_.begin(), connections_.end(),
              [](const Connection& a, const Connection& b) { return a.departure < b.departure; });
    arrival_.assign(kMaxStations + 1, std::numeric_limits<std::int32_t>::max());
    reachedTrain_.assign(static_cast<std::size_t>(std::max<int>(timetable.NrTrenuri, 0)) + 1, 0);
}

std::int32_t CsaYardstick::earliestArrival(std::uint16_t from, std::uint16_t to) {
    std::fill(arrival_.begin(), arrival_.end(), std::numeric_limits<std::int32_t>::max());
    std::fill(reachedTrain_.begin(), reachedTrain_.end(), 0);
    arrival_[from] = 0;
    for (const Connection& c : connections_) {
        if (c.departure >= arrival_[to]) break;
        // Staying aboard needs no reached stop; boarding allows zero transfer time, since the
        // departure may equal the stop's arrival.
        if (reachedTrain_[c.train] || arrival_[c.from] <= c.departure) {
            reachedTrain_[c.train] = 1;
            if (c.arrival < arrival_[c.to]) arrival_[c.to] = c.arrival;
        }
    }
    return arrival_[to] == std::numeric_limits<std::int32_t>::max() ? -1 : arrival_[to];
}

} // namespace kalvinor::bench
