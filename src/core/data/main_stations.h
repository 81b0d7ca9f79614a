#pragma once
// The 50 main stations offered first when a station is chosen by name.

#include "core/data/network.h"

#include <array>
#include <string_view>

namespace kalvinor {

inline constexpr std::size_t kMainStationCount = 50;
extern const std::array<std::string_view, kMainStationCount> NumeGariPrincipale;

// GariPrincipale[k] = the first station number whose NumeGari equals
// NumeGariPrincipale[k - 1] exactly (and is not a single space); 0 when none.
void computeMainStations(Network& network);

} // namespace kalvinor
