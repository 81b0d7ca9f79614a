#pragma once
// The small rules the connection builder applies to trains and stations: running
// on the travel date, the rank filter of the options, and the stations whose
// names change how routes and records are treated.

#include "core/data/calendar.h"
#include "core/data/network.h"
#include "core/data/train_record.h"
#include "core/routing/search_options.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kalvinor {

// The train runs on the date: one of its periods holds the day (a period whose
// two dates are 0 is not used and holds no day, not even day 0), its Zile bits
// allow the day (a set weekday or 0x80 bit excludes it unless the 0x100 bit
// admits a holiday), and it is in service.
bool runsOnDate(const TTren& train, TDate date, TravelDayMask mask);

// The day of its run on which a train is at each stop i = 1..n, written to
// days[i - 1] (0 = the day the run started): the day of the last time given at
// the stop. Its times are taken in running order — the first stop's departure,
// then every stop's arrival and departure, 0 meaning no time — and an arrival not
// later than the time before it, or a departure earlier than the arrival at the
// same stop, lies on the next day.
void stopDays(const TTren& train, int n, std::span<std::uint8_t> days);

// The rank filter of the options: "R" needs OptRegio; "IC" OptIntercity; any
// other "I" OptInterregio or OptInterregioNoapte; "E" OptIntercity; "T" (a
// transfer by other means) always passes; every other letter never does.
bool passesRankFilter(std::string_view trainName, const TOptiuni& options);

// "Bucuresti Basarab", "Bucuresti Obor", "Bucuresti Progresu", "Titan Sud Hm",
// "Bucuresti Baneasa": leaving a train there closes a record, and a change train
// with no departure at the stop before one of them is boarded there.
bool isBucurestiStationFive(std::string_view name);
// "Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab", "Bucuresti Nord": a
// train calling at two to seven of them on a long route is used only when the
// origin or the destination is one of them.
bool isBucurestiStationFour(std::string_view name);
// A train may meet the route in reverse order across "Bordei hc" then "Craiova".
bool isBordeiHc(std::string_view name);
bool isCraiova(std::string_view name);

// The four name rules of every station number 1..2500, read once per search.
enum StationRule : std::uint8_t {
    kStationFive = 1,    // isBucurestiStationFive
    kStationFour = 2,    // isBucurestiStationFour
    kBordeiStation = 4,  // "Bordei hc"
    kCraiovaStation = 8, // "Craiova"
};
void computeStationRules(const Network& network, std::vector<std::uint8_t>& rules);

} // namespace kalvinor
