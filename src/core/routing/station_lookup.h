#pragma once
// Finding stations by name, as the relation dialog matches them.

#include "core/data/network.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvinor {

// The first station 1..NrGari whose NumeGari equals `nume` without regard to
// letter case; 0 when none does or the text is empty.
std::uint16_t cautaGara(const Network& retea, std::string_view nume);

// Stations whose names resemble `nume` (containing it, or a few letters off):
// names starting with it first, then by fewest letters different; at most
// `maxim`. For the message that refuses an unknown name.
std::vector<std::uint16_t> gariAsemanatoare(const Network& retea, std::string_view nume,
                                            std::size_t maxim = 10);

} // namespace kalvinor
