// Clicks on the connections list (strict zone borders in pixels), the return
// journey's swap and the reset of every closing.

#include "core/results/connections_window_rules.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

// A page with connection 3's number box at row y 85 and its train box from
// x 298 to 340, and connection 4's number at row 160 (the zones as a drawn
// page records them, in design units).
ListPage page() {
    ListPage p;
    p.ZoneLegaturi[0] = {3, 85};
    p.ZoneLegaturi[1] = {4, 160};
    p.ZoneTrenuri[0] = {3, "IR 1741", 340, 85};
    p.ZoneTrenuri[1] = {4, "T 12", 330, 160};
    return p;
}

Screen screen(int width, int height) {
    return screenFromMetrics(width, height);
}

TEST(ConnectionsWindowRules, ClickZonesAtDesignScale) {
    const Screen e = screen(1054, 799); // ScaraX = ScaraY = 1
    ASSERT_FLOAT_EQ(e.ScaraX, 1.0f);
    ASSERT_FLOAT_EQ(e.ScaraY, 1.0f);
    struct Case {
        int x, y;
        SelectionKind kind;
        int connection;
    };
    const Case cases[] = {
        {35, 95, SelectionKind::Connection, 3},
        {35, 86, SelectionKind::Connection, 3},
        {35, 85, SelectionKind::Nothing, 0}, // on the top border
        {35, 114, SelectionKind::Connection,
         3}, // the zone reaches 30 units down, past the 23-unit box
        {35, 115, SelectionKind::Nothing, 0}, // its bottom border
        {20, 95, SelectionKind::Nothing, 0},  // left border of the number box
        {21, 95, SelectionKind::Connection, 3},
        {50, 95, SelectionKind::Nothing, 0}, // right border
        {35, 170, SelectionKind::Connection, 4},
        {299, 90, SelectionKind::Train, 3},
        {298, 90, SelectionKind::Nothing, 0}, // train box's left border
        {339, 90, SelectionKind::Train, 3},
        {340, 90, SelectionKind::Nothing, 0},  // its recorded right edge
        {320, 108, SelectionKind::Nothing, 0}, // train zones are 23 units deep
        {320, 170, SelectionKind::Train, 4},
        {400, 95, SelectionKind::Nothing, 0},
    };
    const ListPage p = page();
    for (const Case& c : cases) {
        const ListSelection s = selectionAtClick(p, e, c.x, c.y);
        EXPECT_EQ(s.kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(s.connection, c.connection) << c.x << "," << c.y;
    }
    EXPECT_EQ(selectionAtClick(p, e, 320, 170).train, "T 12");
}

TEST(ConnectionsWindowRules, ClicksOutsideTheListAreaAreIgnored) {
    const Screen e = screen(1054, 799);
    ListPage p;
    p.ZoneLegaturi[0] = {1, 50}; // a zone above the list area (y 70) never reacts
    p.ZoneLegaturi[1] = {2, 740};
    EXPECT_EQ(selectionAtClick(p, e, 35, 60).kind, SelectionKind::Nothing);
    EXPECT_EQ(selectionAtClick(p, e, 35, 745).kind, SelectionKind::Connection);
    EXPECT_EQ(selectionAtClick(p, e, 35, 750).kind, SelectionKind::Nothing);
}

TEST(ConnectionsWindowRules, ZonesScaleWithTheScreenAndRoundHalfToEven) {
    const Screen e = screen(1024, 768); // ScaraX = 994/1024, ScaraY = 737/768
    const ListPage p = page();
    // Row 85 → round(85 × 0.9596) = 82; 30 units further → round(115 × 0.9596) = 110.
    EXPECT_EQ(selectionAtClick(p, e, 30, 82).kind, SelectionKind::Nothing);
    EXPECT_EQ(selectionAtClick(p, e, 30, 83).connection, 3);
    EXPECT_EQ(selectionAtClick(p, e, 30, 109).connection, 3);
    EXPECT_EQ(selectionAtClick(p, e, 30, 110).kind, SelectionKind::Nothing);
    // x 20 → 19, x 50 → 49 (48.53 rounded).
    EXPECT_EQ(selectionAtClick(p, e, 19, 90).kind, SelectionKind::Nothing);
    EXPECT_EQ(selectionAtClick(p, e, 48, 90).connection, 3);
    EXPECT_EQ(selectionAtClick(p, e, 49, 90).kind, SelectionKind::Nothing);
}

TEST(ConnectionsWindowRules, HandPointerOnlyInsideTheBoxes) {
    const Screen e = screen(1054, 799);
    const ListPage p = page();
    EXPECT_TRUE(handOverZone(p, e, 35, 100));
    EXPECT_FALSE(handOverZone(p, e, 35, 110)); // clickable, but below the drawn box
    EXPECT_TRUE(handOverZone(p, e, 320, 100));
    EXPECT_FALSE(handOverZone(p, e, 340, 100));
    EXPECT_FALSE(handOverZone(ListPage{}, e, 35, 100));
}

TEST(ConnectionsWindowRules, ReturnJourneySwapsBothEnds) {
    RouteState d;
    MapEnds c{10, 20, 30, 40};
    EXPECT_FALSE(canReturn(d));
    d.GaraPlecare = 5;
    EXPECT_FALSE(canReturn(d));
    d.GaraSosire = 5;
    EXPECT_FALSE(canReturn(d)) << "the same station at both ends";
    d.GaraSosire = 9;
    d.ZonaPlecare = 11;
    d.ZonaSosire = 57;
    ASSERT_TRUE(canReturn(d));
    swapEnds(d, c);
    EXPECT_EQ(d.GaraPlecare, 9);
    EXPECT_EQ(d.GaraSosire, 5);
    EXPECT_EQ(d.ZonaPlecare, 57);
    EXPECT_EQ(d.ZonaSosire, 11);
    EXPECT_EQ(c.XPlecare, 30);
    EXPECT_EQ(c.YPlecare, 40);
    EXPECT_EQ(c.XSosire, 10);
    EXPECT_EQ(c.YSosire, 20);
}

TEST(ConnectionsWindowRules, ClosingUndoesTheReturnAndKeepsOnlyTheOrigin) {
    RouteState d;
    MapEnds c{10, 20, 30, 40};
    d.GaraPlecare = 9; // on show: the return journey of 5 → 9
    d.GaraSosire = 5;
    d.ZonaPlecare = 57;
    d.ZonaSosire = 11;
    d.Intoarcere = true;
    d.Vii[1] = 7;
    d.ViiManuale[1] = 7;
    d.NrViiManuale = 1;
    d.TraseuManual = true;
    resetAtClosing(d, c);
    EXPECT_EQ(d.GaraPlecare, 5) << "the origin the user chose";
    EXPECT_EQ(d.GaraSosire, 0);
    EXPECT_EQ(d.ZonaPlecare, 11);
    EXPECT_EQ(c.XPlecare, 30);
    EXPECT_FALSE(d.Intoarcere);
    EXPECT_EQ(d.Vii[1], 0);
    EXPECT_EQ(d.ViiManuale[1], 0);
    EXPECT_EQ(d.NrViiManuale, 0);
    EXPECT_FALSE(d.TraseuManual);

    RouteState e;
    e.GaraPlecare = 5;
    e.GaraSosire = 9;
    MapEnds c2{1, 2, 3, 4};
    resetAtClosing(e, c2);
    EXPECT_EQ(e.GaraPlecare, 5);
    EXPECT_EQ(c2.XPlecare, 1) << "no swap without a return journey";
}

} // namespace
} // namespace kalvinor
