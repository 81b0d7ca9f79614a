#include "core/routing/journey_times.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace kalvinor {
namespace {

struct Leg {
    std::uint16_t from, dep, to, arr;
};

TLegatura connection(const std::vector<Leg>& legs) {
    TLegatura c;
    std::size_t p = 1;
    for (const Leg& l : legs) {
        c.LegGari[p] = l.from;
        c.LegOre[p++] = l.dep;
        c.LegGari[p] = l.to;
        c.LegOre[p++] = l.arr;
    }
    return c;
}

struct Case {
    const char* name;
    std::vector<Leg> legs;
    std::int32_t riding, waiting;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class JourneyTimes : public testing::TestWithParam<Case> {};

TEST_P(JourneyTimes, RidingAndWaitingMinutes) {
    const auto t = TimpiLegatura(connection(GetParam().legs));
    EXPECT_EQ(t.TimpMers.value, GetParam().riding);
    EXPECT_EQ(t.TimpAsteptare.value, GetParam().waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JourneyTimes,
    testing::Values(
        Case{"Direct", {{1, 480, 2, 600}}, 120, 0},
        Case{"DirectPastMidnight", {{1, 1380, 2, 60}}, 120, 0},
        // Arrival equal to departure: a whole day on the train.
        Case{"ArrivalEqualsDeparture", {{1, 600, 2, 600}}, 1440, 0},
        // A change with no wait is no wait; a change over midnight waits into the next day.
        Case{"ChangeWithoutWait", {{1, 480, 2, 600}, {2, 600, 3, 660}}, 180, 0},
        Case{"WaitPastMidnight", {{1, 1300, 2, 1420}, {2, 20, 3, 80}}, 180, 40},
        Case{"ThreeLegs", {{1, 100, 2, 200}, {2, 230, 3, 300}, {3, 400, 4, 410}}, 180, 130},
        // Eight legs fill all 16 positions; nothing is read past them.
        Case{"EightLegs",
             {{1, 10, 2, 20},
              {2, 30, 3, 40},
              {3, 50, 4, 60},
              {4, 70, 5, 80},
              {5, 90, 6, 100},
              {6, 110, 7, 120},
              {7, 130, 8, 140},
              {8, 150, 9, 160}},
             80,
             70}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JourneyTimesTable, ReadsConnectionByIndex) {
    ConnectionTable table;
    table.Legaturi[3] = connection({{1, 480, 2, 540}});
    EXPECT_EQ(TimpiLegatura(table, 3).TimpMers.value, 60);
}

} // namespace
} // namespace kalvinor
