/*
 * Tests stopMinutes, which turns a trip's second-based stop times into two per-stop minute lists
 * and returns a count. It also tests trainName, which builds a display name from a category and a
 * number.
 */
#include "gen_dataset/train_builder.h"

#include <gtest/gtest.h>

namespace kalvinor::gen {
namespace {

// Every stop gets the same id "1"; only the times matter here, and -1 marks a missing arrival or
// departure.
SourceTrip tripWith(std::vector<std::pair<int, int>> times) {
    SourceTrip t;
    for (auto [a, d] : times)
        t.stops.push_back({"1", a, d});
    return t;
}

// Seconds from the service day's midnight; hours of 24 and above stand for times after midnight.
constexpr int hm(int h, int m, int s = 0) {
    return h * 3600 + m * 60 + s;
}

// 12:21 is minute 741 and is used for both lists at the first stop. At the middle stop, 12:58:30
// truncates to 778 in the first list and 13:00 gives 780 in the second.
TEST(StopMinutes, EndsTakeTheirOnlyTimeAndSecondsAreDropped) {
    const auto t = tripWith({{-1, hm(12, 21)}, {hm(12, 58, 30), hm(13, 0)}, {hm(21, 15), -1}});
    std::vector<int> sos, pl;
    EXPECT_EQ(stopMinutes(t, sos, pl), 0);
    EXPECT_EQ(sos, (std::vector<int>{741, 778, 1275}));
    EXPECT_EQ(pl, (std::vector<int>{741, 780, 1275}));
}

TEST(StopMinutes, MidnightAndEqualTimesMoveOnByAMinute) {
    // 23:59:30 → 24:00 → 24:00:50: a 0 would read as "no time", and an arrival
    // equal to the departure before it as the next day.
    const auto t =
        tripWith({{-1, hm(23, 59, 30)}, {hm(24, 0), hm(24, 0, 30)}, {hm(24, 0, 50), -1}});
    std::vector<int> sos, pl;
    EXPECT_EQ(stopMinutes(t, sos, pl), 2);
    // 24:00 wraps to minute 0 and is moved to 1. 24:00:50 also gives 0, would equal that 1, and so
    // becomes 2.
    EXPECT_EQ(sos, (std::vector<int>{1439, 1, 2}));
    EXPECT_EQ(pl, (std::vector<int>{1439, 1, 2}));
}

// The hyphen of "IR-N" is dropped, while "R-E" keeps its hyphen.
TEST(TrainNames, NightInterregioCarriesTheN) {
    EXPECT_EQ(trainName("IR-N", "1991"), "IRN 1991");
    EXPECT_EQ(trainName("IR", "1621"), "IR 1621");
    EXPECT_EQ(trainName("R-E", "2345"), "R-E 2345");
}

} // namespace
} // namespace kalvinor::gen
