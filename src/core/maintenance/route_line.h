#pragma once
// The train's route line ("Arad-Deva-Brasov": origin, vias, destination) read
// against the station names, and the route through it over the link graph.

#include "core/data/network.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

struct RouteLine {
    std::uint16_t origin = 0; // station numbers
    std::vector<std::uint16_t> vias;
    std::uint16_t destination = 0;
};

struct RouteLineResult {
    std::optional<RouteLine> line;
    std::string error; // the refusal to show when there is no line
};

// Names are compared exactly with NumeGari. The first refusal wins: more than
// 10 names, the origin (the text before the first "-"), each via, the
// destination, origin equal to destination.
RouteLineResult analyseRouteLine(const Network& network, std::string_view text);

struct TrainRoute {
    std::vector<std::uint16_t> stations; // origin first, in travel order
    std::vector<std::uint16_t> segments; // the segments crossed, in travel order
};

// The shortest route through the vias; nothing when a via or the destination
// cannot be reached from the stop before it.
std::optional<TrainRoute> computeTrainRoute(const Network& network, const RouteLine& line);

} // namespace kalvinor
