#pragma once
// Map geometry: the country outline, the sea and the station labels.

#include "core/map/map_records.h"
#include "gen_dataset/dataset_model.h"
#include "gen_dataset/projection.h"

#include <array>
#include <vector>

namespace kalvinor::gen {

// Outline units: 6.9 per design pixel; the sea file is shifted 70 design
// pixels to the left.
inline constexpr double kUnitsPerPixel = 6.9;
inline constexpr double kSeaPan = 70;

std::vector<TLinieHarta> buildBorder(const std::vector<GeoPoint>& ring, const Projection& p);
// The sea ring, clipped to the design map.
std::vector<TLinieHarta> buildSea(const std::vector<GeoPoint>& ring, const Projection& p);

// Where the map draws a station: the end point of a segment, or its share of
// a segment's line when it lies inside one.
DesignPoint mapPosition(const GenNetwork& net, int station);

// The station name without its kind suffix (the rule the map uses).
std::string withoutSuffix(const std::string& name);

// 150 labels: main stations in capitals, then other towns in mixed case by
// traffic, each next to its station without touching another label, the
// toolbar band or the clock. Fewer when no free place is left.
std::array<TEticheta, kLabelsCount> buildLabels(const GenNetwork& net, GenReport& report);

// Approximate extent of a label's text on the design map (bold serif, size 11).
DesignRect labelBox(const std::string& text, double x, double y);

} // namespace kalvinor::gen
