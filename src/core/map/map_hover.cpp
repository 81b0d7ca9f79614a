/*
 * Finds the segment and station under the mouse. Tratare_misc maps the cursor to a map cell and
 * walks the segments the cell index lists. It projects each segment to screen pixels at the
 * current zoom and offset, and tests the cursor against it within kTolerance. For a hit,
 * stationPosition turns the cursor's distance along the segment into an index in that segment's
 * station list. Each hit overwrites the previous one, so the last matching segment in the cell's
 * list decides the result.
 */
#include "core/map/map_hover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalvinor {

namespace {

struct Line {
    float a = 0, b = 0;
}; // y = a·x + b, screen pixels, single precision

// Slope and intercept of the line through both points, used only for non-vertical segments, so dx
// is never zero; e.g. (0,10)-(10,20) gives a = 1, b = (10·10 − 0·20)/10 = 10.
Line line(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1;
    Line l;
    l.a = static_cast<float>((static_cast<double>(y2) - y1) / dx);
    l.b = static_cast<float>((static_cast<double>(x2) * y1 - static_cast<double>(x1) * y2) / dx);
    return l;
}

// The lower bound is taken as its absolute value: a segment near the map's
// left or top edge still catches the mouse within the tolerance.
bool between(int bottom, int v, int top) {
    return std::abs(bottom) <= v && v <= top;
}

// Position 0..29 of the station under the mouse on a hit segment.
int stationPosition(const DrawingSegment& seg, int stationCount, int x1, int y1, int x2, int y2,
                    bool vertical, bool abrupt, int cx, int cy) {
    // Fewer than two stations would divide by zero: the only candidate is the first.
    if (stationCount < 2) return 0;
    // Stations are spread evenly over the segment's longer axis; e.g. a horizontal length of 90
    // with 10 stations gives a step of 10 pixels.
    const int length = vertical ? std::abs(y2 - y1) : std::abs(x2 - x1);
    float step = static_cast<float>(length) / static_cast<float>(stationCount - 1);
    // Both ends on the same pixel give a zero step; 1 turns the distance itself into the index
    // instead of dividing by zero.
    if (step == 0.0f) step = 1.0f;
    int distance;
    // Distance is counted from the end with the larger y for vertical and steep segments, and from
    // the end with the larger x otherwise; e.g. ends at x 100 and 190 and cursor 137 give 53,
    // which a step of 10 rounds to 5.
    if (vertical) {
        distance = std::abs(std::max(y1, y2) - cy);
    } else if (abrupt) {
        distance = std::abs((y1 > y2 ? x1 : x2) - cx);
    } else {
        distance = std::abs((x1 > x2 ? x1 : x2) - cx);
    }
    int p = std::min(roundHalfEven(static_cast<double>(distance) / step), 29);
    // Sens 0 counts from the other end: with 10 stations, p 5 becomes 4.
    if (seg.Sens == 0) p = stationCount - p - 1;
    // A capped p beyond the station count goes negative after the flip (10 stations, p 29 → −20)
    // and falls back to the first position.
    if (p < 0 || p > 29) p = 0;
    return p;
}

} // namespace

void Tratare_misc(MouseState& state, const MapView& view, const MapFrame& frame,
                  const Network& network) {
    const int cx = state.CursorX, cy = state.CursorY;
    // Only the name is cleared up front, so on the early returns GaraSubMouse and PozitieSubMouse
    // keep their earlier values and an empty name marks "no station".
    state.NumeSubMouse.clear();
    const int cell = pointCell(view, frame, cx, cy);
    if (cell < 1 || cell > static_cast<int>(kCells)) {
        state.ZonaSosire = 1;
        return;
    }
    state.ZonaSosire = cell;
    const int segmentCount = network.cells.NrSegmenteCelula[cell];
    if (segmentCount < 1 || segmentCount > static_cast<int>(kSegmentsPerCell)) return;

    const int z = view.FactorMarire;
    const int t = kTolerance;
    for (int k = 1; k <= segmentCount; ++k) {
        const int s = network.cells.SegmenteCelula[cell][k];
        if (s < 1 || s >= static_cast<int>(network.Segmente.size())) continue;
        const DrawingSegment& seg = network.Segmente[s];
        // Screen position = zoom × segment coordinate + pan offset; e.g. z 2, X1 100, DeplasareX
        // −50 gives 150.
        const int x1 = z * seg.X1 + view.DeplasareX, y1 = z * seg.Y1 + view.DeplasareY;
        const int x2 = z * seg.X2 + view.DeplasareX, y2 = z * seg.Y2 + view.DeplasareY;
        const int minX = std::min(x1, x2), maxX = std::max(x1, x2);
        const int minY = std::min(y1, y2), maxY = std::max(y1, y2);
        const bool vertical = x1 == x2;
        // Steep segments are tested by solving the line for x at the cursor's y, so the tolerance
        // band stays a band of pixels around the line. l.a is non-zero there because |dy| > |dx| >
        // 0.
        const bool abrupt = !vertical && std::abs(x1 - x2) < std::abs(y1 - y2);
        Line l;
        bool hit;
        if (vertical) {
            hit = between(minY - t, cy, maxY + t) && between(minX - t, cx, maxX + t);
        } else {
            l = line(x1, y1, x2, y2);
            if (abrupt) {
                const int v = roundHalfEven((static_cast<double>(cy) - l.b) / l.a);
                hit = between(v - t, cx, v + t) && between(minY - t, cy, maxY + t);
            } else {
                const int v = roundHalfEven(static_cast<double>(cx) * l.a + l.b);
                hit = between(v - t, cy, v + t) && between(minX - t, cx, maxX + t);
            }
        }
        if (!hit) continue;

        const int stationCount = network.NrGariSegment[s];
        const int p = stationPosition(seg, stationCount, x1, y1, x2, y2, vertical, abrupt, cx, cy);
        state.PozitieSubMouse = p;
        // The list is 1-based; a station the search cannot use counts as none.
        const std::uint16_t listed = network.GariSegment[s][p + 1];
        const std::uint16_t entry = listed > network.NrNoduri ? 0 : listed;
        state.GaraSubMouse = entry;
        state.NumeSubMouse =
            entry < network.NumeGari.size() ? network.NumeGari[entry] : std::string();
        if (!state.NumeSubMouse.empty()) {
            // Back to base coordinates: (cx − DeplasareX)/z; e.g. cx 150, DeplasareX −50, z 2
            // gives 100.
            state.XSosire = roundHalfEven(static_cast<double>(cx - view.DeplasareX) / z);
            const double y =
                vertical ? static_cast<double>(cy) : static_cast<double>(cx) * l.a + l.b;
            state.YSosire = roundHalfEven((y - view.DeplasareY) / z);
        }
    }
}

} // namespace kalvinor
