#pragma once
// Network correction on the map: the node under a press, with the segments
// whose ends meet there, dragged to a new place and put back on request.

#include "core/data/network.h"
#include "core/map/map_view.h"

#include <array>
#include <cstdint>
#include <string>

namespace kalvinor {

inline constexpr int kMaxNodeSegments = 10; // segments a node drag moves at most

// One segment end at the node.
enum class SegmentEnd : std::uint8_t { Start = 1, End = 2 };

struct NodeSelection {
    // SegmenteNod[0..count-1]: the segments meeting at the node, in number order.
    std::array<std::uint16_t, kMaxNodeSegments> SegmenteNod{};
    int count = 0;
    // The segments as they were before the drag, for "Refacere".
    std::array<DrawingSegment, kMaxNodeSegments> CapeteVechi{};
    std::array<SegmentEnd, kMaxNodeSegments> CapatMutat{}; // which end lies at the node
    bool TragereNod = false;                               // a drag is in progress

    bool empty() const { return count == 0; }
    // The numbers joined by "-", as the corrections window shows them.
    std::string numbersText() const;
};

// The node under the screen point (x, y): the segment end nearest to it within
// kTolerance pixels on both axes, and every drawn segment (all four coordinates
// non-zero) with an end exactly there, at most kMaxNodeSegments of them. An end
// point shared by several segments thus moves for all of them, and a segment
// merely passing near the node is left alone. Empty when no end is that near.
NodeSelection selectNode(const Network& network, const MapView& view, int x, int y);

// Every selected segment's end at the node goes to the base point (x, y).
void moveNode(Network& network, const NodeSelection& selection, int x, int y);

// "Refacere": the selected segments get back the ends they had before the drag;
// the selection is emptied. False when there was nothing to put back.
bool restoreNode(Network& network, NodeSelection& selection);

} // namespace kalvinor
