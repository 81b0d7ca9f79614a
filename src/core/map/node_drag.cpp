/*
 * Supports dragging a network node. selectNode finds the nearest drawn segment end within
 * kTolerance screen pixels, then records every segment with an end at exactly that base point,
 * with a copy of each segment as it was. moveNode writes a new base point into each recorded end;
 * restoreNode copies the saved coordinates back and empties the selection. Since moveNode works
 * only from the selection, it can be called for every mouse move of one drag.
 */
#include "core/map/node_drag.h"

#include "core/map/map_hover.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kalvinor {

namespace {

bool drawn(const DrawingSegment& s) {
    // A zero coordinate marks a segment as not drawn; such segments are neither found nor moved.
    return s.X1 != 0 && s.Y1 != 0 && s.X2 != 0 && s.Y2 != 0;
}

// Distance on the screen between a base point and the screen point, the larger
// of the two axes; beyond kTolerance the point is not under the mouse.
int screenDistance(const MapView& view, int baseX, int baseY, int x, int y) {
    return std::max(std::abs(view.screenX(baseX) - x), std::abs(view.screenY(baseY) - y));
}

} // namespace

std::string NodeSelection::numbersText() const {
    std::string text;
    for (int k = 0; k < count; ++k) {
        if (k > 0) text += '-';
        text += std::to_string(SegmenteNod[static_cast<std::size_t>(k)]);
    }
    return text;
}

NodeSelection selectNode(const Network& network, const MapView& view, int x, int y) {
    NodeSelection node;
    int best = std::numeric_limits<int>::max();
    int nodeX = 0, nodeY = 0;
    for (std::size_t s = 1; s <= kMaxSegments; ++s) {
        const DrawingSegment& g = network.Segmente[s];
        if (!drawn(g)) continue;
        for (const auto& [px, py] : {std::pair{g.X1, g.Y1}, std::pair{g.X2, g.Y2}}) {
            const int d = screenDistance(view, px, py, x, y);
            // The strict comparison keeps the first end found at the smallest distance, scanning
            // segments in number order and each start before its end.
            if (d <= kTolerance && d < best) {
                best = d;
                nodeX = px;
                nodeY = py;
            }
        }
    }
    // best is still the int maximum when no end was within tolerance, giving an empty selection.
    if (best > kTolerance) return node;

    for (std::size_t s = 1; s <= kMaxSegments && node.count < kMaxNodeSegments; ++s) {
        const DrawingSegment& g = network.Segmente[s];
        if (!drawn(g)) continue;
        SegmentEnd end;
        // A segment with both ends on the node records only its start, since the start is tested
        // first.
        if (g.X1 == nodeX && g.Y1 == nodeY)
            end = SegmentEnd::Start;
        else if (g.X2 == nodeX && g.Y2 == nodeY)
            end = SegmentEnd::End;
        else
            continue;
        const auto k = static_cast<std::size_t>(node.count++);
        node.SegmenteNod[k] = static_cast<std::uint16_t>(s);
        node.CapeteVechi[k] = g;
        node.CapatMutat[k] = end;
    }
    return node;
}

void moveNode(Network& network, const NodeSelection& selection, int x, int y) {
    // Clamping to 1..32767 keeps the end within int16 and never 0, which would make the segment
    // count as not drawn.
    const std::int16_t nx = static_cast<std::int16_t>(std::clamp(x, 1, 32767));
    const std::int16_t ny = static_cast<std::int16_t>(std::clamp(y, 1, 32767));
    for (int k = 0; k < selection.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        DrawingSegment& g = network.Segmente[selection.SegmenteNod[i]];
        if (selection.CapatMutat[i] == SegmentEnd::Start) {
            g.X1 = nx;
            g.Y1 = ny;
        } else {
            g.X2 = nx;
            g.Y2 = ny;
        }
    }
}

bool restoreNode(Network& network, NodeSelection& selection) {
    bool restored = false;
    for (int k = 0; k < selection.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const DrawingSegment& old = selection.CapeteVechi[i];
        DrawingSegment& g = network.Segmente[selection.SegmenteNod[i]];
        g.X1 = old.X1;
        g.Y1 = old.Y1;
        g.X2 = old.X2;
        g.Y2 = old.Y2;
        restored = true;
    }
    // Resetting the whole selection also clears TragereNod.
    selection = NodeSelection{};
    return restored;
}

} // namespace kalvinor
