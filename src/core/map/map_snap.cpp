/*
 * Snaps a point onto a segment of its map cell by trying tolerances 0 through 5 and, at each
 * tolerance, the cell's segments in table order. The first segment that accepts the point wins, so
 * an exact hit on a later segment beats a near miss on an earlier one. paste handles vertical,
 * horizontal and sloped segments.
 */
#include "core/map/map_snap.h"

#include "core/data/screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kalvinor {

namespace {

constexpr int kMaxTolerance = 5;

bool inInterval(int v, int a, int b) {
    return std::min(a, b) <= v && v <= std::max(a, b);
}

std::optional<BasePoint> paste(const DrawingSegment& s, int x, int y, int t) {
    if (s.X1 == s.X2 && s.Y1 != s.Y2) {
        if (std::abs(s.X1 - t) <= x && x <= s.X1 + t && inInterval(y, s.Y1, s.Y2))
            return BasePoint{s.X1, y};
        return std::nullopt;
    }
    if (s.Y1 == s.Y2) {
        if (std::abs(s.Y1 - t) <= y && y <= s.Y1 + t && inInterval(x, s.X1, s.X2))
            return BasePoint{x, s.Y1};
        return std::nullopt;
    }
    // A sloped segment is treated as the line y = a*x + b, solved for x when the segment is
    // steeper than 45 degrees and for y otherwise, so the projection runs along the segment's
    // longer axis.
    const double dx = static_cast<double>(s.X2) - s.X1;
    const float a = static_cast<float>((static_cast<double>(s.Y2) - s.Y1) / dx);
    const float b = static_cast<float>(
        (static_cast<double>(s.X2) * s.Y1 - static_cast<double>(s.X1) * s.Y2) / dx);
    if (std::abs(s.X1 - s.X2) < std::abs(s.Y1 - s.Y2)) {
        // Example: segment (0,0)-(10,20) gives a = 2, b = 0 and is steep; a click at (6,10) gives
        // xl = 5, and at t = 1 both tests hold (4 <= 6 <= 6), so the point becomes (5,10).
        const int xl = roundHalfEven((static_cast<double>(y) - b) / a);
        if (std::abs(xl - t) <= x && x <= std::abs(xl + t) && inInterval(y, s.Y1, s.Y2))
            return BasePoint{xl, y};
    } else {
        const int yl = roundHalfEven(static_cast<double>(x) * a + b);
        if (std::abs(yl - t) <= y && y <= std::abs(yl + t) && inInterval(x, s.X1, s.X2))
            return BasePoint{x, yl};
    }
    return std::nullopt;
}

} // namespace

BasePoint Ajustare_coord(const Network& network, int x, int y, int n) {
    if (n < 1 || n > static_cast<int>(kCells)) return {x, y};
    // The stored count is capped at the table width so a bad count never reads past a cell's row.
    const int segmentCount = std::min<int>(network.cells.NrSegmenteCelula[n], kSegmentsPerCell);
    for (int t = 0; t <= kMaxTolerance; ++t) {
        for (int k = 1; k <= segmentCount; ++k) {
            const int s = network.cells.SegmenteCelula[n][k];
            // Segment numbers outside the segment table, including 0, are skipped rather than
            // read.
            if (s < 1 || s >= static_cast<int>(network.Segmente.size())) continue;
            if (auto p = paste(network.Segmente[s], x, y, t)) return *p;
        }
    }
    return {x, y};
}

} // namespace kalvinor
