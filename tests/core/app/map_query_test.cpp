/*
 * queryFromMapSelection turns what was picked on the map into a RouteState query: origin,
 * destination, zones and manual vias come from the MapSelection, the destination's zone and point
 * from the MouseState, and both end points go into MapEnds. State left by an earlier query is
 * cleared, and selectionAfterClosing reduces a selection to its origin.
 */
#include "core/app/map_query.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kalvinor;

namespace {

// Origin 12 clicked at (100, 200) in zone 23, vias 40 then 31, destination 57
// right-clicked with the mouse at (600, 450) in zone 65.
MapSelection clickedRelation() {
    MapSelection s;
    s.GaraPlecare = 12;
    s.XPlecare = 100;
    s.YPlecare = 200;
    s.ZonaPlecare = 23;
    s.ViiManuale[1] = 40;
    s.ViiManuale[2] = 31;
    s.NrViiManuale = 2;
    s.TraseuManual = true;
    s.GaraSosire = 57;
    return s;
}

MouseState mouseOnDestination() {
    MouseState m;
    m.XSosire = 600;
    m.YSosire = 450;
    m.ZonaSosire = 65;
    return m;
}

} // namespace

TEST(MapQuery, TheMapSelectionBecomesTheQuery) {
    auto route = std::make_unique<RouteState>();
    // What a previous query left behind.
    route->Vii[3] = 99;
    // Stale entries past the new via count, the return flag and the total distance must all be
    // reset by the query.
    route->ViiManuale[3] = 99;
    route->Intoarcere = true;
    route->DistantaTotala = 321;
    MapEnds ends;

    queryFromMapSelection(clickedRelation(), mouseOnDestination(), *route, ends);

    EXPECT_EQ(route->GaraPlecare, 12);
    EXPECT_EQ(route->GaraSosire, 57);
    EXPECT_EQ(route->ZonaPlecare, 23);
    EXPECT_EQ(route->ZonaSosire, 65);
    EXPECT_EQ(route->NrViiManuale, 2);
    EXPECT_TRUE(route->TraseuManual);
    // Both via tables receive the manual vias, and entry 3, past the count of 2, is zeroed.
    for (const auto* vias : {&route->Vii, &route->ViiManuale}) {
        EXPECT_EQ((*vias)[1], 40);
        EXPECT_EQ((*vias)[2], 31);
        EXPECT_EQ((*vias)[3], 0);
    }
    EXPECT_FALSE(route->Intoarcere);
    EXPECT_EQ(route->DistantaTotala, 0);
    // The station path starts at the origin.
    EXPECT_EQ(route->DrumGari[0], 12);
    EXPECT_EQ(ends.XPlecare, 100);
    EXPECT_EQ(ends.YPlecare, 200);
    EXPECT_EQ(ends.XSosire, 600);
    EXPECT_EQ(ends.YSosire, 450);
}

TEST(MapQuery, AViaCountBeyondTheMapsTablesIsCut) {
    MapSelection s = clickedRelation();
    // A count above kMaxViiManuale is clamped to it, and the entry just after the limit stays
    // zero.
    s.NrViiManuale = kMaxViiManuale + 50;
    auto route = std::make_unique<RouteState>();
    MapEnds ends;
    queryFromMapSelection(s, mouseOnDestination(), *route, ends);
    EXPECT_EQ(route->NrViiManuale, kMaxViiManuale);
    EXPECT_EQ(route->ViiManuale[kMaxViiManuale + 1], 0);
}

TEST(MapQuery, ClosingKeepsOnlyTheOriginOnTheMap) {
    MapSelection s = clickedRelation();
    selectionAfterClosing(s);
    EXPECT_EQ(s.GaraPlecare, 12);
    EXPECT_EQ(s.XPlecare, 100);
    EXPECT_EQ(s.GaraSosire, 0);
    EXPECT_EQ(s.NrViiManuale, 0);
    EXPECT_EQ(s.ViiManuale[1], 0);
    EXPECT_FALSE(s.TraseuManual);
}
