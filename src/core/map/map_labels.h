#pragma once
// Which station each map label names, and how it is drawn.

#include "core/data/network.h"
#include "core/map/map_geometry.h"

#include <array>
#include <string>

namespace kalvinor {

struct MapLabel {
    int station = 0;     // station the label names; 0 = no station matches (nothing drawn)
    std::u16string name; // NumeGariW of that station without its kind suffix
    bool main = false;   // the label is written all in capitals: a main station
};

// Resolves the 150 labels: label k names the first station whose NumeGari,
// without its kind suffix, equals TextEticheta regardless of case. Done once
// per change of the tables rather than on every paint; the result is the same.
std::array<MapLabel, kLabelsCount + 1> resolveLabels(const Network& network,
                                                     const MapGeometry& map);

// True when the label text holds no lower-case letter.
bool capitalsText(std::string_view text);

} // namespace kalvinor
