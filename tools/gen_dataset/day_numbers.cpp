#include "gen_dataset/day_numbers.h"

#include "core/data/calendar.h"

#include <cstdio>
#include <stdexcept>

namespace kalvinor::gen {

int dayFromYmd(int an, int luna, int zi) {
    return ziIntreaga(dateFromYmd(an, luna, zi));
}

Ymd ymdFromDay(int day) {
    const DataCalendaristica d = ymdFromDate(static_cast<TDate>(day));
    return {d.an, d.luna, d.zi};
}

int weekdayOfDay(int day) {
    return ziuaSaptamanii(static_cast<TDate>(day));
}

int dayFromGtfsDate(const std::string& text) {
    if (text.size() != 8) throw std::runtime_error("not a GTFS date: " + text);
    for (char c : text)
        if (c < '0' || c > '9') throw std::runtime_error("not a GTFS date: " + text);
    const int an = std::stoi(text.substr(0, 4)), luna = std::stoi(text.substr(4, 2)),
              zi = std::stoi(text.substr(6, 2));
    if (an < 1900 || luna < 1 || luna > 12 || zi < 1 || zi > 31)
        throw std::runtime_error("not a GTFS date: " + text);
    return dayFromYmd(an, luna, zi);
}

std::string formatDayRo(int day) {
    const Ymd d = ymdFromDay(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.zi, d.luna, d.an);
    return buf;
}

} // namespace kalvinor::gen
