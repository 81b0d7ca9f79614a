#include "core/map/map_colours.h"
#include "core/map/map_controller.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

class Controller : public ::testing::Test {
  protected:
    std::unique_ptr<Network> retea = reteaMica();
    MapGeometry harta;
    MapController c{*retea, harta, cadru1024()};

    Reactie clic(ButonMouse b, int x, int y) {
        c.mouseMove(x, y);
        Reactie r = c.mouseDown(b, x, y);
        c.mouseUp(b, x, y);
        return r;
    }
};

TEST_F(Controller, LeftClicksChooseOriginAndViasAndRightClickTheDestination) {
    c.mouseMove(196, 103);
    EXPECT_TRUE(c.numeVizibil());
    EXPECT_EQ(c.stareMouse().GaraSubMouse, M);
    Reactie r = c.mouseDown(ButonMouse::Stanga, 196, 103);
    EXPECT_TRUE(r.redesenare);
    EXPECT_EQ(c.selectie().GaraPlecare, M);
    EXPECT_EQ(c.selectie().XPlecare, 196);
    EXPECT_EQ(c.selectie().YPlecare, 100); // snapped onto the line
    EXPECT_EQ(c.selectie().ZonaPlecare, 12);
    EXPECT_EQ(c.stareMouse().GaraSubMouse, 0);

    clic(ButonMouse::Stanga, 304, 200); // C
    EXPECT_EQ(c.selectie().NrViiManuale, 1);
    EXPECT_EQ(c.selectie().ViiManuale[1], C);

    r = clic(ButonMouse::Dreapta, 348, 394); // D
    EXPECT_TRUE(r.cautare);
    EXPECT_EQ(c.selectie().GaraSosire, D);
    c.dupaCautare();
    EXPECT_EQ(c.stareMouse().GaraSubMouse, 0);
}

TEST_F(Controller, RightClickWarnings) {
    Reactie r = clic(ButonMouse::Dreapta, 100, 100);
    EXPECT_EQ(r.avertisment, std::string(kMesajFaraPlecare));
    clic(ButonMouse::Stanga, 100, 100);
    r = clic(ButonMouse::Dreapta, 100, 100); // the origin itself
    EXPECT_EQ(r.avertisment, std::string(kMesajFaraDestinatie));
    r = clic(ButonMouse::Dreapta, 600, 600); // no station
    EXPECT_EQ(r.avertisment, std::string(kMesajFaraDestinatie));
    EXPECT_FALSE(r.cautare);
}

TEST_F(Controller, ZoomButtonClicksZoomAndARightClickReleasesTheButton) {
    c.setButonMarire(ButonMarire::Marire);
    Reactie r = clic(ButonMouse::Stanga, 100, 100); // on a station: zooms, chooses nothing
    EXPECT_TRUE(r.redesenare);
    EXPECT_EQ(c.view().FactorMarire, 2);
    EXPECT_EQ(c.selectie().GaraPlecare, 0);
    EXPECT_FALSE(c.timerAfisareCeasActiv());
    clic(ButonMouse::Dreapta, 400, 400);
    EXPECT_EQ(c.butonMarire(), ButonMarire::Niciunul);
    EXPECT_EQ(c.view().FactorMarire, 2);
}

TEST_F(Controller, NoDragAtZoomOneAndEdgeScrollingWhenZoomed) {
    c.mouseMove(5, 300);
    EXPECT_EQ(c.cursor(), CursorHarta::Sageata);
    c.mouseDown(ButonMouse::Stanga, 500, 500);
    EXPECT_FALSE(c.tragere().activa);
    c.mouseUp(ButonMouse::Stanga, 500, 500);

    c.roata(true, 500, 400);
    ASSERT_EQ(c.view().FactorMarire, 2);
    c.mouseMove(5, 300);
    EXPECT_EQ(c.cursor(), CursorHarta::Stanga);
    c.mouseMove(1020, 30); // right and top overlap: the right arrow wins
    EXPECT_EQ(c.cursor(), CursorHarta::Dreapta);
    c.mouseMove(5, 300);
    c.mouseDown(ButonMouse::Stanga, 5, 300);
    EXPECT_TRUE(c.timerDeplasareActiv());
    const int dx = c.view().DeplasareX;
    EXPECT_TRUE(c.tickDeplasare().redesenare);
    EXPECT_EQ(c.view().DeplasareX, dx + 50);
    c.mouseUp(ButonMouse::Stanga, 5, 300);
    EXPECT_FALSE(c.timerDeplasareActiv());
    EXPECT_FALSE(c.tickDeplasare().redesenare);

    c.mouseMove(600, 600); // nothing under the mouse: a press starts a drag
    c.mouseDown(ButonMouse::Stanga, 600, 600);
    EXPECT_TRUE(c.tragere().activa);
    EXPECT_TRUE(c.mouseUp(ButonMouse::Stanga, 600, 600).redesenare);
    EXPECT_FALSE(c.tragere().activa);
}

TEST_F(Controller, DoubleClickDropsTheRelationAndF3CyclesTheModel) {
    clic(ButonMouse::Stanga, 100, 100);
    c.tastaF3();
    c.tastaF3();
    c.tastaF3();
    EXPECT_EQ(c.ModelGrafic, 4);
    EXPECT_TRUE(c.tastaF3().redesenare);
    EXPECT_EQ(c.ModelGrafic, 1);
    c.tastaF3();
    Reactie r = c.dubluClic();
    EXPECT_TRUE(r.resetareInterogare);
    EXPECT_EQ(c.selectie().GaraPlecare, 0);
    EXPECT_EQ(c.ModelGrafic, 1);
}

TEST(GraphicModel, F3Cycles) {
    EXPECT_EQ(urmatorulModelGrafic(1), 2);
    EXPECT_EQ(urmatorulModelGrafic(3), 4);
    EXPECT_EQ(urmatorulModelGrafic(4), 1);
    EXPECT_EQ(urmatorulModelGrafic(9), 1);
}

TEST_F(Controller, TheMarginClickIsNormalInTheLabelMode) {
    // Segment 4 runs along the left margin (x < R(15 × ScaraX) = 15).
    adaugaSegment(*retea, 4, 10, 300, 10, 400, {A, B});
    construiesteCelule(*retea, 1024, 767);
    c.ModHarta = 3;
    clic(ButonMouse::Stanga, 10, 350);
    EXPECT_NE(c.selectie().GaraPlecare, 0);
    c.dubluClic();
    clic(ButonMouse::Stanga, 100, 100); // inside: the editor's label picking, not a query
    EXPECT_EQ(c.selectie().GaraPlecare, 0);
}
