#pragma once
// Calendar arithmetic on TDate (days since 30 December 1899) and the running-day
// mask of a travel date, shared by the connection search and the dataset generator.

#include "core/data/train_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

struct CalendarDate {
    int an = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    bool operator==(const CalendarDate&) const = default;
};

// The whole day of a date as a day count; a value that is no date (NaN, infinite,
// beyond the years 1..9999) becomes the nearest representable day, or 0 for NaN.
std::int32_t wholeDay(TDate date);

TDate dateFromYmd(int an, int month, int day);
CalendarDate ymdFromDate(TDate date);
// Monday = 1 … Sunday = 7.
int weekday(TDate date);

// "YYYY-MM-DD"; nothing when the text is not a valid date of that form.
std::optional<TDate> parseIsoDate(std::string_view text);
std::string formatIsoDate(TDate date);

// The local date of the system clock, time of day dropped.
TDate todayFromSystemClock();

// Orthodox Easter Sunday of a year (Julian computus, as a Gregorian date).
TDate orthodoxEaster(int an);
// Public holiday: the fixed days, Good Friday, the two days of Easter and the two
// days of Pentecost, each fixed day counted from the year the law introduced it.
bool isPublicHoliday(TDate date);

// The travel date as the search compares it with TTren::Zile.
struct TravelDayMask {
    std::uint16_t MascaZi = 0; // weekday bit (1 = Sunday … 64 = Saturday), + 0x80 on a holiday
    std::uint16_t EsteSarbatoare = 0; // 0x100 on a holiday, else 0
    bool operator==(const TravelDayMask&) const = default;
};
TravelDayMask computeDayMask(TDate date);

} // namespace kalvinor
