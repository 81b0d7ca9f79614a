#include "core/map/map_selection.h"

#include <gtest/gtest.h>

using namespace kalvinor;

TEST(Selection, OriginThenViasThenDestination) {
    SelectieHarta s;
    EXPECT_EQ(alegeStanga(s, 0, 5, 5, 1, true), AlegereStanga::Nimic); // no station under the mouse
    EXPECT_EQ(alegeStanga(s, 7, 10, 20, 3, true), AlegereStanga::Plecare);
    EXPECT_EQ(s.GaraPlecare, 7);
    EXPECT_EQ(s.ZonaPlecare, 3);
    EXPECT_EQ(s.XPlecare, 10);
    EXPECT_EQ(alegeStanga(s, 7, 10, 20, 3, true), AlegereStanga::Nimic);  // the origin again
    EXPECT_EQ(alegeStanga(s, 9, 30, 40, 4, false), AlegereStanga::Nimic); // mouse at x or y 0
    EXPECT_EQ(alegeStanga(s, 9, 30, 40, 4, true), AlegereStanga::Via);
    EXPECT_EQ(alegeStanga(s, 11, 50, 60, 4, true), AlegereStanga::Via);
    EXPECT_EQ(s.NrViiManuale, 2);
    EXPECT_EQ(s.ViiManuale[2], 11);
    EXPECT_EQ(s.YVii[2], 60);
    EXPECT_TRUE(s.TraseuManual);
    // The destination equal to the last via removes that via.
    EXPECT_EQ(alegeDreapta(s, 11, 20), AlegereDreapta::Destinatie);
    EXPECT_EQ(s.GaraSosire, 11);
    EXPECT_EQ(s.NrViiManuale, 1);
    EXPECT_TRUE(s.TraseuManual);
}

TEST(Selection, RightClickRefusals) {
    SelectieHarta s;
    EXPECT_EQ(alegeDreapta(s, 4, 20), AlegereDreapta::FaraPlecare);
    alegeStanga(s, 3, 1, 1, 1, true);
    EXPECT_EQ(alegeDreapta(s, 3, 20), AlegereDreapta::FaraDestinatie);  // the origin itself
    EXPECT_EQ(alegeDreapta(s, 0, 20), AlegereDreapta::FaraDestinatie);  // nothing under the mouse
    EXPECT_EQ(alegeDreapta(s, 21, 20), AlegereDreapta::FaraDestinatie); // beyond the graph
    EXPECT_EQ(s.GaraSosire, 0);
    alegeStanga(s, 4, 1, 1, 1, true);
    EXPECT_EQ(alegeDreapta(s, 4, 20), AlegereDreapta::Destinatie);
    EXPECT_FALSE(s.TraseuManual); // its only via became the destination
}

TEST(Selection, TheHundredAndFirstViaIsRefusedAndChangesNothing) {
    SelectieHarta s;
    alegeStanga(s, 1, 1, 1, 1, true);
    for (int k = 0; k < kMaxViiManuale; ++k)
        ASSERT_EQ(alegeStanga(s, 2 + k % 2, k + 1, 1, 1, true), AlegereStanga::Via);
    const SelectieHarta inainte = s;
    EXPECT_EQ(alegeStanga(s, 5, 77, 77, 1, true), AlegereStanga::PreaMulteVii);
    EXPECT_EQ(s.NrViiManuale, kMaxViiManuale);
    EXPECT_EQ(s.ViiManuale, inainte.ViiManuale);
    EXPECT_EQ(s.XVii, inainte.XVii);
}

TEST(Selection, NewOriginAfterResetClearsTheKeptVias) {
    SelectieHarta s;
    alegeStanga(s, 1, 1, 1, 1, true);
    alegeStanga(s, 2, 1, 1, 1, true);
    reseteazaSelectia(s);
    EXPECT_EQ(s.GaraPlecare, 0);
    EXPECT_EQ(s.NrViiManuale, 1); // kept until the next origin
    alegeStanga(s, 3, 1, 1, 1, true);
    EXPECT_EQ(s.NrViiManuale, 0);
    EXPECT_FALSE(s.TraseuManual);
}
