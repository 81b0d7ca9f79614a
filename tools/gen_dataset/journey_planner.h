#pragma once
// The fastest journeys of the timetable being built: from one station to every
// other on a day, with a bounded number of changes of at least a few minutes. The
// via table is chosen so that the program's routes follow them.

#include "gen_dataset/dataset_model.h"

#include <cstdint>
#include <vector>

namespace kalvinor::gen {

struct PlannedLeg {
    std::size_t train = 0; // index into the planner's trains
    std::size_t from = 0;  // boarding stop (index into the train's stops)
    std::size_t to = 0;    // leaving stop
};

struct PlannedJourney {
    int origin = 0, destination = 0; // station numbers
    int departure = 0, arrival = 0;  // minutes after the day's midnight (the arrival may pass 1440)
    std::vector<PlannedLeg> legs;
    int minutes() const { return arrival - departure; }
};

class JourneyPlanner {
  public:
    // A train runs on the days of runDays; a transfer without them runs daily.
    JourneyPlanner(const std::vector<GenTrain>& trains, int stationCount, int minChange);

    // For each station of `targets`, the journey with the least travel time that
    // leaves `origin` on `day` (00:00..23:59) with at most maxChanges changes;
    // targets without one are left out.
    std::vector<PlannedJourney> fastestFrom(int origin, int day, const std::vector<int>& targets,
                                            int maxChanges);

    // The stations a journey rides through, in order, each station once: a
    // loop out and back is left out.
    std::vector<int> corridor(const PlannedJourney& j) const;

  private:
    struct Run {
        std::uint32_t train = 0;
        int base = 0; // minutes from the day's midnight to the run's own midnight
    };
    struct Departure {
        int time = 0;
        std::uint32_t run = 0;
        std::uint16_t stop = 0;
    };
    struct Label {
        int time = 0;
        std::uint32_t run = 0;
        std::uint16_t board = 0, alight = 0;
        bool copied = false; // the same arrival as one change fewer
    };
    bool runsOn(std::size_t train, int day) const;
    void prepareDay(int day);

    const std::vector<GenTrain>& trains_;
    int nrGari_ = 0;
    int minChange_ = 0;
    // Per train, minutes from its run's midnight.
    std::vector<std::vector<int>> arrivalTimes_, departureTimes_;
    int preparedDay_ = -1;
    std::vector<Run> runs_;
    std::vector<std::vector<Departure>> departures_; // by station, in time order
};

} // namespace kalvinor::gen
