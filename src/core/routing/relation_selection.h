#pragma once
// The relation as the relation dialog sets it from three typed names: origin,
// an optional via and destination, checked, with the route through the via and
// the map zones of both ends that pick the via-table entry of the search.

#include "core/data/network.h"
#include "core/routing/candidate_list.h"
#include "core/routing/connection_search.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

// The zone 1..100 of base position (x, y) on a window of latime × inaltime
// pixels cut into 10 × 10 zones numbered row by row.
std::int32_t zonaHarta(std::int32_t x, std::int32_t y, int latime, int inaltime);

// The warning shown when the stations are not usable.
inline constexpr std::string_view kGariGresite = "Nu ati selectat corect garile !";

// Sets GaraPlecare, GaraSosire, the via state (a via name that matches no station
// is ignored), DialogRelatie, the route and ZonaPlecare / ZonaSosire. Names are
// matched without regard to letter case. Returns false (the dialog then shows
// kGariGresite) when origin or destination is unknown, off the graph, or the
// same; the route and the zones are then not computed.
bool stabilesteRelatia(Network& retea, RouteState& drum, CandidateList& candidate,
                       StareCautare& stare, std::string_view plecare, std::string_view via,
                       std::string_view sosire, int latime, int inaltime);

} // namespace kalvinor
