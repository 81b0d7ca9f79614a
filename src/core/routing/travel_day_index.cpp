/*
 * Builds, once per search, the tables the connection builder reads. For each train it records on
 * which days kFirstDay..kLastDay around the travel date the train runs, its stop count and rank
 * state, and where it meets the departure and arrival stations. For each station it lists the
 * (train, stop) calls in a counting-sort layout. runsOnDay reads timetable_ and travelDate_, so
 * build must run first. trainNames hashes names so that trains sharing a name point to the first
 * such train.
 */
#include "core/routing/travel_day_index.h"

#include "core/routing/search_rules.h"

#include <algorithm>
#include <array>

namespace kalvinor {

namespace {

// FNV-1a over the name's bytes; only the low bits pick a slot in nameTable_.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (const char c : name)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

} // namespace

void TravelDayIndex::build(const Timetable& timetable, const Network& network,
                           const TOptiuni& options, TravelDayMask mask,
                           std::uint16_t departureStation, std::uint16_t arrivalStation) {
    const std::size_t trainCount =
        timetable.NrTrenuri > 0 ? static_cast<std::size_t>(timetable.NrTrenuri) : 0;
    timetable_ = &timetable;
    travelDate_ = options.DataCalatoriei;
    std::array<TravelDayMask, kLastDay - kFirstDay + 1> masks{};
    for (int day = kFirstDay; day <= kLastDay; ++day)
        masks[static_cast<std::size_t>(day - kFirstDay)] =
            day == 0 ? mask : computeDayMask(travelDate_ + day);
    stopCount_.assign(trainCount + 1, 0);
    runDays_.assign(trainCount + 1, 0);
    stopDays_.resize(kStopsPerTrain);
    state_.assign(trainCount + 1, 0);
    atDeparture_.assign(trainCount + 1, 0);
    atArrival_.assign(trainCount + 1, 0);
    start_.assign(kMaxStations + 2, 0);

    // One pass over the trains: the calls of the running ones, counted by station.
    std::vector<Call>& calls = calls_;
    calls.clear();
    for (std::size_t t = 1; t <= trainCount; ++t) {
        const TTren& train = timetable.Trenuri[t];
        std::size_t n = 0;
        while (n < kStopsPerTrain && train.Gari[n] != 0)
            ++n;
        stopCount_[t] = static_cast<std::uint8_t>(n);
        std::uint8_t days = 0;
        for (int day = kFirstDay; day <= kLastDay; ++day)
            if (runsOnDate(train, travelDate_ + day,
                           masks[static_cast<std::size_t>(day - kFirstDay)]))
                days |= static_cast<std::uint8_t>(1u << (day - kFirstDay));
        runDays_[t] = days;
        bool overnightFromTheDayBefore = false;
        // Bit 0 is day kFirstDay. A train whose only running day is that one is kept only when its
        // last stop lies on a later day of its run; a train running on no day is skipped as well.
        if ((days & 1u) != 0 && n > 0) {
            stopDays(train, static_cast<int>(n), stopDays_);
            overnightFromTheDayBefore = stopDays_[n - 1] > 0;
        }
        if ((days & ~1u) == 0 && !overnightFromTheDayBefore) continue;
        // state_ stays 0 for skipped trains; kept ones get kRuns, plus kRank when the name passes
        // the options' rank filter.
        state_[t] = kRuns | (passesRankFilter(train.Nume.view(), options) ? kRank : 0);
        // Scanning backwards leaves the first occurrence's 1-based position when a station appears
        // twice; 0 means no call there.
        for (std::size_t i = n; i-- > 0;) {
            const std::uint16_t g = train.Gari[i];
            if (g == departureStation) atDeparture_[t] = static_cast<std::uint8_t>(i + 1);
            if (g == arrivalStation) atArrival_[t] = static_cast<std::uint8_t>(i + 1);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t g = train.Gari[i];
            if (g > kMaxStations) continue;
            // Counts go to start_[g + 1], so after the prefix sum start_[g] is the first index of
            // station g's calls and start_[g + 1] is one past its last.
            ++start_[g + 1];
            calls.push_back({g, {static_cast<std::uint16_t>(t), static_cast<std::uint8_t>(i + 1)}});
        }
    }
    for (std::size_t g = 1; g < start_.size(); ++g)
        start_[g] += start_[g - 1];
    // Placed in train then stop order, so every station's calls come sorted.
    stops_.resize(start_.back());
    std::vector<std::uint32_t>& next = writes_;
    // next is start_ without its last entry and advances per placed call; e.g. a station whose
    // calls start at 40 fills 40, 41, 42.
    next.assign(start_.begin(), start_.end() - 1);
    for (const Call& a : calls)
        stops_[next[a.station]++] = a.stop;
    computeStationRules(network, stationsRules_);
    trainNames(timetable);
}

bool TravelDayIndex::runsOnDay(int t, int day) const {
    if (day >= kFirstDay && day <= kLastDay)
        return (runDays_[static_cast<std::size_t>(t)] & (1u << (day - kFirstDay))) != 0;
    const TDate date = travelDate_ + day;
    return runsOnDate(timetable_->Trenuri[static_cast<std::size_t>(t)], date, computeDayMask(date));
}

void TravelDayIndex::trainNames(const Timetable& timetable) {
    const std::size_t trainCount =
        timetable.NrTrenuri > 0 ? static_cast<std::size_t>(timetable.NrTrenuri) : 0;
    std::size_t capacity = 16;
    // A power of two at least 2·trainCount+2, so masking replaces the modulo and the table stays
    // under half full; e.g. 100 trains give 256.
    while (capacity < 2 * trainCount + 2)
        capacity *= 2;
    nameTable_.assign(capacity, 0);
    firstWithName_.assign(trainCount + 1, 0);
    for (std::size_t t = 1; t <= trainCount; ++t) {
        const std::string_view name = timetable.Trenuri[t].Nume.view();
        std::size_t i = nameHash(name) & (capacity - 1);
        while (true) {
            const std::uint32_t entry = nameTable_[i];
            // 0 marks an empty slot, since train numbers start at 1.
            if (entry == 0) {
                nameTable_[i] = static_cast<std::uint32_t>(t);
                firstWithName_[t] = static_cast<std::uint16_t>(t);
                break;
            }
            if (timetable.Trenuri[entry].Nume.view() == name) {
                firstWithName_[t] = static_cast<std::uint16_t>(entry);
                break;
            }
            i = (i + 1) & (capacity - 1);
        }
    }
}

} // namespace kalvinor
