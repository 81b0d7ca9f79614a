/*
 * Drives the map selection with clicks: a left click on a station sets the origin, later left
 * clicks append manual vias, and a right click sets the destination. The tests cover the refusals,
 * the limit of kMaxViiManuale vias, and resetSelection keeping the vias until the next origin is
 * chosen.
 */
#include "core/map/map_selection.h"

#include <gtest/gtest.h>

using namespace kalvinor;

TEST(Selection, OriginThenViasThenDestination) {
    MapSelection s;
    EXPECT_EQ(chooseLeft(s, 0, 5, 5, 1, true), LeftChoice::Nothing); // no station under the mouse
    EXPECT_EQ(chooseLeft(s, 7, 10, 20, 3, true), LeftChoice::Departure);
    EXPECT_EQ(s.GaraPlecare, 7);
    EXPECT_EQ(s.ZonaPlecare, 3);
    EXPECT_EQ(s.XPlecare, 10);
    EXPECT_EQ(chooseLeft(s, 7, 10, 20, 3, true), LeftChoice::Nothing);  // the origin again
    EXPECT_EQ(chooseLeft(s, 9, 30, 40, 4, false), LeftChoice::Nothing); // mouse at x or y 0
    EXPECT_EQ(chooseLeft(s, 9, 30, 40, 4, true), LeftChoice::Via);
    EXPECT_EQ(chooseLeft(s, 11, 50, 60, 4, true), LeftChoice::Via);
    EXPECT_EQ(s.NrViiManuale, 2);
    // Vias are stored from index 1, so the second via sits at index 2, with its click coordinates
    // in XVii and YVii.
    EXPECT_EQ(s.ViiManuale[2], 11);
    EXPECT_EQ(s.YVii[2], 60);
    EXPECT_TRUE(s.TraseuManual);
    // The destination equal to the last via removes that via.
    EXPECT_EQ(chooseRight(s, 11, 20), RightChoice::Destination);
    EXPECT_EQ(s.GaraSosire, 11);
    // The count falls from 2 to 1 and via 9 remains, so the route stays manual.
    EXPECT_EQ(s.NrViiManuale, 1);
    EXPECT_TRUE(s.TraseuManual);
}

TEST(Selection, RightClickRefusals) {
    MapSelection s;
    EXPECT_EQ(chooseRight(s, 4, 20), RightChoice::WithoutDeparture);
    chooseLeft(s, 3, 1, 1, 1, true);
    EXPECT_EQ(chooseRight(s, 3, 20), RightChoice::WithoutDestination);  // the origin itself
    EXPECT_EQ(chooseRight(s, 0, 20), RightChoice::WithoutDestination);  // nothing under the mouse
    // With 20 as the second argument, station 21 lies past that limit and is refused just like
    // station 0.
    EXPECT_EQ(chooseRight(s, 21, 20), RightChoice::WithoutDestination); // beyond the graph
    EXPECT_EQ(s.GaraSosire, 0);
    chooseLeft(s, 4, 1, 1, 1, true);
    EXPECT_EQ(chooseRight(s, 4, 20), RightChoice::Destination);
    EXPECT_FALSE(s.TraseuManual); // its only via became the destination
}

TEST(Selection, TheHundredAndFirstViaIsRefusedAndChangesNothing) {
    MapSelection s;
    chooseLeft(s, 1, 1, 1, 1, true);
    for (int k = 0; k < kMaxViiManuale; ++k)
        ASSERT_EQ(chooseLeft(s, 2 + k % 2, k + 1, 1, 1, true), LeftChoice::Via);
    const MapSelection before = s;
    EXPECT_EQ(chooseLeft(s, 5, 77, 77, 1, true), LeftChoice::TooManyVias);
    EXPECT_EQ(s.NrViiManuale, kMaxViiManuale);
    // A refused via leaves the stored stations and their coordinates exactly as they were.
    EXPECT_EQ(s.ViiManuale, before.ViiManuale);
    EXPECT_EQ(s.XVii, before.XVii);
}

TEST(Selection, NewOriginAfterResetClearsTheKeptVias) {
    MapSelection s;
    chooseLeft(s, 1, 1, 1, 1, true);
    chooseLeft(s, 2, 1, 1, 1, true);
    resetSelection(s);
    EXPECT_EQ(s.GaraPlecare, 0);
    EXPECT_EQ(s.NrViiManuale, 1); // kept until the next origin
    chooseLeft(s, 3, 1, 1, 1, true);
    // Choosing the new origin clears the via kept through the reset, and clears the manual-route
    // flag.
    EXPECT_EQ(s.NrViiManuale, 0);
    EXPECT_FALSE(s.TraseuManual);
}
