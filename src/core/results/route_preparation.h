#pragma once
// The route the sketch draws: the path of the train described (TrenSchita) or
// the route of the connection on show, with the colour of the train riding
// each of its segments.

#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"

#include <array>
#include <cstdint>

namespace kalvinor {

inline constexpr std::size_t kCuloriDrum = 400;

struct SketchRoute {
    // Culori index of the train riding route segment i (1-based), connections only.
    std::array<std::uint16_t, kCuloriDrum + 1> CuloriDrum{};
};

// Fills route.DrumSegmente and route.NrSegmenteDrum for the sketch. A train
// (TrenSchita not 0): its own segment list. Otherwise connection
// LegaturaCurenta (1-based): Vii := its LegVii and the route from GaraPlecare
// to GaraSosire through them, then one colour per route segment. Clears Vii and
// the manual via count first, as every preparation does.
void prepareRoute(const Network& network, const Timetable& timetable, const ConnectionTable& table,
                  RouteState& route, std::uint16_t TrenSchita, std::int32_t LegaturaCurenta,
                  SketchRoute& sketch);

// Colours of the route segments of a connection: the first train's colour up
// to and including the segment listing its arrival station, then the next
// train's, and so on; at most five changes are followed.
void colourRoute(const Network& network, const TLegatura& connection, const RouteState& route,
                 SketchRoute& sketch);

} // namespace kalvinor
