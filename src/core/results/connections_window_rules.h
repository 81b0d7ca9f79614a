#pragma once
// The connections window's rules that are not pixels: which click selects a
// connection or a train on the page on show (strict comparisons in pixels),
// where the pointer becomes a hand, the return journey's swap of the two ends
// and the reset that every closing of the window does.

#include "core/data/screen.h"
#include "core/results/connections_page.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <string>

namespace kalvinor {

// Idle ticks (1.5 s each) an untouched connections window stays open.
inline constexpr int kContorInactivitate = 120;

// Main-map base positions of the query's two ends; the route sketch joins its
// first and last segments to them, and the return journey swaps them.
struct MapEnds {
    std::int32_t XPlecare = 0, YPlecare = 0;
    std::int32_t XSosire = 0, YSosire = 0;
};

enum class SelectionKind { Nothing, Connection, Train };

struct ListSelection {
    SelectionKind kind = SelectionKind::Nothing;
    int connection = 0; // connection number, 1-based
    std::string train;  // the train box's stored name (at most 15 characters)
};

// A left-button release at window pixel (X, Y) on the page on show: the first
// connection-number zone (30 units deep although the box is 23) or else the
// first train zone that holds it. Nothing outside 17 < X < 496, 70 < Y < 750
// (design units scaled and rounded; every comparison strict).
ListSelection selectionAtClick(const ListPage& page, const Screen& screen, int X, int Y);

// True while the pointer is strictly inside a used number box (x 20..50) or a
// used train box (x 298..its right edge), each 23 units deep.
bool handOverZone(const ListPage& page, const Screen& screen, int X, int Y);

// The return journey is possible when both ends are set and differ.
bool canReturn(const RouteState& route);

// Swaps origin and destination, their map positions and their zones.
void swapEnds(RouteState& route, MapEnds& ends);

// The reset of every closing: an Intoarcere in force is undone first (the ends
// swapped back), then no return journey, no vias (Vii and ViiManuale cleared,
// NrViiManuale 0, no manual route) and no destination. The origin stays.
void resetAtClosing(RouteState& route, MapEnds& ends);

} // namespace kalvinor
