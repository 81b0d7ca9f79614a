/*
 * Converts between whole day numbers and calendar dates through the core calendar, turns GTFS
 * dates into day numbers and formats days for reports.
 */
#include "gen_dataset/day_numbers.h"

#include "core/data/calendar.h"

#include <cstdio>
#include <stdexcept>

namespace kalvinor::gen {

int dayFromYmd(int an, int month, int day) {
    return wholeDay(dateFromYmd(an, month, day));
}

Ymd ymdFromDay(int day) {
    const CalendarDate d = ymdFromDate(static_cast<TDate>(day));
    return {d.an, d.month, d.day};
}

int weekdayOfDay(int day) {
    return weekday(static_cast<TDate>(day));
}

int dayFromGtfsDate(const std::string& text) {
    // Checking the length and every digit first leaves std::stoi only digits to parse, so
    // "20250101" gives 2025, 1 and 1 before the range check.
    if (text.size() != 8) throw std::runtime_error("not a GTFS date: " + text);
    for (char c : text)
        if (c < '0' || c > '9') throw std::runtime_error("not a GTFS date: " + text);
    const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(4, 2)),
              day = std::stoi(text.substr(6, 2));
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
        throw std::runtime_error("not a GTFS date: " + text);
    return dayFromYmd(year, month, day);
}

std::string formatDayRo(int day) {
    const Ymd d = ymdFromDay(day);
    char buf[16];
    // Day first: year 2025, month 12, day 14 becomes "14.12.2025".
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.an);
    return buf;
}

} // namespace kalvinor::gen
