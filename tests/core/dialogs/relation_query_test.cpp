#include "core/dialogs/relation_query.h"

#include "../routing/test_network.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvinor {
namespace {

using test::routeStations;
using test::TestNetwork;

constexpr int kWidth = 1024; // main window of a 1024 × 768 screen
constexpr int kHeight = 767;

//   Arad(1) --10-- Bucuresti Nord(2) --20-- Cluj Napoca(3)      segment 1,
//   drawn from (100,100) to (400,100)                           stations 1 2 3
//                      |7 (segment 3)          |30 (segment 2, drawn from
//                   Brasov(5)                  |    (400,100) to (400,500))
//                                         Targu Mures(4)
// Station 6 "Sibiu" has a name but is not in the graph (NrNoduri = 5).
TestNetwork network() {
    TestNetwork t;
    t.link(1, 2, 10, 1);
    t.link(2, 3, 20, 1);
    t.link(3, 4, 30, 2);
    t.link(2, 5, 7, 3);
    Network& r = *t;
    const char* name[] = {"",       "Arad", "Bucuresti Nord", "Cluj Napoca", "Targu Mures",
                          "Brasov", "Sibiu"};
    for (int i = 1; i <= 6; ++i)
        r.NumeGari[static_cast<std::size_t>(i)] = name[i];
    r.NrGari = 6;
    r.Segmente[1] = {100, 100, 400, 100};
    r.GariSegment[1][1] = 1;
    r.GariSegment[1][2] = 2;
    r.GariSegment[1][3] = 3;
    r.NrGariSegment[1] = 3;
    r.Segmente[2] = {400, 100, 400, 500};
    r.GariSegment[2][1] = 3;
    r.GariSegment[2][2] = 4;
    r.NrGariSegment[2] = 2;
    r.Segmente[3] = {300, 100, 300, 300};
    r.GariSegment[3][1] = 2;
    r.GariSegment[3][2] = 5;
    r.NrGariSegment[3] = 2;
    return t;
}

struct Relatie : ::testing::Test {
    TestNetwork t = network();
    RouteState route;
    RelationResult compute(std::u16string origin, std::u16string via, std::u16string destination) {
        return computeRelation(*t, route, {origin, via, destination},
                               screenFromMetrics(kWidth, kHeight + 1));
    }
};

TEST_F(Relatie, ValidRelationComputesTheRouteAndTheZones) {
    const RelationResult r = compute(u"arad", u"", u"TARGU MURES");
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(route.GaraPlecare, 1);
    EXPECT_EQ(route.GaraSosire, 4);
    EXPECT_FALSE(route.TraseuManual);
    EXPECT_EQ(route.DistantaTotala, 60);
    EXPECT_EQ(routeStations(route), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(route.DrumGari[0], 1);
    // Arad is the first of 3 stations on segment 1: a third of the way from its
    // left end, (200, 100), zone 1 + (199 div 102) + 10 × (99 div 76) = 12.
    EXPECT_EQ(r.XPlecare, 200);
    EXPECT_EQ(r.YPlecare, 100);
    EXPECT_EQ(route.ZonaPlecare, 12);
    // Targu Mures is the last station of segment 2: its lower end (400, 500),
    // zone 1 + 3 + 10 × 6 = 64.
    EXPECT_EQ(r.XSosire, 400);
    EXPECT_EQ(r.YSosire, 500);
    EXPECT_EQ(route.ZonaSosire, 64);
}

TEST_F(Relatie, ViaNameBecomesTheOnlyManualVia) {
    ASSERT_TRUE(compute(u"Arad", u"brașov", u"Cluj Napoca").valid);
    EXPECT_TRUE(route.TraseuManual);
    EXPECT_EQ(route.Vii[1], 5);
    EXPECT_EQ(route.ViiManuale[1], 5);
    EXPECT_EQ(route.Vii[2], 0);
    EXPECT_EQ(route.NrViiManuale, 0); // as the dialog always left it
    EXPECT_EQ(routeStations(route), (std::vector<std::int32_t>{2, 5, 2, 3}));
    EXPECT_EQ(route.DistantaTotala, 10 + 7 + 7 + 20);
}

TEST_F(Relatie, UnknownViaIsIgnored) {
    route.Vii[3] = 4; // left over from an earlier query
    route.ViiManuale[2] = 4;
    route.NrViiManuale = 2;
    route.TraseuManual = true;
    ASSERT_TRUE(compute(u"Arad", u"Nowhere", u"Cluj Napoca").valid);
    EXPECT_FALSE(route.TraseuManual);
    EXPECT_EQ(route.Vii[3], 0);
    EXPECT_EQ(route.ViiManuale[2], 0);
    EXPECT_EQ(route.NrViiManuale, 0);
    EXPECT_EQ(route.DistantaTotala, 30);
}

// Every refusal leaves only the cleared relation (and a found via) behind.
TEST_F(Relatie, InvalidRelationsAreRefusedWithoutARoute) {
    struct Case {
        std::u16string origin, destination;
    };
    const Case cases[] = {
        {u"Arad", u"Arad"},      // the same station
        {u"arad", u"ARAD"},      // the same, case apart
        {u"Arad", u""},          // no destination
        {u"", u"Arad"},          // no origin
        {u"Arad", u"Bucuresti"}, // not a whole name
        {u"Sibiu", u"Arad"},     // a station outside the route graph
        {u"Arad", u"Sibiu"},
    };
    for (const Case& testCase : cases) {
        route = RouteState{};
        route.GaraPlecare = 2;
        route.GaraSosire = 3;
        route.TraseuManual = true;
        route.DistantaTotala = 99;
        const RelationResult r = compute(testCase.origin, u"", testCase.destination);
        SCOPED_TRACE(std::string(testCase.origin.begin(), testCase.origin.end()) + " / " +
                     std::string(testCase.destination.begin(), testCase.destination.end()));
        EXPECT_FALSE(r.valid);
        EXPECT_FALSE(route.TraseuManual);
        EXPECT_EQ(route.DistantaTotala, 99); // no route was computed
        EXPECT_EQ(route.DrumGari[1], 0);
    }
}

// A route that cannot be found places both ends on no segment, zone 1, even
// right after a query whose route left its segments behind.
TEST_F(Relatie, FailedRouteAfterAFoundOneDoesNotReuseItsSegment) {
    const RelationResult found = compute(u"Arad", u"", u"Targu Mures");
    ASSERT_TRUE(found.valid);
    ASSERT_EQ(route.DrumSegmente[1], 1);
    ASSERT_NE(route.ZonaPlecare, 1);
    t.station(7, "Oradea"); // in the graph, linked to nothing

    const RelationResult r = compute(u"Arad", u"", u"Oradea");
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(route.NrSegmenteDrum, 0);
    EXPECT_EQ(r.XPlecare, 0);
    EXPECT_EQ(r.YPlecare, 0);
    EXPECT_EQ(r.XSosire, 0);
    EXPECT_EQ(r.YSosire, 0);
    EXPECT_EQ(route.ZonaPlecare, 1);
    EXPECT_EQ(route.ZonaSosire, 1);
}

TEST_F(Relatie, OpeningAndClosingResetTheQuery) {
    route.GaraPlecare = 1;
    route.Vii[1] = 5;
    route.NrViiManuale = 1;
    bool DialogRelatie = false;
    openRelation(route, DialogRelatie);
    EXPECT_TRUE(DialogRelatie);
    EXPECT_EQ(route.Vii[1], 0);
    EXPECT_EQ(route.NrViiManuale, 0);
    EXPECT_EQ(departureStationName(*t, route), "Arad");

    ASSERT_TRUE(compute(u"Arad", u"Brasov", u"Targu Mures").valid);
    closeRelation(route, DialogRelatie);
    EXPECT_FALSE(DialogRelatie);
    EXPECT_EQ(route.GaraSosire, 0);
    EXPECT_EQ(route.GaraPlecare, 1); // the origin stays for the next query
    EXPECT_EQ(route.DrumGari[1], 0);
    EXPECT_EQ(route.DrumSegmente[1], 0);
    EXPECT_EQ(route.Vii[1], 5); // vias kept until the next opening
}

TEST(RelationZones, TenByTenZonesOfTheMainWindow) {
    struct Case {
        std::int32_t x, y;
        int zone;
    };
    // 1024 × 767: zones of 102 × 76 pixels.
    const Case cases[] = {
        {1, 1, 1},    {102, 76, 1},     {103, 1, 2},
        {1, 77, 11},  {1020, 760, 100}, {0, 0, 1},    // (0 - 1) div 102 truncates to 0
        {1030, 1, 1}, {1, 900, 1},      {-200, 5, 1}, // off the window: zone 1
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(positionZone(testCase.x, testCase.y, kWidth, kHeight), testCase.zone)
            << testCase.x << "," << testCase.y;
    EXPECT_EQ(positionZone(50, 50, 9, 767), 1); // too narrow to cut
}

} // namespace
} // namespace kalvinor
