#pragma once
// The station tables of NUMGSIRUESN.DAT (Numele_garilor) and the lookups between
// station codes and station numbers.

#include "core/data/load_warnings.h"
#include "core/data/network.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvinor {

// Fills GariSirues, NumeGari, NumeGariW and NrGari from the file's 2500 entries
// (file order). Stations are numbered without gaps from 1: a missing number stops
// the numbering there, so only the stations before the gap are loaded.
// Each entry not loaded (number outside 1..2500, repeated, above a gap) and each
// station without a name is reported to warnings when given.
void Numele_garilor(Network& network, const std::vector<TGara>& entries,
                    LoadWarnings* warnings = nullptr);

// The station number of a station code (first of the first NrGari entries), or nothing.
std::optional<std::uint16_t> stationNumberFromCode(const Network& network, std::int32_t code);
// The station code of a station number, or nothing when no entry has that number.
std::optional<std::int32_t> codeFromStationNumber(const Network& network,
                                                  std::uint16_t stationNumber);

} // namespace kalvinor
