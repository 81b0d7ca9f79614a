/*
 * Tests MapController on the fixture's five-station network. Each test feeds pointer moves,
 * presses, releases, wheel steps, double-clicks and F3 presses, then checks the returned Reaction
 * flags together with the controller's selection, view, drag, cursor and node state. A move comes
 * before each press because, as the first test shows, mouseMove sets the station under the mouse
 * that the press then picks. The maintenance-mode cases build a fresh controller per case.
 */
#include "core/map/map_colours.h"
#include "core/map/map_controller.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

// network and map are declared before c, so both exist when c is constructed from them.
class Controller : public ::testing::Test {
  protected:
    std::unique_ptr<Network> network = smallNetwork();
    MapGeometry map;
    MapController c{*network, map, frame1024()};

    // Moves first so the hover state names the station under the pointer, then presses and
    // releases. Only the press's reaction is returned.
    Reaction click(PointerButton b, int x, int y) {
        c.mouseMove(x, y);
        Reaction r = c.mouseDown(b, x, y);
        c.mouseUp(b, x, y);
        return r;
    }
};

TEST_F(Controller, LeftClicksChooseOriginAndViasAndRightClickTheDestination) {
    c.mouseMove(196, 103);
    EXPECT_TRUE(c.visibleName());
    EXPECT_EQ(c.mouseState().GaraSubMouse, M);
    // The hover three pixels below segment 1 found M, so the press chooses it as origin and then
    // clears the hover station.
    Reaction r = c.mouseDown(PointerButton::Left, 196, 103);
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(c.selection().GaraPlecare, M);
    EXPECT_EQ(c.selection().XPlecare, 196);
    EXPECT_EQ(c.selection().YPlecare, 100); // snapped onto the line
    // Zone 12 matches the fixture's cells of 99 × 73 pixels: (196 − 1) / 99 = 1 and (100 − 1) / 73
    // = 1, so 1 + 1 × 10 + 1 = 12.
    EXPECT_EQ(c.selection().ZonaPlecare, 12);
    EXPECT_EQ(c.mouseState().GaraSubMouse, 0);

    // With an origin chosen, a further left click on a station becomes manual via 1 instead of a
    // new origin.
    click(PointerButton::Left, 304, 200); // C
    EXPECT_EQ(c.selection().NrViiManuale, 1);
    EXPECT_EQ(c.selection().ViiManuale[1], C);

    // A right click names the destination and asks the caller to search. afterSearch then clears
    // the hover station.
    r = click(PointerButton::Right, 348, 394); // D
    EXPECT_TRUE(r.search);
    EXPECT_EQ(c.selection().GaraSosire, D);
    c.afterSearch();
    EXPECT_EQ(c.mouseState().GaraSubMouse, 0);
}

TEST_F(Controller, RightClickWarnings) {
    // Without an origin, the warning is no departure. On the origin itself, or where no station
    // lies, it is no destination and no search follows.
    Reaction r = click(PointerButton::Right, 100, 100);
    EXPECT_EQ(r.warning, std::string(kMessageNoDeparture));
    click(PointerButton::Left, 100, 100);
    r = click(PointerButton::Right, 100, 100); // the origin itself
    EXPECT_EQ(r.warning, std::string(kMessageNoDestination));
    r = click(PointerButton::Right, 600, 600); // no station
    EXPECT_EQ(r.warning, std::string(kMessageNoDestination));
    EXPECT_FALSE(r.search);
}

TEST_F(Controller, ZoomButtonClicksZoomAndARightClickReleasesTheButton) {
    // With the zoom button down, a left click only zooms, even on a station, and leaves the clock
    // display timer off. A right click releases the button but keeps the zoom.
    c.setZoomButton(ZoomButton::Zoom);
    Reaction r = click(PointerButton::Left, 100, 100); // on a station: zooms, chooses nothing
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(c.view().FactorMarire, 2);
    EXPECT_EQ(c.selection().GaraPlecare, 0);
    EXPECT_FALSE(c.clockDisplayTimerActive());
    click(PointerButton::Right, 400, 400);
    EXPECT_EQ(c.zoomButton(), ZoomButton::None);
    EXPECT_EQ(c.view().FactorMarire, 2);
}

TEST_F(Controller, NoDragAtZoomOneAndEdgeScrollingWhenZoomed) {
    // At zoom 1 the margin shows no scroll arrow, and a press on empty map starts no drag.
    c.mouseMove(5, 300);
    EXPECT_EQ(c.cursor(), MapCursor::Arrow);
    c.mouseDown(PointerButton::Left, 500, 500);
    EXPECT_FALSE(c.drag().active);
    c.mouseUp(PointerButton::Left, 500, 500);

    // One wheel step doubles the zoom, after which the margins show scroll arrows.
    c.wheel(true, 500, 400);
    ASSERT_EQ(c.view().FactorMarire, 2);
    c.mouseMove(5, 300);
    EXPECT_EQ(c.cursor(), MapCursor::Left);
    c.mouseMove(1020, 30); // right and top overlap: the right arrow wins
    EXPECT_EQ(c.cursor(), MapCursor::Right);
    c.mouseMove(5, 300);
    // A press on the left margin starts the pan timer. Each tick shifts DeplasareX by 50 and
    // redraws; release stops the timer, so later ticks redraw nothing.
    c.mouseDown(PointerButton::Left, 5, 300);
    EXPECT_TRUE(c.activePanTimer());
    const int dx = c.view().DeplasareX;
    EXPECT_TRUE(c.panTick().redraw);
    EXPECT_EQ(c.view().DeplasareX, dx + 50);
    c.mouseUp(PointerButton::Left, 5, 300);
    EXPECT_FALSE(c.activePanTimer());
    EXPECT_FALSE(c.panTick().redraw);

    // Zoomed in, a press where no station lies starts a drag, and its release ends the drag with a
    // redraw.
    c.mouseMove(600, 600); // nothing under the mouse: a press starts a drag
    c.mouseDown(PointerButton::Left, 600, 600);
    EXPECT_TRUE(c.drag().active);
    EXPECT_TRUE(c.mouseUp(PointerButton::Left, 600, 600).redraw);
    EXPECT_FALSE(c.drag().active);
}

TEST_F(Controller, DoubleClickDropsTheRelationAndF3CyclesTheModel) {
    // F3 cycles the model 1 → 2 → 3 → 4 → 1 and redraws on the wrap. The double-click then resets
    // the query, clears the origin and puts the model back to 1 from 2.
    click(PointerButton::Left, 100, 100);
    c.keyF3();
    c.keyF3();
    c.keyF3();
    EXPECT_EQ(c.ModelGrafic, 4);
    EXPECT_TRUE(c.keyF3().redraw);
    EXPECT_EQ(c.ModelGrafic, 1);
    c.keyF3();
    Reaction r = c.doubleClick();
    EXPECT_TRUE(r.resetQuery);
    EXPECT_EQ(c.selection().GaraPlecare, 0);
    EXPECT_EQ(c.ModelGrafic, 1);
}

TEST(GraphicModel, F3Cycles) {
    EXPECT_EQ(nextModelGrafic(1), 2);
    EXPECT_EQ(nextModelGrafic(3), 4);
    EXPECT_EQ(nextModelGrafic(4), 1);
    // Past the last model, 9 wraps to 1 just as 4 does.
    EXPECT_EQ(nextModelGrafic(9), 1);
}

TEST_F(Controller, TheMarginClickIsNormalInTheLabelMode) {
    // Segment 4 runs along the left margin (x < R(15 × ScaraX) = 15).
    addSegment(*network, 4, 10, 300, 10, 400, {A, B});
    // addSegment does not touch the cells, so the index is rebuilt for segment 4 to be found under
    // the mouse.
    buildCells(*network, 1024, 767);
    c.ModHarta = MapMode::LabelCorrection;
    // In the label mode a click in the margin still picks the station and sets the origin.
    click(PointerButton::Left, 10, 350);
    EXPECT_NE(c.selection().GaraPlecare, 0);
    // Clears that origin so the next check sees only what the inside click does.
    c.doubleClick();
    click(PointerButton::Left, 100, 100); // inside: the editor's label picking, not a query
    EXPECT_EQ(c.selection().GaraPlecare, 0);
}

TEST_F(Controller, MaintenanceModesHandTheirClicksToTheEditors) {
    // One row per mode, button, zoom and position, with the pick that the press should hand over,
    // or none when the press is not handed to an editor.
    struct Case {
        MapMode mode;
        PointerButton button;
        int zoomNotches; // wheel notches before the click
        int x, y;
        std::optional<MapPickKind> pick;
    };
    const Case cases[] = {
        {MapMode::SegmentPlacement, PointerButton::Left, 0, 500, 400, MapPickKind::SegmentStart},
        {MapMode::SegmentPlacement, PointerButton::Right, 0, 500, 400, MapPickKind::SegmentEnd},
        {MapMode::SegmentPlacement, PointerButton::Left, 2, 500, 400, MapPickKind::SegmentStart},
        {MapMode::SegmentPlacement, PointerButton::Left, 0, 5, 400,
         std::nullopt}, // the margin: a normal click
        {MapMode::LabelCorrection, PointerButton::Left, 0, 500, 400, MapPickKind::Label},
        {MapMode::LabelCorrection, PointerButton::Left, 1, 500, 400,
         std::nullopt}, // labels only on the whole map
        {MapMode::NetworkCorrection, PointerButton::Left, 0, 300, 250,
         MapPickKind::Node}, // the end of segments 2 and 3
        {MapMode::NetworkCorrection, PointerButton::Left, 0, 500, 400,
         std::nullopt}, // no node there
        {MapMode::NetworkCorrection, PointerButton::Right, 0, 300, 250, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.mode)) + " at " + std::to_string(k.x));
        // A fresh controller per case, so one case's mode and zoom never carry into the next.
        MapController m{*network, map, frame1024()};
        m.ModHarta = k.mode;
        // Each notch here means two wheel steps.
        for (int n = 0; n < 2 * k.zoomNotches; ++n)
            m.wheel(true, 400, 300);
        m.mouseMove(k.x, k.y);
        const Reaction r = m.mouseDown(k.button, k.x, k.y);
        EXPECT_FALSE(r.search);
        // Every mode except segment placement is expected to ask for the corrections view, whether
        // or not a pick results.
        EXPECT_EQ(r.showCorrections, k.mode != MapMode::SegmentPlacement);
        ASSERT_EQ(r.pick.has_value(), k.pick.has_value());
        if (!r.pick) continue;
        EXPECT_EQ(r.pick->kind, *k.pick);
        const MapView& v = m.view();
        // Picks carry base coordinates converted by the view from the screen point, so the zoomed
        // case checks that conversion too.
        EXPECT_EQ(r.pick->x, v.baseX(k.x));
        EXPECT_EQ(r.pick->y, v.baseY(k.y));
    }
}

TEST_F(Controller, ANodeDragMovesTheEndsMeetingThere) {
    // Pressing near (300, 250) selects the node where segment 2 ends and segment 3 starts. The
    // release point, not the last move, becomes the node's position while the far ends stay put.
    // restoreNode undoes this exactly once.
    c.ModHarta = MapMode::NetworkCorrection;
    c.mouseMove(299, 252);
    c.mouseDown(PointerButton::Left, 299, 252);
    EXPECT_EQ(c.nodeSelection().numbersText(), "2-3");
    EXPECT_TRUE(c.mouseMove(310, 260).redraw);
    c.mouseUp(PointerButton::Left, 320, 270);
    EXPECT_FALSE(c.nodeSelection().TragereNod);
    EXPECT_EQ((std::array<int, 2>{network->Segmente[2].X2, network->Segmente[2].Y2}),
              (std::array<int, 2>{320, 270}));
    EXPECT_EQ((std::array<int, 2>{network->Segmente[3].X1, network->Segmente[3].Y1}),
              (std::array<int, 2>{320, 270}));
    EXPECT_EQ(network->Segmente[2].X1, 300);
    EXPECT_TRUE(restoreNode(*network, c.nodeSelection()));
    EXPECT_EQ(network->Segmente[3].X1, 300);
    EXPECT_FALSE(restoreNode(*network, c.nodeSelection())); // nothing left to put back
}
