#pragma once
// What the connection builder needs to know about the timetable on one travel
// date, computed once per search: which trains run and pass the rank filter,
// where each calls at the origin and the destination, every station's calls by
// the running trains, and which trains share a name.
//
// A train is taken on the run that is at the boarding stop that day: a stop
// reached after midnight belongs to the run of the day before, and a journey that
// has passed midnight boards the next day's runs. So
// the trains of the search are those with a run it may board — one starting on
// the travel date or the two days after, or one of the day before still under way
// after midnight — and each boarding asks whether its own run exists.

#include "core/data/calendar.h"
#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/search_options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kalvinor {

// One call of a running train at a station: stop 1..105 of train 1..2500.
struct TrainStop {
    std::uint16_t train = 0;
    std::uint8_t stop = 0;
};

class TravelDayIndex {
  public:
    void build(const Timetable& timetable, const Network& network, const TOptiuni& options,
               TravelDayMask mask, std::uint16_t departureStation, std::uint16_t arrivalStation);

    // Stops before the first 0 of train t.
    int stopCount(int t) const { return stopCount_[static_cast<std::size_t>(t)]; }
    bool runs(int t) const { return (state_[static_cast<std::size_t>(t)] & kRuns) != 0; }
    // Train t has a run that started `day` days after the travel date (-1 for
    // the day before).
    bool runsOnDay(int t, int day) const;
    bool passesRank(int t) const { return (state_[static_cast<std::size_t>(t)] & kRank) != 0; }
    // First stop (1-based) at the origin, or at the destination; 0 when none.
    int stopAtDeparture(int t) const { return atDeparture_[static_cast<std::size_t>(t)]; }
    int stopAtArrival(int t) const { return atArrival_[static_cast<std::size_t>(t)]; }
    // The first train 1..NrTrenuri with the same name as t (running or not).
    std::uint16_t firstWithName(int t) const { return firstWithName_[static_cast<std::size_t>(t)]; }
    // Calls of the running trains at station g, by train then stop.
    std::span<const TrainStop> stops(int g) const {
        const auto i = static_cast<std::size_t>(g);
        return {stops_.data() + start_[i], stops_.data() + start_[i + 1]};
    }
    // The name rules of station g (StationRule bits).
    std::uint8_t rules(int g) const {
        return g >= 0 && static_cast<std::size_t>(g) < stationsRules_.size()
                   ? stationsRules_[static_cast<std::size_t>(g)]
                   : 0;
    }

  private:
    static constexpr std::uint8_t kRuns = 1, kRank = 2;
    // Bit day + 1 of runDays_: a run from day = -1 .. 2 days after the travel date.
    static constexpr int kFirstDay = -1, kLastDay = 2;
    void trainNames(const Timetable& timetable);

    const Timetable* timetable_ = nullptr;
    TDate travelDate_ = 0;
    std::vector<std::uint8_t> stopCount_, state_, atDeparture_, atArrival_, runDays_;
    std::vector<std::uint8_t> stopDays_; // scratch: the day of each stop of one train
    std::vector<std::uint16_t> firstWithName_;
    std::vector<std::uint32_t> start_; // [g .. g+1) into stops_, g = 0..2500
    std::vector<TrainStop> stops_;
    std::vector<std::uint8_t> stationsRules_;
    struct Call {
        std::uint16_t station;
        TrainStop stop;
    };
    std::vector<Call> calls_;              // the calls in train order, while building
    std::vector<std::uint32_t> writes_;    // fill positions while building stops_
    std::vector<std::uint32_t> nameTable_; // open addressing by name: train index, 0 = empty
};

} // namespace kalvinor
