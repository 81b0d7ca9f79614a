#pragma once
// The map's label file COOTEXD1DIA.DAT and the outline files MAREAR.DAT (sea) and
// CONTURCFR.DAT (country), converted to base coordinates.

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/data/screen.h"
#include "core/map/map_geometry.h"

namespace kalvinor {

// Outline units per design pixel, and how far left of the map the sea file's x lies.
inline constexpr double kOutlineUnits = 6.9;
inline constexpr double kSeaPan = 70.0;

// The design map's size: label positions outside it are no positions on the map.
inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 768;

// file is the 14100-byte label record; every position is scaled, empty labels
// too. A text length above 25 is limited to 25; a label placed off the map is
// emptied. Each repair is reported.
void loadLabels(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings);

// file holds whole 20-byte records. Valid records (neither point at (0, 0), all
// coordinates numbers within ±100000 outline units) are kept in file order from index 1, at most
// 1500; the rest is reported.
void loadSea(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings);
// As the sea, and every kept record widens the extent ConturMin/Max X/Y.
void loadOutline(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings);

} // namespace kalvinor
