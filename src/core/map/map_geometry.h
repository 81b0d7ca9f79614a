#pragma once
// Map geometry in memory: labels and outlines in base coordinates.

#include "core/map/map_records.h"

#include <array>
#include <cstdint>

namespace kalvinor {

inline constexpr std::size_t kMaxMapLines = 1500;

// An outline line in base coordinates (design × scale, as floats).
struct BaseLine {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int16_t ValoareLinie = 0;
    bool operator==(const BaseLine&) const = default;
};

struct MapGeometry {
    // Etichete[1..150], positions scaled to base coordinates.
    std::array<TEticheta, kLabelsCount + 1> Etichete{};
    // Valid records compacted from index 1; the rest zero.
    std::array<BaseLine, kMaxMapLines + 1> LiniiContur{};
    std::array<BaseLine, kMaxMapLines + 1> LiniiMare{};
    int OutlineLineCount = 0;
    int SeaLineCount = 0;
    // Extent of the country outline, base coordinates.
    std::int32_t ConturMinX = 3000, ConturMaxX = 0, ConturMinY = 3000, ConturMaxY = 0;
};

} // namespace kalvinor
