/*
 * Checks at compile time that the index types convert neither to one another nor to int, then
 * tests minutesUntil and StationNumber's rule that zero means none.
 */
#include "core/data/indices.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace kalvinor;

// The three numbers cannot stand in for each other or for a bare integer.
static_assert(!std::is_convertible_v<TrainIndex, StationNumber>);
static_assert(!std::is_convertible_v<StationNumber, SegmentNumber>);
static_assert(!std::is_convertible_v<int, StationNumber>);
static_assert(!std::is_convertible_v<StationNumber, int>);

TEST(Indices, MinutesUntilLiesOnTheNextDayUnlessLater) {
    struct Case {
        std::int32_t from, to;
        bool equalIsSameDay;
        std::int32_t minutes;
    };
    // 1430 to 10 wraps past midnight: 10 + kMinutesPerDay − 1430 = 20. Equal times count as a
    // whole day unless equalIsSameDay is set, and 601 to 600 is one minute short of a day.
    for (const Case c : {Case{480, 545, false, 65}, Case{1430, 10, false, 20},
                         Case{600, 600, false, kMinutesPerDay}, Case{600, 600, true, 0},
                         Case{601, 600, true, kMinutesPerDay - 1}}) {
        EXPECT_EQ(minutesUntil(c.from, c.to, c.equalIsSameDay), Minutes(c.minutes))
            << c.from << " -> " << c.to;
    }
}

TEST(Indices, ZeroIsNone) {
    EXPECT_TRUE(StationNumber().none());
    EXPECT_FALSE(StationNumber(7).none());
    EXPECT_EQ(StationNumber(7).index(), 7u);
    EXPECT_LT(StationNumber(3), StationNumber(7));
}
