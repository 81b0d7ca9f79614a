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

// A dot the map draws at a segment end, where it draws it at zoom 1 on a
// 1024 x 768 screen: the red dots of main stations and the junction dots have a
// radius of 8, line ends 5, every other segment end 2.
struct MapDot {
    double x = 0, y = 0, r = 0;
};
std::vector<MapDot> mapDots(const GenNetwork& net);
// Whether a rectangle comes within `margin` of a dot.
bool touchesDot(const DesignRect& b, const MapDot& d, double margin);

// 150 labels: main stations in capitals, then other towns in mixed case by
// traffic, each next to its station clear of every dot, without touching another
// label, the toolbar band or the clock, crossing as few lines as it can. A town
// without such a place gets no label; a main station takes the least covered one.
std::array<TEticheta, kLabelsCount> buildLabels(const GenNetwork& net, GenReport& report);

// The label font at zoom 1: a cell of 11 pixels, a bold serif of a 10-pixel em.
inline constexpr double kLabelCell = 11;
inline constexpr double kLabelEm = 10;
// The extent of a label's text drawn at (x, y) at zoom 1 (the label font does not
// grow with the map's scale factors at 1024 x 768).
DesignRect labelBox(const std::string& text, double x, double y);

} // namespace kalvinor::gen
