/*
 * notifyDataChanged rebuilds, for the kind of data named, the table derived from it (which
 * segments carry trains, the map cell index, the main stations), then calls the listeners
 * subscribed through changeListeners. A subscription handle ends its listener when reset, even
 * from inside another listener during a notification, and a copy of the data does not take over
 * the original's listeners.
 */
#include "core/app/data_change.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kalvinor;

TEST(DataChange, TrainsRebuildWhichSegmentsHaveTrains) {
    auto d = std::make_unique<LoadedData>();
    d->timetable.NrTrenuri = 2;
    d->timetable.Trenuri[2].Nume.set("R 3001");
    // Train 2 is within NrTrenuri, so the first segment of its route, 7, is marked.
    d->timetable.Trenuri[2].SegmenteTraseu[0] = 7;
    notifyDataChanged(*d, ChangedData::Trains);
    EXPECT_EQ(d->timetable.SegmentCuTrenuri[7], 1);

    // Moving the route to segment 9 also clears 7, so the flags are rebuilt from all trains rather
    // than only added to.
    d->timetable.Trenuri[2].SegmenteTraseu[0] = 9;
    notifyDataChanged(*d, ChangedData::Trains);
    EXPECT_EQ(d->timetable.SegmentCuTrenuri[7], 0);
    EXPECT_EQ(d->timetable.SegmentCuTrenuri[9], 1);
}

TEST(DataChange, SegmentsRebuildTheMapCellIndex) {
    // 1024 × 767: cells of 99 × 73 pixels.
    auto d = std::make_unique<LoadedData>();
    d->network.Segmente[1] = DrawingSegment{10, 10, 40, 10};
    notifyDataChanged(*d, ChangedData::Segments);
    EXPECT_EQ(d->network.cells.NrSegmenteCelula[1], 1);
    EXPECT_EQ(d->network.cells.SegmenteCelula[1][1], 1);

    // With 99 × 73 cells, (510, 400) lies in the sixth column and sixth row, cell 56; segment 1
    // leaves cell 1 entirely.
    d->network.Segmente[1] = DrawingSegment{510, 400, 520, 400};
    notifyDataChanged(*d, ChangedData::Segments);
    EXPECT_EQ(d->network.cells.NrSegmenteCelula[1], 0);
    EXPECT_EQ(d->network.cells.NrSegmenteCelula[56], 1);
    EXPECT_EQ(d->network.cells.SegmenteCelula[56][1], 1);
}

TEST(DataChange, StationsRebuildTheMainStations) {
    auto d = std::make_unique<LoadedData>();
    d->network.NrGari = 3;
    d->network.NumeGari[3] = "Arad";
    notifyDataChanged(*d, ChangedData::Stations);
    EXPECT_EQ(d->network.GariPrincipale[2], 3); // "Arad" is the second main station

    d->network.NumeGari[3] = "Arad Vest";
    notifyDataChanged(*d, ChangedData::Stations);
    EXPECT_EQ(d->network.GariPrincipale[2], 0);
}

TEST(DataChange, ListenersHearAfterTheRebuildWhileSubscribed) {
    auto d = std::make_unique<LoadedData>();
    d->timetable.NrTrenuri = 2;
    d->timetable.Trenuri[2].Nume.set("R 3001");
    d->timetable.Trenuri[2].SegmenteTraseu[0] = 4;
    std::vector<ChangedData> heard;
    int seenSegmentFlag = -1;
    auto subscription = d->changeListeners.subscribe([&](ChangedData what) {
        heard.push_back(what);
        // Read inside the listener, the flag already shows the rebuilt value, so listeners run
        // after the rebuild.
        seenSegmentFlag = d->timetable.SegmentCuTrenuri[4];
    });

    notifyDataChanged(*d, ChangedData::Trains);
    notifyDataChanged(*d, ChangedData::Fares);
    EXPECT_EQ(heard, (std::vector<ChangedData>{ChangedData::Trains, ChangedData::Fares}));
    EXPECT_EQ(seenSegmentFlag, 1);

    subscription.reset();
    notifyDataChanged(*d, ChangedData::Vias);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(DataChange, AListenerMayEndAnotherOnesSubscription) {
    auto d = std::make_unique<LoadedData>();
    int secondHeard = 0;
    DataChangeListeners::Subscription second;
    // The first listener resets the second's handle during the same notification, and the second
    // is then not called.
    auto first = d->changeListeners.subscribe([&](ChangedData) { second.reset(); });
    second = d->changeListeners.subscribe([&](ChangedData) { ++secondHeard; });
    notifyDataChanged(*d, ChangedData::MapGraphics);
    EXPECT_EQ(secondHeard, 0);
}

TEST(DataChange, ACopyOfTheDataStartsWithoutListeners) {
    auto d = std::make_unique<LoadedData>();
    int heard = 0;
    auto subscription = d->changeListeners.subscribe([&](ChangedData) { ++heard; });
    // The copy is notified first; the original's listener hears only the later notification of the
    // original.
    auto copy = std::make_unique<LoadedData>(*d);
    notifyDataChanged(*copy, ChangedData::Vias);
    EXPECT_EQ(heard, 0);
    notifyDataChanged(*d, ChangedData::Vias);
    EXPECT_EQ(heard, 1);
}
