#pragma once
// The alphabetical station index CODGARI.DAT ("Cod Butoane"): the station
// numbers in the alphabetical order of their names, then zeros.

#include "core/data/network.h"
#include "core/data/station_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

// Alphabetical order as the pickers show names: letters compared without regard
// to case, names equal but for case in byte order.
void sortStationNames(std::vector<std::string>& names);

// Entry i = the first station number whose name is the i-th in alphabetical
// order among the non-empty names of the table other than " "; 0 after the last.
std::array<std::int16_t, kMaxStations> stationIndex(const Network& network);
std::vector<std::uint8_t> encodeStationIndex(const Network& network); // the 5000 bytes

} // namespace kalvinor
