/*
 * Tests how a train's running days over the 14.12.2025..12.12.2026 validity are encoded as periods
 * plus a day mask, how leftover exceptions are listed, and how the result is worded in Romanian.
 * Each case builds the day list with daysWhere and encodes it with programHoliday as the holiday
 * test. wrong() of zero means the encoding reproduces the list exactly. In the mask, bits 1
 * through 64 mark weekdays the train does not run, 1 being Sunday and 64 Saturday, as the wording
 * test shows.
 */
#include "gen_dataset/running_days.h"

#include "gen_dataset/day_numbers.h"

#include <gtest/gtest.h>

namespace kalvinor::gen {
namespace {

// The predicates treat weekdayOfDay values 1..5 as working days and 6..7 as the weekend.
const int kFrom = dayFromYmd(2025, 12, 14); // a Sunday
const int kTo = dayFromYmd(2026, 12, 12);

// Days from kFrom to kTo inclusive, in ascending order, for which the predicate holds.
template <typename Pred> std::vector<int> daysWhere(Pred runs) {
    std::vector<int> v;
    for (int d = kFrom; d <= kTo; ++d)
        if (runs(d)) v.push_back(d);
    return v;
}

TEST(RunningDays, WeekdayPatternIsExact) {
    const auto days = daysWhere([](int d) { return weekdayOfDay(d) <= 5; });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    EXPECT_EQ(e.wrong(), 0u);
    ASSERT_EQ(e.periods.size(), 1u);
    EXPECT_EQ(e.days & 0x7F, 1 | 64); // not on Sunday, not on Saturday
}

TEST(RunningDays, WorkingDaysWithoutHolidaysUseTheHolidayFlag) {
    const auto days = daysWhere([](int d) { return weekdayOfDay(d) <= 5 && !programHoliday(d); });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    EXPECT_EQ(e.wrong(), 0u);
    // Bit 128 adds "not on public holidays", the wording that describeRunningDays gives it below.
    EXPECT_EQ(e.days, 1 | 64 | 128);
}

TEST(RunningDays, WeekendsAndHolidays) {
    const auto days = daysWhere([](int d) { return weekdayOfDay(d) >= 6 || programHoliday(d); });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    EXPECT_EQ(e.wrong(), 0u);
    // Monday through Friday (bits 2..32) are excluded.
    EXPECT_EQ(e.days, 2 | 4 | 8 | 16 | 32 | 256);
}

TEST(RunningDays, SummerSeasonBecomesAPeriod) {
    const int from = dayFromYmd(2026, 6, 13), to = dayFromYmd(2026, 9, 13);
    const auto days = daysWhere([&](int d) { return d >= from && d <= to; });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    EXPECT_EQ(e.wrong(), 0u);
    ASSERT_EQ(e.periods.size(), 1u);
    EXPECT_EQ(e.periods[0].from, from);
    EXPECT_EQ(e.periods[0].to, to);
    // A single season needs no weekday bits, only its period.
    EXPECT_EQ(e.days, 0);
}

TEST(RunningDays, ADailyTrainWithTwoBreaksNeedsThreePeriods) {
    // Breaks of 10 days from 2 March and 5 days from 10 August split the year into three runs of
    // days.
    const int gap1 = dayFromYmd(2026, 3, 2), gap2 = dayFromYmd(2026, 8, 10);
    const auto days = daysWhere(
        [&](int d) { return !(d >= gap1 && d < gap1 + 10) && !(d >= gap2 && d < gap2 + 5); });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    EXPECT_EQ(e.wrong(), 0u);
    EXPECT_EQ(e.periods.size(), 3u);
}

TEST(RunningDays, WhatCannotBeSaidIsListed) {
    // Daily except four scattered days: three periods fix two of them.
    std::vector<int> off = {dayFromYmd(2026, 1, 20), dayFromYmd(2026, 3, 3), dayFromYmd(2026, 5, 5),
                            dayFromYmd(2026, 9, 9)};
    const auto days =
        daysWhere([&](int d) { return std::find(off.begin(), off.end(), d) == off.end(); });
    const DayEncoding e = encodeRunningDays(days, kFrom, kTo, programHoliday);
    // Two of the four days off cannot be covered by periods. They are listed as exceptions, and
    // the encoding alone still claims the train runs on them.
    EXPECT_EQ(e.withoutRunning.size(), 2u);
    EXPECT_TRUE(e.withRunning.empty());
    for (int d : e.withoutRunning)
        EXPECT_TRUE(encodingRuns(e.periods, e.days, d, programHoliday));
}

TEST(RunningDays, Words) {
    DayEncoding e;
    e.periods = {{kFrom, kTo}};
    e.days = 1 | 64;
    EXPECT_EQ(describeRunningDays(e, kFrom, kTo), "Circula de luni pana vineri");
    e.days = 1 | 128;
    EXPECT_EQ(describeRunningDays(e, kFrom, kTo),
              "Circula de luni pana sambata, nu in sarbatori legale");
    e.days = 4 | 128;
    EXPECT_EQ(describeRunningDays(e, kFrom, kTo),
              "Circula zilnic, mai putin marti, nu in sarbatori legale");
    e.days = 0;
    e.periods = {{dayFromYmd(2026, 6, 13), dayFromYmd(2026, 9, 13)}};
    EXPECT_EQ(describeRunningDays(e, kFrom, kTo),
              "Circula zilnic, in perioada 13.06.2026-13.09.2026");
    // Consecutive days collapse into a range and days of one month share the month.
    EXPECT_EQ(describeDays({dayFromYmd(2025, 12, 24), dayFromYmd(2025, 12, 25),
                            dayFromYmd(2025, 12, 31), dayFromYmd(2026, 1, 2)},
                           200),
              "24-25,31.12.2025; 2.01.2026");
}

} // namespace
} // namespace kalvinor::gen
