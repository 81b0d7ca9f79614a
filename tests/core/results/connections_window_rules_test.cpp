// Clicks on the connections list (strict zone borders in pixels), the return
// journey's swap and the reset of every closing.

#include "core/results/connections_window_rules.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

// A page with connection 3's number box at row y 85 and its train box from
// x 298 to 340, and connection 4's number at row 160 (the zones as a drawn
// page records them, in design units).
PaginaLegaturi pagina() {
    PaginaLegaturi p;
    p.ZoneLegaturi[0] = {3, 85};
    p.ZoneLegaturi[1] = {4, 160};
    p.ZoneTrenuri[0] = {3, "IR 1741", 340, 85};
    p.ZoneTrenuri[1] = {4, "T 12", 330, 160};
    return p;
}

Screen ecran(int latime, int inaltime) {
    return screenFromMetrics(latime, inaltime);
}

TEST(ConnectionsWindowRules, ClickZonesAtDesignScale) {
    const Screen e = ecran(1054, 799); // ScaraX = ScaraY = 1
    ASSERT_FLOAT_EQ(e.ScaraX, 1.0f);
    ASSERT_FLOAT_EQ(e.ScaraY, 1.0f);
    struct Caz {
        int x, y;
        TipSelectie tip;
        int legatura;
    };
    const Caz cazuri[] = {
        {35, 95, TipSelectie::Legatura, 3},
        {35, 86, TipSelectie::Legatura, 3},
        {35, 85, TipSelectie::Nimic, 0},     // on the top border
        {35, 114, TipSelectie::Legatura, 3}, // the zone reaches 30 units down, past the 23-unit box
        {35, 115, TipSelectie::Nimic, 0},    // its bottom border
        {20, 95, TipSelectie::Nimic, 0},     // left border of the number box
        {21, 95, TipSelectie::Legatura, 3},
        {50, 95, TipSelectie::Nimic, 0}, // right border
        {35, 170, TipSelectie::Legatura, 4},
        {299, 90, TipSelectie::Tren, 3},
        {298, 90, TipSelectie::Nimic, 0}, // train box's left border
        {339, 90, TipSelectie::Tren, 3},
        {340, 90, TipSelectie::Nimic, 0},  // its recorded right edge
        {320, 108, TipSelectie::Nimic, 0}, // train zones are 23 units deep
        {320, 170, TipSelectie::Tren, 4},
        {400, 95, TipSelectie::Nimic, 0},
    };
    const PaginaLegaturi p = pagina();
    for (const Caz& c : cazuri) {
        const SelectieLista s = selectieLaClic(p, e, c.x, c.y);
        EXPECT_EQ(s.tip, c.tip) << c.x << "," << c.y;
        EXPECT_EQ(s.legatura, c.legatura) << c.x << "," << c.y;
    }
    EXPECT_EQ(selectieLaClic(p, e, 320, 170).tren, "T 12");
}

TEST(ConnectionsWindowRules, ClicksOutsideTheListAreaAreIgnored) {
    const Screen e = ecran(1054, 799);
    PaginaLegaturi p;
    p.ZoneLegaturi[0] = {1, 50}; // a zone above the list area (y 70) never reacts
    p.ZoneLegaturi[1] = {2, 740};
    EXPECT_EQ(selectieLaClic(p, e, 35, 60).tip, TipSelectie::Nimic);
    EXPECT_EQ(selectieLaClic(p, e, 35, 745).tip, TipSelectie::Legatura);
    EXPECT_EQ(selectieLaClic(p, e, 35, 750).tip, TipSelectie::Nimic);
}

TEST(ConnectionsWindowRules, ZonesScaleWithTheScreenAndRoundHalfToEven) {
    const Screen e = ecran(1024, 768); // ScaraX = 994/1024, ScaraY = 737/768
    const PaginaLegaturi p = pagina();
    // Row 85 → round(85 × 0.9596) = 82; 30 units further → round(115 × 0.9596) = 110.
    EXPECT_EQ(selectieLaClic(p, e, 30, 82).tip, TipSelectie::Nimic);
    EXPECT_EQ(selectieLaClic(p, e, 30, 83).legatura, 3);
    EXPECT_EQ(selectieLaClic(p, e, 30, 109).legatura, 3);
    EXPECT_EQ(selectieLaClic(p, e, 30, 110).tip, TipSelectie::Nimic);
    // x 20 → 19, x 50 → 49 (48.53 rounded).
    EXPECT_EQ(selectieLaClic(p, e, 19, 90).tip, TipSelectie::Nimic);
    EXPECT_EQ(selectieLaClic(p, e, 48, 90).legatura, 3);
    EXPECT_EQ(selectieLaClic(p, e, 49, 90).tip, TipSelectie::Nimic);
}

TEST(ConnectionsWindowRules, HandPointerOnlyInsideTheBoxes) {
    const Screen e = ecran(1054, 799);
    const PaginaLegaturi p = pagina();
    EXPECT_TRUE(mainaPeZona(p, e, 35, 100));
    EXPECT_FALSE(mainaPeZona(p, e, 35, 110)); // clickable, but below the drawn box
    EXPECT_TRUE(mainaPeZona(p, e, 320, 100));
    EXPECT_FALSE(mainaPeZona(p, e, 340, 100));
    EXPECT_FALSE(mainaPeZona(PaginaLegaturi{}, e, 35, 100));
}

TEST(ConnectionsWindowRules, ReturnJourneySwapsBothEnds) {
    RouteState d;
    CapeteHarta c{10, 20, 30, 40};
    EXPECT_FALSE(poateIntoarcerea(d));
    d.GaraPlecare = 5;
    EXPECT_FALSE(poateIntoarcerea(d));
    d.GaraSosire = 5;
    EXPECT_FALSE(poateIntoarcerea(d)) << "the same station at both ends";
    d.GaraSosire = 9;
    d.ZonaPlecare = 11;
    d.ZonaSosire = 57;
    ASSERT_TRUE(poateIntoarcerea(d));
    schimbaCapetele(d, c);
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
    CapeteHarta c{10, 20, 30, 40};
    d.GaraPlecare = 9; // on show: the return journey of 5 → 9
    d.GaraSosire = 5;
    d.ZonaPlecare = 57;
    d.ZonaSosire = 11;
    d.Intoarcere = true;
    d.Vii[1] = 7;
    d.ViiManuale[1] = 7;
    d.NrViiManuale = 1;
    d.TraseuManual = true;
    reseteazaLaInchidere(d, c);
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
    CapeteHarta c2{1, 2, 3, 4};
    reseteazaLaInchidere(e, c2);
    EXPECT_EQ(e.GaraPlecare, 5);
    EXPECT_EQ(c2.XPlecare, 1) << "no swap without a return journey";
}

} // namespace
} // namespace kalvinor
