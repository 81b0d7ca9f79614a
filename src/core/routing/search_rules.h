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
bool circulaLaData(const TTren& tren, TDate data, MascaZiData masca);

// The day of its run on which a train is at each stop i = 1..n, written to
// days[i - 1] (0 = the day the run started): the day of the last time given at
// the stop. Its times are taken in running order — the first stop's departure,
// then every stop's arrival and departure, 0 meaning no time — and an arrival not
// later than the time before it, or a departure earlier than the arrival at the
// same stop, lies on the next day.
void stopDays(const TTren& tren, int n, std::span<std::uint8_t> days);

// The rank filter of the options; "T" (a transfer by other means) always passes.
bool treceFiltrulDeRang(std::string_view numeTren, const TOptiuni& optiuni);

// "Bucuresti Basarab", "Bucuresti Obor", "Bucuresti Progresu", "Titan Sud Hm",
// "Bucuresti Baneasa": leaving a train there closes a record, and a change train
// with no departure at the stop before one of them is boarded there.
bool esteGaraBucurestiCinci(std::string_view nume);
// "Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab", "Bucuresti Nord": a
// train calling at two to seven of them on a long route is used only when the
// origin or the destination is one of them.
bool esteGaraBucurestiPatru(std::string_view nume);
// A train may meet the route in reverse order across "Bordei hc" then "Craiova".
bool esteBordeiHc(std::string_view nume);
bool esteCraiova(std::string_view nume);

// The four name rules of every station number 1..2500, read once per search.
enum RegulaGara : std::uint8_t {
    kGaraCinci = 1,   // esteGaraBucurestiCinci
    kGaraPatru = 2,   // esteGaraBucurestiPatru
    kGaraBordei = 4,  // "Bordei hc"
    kGaraCraiova = 8, // "Craiova"
};
void calculeazaReguliGari(const Network& retea, std::vector<std::uint8_t>& reguli);

} // namespace kalvinor
