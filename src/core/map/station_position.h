#pragma once
// Calcul_CoXY: the base position of a station lying on a drawn segment.

#include "core/data/indices.h"
#include "core/data/network.h"

#include <cstdint>

namespace kalvinor {

// The stations of a segment are spaced evenly from the end with the smaller x
// (a vertical segment: the smaller y), the last one at the far end; km values are
// not used. A station not on the segment lands at that end. x and y are 0 for
// segment 0, a segment number beyond the table, or a segment without stations.
void Calcul_CoXY(const Network& network, SegmentNumber segment, StationNumber station,
                 std::int32_t& x, std::int32_t& y);

} // namespace kalvinor
