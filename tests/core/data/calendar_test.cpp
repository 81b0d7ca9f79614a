/*
 * Dates are day numbers counted from a fixed day 0, with any fraction of a day ignored; the
 * calendar helpers convert them to and from years, months and days and ISO text, and give
 * weekdays, Orthodox Easter, public holidays and the day mask of a travel date.
 */
#include "core/data/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kalvinor;

TEST(Calendar, CountsDaysFrom30December1899) {
    EXPECT_EQ(dateFromYmd(1899, 12, 30), 0);
    EXPECT_EQ(dateFromYmd(1900, 1, 1), 2);
    EXPECT_EQ(dateFromYmd(2000, 3, 1), 36586);
    EXPECT_EQ(dateFromYmd(2026, 4, 12), 46124);
    EXPECT_EQ(ymdFromDate(46124.75), (CalendarDate{2026, 4, 12})); // time of day dropped
    EXPECT_EQ(ymdFromDate(dateFromYmd(2024, 2, 29)), (CalendarDate{2024, 2, 29}));
    // Negative numbers round down, not toward zero: -1.5 becomes day -2, two days before day 0.
    EXPECT_EQ(ymdFromDate(-1.5), (CalendarDate{1899, 12, 28}));
}

TEST(Calendar, WeekdayMondayIsOne) {
    EXPECT_EQ(weekday(0), 6);                         // 1899-12-30, Saturday
    EXPECT_EQ(weekday(dateFromYmd(2026, 4, 12)), 7);  // Sunday
    EXPECT_EQ(weekday(dateFromYmd(2026, 4, 13)), 1);  // Monday
    // Days before day 0 still give a weekday in 1..7.
    EXPECT_EQ(weekday(dateFromYmd(1899, 12, 25)), 1); // before day 0
}

TEST(Calendar, IsoDatesParseOnlyRealDates) {
    EXPECT_EQ(parseIsoDate("2026-12-13"), dateFromYmd(2026, 12, 13));
    EXPECT_EQ(parseIsoDate("2024-02-29"), dateFromYmd(2024, 2, 29));
    // Only a zero-padded year-month-day with hyphens and a day that exists in that month and year
    // is accepted.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01",
                            "2026/01/01", "2026-01-32", "", "2026-01-0x"})
        EXPECT_FALSE(parseIsoDate(bad)) << bad;
    EXPECT_EQ(formatIsoDate(dateFromYmd(2025, 12, 14)), "2025-12-14");
}

TEST(Calendar, DamagedDatesStayInsideTheCalendar) {
    // NaN becomes day 0, and values out of range clamp to the first or last day ISO formatting can
    // show.
    EXPECT_EQ(wholeDay(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(formatIsoDate(std::numeric_limits<double>::infinity()), "9999-12-31");
    EXPECT_EQ(formatIsoDate(-1e300), "0001-01-01");
}

TEST(Calendar, OrthodoxEasterAndPentecost) {
    struct Case {
        int an, month, day;
    };
    for (const Case c : {Case{2008, 4, 27}, Case{2009, 4, 19}, Case{2013, 5, 5}, Case{2015, 4, 12},
                         Case{2016, 5, 1}, Case{2024, 5, 5}, Case{2025, 4, 20}, Case{2026, 4, 12},
                         Case{2027, 5, 2}, Case{2030, 4, 28}})
        EXPECT_EQ(formatIsoDate(orthodoxEaster(c.an)),
                  formatIsoDate(dateFromYmd(c.an, c.month, c.day)))
            << c.an;
    // 49 days after Easter gives Pentecost.
    EXPECT_EQ(formatIsoDate(orthodoxEaster(2026) + 49), "2026-05-31");
}

TEST(Calendar, PublicHolidays) {
    // Both fixed days and days moving with Orthodox Easter are checked across several years.
    for (const char* day :
         {"2026-01-01", "2026-01-02", "2026-01-06", "2026-01-07", "2026-01-24", "2026-04-10",
          "2026-04-12", "2026-04-13", "2026-05-01", "2026-05-31", "2026-06-01", "2026-08-15",
          "2026-11-30", "2026-12-01", "2026-12-25", "2026-12-26", "2027-05-02", "2027-05-03",
          "2027-06-20", "2027-06-21", "2015-05-31", "2015-06-01", "2008-06-15", "2008-06-16"})
        EXPECT_TRUE(isPublicHoliday(*parseIsoDate(day))) << day;
    // The old table's wrong days, and days added by law only from a later year.
    for (const char* day : {"2026-04-19", "2026-04-20", "2026-06-07", "2026-06-08", "2016-01-24",
                            "2016-06-01", "2017-04-14", "2023-01-06", "2026-04-11"})
        EXPECT_FALSE(isPublicHoliday(*parseIsoDate(day))) << day;
}

TEST(Calendar, DayMaskOfTravelDate) {
    // The mask's first word has one bit per weekday, Sunday 1, Monday 2 up to Saturday 64; a
    // public holiday adds further bits in both words beside its weekday's.
    EXPECT_EQ(computeDayMask(*parseIsoDate("2026-03-01")), (TravelDayMask{1, 0}));  // Sunday
    EXPECT_EQ(computeDayMask(*parseIsoDate("2026-03-02")), (TravelDayMask{2, 0}));  // Monday
    EXPECT_EQ(computeDayMask(*parseIsoDate("2026-03-07")), (TravelDayMask{64, 0})); // Saturday
    EXPECT_EQ(computeDayMask(*parseIsoDate("2026-04-13")), (TravelDayMask{2 | 0x80, 0x100}));
}
