#pragma once
// Finding stations by name, as the relation dialog matches them.

#include "core/data/network.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvinor {

// The first station 1..NrGari whose NumeGari equals `name` without regard to
// letter case; 0 when none does or the text is empty.
std::uint16_t findStation(const Network& network, std::string_view name);

// Stations whose names resemble `name` (containing it, or a few letters off):
// names starting with it first, then by fewest letters different; at most
// `max`. For the message that refuses an unknown name.
std::vector<std::uint16_t> similarStations(const Network& network, std::string_view name,
                                           std::size_t max = 10);

} // namespace kalvinor
