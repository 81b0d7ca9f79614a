#include "core/map/map_hover.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {
MouseState atPosition(const Network& n, const MapView& v, int x, int y) {
    MouseState s;
    s.CursorX = x;
    s.CursorY = y;
    Tratare_misc(s, v, frame1024(), n);
    return s;
}
} // namespace

struct CaseHover {
    int x, y, station;
    const char* name;
};
class Hover : public ::testing::TestWithParam<CaseHover> {};

TEST_P(Hover, FindsTheStationUnderTheMouseAtZoomOne) {
    auto n = smallNetwork();
    const CaseHover c = GetParam();
    const MouseState s = atPosition(*n, MapView{}, c.x, c.y);
    EXPECT_EQ(s.GaraSubMouse, c.station);
    EXPECT_EQ(s.NumeSubMouse, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hover,
    ::testing::Values(CaseHover{100, 100, A, "Arad"}, // horizontal, Sens 0: counted from the left
                      CaseHover{196, 103, M, "Mijloc h"}, CaseHover{290, 97, B, "Brasov"},
                      CaseHover{200, 105, 0, ""},            // 5 pixels off the line: no hit
                      CaseHover{303, 245, C, "Cluj Napoca"}, // vertical, counted from the lower end
                      CaseHover{301, 120, B, "Brasov"},
                      CaseHover{297, 120, 0, ""}, // near segment 2 but in a cell it does not cross
                      CaseHover{304, 200, C, "Cluj Napoca"},
                      CaseHover{348, 394, D, "Deva"}, // steep: line x at y plus tolerance
                      CaseHover{600, 600, 0, ""}));

TEST(Hover, WorksZoomedAndPannedAndGivesTheBasePositionOnTheLine) {
    auto n = smallNetwork();
    MapView v;
    v.FactorMarire = 4;
    v.DeplasareX = -300;
    v.DeplasareY = -250;
    // base (200, 100) is at screen (500, 150)
    const MouseState s = atPosition(*n, v, 500, 152);
    EXPECT_EQ(s.GaraSubMouse, M);
    EXPECT_EQ(s.XSosire, 200);
    EXPECT_EQ(s.YSosire, 100);   // projected onto the line, not the mouse's y
    EXPECT_EQ(s.ZonaSosire, 13); // the cell of base (200, 100) at every zoom
}

TEST(Hover, DirectionOneCountsFromTheOtherEnd) {
    auto n = smallNetwork();
    n->Segmente[1].Sens = 1;
    EXPECT_EQ(atPosition(*n, MapView{}, 100, 100).GaraSubMouse, B);
}

// Hovering only reads the tables: the station stays in the segment's list.
TEST(Hover, StationAboveTheHighestNodeCountsAsNone) {
    auto n = smallNetwork();
    n->NrNoduri = 4; // D (5) is not in the graph
    const MouseState s = atPosition(*n, MapView{}, 348, 394);
    EXPECT_EQ(s.GaraSubMouse, 0);
    EXPECT_TRUE(s.NumeSubMouse.empty());
    EXPECT_EQ(n->GariSegment[3][2], D);
    EXPECT_EQ(n->GariSegment[3][1], C);
}

TEST(Hover, DamagedSegmentsNeverReadOutsideTheTables) {
    auto n = smallNetwork();
    const int cell = atPosition(*n, MapView{}, 100, 100).ZonaSosire;
    n->NrGariSegment[1] = 1; // a single station: no division by zero
    EXPECT_EQ(atPosition(*n, MapView{}, 200, 100).GaraSubMouse, A);
    n->NrGariSegment[1] = 0;
    EXPECT_EQ(atPosition(*n, MapView{}, 200, 100).GaraSubMouse, A); // position 0 of a list
    n->cells.SegmenteCelula[cell][1] = 31000; // segment number out of range: skipped
    n->cells.SegmenteCelula[cell][2] = -3;
    n->cells.NrSegmenteCelula[cell] = 2;
    EXPECT_EQ(atPosition(*n, MapView{}, 100, 100).GaraSubMouse, 0);
    n->cells.NrSegmenteCelula[cell] = 200; // more than a cell holds: cell ignored
    EXPECT_EQ(atPosition(*n, MapView{}, 100, 100).GaraSubMouse, 0);
}

TEST(Hover, OffTheGridTheZoneIsOne) {
    auto n = smallNetwork();
    MapView v;
    v.FactorMarire = 2;
    v.DeplasareY = 500; // the map moved down: the top rows are above the grid
    const MouseState s = atPosition(*n, v, 300, 100);
    EXPECT_EQ(s.ZonaSosire, 1);
    EXPECT_EQ(s.GaraSubMouse, 0);
}
