#include "gen_dataset/day_numbers.h"

#include <cstdio>
#include <stdexcept>

namespace kalvinor::gen {

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar.
int daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
constexpr int kEpochOffset = 25569; // 1970-01-01 counted from 1899-12-30
} // namespace

int dayFromYmd(int an, int luna, int zi) { return daysFromCivil(an, luna, zi) + kEpochOffset; }

Ymd ymdFromDay(int day) {
    int z = day - kEpochOffset + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    return {y, m, d};
}

int weekdayOfDay(int day) {
    // Day 0 (30 December 1899) was a Saturday.
    const int w = ((day % 7) + 7 + 5) % 7; // 0 = Monday
    return w + 1;
}

int dayFromGtfsDate(const std::string& text) {
    if (text.size() != 8) throw std::runtime_error("not a GTFS date: " + text);
    for (char c : text)
        if (c < '0' || c > '9') throw std::runtime_error("not a GTFS date: " + text);
    return dayFromYmd(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                      std::stoi(text.substr(6, 2)));
}

std::string formatDayRo(int day) {
    const Ymd d = ymdFromDay(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.zi, d.luna, d.an);
    return buf;
}

} // namespace kalvinor::gen
