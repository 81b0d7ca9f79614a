#pragma once
// Whole days as the data files count them: days since 30 December 1899.

#include <string>

namespace kalvinor::gen {

struct Ymd {
    int an = 1899, month = 12, day = 30;
};

int dayFromYmd(int an, int month, int day);
Ymd ymdFromDay(int day);
// Monday = 1 … Sunday = 7.
int weekdayOfDay(int day);
// "YYYYMMDD" as GTFS writes dates; throws std::runtime_error on anything else.
int dayFromGtfsDate(const std::string& text);
// "dd.mm.yyyy"
std::string formatDayRo(int day);

} // namespace kalvinor::gen
