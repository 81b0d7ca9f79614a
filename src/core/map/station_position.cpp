/*
 * Computes a station's base position from its place p in the segment's station list. The station
 * lies p/n of the way along the segment from the end with the smaller x (or smaller y when the
 * segment is vertical). For a sloped segment, y is then taken from the segment's line.
 */
#include "core/map/station_position.h"

#include "core/data/screen.h"

#include <algorithm>
#include <cstdlib>

namespace kalvinor {

void Calcul_CoXY(const Network& network, SegmentNumber segmentNumber, StationNumber station,
                 std::int32_t& x, std::int32_t& y) {
    x = 0;
    y = 0;
    const std::size_t segment = segmentNumber.index();
    if (segment == 0 || segment > kMaxSegments) return;
    const int n =
        std::min<int>(network.NrGariSegment[segment], static_cast<int>(kStationsPerSegment));
    if (n == 0) return; // nothing to divide the segment by

    // With duplicates the last match wins, except that a match at the first entry ends the scan.
    int p = 0;
    for (int k = 1; k <= n; ++k) {
        if (network.GariSegment[segment][static_cast<std::size_t>(k)] != station.value()) continue;
        p = k;
        if (k == 1) break;
    }

    const DrawingSegment& s = network.Segmente[segment];
    const std::int32_t x1 = s.X1, y1 = s.Y1, x2 = s.X2, y2 = s.Y2;
    if (x1 == x2) {
        x = x1;
        // Example: segment (100,50)-(100,250) with n = 4 and p = 2 gives y = 50 + round(400/4) =
        // 150.
        y = std::min(y1, y2) + roundHalfEven(static_cast<double>(p * std::abs(y2 - y1)) / n);
        return;
    }
    x = std::min(x1, x2) + roundHalfEven(static_cast<double>(p * std::abs(x2 - x1)) / n);
    if (y1 == y2) {
        y = y1;
        return;
    }
    const float a = static_cast<float>(static_cast<double>(y2 - y1) / (x2 - x1));
    const float b = static_cast<float>(static_cast<double>(x2 * y1 - x1 * y2) / (x2 - x1));
    // Example: segment (0,0)-(40,20) with n = 4 and p = 1 gives x = 10 and a = 0.5, b = 0, so y =
    // 5.
    y = roundHalfEven(static_cast<double>(x) * a + b);
}

} // namespace kalvinor
