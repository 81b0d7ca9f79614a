/*
 * Tests prepareRoute, which turns a chosen train or a numbered connection into the route's segment
 * list, one colour per segment, the vias and the total distance. The tests pass either a train
 * index, or 0 followed by a connection number counted from 1. The fixture is a straight line of
 * five stations joined by four segments. It has one train, R 7, at index 2, whose stored segment
 * list is 1, 2, 3. It also has two connections from station 1 to station 5: connection 1 changes
 * trains at station 2, and connection 2 is direct.
 */
#include "../routing/test_network.h"
#include "core/results/route_preparation.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

// 1 --seg 1-- 2 --seg 2-- 3 --seg 3-- 4 --seg 4-- 5
class RoutePreparation : public ::testing::Test {
  protected:
    void SetUp() override {
        network = test::namedNetwork({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        // Segment s joins stations s and s + 1 over 10·s km, so the four segments are 10, 20, 30
        // and 40 km.
        for (std::uint16_t s = 1; s <= 4; ++s)
            link(s, static_cast<std::uint16_t>(s + 1), 10 * s, s);
        timetable = test::timetableWith(
            {test::train("R 7", {{1, 0, 100}, {4, 200, 200}}, {1, 4}, {}, {1, 2, 3})});
        table = std::make_unique<ConnectionTable>();
        table->Legaturi[0] = test::connection(
            {{1, "R 1", 100}, {2, "R 1", 150, 10}, {2, "IR 2", 160}, {5, "IR 2", 300, 90}},
            {2, 3, 4});
        table->Legaturi[1] = test::connection({{1, "IC 3", 100}, {5, "IC 3", 300, 100}});
        table->NrLegaturi = 2;
        route.GaraPlecare = 1;
        route.GaraSosire = 5;
    }

    // A link of the graph, and segment `segment` drawn through its two stations.
    void link(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment) {
        graph.link(a, b, km, segment);
        network->GariSegment[segment][1] = a;
        network->GariSegment[segment][2] = b;
        network->NrGariSegment[segment] = 2;
    }

    // colours() takes as many CuloriDrum entries, starting at index 1, as the route has segments.
    std::vector<std::uint16_t> segments() const { return test::routeSegments(route); }
    std::vector<std::uint16_t> colours() const {
        return {sketch.CuloriDrum.begin() + 1,
                sketch.CuloriDrum.begin() + 1 + route.NrSegmenteDrum};
    }

    test::TestNetwork graph;
    // This is a reference to the graph's own network, so the segments that link writes are the
    // ones prepareRoute reads.
    std::unique_ptr<Network>& network = graph.network;
    std::unique_ptr<Timetable> timetable;
    std::unique_ptr<ConnectionTable> table;
    RouteState route;
    SketchRoute sketch;
};

TEST_F(RoutePreparation, TrainTakesItsOwnSegmentList) {
    // Manual vias set beforehand must be cleared once a train is chosen.
    route.Vii[1] = 3;
    route.NrViiManuale = 2;
    prepareRoute(*network, *timetable, *table, route, 2, 1, sketch);
    EXPECT_EQ(segments(), (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(route.Vii[1], 0);
    EXPECT_EQ(route.NrViiManuale, 0);
}

TEST_F(RoutePreparation, ConnectionChangesColourAfterTheSegmentListingTheChangeStation) {
    prepareRoute(*network, *timetable, *table, route, 0, 1, sketch);
    EXPECT_EQ(segments(), (std::vector<std::uint16_t>{1, 2, 3, 4}));
    // Segment 1 lists the change station 2, so the first train's colour holds through segment 1
    // and the second train's colour covers segments 2 to 4.
    EXPECT_EQ(colours(), (std::vector<std::uint16_t>{1, 4, 4, 4}));
    EXPECT_EQ(route.Vii[1], 2);
    EXPECT_EQ(route.Vii[3], 4);
    EXPECT_EQ(route.DistantaTotala, 100);

    // Connection 2 is direct, so all four segments take the colour of its one train.
    prepareRoute(*network, *timetable, *table, route, 0, 2, sketch);
    EXPECT_EQ(colours(), (std::vector<std::uint16_t>{2, 2, 2, 2}));
}

TEST_F(RoutePreparation, ChangeStationOnNoSegmentKeepsTheFirstColour) {
    // Station 9 lies on no segment, so no segment marks the change and every segment keeps the
    // first train's colour.
    table->Legaturi[0].LegGari[2] = 9;
    table->Legaturi[0].LegGari[3] = 9;
    prepareRoute(*network, *timetable, *table, route, 0, 1, sketch);
    EXPECT_EQ(colours(), (std::vector<std::uint16_t>{1, 1, 1, 1}));
}

TEST_F(RoutePreparation, NothingToDrawForAMissingTrainOrConnection) {
    // Train index 40 holds no train, connection 3 is past NrLegaturi, and an arrival station of 0
    // is unset; each case leaves nothing to draw.
    prepareRoute(*network, *timetable, *table, route, 40, 1, sketch);
    EXPECT_EQ(route.NrSegmenteDrum, 0);
    prepareRoute(*network, *timetable, *table, route, 0, 3, sketch);
    EXPECT_EQ(route.NrSegmenteDrum, 0);
    route.GaraSosire = 0;
    prepareRoute(*network, *timetable, *table, route, 0, 1, sketch);
    EXPECT_EQ(route.NrSegmenteDrum, 0);
}

} // namespace
} // namespace kalvinor
