/*
 * Converts between TDate day numbers, whose day 0 is 1899-12-30, and calendar dates. It also
 * parses and prints ISO dates and decides weekdays and public holidays for the travel-day mask.
 * Dates pass through wholeDay, which drops the time of day and clamps to the years 1..9999. The
 * day-count helpers count from 1970-01-01.
 */
#include "core/data/calendar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kalvinor {

namespace {

// Day 0 of TDate (1899-12-30) counted from 1970-01-01.
constexpr std::int32_t kDayZeroFrom1970 = -25569;
// 0001-01-01 and 9999-12-31 as TDate.
constexpr std::int32_t kFirstDay = -693593;
constexpr std::int32_t kLastDay = 2958465;

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
std::int32_t daysFromCivil(int y, int m, int d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // end; for 1970-01-01 this gives y 1969, doy 306, doe 135080 and the result 0.
    y -= m <= 2;
    const int was = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - was * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return was * 146097 + doe - 719468;
}

CalendarDate civilFromDays(std::int32_t z) {
    z += 719468;
    const int was = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - was * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + was * 400 + (m <= 2), m, d};
}

// Month is 1..12, and the leap rule is the Gregorian one, so February has 28 days in 1900 and 29
// in 2000.
int daysInMonth(int an, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisect = (an % 4 == 0 && an % 100 != 0) || an % 400 == 0;
    return month == 2 && bisect ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Fixed public holidays and the first year each one was observed.
struct FixedHoliday {
    int month, day, fromYear;
};
// An entry with fromYear 0 holds in every year.
constexpr std::array<FixedHoliday, 11> kFixedHolidays{{
    {1, 1, 0},
    {1, 2, 0},
    {5, 1, 0},
    {8, 15, 0},
    {11, 30, 0},
    {12, 1, 0},
    {12, 25, 0},
    {12, 26, 0},
    {1, 24, 2017},
    {6, 1, 2017}, // Union Day, Children's Day
    {1, 6, 2024}, // Epiphany; St John (7 January) below
}};
constexpr int kSaintJohnOfYear = 2024;
constexpr int kGoodFridayOfYear = 2018;

} // namespace

std::int32_t wholeDay(TDate date) {
    // A NaN date becomes day 0; floor rounds down, so -0.5 is day -1, not 0.
    if (std::isnan(date)) return 0;
    const double day = std::floor(date);
    if (day < kFirstDay) return kFirstDay;
    if (day > kLastDay) return kLastDay;
    return static_cast<std::int32_t>(day);
}

TDate dateFromYmd(int an, int month, int day) {
    // Adding 25569 to the day count gives the TDate, so 1970-01-01 is 25569.
    return static_cast<TDate>(daysFromCivil(an, month, day) - kDayZeroFrom1970);
}

CalendarDate ymdFromDate(TDate date) {
    return civilFromDays(wholeDay(date) + kDayZeroFrom1970);
}

int weekday(TDate date) {
    // TDate 0 (1899-12-30) was a Saturday.
    const int r = ((wholeDay(date) + 5) % 7 + 7) % 7; // 0 = Monday
    return r + 1;
}

std::optional<TDate> parseIsoDate(std::string_view text) {
    // Only the exact form YYYY-MM-DD with digits is accepted, so year 0000, month 13 and
    // 2023-02-29 are all rejected.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t len) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = from; i < from + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const auto an = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!an || !month || !day || *an < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*an, *month)) return std::nullopt;
    return dateFromYmd(*an, *month, *day);
}

std::string formatIsoDate(TDate date) {
    const auto d = ymdFromDate(date);
    char buf[16];
    // wholeDay keeps the year within 1..9999, so the text is always ten characters.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.an, d.month, d.day);
    return buf;
}

TDate todayFromSystemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives today's date in the local time zone, not in UTC.
    localtime_r(&now, &local);
    return dateFromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TDate orthodoxEaster(int an) {
    // Meeus' Julian computus gives the Julian calendar date of Easter Sunday.
    const int a = an % 4, b = an % 7, c = an % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    // For 2024 this gives a 0, b 1, c 10, d 25 and e 6, which is 22 April Julian; the offset 20 -
    // 5 - 2 = 13 moves it to 5 May.
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // Julian → Gregorian: the calendars drift apart by this many days from March of
    // a century year on, which is all Easter needs.
    const int offset = an / 100 - an / 400 - 2;
    return dateFromYmd(an, month, day) + offset;
}

bool isPublicHoliday(TDate date) {
    const std::int32_t day = wholeDay(date);
    const auto d = civilFromDays(day + kDayZeroFrom1970);
    for (const auto& s : kFixedHolidays)
        if (s.month == d.month && s.day == d.day && d.an >= s.fromYear) return true;
    if (d.month == 1 && d.day == 7 && d.an >= kSaintJohnOfYear) return true;
    const auto paste = static_cast<std::int32_t>(orthodoxEaster(d.an));
    // Good Friday, two days before Easter, counts only from kGoodFridayOfYear on; Easter Sunday
    // and Monday, and Pentecost 49 days later with its Monday, count in every year.
    if (day == paste - 2 && d.an >= kGoodFridayOfYear) return true;
    const std::int32_t pentecost = paste + 49;
    return day == paste || day == paste + 1 || day == pentecost || day == pentecost + 1;
}

TravelDayMask computeDayMask(TDate date) {
    TravelDayMask m;
    const int day = weekday(date);
    // Sunday gets bit 0 and Monday to Saturday get bits 1 to 6, so Monday is 2 and Saturday is 64.
    m.MascaZi = static_cast<std::uint16_t>(day == 7 ? 1 : 1 << day);
    if (isPublicHoliday(date)) {
        // A holiday keeps its weekday bit, adds kNotHolidays to MascaZi and is marked
        // kOnlyHolidays.
        m.EsteSarbatoare = kOnlyHolidays;
        m.MascaZi |= kNotHolidays;
    }
    return m;
}

} // namespace kalvinor
