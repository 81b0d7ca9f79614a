#include "core/map/map_hover.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {
StareMouse laPozitia(Network& n, const MapView& v, int x, int y) {
    StareMouse s;
    s.CursorX = x;
    s.CursorY = y;
    Tratare_misc(s, v, cadru1024(), n);
    return s;
}
} // namespace

struct HoverCaz {
    int x, y, gara;
    const char* nume;
};
class Hover : public ::testing::TestWithParam<HoverCaz> {};

TEST_P(Hover, FindsTheStationUnderTheMouseAtZoomOne) {
    auto n = reteaMica();
    const HoverCaz c = GetParam();
    const StareMouse s = laPozitia(*n, MapView{}, c.x, c.y);
    EXPECT_EQ(s.GaraSubMouse, c.gara);
    EXPECT_EQ(s.NumeSubMouse, c.nume);
}

INSTANTIATE_TEST_SUITE_P(
    Cazuri, Hover,
    ::testing::Values(HoverCaz{100, 100, A, "Arad"}, // horizontal, Sens 0: counted from the left
                      HoverCaz{196, 103, M, "Mijloc h"}, HoverCaz{290, 97, B, "Brasov"},
                      HoverCaz{200, 105, 0, ""},            // 5 pixels off the line: no hit
                      HoverCaz{303, 245, C, "Cluj Napoca"}, // vertical, counted from the lower end
                      HoverCaz{301, 120, B, "Brasov"},
                      HoverCaz{297, 120, 0, ""}, // near segment 2 but in a cell it does not cross
                      HoverCaz{304, 200, C, "Cluj Napoca"},
                      HoverCaz{348, 394, D, "Deva"}, // steep: line x at y plus tolerance
                      HoverCaz{600, 600, 0, ""}));

TEST(Hover, WorksZoomedAndPannedAndGivesTheBasePositionOnTheLine) {
    auto n = reteaMica();
    MapView v;
    v.FactorMarire = 4;
    v.DeplasareX = -300;
    v.DeplasareY = -250;
    // base (200, 100) is at screen (500, 150)
    const StareMouse s = laPozitia(*n, v, 500, 152);
    EXPECT_EQ(s.GaraSubMouse, M);
    EXPECT_EQ(s.XSosire, 200);
    EXPECT_EQ(s.YSosire, 100);   // projected onto the line, not the mouse's y
    EXPECT_EQ(s.ZonaSosire, 13); // the cell of base (200, 100) at every zoom
}

TEST(Hover, SensOneCountsFromTheOtherEnd) {
    auto n = reteaMica();
    n->Segmente[1].Sens = 1;
    EXPECT_EQ(laPozitia(*n, MapView{}, 100, 100).GaraSubMouse, B);
}

TEST(Hover, StationAboveTheHighestNodeIsBlankedOnFirstPass) {
    auto n = reteaMica();
    n->NrNoduri = 4; // D (5) is not in the graph
    const StareMouse s = laPozitia(*n, MapView{}, 348, 394);
    EXPECT_EQ(s.GaraSubMouse, 0);
    EXPECT_TRUE(s.NumeSubMouse.empty());
    EXPECT_EQ(n->GariSegment[3][2], 0);
    EXPECT_EQ(n->GariSegment[3][1], C);
}

TEST(Hover, DamagedSegmentsNeverReadOutsideTheTables) {
    auto n = reteaMica();
    const int celula = laPozitia(*n, MapView{}, 100, 100).ZonaSosire;
    n->NrGariSegment[1] = 1; // a single station: no division by zero
    EXPECT_EQ(laPozitia(*n, MapView{}, 200, 100).GaraSubMouse, A);
    n->NrGariSegment[1] = 0;
    EXPECT_EQ(laPozitia(*n, MapView{}, 200, 100).GaraSubMouse, A); // position 0 of a list
    n->celule.SegmenteCelula[celula][1] = 31000; // segment number out of range: skipped
    n->celule.SegmenteCelula[celula][2] = -3;
    n->celule.NrSegmenteCelula[celula] = 2;
    EXPECT_EQ(laPozitia(*n, MapView{}, 100, 100).GaraSubMouse, 0);
    n->celule.NrSegmenteCelula[celula] = 200; // more than a cell holds: cell ignored
    EXPECT_EQ(laPozitia(*n, MapView{}, 100, 100).GaraSubMouse, 0);
}

TEST(Hover, OffTheGridTheZoneIsOne) {
    auto n = reteaMica();
    MapView v;
    v.FactorMarire = 2;
    v.DeplasareY = 500; // the map moved down: the top rows are above the grid
    const StareMouse s = laPozitia(*n, v, 300, 100);
    EXPECT_EQ(s.ZonaSosire, 1);
    EXPECT_EQ(s.GaraSubMouse, 0);
}
