#include "core/routing/route_distance.h"

#include "test_network.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kalvinor {
namespace {

using test::routeKm;
using test::routeSegments;
using test::routeStations;
using test::TestNetwork;
using Stations = std::vector<std::int32_t>;
using Segments = std::vector<std::uint16_t>;

// Calcul_Dist_Pret through the given vias.
void findRoute(const Network& network, RouteState& route, std::uint16_t from, std::uint16_t to,
               std::initializer_list<std::uint16_t> vias = {}) {
    std::size_t k = 1;
    for (const auto v : vias)
        route.Vii[k++] = v;
    ShortestPath paths;
    Calcul_Dist_Pret(network, paths, route, StationNumber(from), StationNumber(to));
}

//   1 --10-- 2 --20-- 3 --30-- 4
//       s1       s1       s2
//                |
//                5         (2 --7-- 5 on segment s3)
TestNetwork line() {
    TestNetwork t;
    t.link(1, 2, 10, 1);
    t.link(2, 3, 20, 1);
    t.link(3, 4, 30, 2);
    t.link(2, 5, 7, 3);
    return t;
}

TEST(CalculDistPret, DirectRouteInTravelOrderWithKmAndCompactedSegments) {
    TestNetwork t = line();
    RouteState route;
    findRoute(*t, route, 1, 4);
    EXPECT_EQ(route.DistantaTotala, 60);
    EXPECT_EQ(routeStations(route), (Stations{2, 3, 4}));
    EXPECT_EQ(routeKm(route), (Stations{10, 30, 60}));
    EXPECT_EQ(routeSegments(route), (Segments{1, 2}));
    EXPECT_EQ(route.DrumSegmente[3], 0);
    EXPECT_EQ(route.DrumGari[0], 1);
}

// A via off the line: 1 → 5 → 4 goes out to 5 and back through 2. Each stretch
// is reversed into travel order and its km continue from the previous stretch;
// segment 1 is left for 3 and entered again, so it is listed twice.
TEST(CalculDistPret, ViaStretchesAreChainedWithKmOffsets) {
    TestNetwork t = line();
    RouteState route;
    findRoute(*t, route, 1, 4, {5});
    EXPECT_EQ(route.DistantaTotala, 10 + 7 + 7 + 20 + 30);
    EXPECT_EQ(routeStations(route), (Stations{2, 5, 2, 3, 4}));
    EXPECT_EQ(routeKm(route), (Stations{10, 17, 24, 44, 74}));
    EXPECT_EQ(routeSegments(route), (Segments{1, 3, 1, 2}));
    EXPECT_EQ(route.NrSegmenteDrum, 4);
}

// Vias equal to the origin add 0 km: when all do, the route ignores the vias;
// one such via before a real one only leaves an empty first stretch.
TEST(CalculDistPret, ViasEqualToOriginAddNothing) {
    TestNetwork t = line();
    RouteState allAtOrigin;
    findRoute(*t, allAtOrigin, 1, 4, {1, 1});
    EXPECT_EQ(allAtOrigin.DistantaTotala, 60);
    EXPECT_EQ(routeStations(allAtOrigin), (Stations{2, 3, 4}));

    RouteState thenVia;
    findRoute(*t, thenVia, 1, 4, {1, 5});
    EXPECT_EQ(thenVia.DistantaTotala, 74);
    EXPECT_EQ(routeStations(thenVia), (Stations{2, 5, 2, 3, 4}));
}

//   1 --0-- 2 --5-- 3      a via joined by a 0-km link adds no distance
// The vias are then dropped; the stations their stretch wrote must not stay
// behind the direct route.
TEST(CalculDistPret, ZeroKmViaLeavesNoStaleStations) {
    TestNetwork t;
    t.link(1, 2, 0, 1);
    t.link(2, 3, 5, 1);
    t.link(1, 4, 0, 2);
    RouteState route;
    findRoute(*t, route, 1, 3, {4});
    EXPECT_EQ(route.DistantaTotala, 5);
    EXPECT_EQ(routeStations(route), (Stations{2, 3}));
}

// The via list ends at the first 0 or at the first value above NrNoduri.
TEST(CalculDistPret, ViaListEndsAtZeroOrUnknownNode) {
    TestNetwork t = line();
    RouteState route;
    findRoute(*t, route, 1, 4, {3, 0, 5});
    EXPECT_EQ(routeStations(route), (Stations{2, 3, 4}));
    RouteState beyond;
    findRoute(*t, beyond, 1, 4, {3, 6, 5});
    EXPECT_EQ(routeStations(beyond), (Stations{2, 3, 4}));
}

//   1 --10-- 2        6 --1-- 7    (6 and 7 cannot be reached from 1)
TEST(CalculDistPret, UnreachableDestinationOrViaFailsTheWholeRoute) {
    TestNetwork t = line();
    t.link(6, 7, 1, 9);
    for (const auto& [to, via] : {std::pair<std::uint16_t, std::uint16_t>{7, 0}, {4, 6}, {4, 0}}) {
        RouteState route;
        route.DrumSegmente[500] = 9;
        findRoute(*t, route, 1, to, {via});
        if (to == 4 && via == 0) {
            EXPECT_EQ(route.DistantaTotala, 60);
            continue;
        }
        EXPECT_EQ(route.DistantaTotala, 0) << to << " via " << via;
        EXPECT_TRUE(routeStations(route).empty());
        EXPECT_EQ(route.NrSegmenteDrum, 0);
        EXPECT_EQ(route.DrumSegmente[1], 0);
        EXPECT_EQ(route.DrumSegmente[500], 0);
    }
}

TEST(CalculDistPret, OriginOrDestinationOutOfRangeTouchesNothing) {
    TestNetwork t = line();
    for (const auto& [from, to] :
         {std::pair<std::uint16_t, std::uint16_t>{0, 4}, {1, 0}, {6, 1}, {1, 6}}) {
        RouteState route;
        route.DrumGari[1] = 42;
        route.NrSegmenteDrum = 3;
        findRoute(*t, route, from, to);
        EXPECT_EQ(route.DistantaTotala, 0);
        EXPECT_EQ(route.DrumGari[1], 42);
        EXPECT_EQ(route.NrSegmenteDrum, 3);
    }
}

TEST(CalculDistPret, OriginEqualToDestinationIsAnEmptyRoute) {
    TestNetwork t = line();
    RouteState route;
    findRoute(*t, route, 3, 3);
    EXPECT_EQ(route.DistantaTotala, 0);
    EXPECT_TRUE(routeStations(route).empty());
    EXPECT_EQ(route.NrSegmenteDrum, 0);
}

//   1 -- 2 -- 3 -- ... -- n      a chain of 1-km links
// The route tables hold 1000 stations after the origin; a longer route fails
// instead of writing past them.
TEST(CalculDistPret, RouteLongerThanTheTablesFails) {
    TestNetwork t;
    for (std::uint16_t n = 1; n < 1002; ++n)
        t.link(n, n + 1, 1, 1);
    RouteState fits;
    findRoute(*t, fits, 1, 1001);
    EXPECT_EQ(fits.DistantaTotala, 1000);
    EXPECT_EQ(fits.DrumGari[1000], 1001);
    EXPECT_EQ(fits.DrumKm[1000], 1000);

    RouteState tooLong;
    findRoute(*t, tooLong, 1, 1002);
    EXPECT_EQ(tooLong.DistantaTotala, 0);
    EXPECT_TRUE(routeStations(tooLong).empty());

    RouteState viaTooLong; // 600 out, 600 back: 1200 stations
    findRoute(*t, viaTooLong, 1, 2, {601});
    EXPECT_EQ(viaTooLong.DistantaTotala, 0);
    EXPECT_TRUE(routeStations(viaTooLong).empty());
}

// The routine sets its own starting entries: what an earlier route left in
// DrumGari[0], DrumKm[0] and DistantaTotala does not leak into the next one.
TEST(CalculDistPret, StartsFromItsOwnOriginWhateverTheRouteHeld) {
    TestNetwork t = line();
    RouteState stale;
    stale.DrumGari[0] = 5;
    stale.DrumKm[0] = 44;
    stale.DistantaTotala = 999;
    findRoute(*t, stale, 3, 1);
    EXPECT_EQ(stale.DrumGari[0], 3);
    EXPECT_EQ(stale.DrumKm[0], 0);
    EXPECT_EQ(stale.DistantaTotala, 30);
    EXPECT_EQ(routeStations(stale), (Stations{2, 1}));

    stale.DistantaTotala = 999;
    findRoute(*t, stale, 0, 1); // no origin
    EXPECT_EQ(stale.DrumGari[0], 0);
    EXPECT_EQ(stale.DistantaTotala, 0);
}

} // namespace
} // namespace kalvinor
