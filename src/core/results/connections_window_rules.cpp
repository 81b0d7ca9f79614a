/*
 * Converts window pixels back to the design-unit zones that composePage stored on a ListPage. Each
 * bound is scaled by the screen's ScaraX or ScaraY and compared strictly, so a click selects, and
 * a hover shows the hand, only inside a used zone. The remaining functions edit RouteState and
 * MapEnds together, and resetAtClosing relies on swapEnds to undo a return journey before clearing
 * the route.
 */
#include "core/results/connections_window_rules.h"

#include <utility>

namespace kalvinor {

namespace {

// Rounds half to even: with ScaraX 1.25, px(17) is 21.25 → 21 and px(496) is 620.
int px(int x, const Screen& e) {
    return roundHalfEven(x * static_cast<double>(e.ScaraX));
}
int py(int y, const Screen& e) {
    return roundHalfEven(y * static_cast<double>(e.ScaraY));
}

bool between(int a, int v, int b) {
    return a < v && v < b;
}

} // namespace

ListSelection selectionAtClick(const ListPage& page, const Screen& e, int X, int Y) {
    ListSelection s;
    // The outer frame is tested first; a point on any edge pixel counts as outside.
    if (!between(px(17, e), X, px(496, e)) || !between(py(70, e), Y, py(750, e))) return s;
    for (const ConnectionZone& z : page.ZoneLegaturi) {
        if (z.connection == 0) continue;
        if (between(py(z.y, e), Y, py(z.y + 30, e)) && between(px(20, e), X, px(50, e))) {
            s.kind = SelectionKind::Connection;
            s.connection = z.connection;
            return s;
        }
    }
    // Train zones are tried only when no connection zone held the point, so a connection number
    // wins where the two overlap.
    for (const TrainZone& z : page.ZoneTrenuri) {
        if (z.connection == 0) continue;
        if (between(py(z.y, e), Y, py(z.y + 23, e)) && between(px(298, e), X, px(z.xRight, e))) {
            s.kind = SelectionKind::Train;
            s.connection = z.connection;
            s.train = z.train;
            return s;
        }
    }
    return s;
}

bool handOverZone(const ListPage& page, const Screen& e, int X, int Y) {
    for (const ConnectionZone& z : page.ZoneLegaturi)
        if (z.connection != 0 && between(py(z.y, e), Y, py(z.y + 23, e)) &&
            between(px(20, e), X, px(50, e)))
            return true;
    for (const TrainZone& z : page.ZoneTrenuri)
        if (z.connection != 0 && between(py(z.y, e), Y, py(z.y + 23, e)) &&
            between(px(298, e), X, px(z.xRight, e)))
            return true;
    return false;
}

bool canReturn(const RouteState& route) {
    return route.GaraPlecare != 0 && route.GaraSosire != 0 && route.GaraPlecare != route.GaraSosire;
}

void swapEnds(RouteState& route, MapEnds& ends) {
    // Each pair is exchanged, so a second call restores the original ends.
    std::swap(route.GaraPlecare, route.GaraSosire);
    std::swap(ends.XPlecare, ends.XSosire);
    std::swap(ends.YPlecare, ends.YSosire);
    std::swap(route.ZonaPlecare, route.ZonaSosire);
}

void resetAtClosing(RouteState& route, MapEnds& ends) {
    // Swapping back must come before Intoarcere is cleared and GaraSosire zeroed, or the origin
    // that stays would be the former destination.
    if (route.Intoarcere) swapEnds(route, ends);
    route.Intoarcere = false;
    route.Vii.fill(0);
    route.ViiManuale.fill(0);
    route.NrViiManuale = 0;
    route.TraseuManual = false;
    route.GaraSosire = 0;
}

} // namespace kalvinor
