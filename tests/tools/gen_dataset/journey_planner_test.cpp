// The fastest journeys the via table is chosen for: least travel time (not the
// earliest arrival), changes of at least the minimum, runs of the day before
// still under way after midnight, and corridors without loops.

#include "gen_dataset/journey_planner.h"

#include <gtest/gtest.h>

namespace kalvinor::gen {
namespace {

constexpr int kDay = 46100;

int hm(const char* t) {
    return std::stoi(std::string(t, 2)) * 60 + std::stoi(std::string(t + 3, 2));
}

// Stops as (station, arrival, departure).
GenTrain train(const std::string& name,
               std::vector<std::tuple<int, const char*, const char*>> stops,
               std::vector<int> days = {kDay - 1, kDay, kDay + 1}) {
    GenTrain t;
    t.name = name;
    for (const auto& [g, arrival, departure] : stops) {
        t.stations.push_back(g);
        t.arrivals.push_back(hm(arrival));
        t.departures.push_back(hm(departure));
    }
    t.runDays = std::move(days);
    return t;
}

std::string describe(const std::vector<GenTrain>& trains, const PlannedJourney& j) {
    std::string s;
    for (const PlannedLeg& l : j.legs) {
        const GenTrain& t = trains[l.train];
        s += (s.empty() ? "" : " / ") + t.name + " " + std::to_string(t.stations[l.from]) + "-" +
             std::to_string(t.stations[l.to]);
    }
    return s + " " + std::to_string(j.departure) + ".." + std::to_string(j.arrival);
}

TEST(JourneyPlanner, FastestJourneysAndTheirCorridors) {
    const std::vector<GenTrain> trains = {
        train("R 1", {{1, "08:00", "08:00"}, {2, "09:00", "09:00"}}),
        train("R 2", {{2, "09:03", "09:03"}, {3, "10:00", "10:00"}}), // a 3-minute change
        train("R 3", {{2, "09:10", "09:10"}, {3, "10:30", "10:30"}}),
        train("R 10", {{1, "05:00", "05:00"}, {3, "10:20", "10:20"}}), // arrives first, slowly
        // Runs only the day before; reaches 5 and 6 after midnight.
        train("R 5", {{4, "23:00", "23:00"}, {5, "00:30", "00:35"}, {6, "01:00", "01:00"}},
              {kDay - 1}),
        // Out to a terminus (17) and back through 12.
        train("R 7", {{11, "08:00", "08:00"}, {12, "08:10", "08:11"}, {17, "08:20", "08:20"}}),
        train("R 8", {{17, "08:30", "08:30"}, {12, "08:40", "08:41"}, {13, "09:00", "09:00"}}),
    };
    JourneyPlanner planner(trains, 20, 5);

    auto j = planner.fastestFrom(1, kDay, {3}, 2);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(describe(trains, j[0]), "R 1 1-2 / R 3 2-3 480..630");
    EXPECT_EQ(planner.corridor(j[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(planner.fastestFrom(1, kDay, {3}, 0).size() == 1); // R 10 alone
    EXPECT_EQ(describe(trains, planner.fastestFrom(1, kDay, {3}, 0)[0]), "R 10 1-3 300..620");

    j = planner.fastestFrom(5, kDay, {6}, 2);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(describe(trains, j[0]), "R 5 5-6 35..60");
    EXPECT_TRUE(planner.fastestFrom(5, kDay - 1, {6}, 2)
                    .empty()); // its run of that day is at 5 the day after

    j = planner.fastestFrom(11, kDay, {13}, 2);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(describe(trains, j[0]), "R 7 11-17 / R 8 17-13 480..540");
    EXPECT_EQ(planner.corridor(j[0]), (std::vector<int>{11, 12, 13}));
}

} // namespace
} // namespace kalvinor::gen
