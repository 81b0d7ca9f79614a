#pragma once
// ModHarta: what a click on the map does while an editor owns it.

namespace kalvinor {

enum class MapMode {
    Normal = 0,            // the traveller's map
    NetworkCorrection = 1, // graphic corrections: segments and their end points
    LabelCorrection = 3,   // graphic corrections: station names on the map
    SegmentPlacement = 10, // the segment editor places a segment's end points
};

} // namespace kalvinor
