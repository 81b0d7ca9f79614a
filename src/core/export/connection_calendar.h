#pragma once
// A connection of the search as calendar events: one event per leg (train or
// transfer) with its stations and local times in Europe/Bucharest, and the
// whole journey's legs, km, travel time and fares in each description.

#include "core/data/network.h"
#include "core/data/train_record.h"
#include "core/routing/connection_table.h"
#include "core/routing/fare_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

struct CalendarLeg {
    std::string train;          // the name shown ("IR 1580", "Transfer"), UTF-8
    std::string from, to;       // station names with diacritics, UTF-8
    std::int32_t departure = 0; // minutes from midnight of the travel day; may pass 1440
    std::int32_t arrival = 0;   // the same count, after departure
    std::int32_t km = 0;
};

struct CalendarConnection {
    TDate travelDate = 0;
    int number = 0; // 1-based, as the list numbers it
    std::vector<CalendarLeg> legs;
    std::int32_t km = 0;
    float priceCl2 = 0, priceCl1 = 0; // full fares in lei
};

// Connection `number` (1-based) of the table; its fares are computed here for
// the sum of its legs' km (the table is only read). A time not later than the one before it lies on
// the next day, and a leg whose arrival equals its departure rides a whole day, as the travel time
// counts them.
CalendarConnection calendarConnection(const ConnectionTable& table, int number,
                                      const Network& network, const TPreturi& fares,
                                      TDate travelDate);

struct CalendarSettings {
    bool Engleza = false;
    std::int64_t stampUtc = 0; // DTSTAMP, seconds since 1970-01-01 UTC
};

// The iCalendar file: the Bucharest time zone and one VEVENT per leg. Saving
// the same connection again gives the same event UIDs, so a calendar updates
// its events instead of doubling them.
std::string connectionIcs(const CalendarConnection& connection, const CalendarSettings& settings);

// "kalvinor-constanta-timisoara-nord-2026-03-04.ics": ASCII, no blanks.
std::string calendarFileName(const CalendarConnection& connection);

} // namespace kalvinor
