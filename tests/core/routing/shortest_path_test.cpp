#include "core/routing/shortest_path.h"

#include "test_network.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace kalvinor {
namespace {

using test::TestNetwork;

// Writes the last search's route to `end` as Afiseaza_Drum does (reversed,
// from index 1) and returns DrumGari[1..] up to the first 0.
StationNumber st(std::uint16_t n) {
    return StationNumber(n);
}

std::vector<std::int32_t> routeWritten(const ShortestPath& sp, const Network& network,
                                       std::uint16_t origin, std::uint16_t end) {
    RouteState route;
    sp.Afiseaza_Drum(network, route, st(origin), st(end), true, 0);
    return test::routeStations(route);
}

//   1 --4-- 2 --3-- 3
TEST(ShortestPath, OriginEqualToDestinationIsZeroAndWritesNothing) {
    TestNetwork t;
    ShortestPath sp;
    t.link(1, 2, 4, 1);
    t.link(2, 3, 3, 1);
    EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(2), st(2)), 0);

    RouteState route;
    route.DrumGari[1] = 77;
    sp.Afiseaza_Drum(*t, route, st(2), st(2), true, 0);
    EXPECT_EQ(route.DrumGari[1], 77);
}

//   1 --4-- 2 --3-- 3 --5-- 4
// The network is read only: two searches on it keep their own labels, so the
// first one's route can still be written after the second has run.
TEST(ShortestPath, TwoSearchesOnOneNetworkKeepTheirOwnRoutes) {
    TestNetwork t;
    t.link(1, 2, 4, 1);
    t.link(2, 3, 3, 1);
    t.link(3, 4, 5, 2);
    const Network& network = *t;
    ShortestPath first, second;
    ASSERT_EQ(first.Drumul_Cel_Mai_Scurt(network, st(1), st(4)), 12);
    ASSERT_EQ(second.Drumul_Cel_Mai_Scurt(network, st(4), st(2)), 8);
    EXPECT_EQ(routeWritten(first, network, 1, 4), (std::vector<std::int32_t>{4, 3, 2}));
    EXPECT_EQ(routeWritten(second, network, 4, 2), (std::vector<std::int32_t>{2, 3}));
}

//   1 --4-- 2        3 --1-- 4      (two parts, no link between them)
TEST(ShortestPath, UnconnectedDestinationIsUnreachable) {
    TestNetwork t;
    ShortestPath sp;
    t.link(1, 2, 4, 1);
    t.link(3, 4, 1, 2);
    EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(4)), -1);
    EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(4), st(3)), 1);
}

//        2
//    1 /   \ 1
//     1     4        every link 1 km: 1-2-4 and 1-3-4 are both 2 km
//    1 \   / 1
//        3
// Among equal distances the open node inserted most recently is settled first,
// and it becomes 4's predecessor; the other one, settled later at the same
// distance, does not replace it. Node 1 meets its links in the reverse of file
// order, so the file order decides which of 2 and 3 is inserted last.
struct TieCase {
    const char* name;
    std::vector<std::array<std::uint16_t, 2>> links; // file order
    std::vector<std::int32_t> route;                 // as written: 4 first, then its predecessor
};

void PrintTo(const TieCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortestPathTies : public testing::TestWithParam<TieCase> {};

TEST_P(ShortestPathTies, MostRecentlyInsertedWinsAndFirstPredecessorStays) {
    TestNetwork t;
    ShortestPath sp;
    for (const auto& l : GetParam().links)
        t.link(l[0], l[1], 1, 1);
    EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(4)), 2);
    EXPECT_EQ(routeWritten(sp, *t, 1, 4), GetParam().route);
}

INSTANTIATE_TEST_SUITE_P(
    FileOrder, ShortestPathTies,
    testing::Values(
        // 1 lists 3 then 2: 2 is inserted last, settled first, and relaxes 4 first.
        TieCase{"TwoLinkedLast", {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {4, 2}},
        TieCase{"ThreeLinkedLast", {{1, 3}, {1, 2}, {3, 4}, {2, 4}}, {4, 3}},
        // 2 is still settled first; 4 lists 3 before 2 but its predecessor stays 2.
        TieCase{"PredecessorNotReplaced", {{1, 2}, {1, 3}, {3, 4}, {2, 4}}, {4, 2}}),
    [](const auto& test) { return std::string(test.param.name); });

//   1 ==== 2     two links between the same pair: segment 7 of 5 km and segment 8 of 3 km
// The shorter link gives the distance; the segment written is that of the
// edge met first in 2's list (the link later in the file), whichever was used.
TEST(ShortestPath, DoubleLinkSegmentIsFirstEdgeInList) {
    struct Case {
        std::array<std::uint16_t, 2> firstInFile, secondInFile; // {km, segment}
        std::uint16_t segment;
    };
    for (const Case c : {Case{{5, 7}, {3, 8}, 8}, Case{{3, 8}, {5, 7}, 7}}) {
        TestNetwork t;
        ShortestPath sp;
        t.link(1, 2, c.firstInFile[0], c.firstInFile[1]);
        t.link(1, 2, c.secondInFile[0], c.secondInFile[1]);
        EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(2)), 3);
        RouteState route;
        sp.Afiseaza_Drum(*t, route, st(1), st(2), true, 0);
        EXPECT_EQ(route.DrumGari[1], 2);
        EXPECT_EQ(route.DrumKm[1], 3);
        EXPECT_EQ(route.DrumSegmente[1], c.segment);
    }
}

//   1 --a-- 2 --b-- 3
// Nodes are selected only below 32767 km: when every open node is at or beyond
// it, the destination counts as unreachable and the 16-bit result never wraps.
TEST(ShortestPath, DistanceBoundMakesFarNodesUnreachable) {
    struct Case {
        std::uint16_t a, b;
        std::int16_t to3;
    };
    for (const Case c : {Case{32000, 766, 32766}, Case{32000, 767, -1}, Case{20000, 20000, -1}}) {
        TestNetwork t;
        ShortestPath sp;
        t.link(1, 2, c.a, 1);
        t.link(2, 3, c.b, 1);
        EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(3)), c.to3) << c.a << "+" << c.b;
    }
    TestNetwork t;
    ShortestPath sp;
    t.link(1, 2, 32767, 1);
    EXPECT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(2)), -1);
}

//   1 --2-- 2 --3-- 3 --4-- 4
//   segments:  5      5      6
TEST(ShortestPath, RouteIsWrittenReversedFromDepthPlusOne) {
    TestNetwork t;
    ShortestPath sp;
    t.link(1, 2, 2, 5);
    t.link(2, 3, 3, 5);
    t.link(3, 4, 4, 6);
    ASSERT_EQ(sp.Drumul_Cel_Mai_Scurt(*t, st(1), st(4)), 9);
    RouteState route;
    sp.Afiseaza_Drum(*t, route, st(1), st(4), true, 4);
    EXPECT_EQ(route.DrumGari[4], 0);
    EXPECT_EQ((std::vector<std::int32_t>{route.DrumGari[5], route.DrumGari[6], route.DrumGari[7]}),
              (std::vector<std::int32_t>{4, 3, 2}));
    EXPECT_EQ((std::vector<std::int32_t>{route.DrumKm[5], route.DrumKm[6], route.DrumKm[7]}),
              (std::vector<std::int32_t>{9, 5, 2}));
    EXPECT_EQ(
        (std::vector<int>{route.DrumSegmente[5], route.DrumSegmente[6], route.DrumSegmente[7]}),
        (std::vector<int>{6, 5, 5}));
    EXPECT_EQ(route.DrumGari[8], 0);

    RouteState withoutSegments;
    sp.Afiseaza_Drum(*t, withoutSegments, st(1), st(4), false, 0);
    EXPECT_EQ(withoutSegments.DrumGari[1], 4);
    EXPECT_EQ(withoutSegments.DrumSegmente[1], 0);
}

TEST(Initializare, ClearsRouteAndViasOnlyWhenAsked) {
    const auto filled = [] {
        RouteState d;
        d.DrumGari[0] = 9;
        d.DrumGari[1] = d.DrumKm[1] = d.DrumSegmente[1] = 3;
        d.DrumGari[1000] = 4;
        d.Vii[1] = d.ViiManuale[1] = 5;
        d.Vii[0] = 6;
        d.NrViiManuale = 1;
        d.TraseuManual = true;
        return d;
    };
    struct Case {
        bool keepVias;
        float factor;
        bool viasCleared;
    };
    for (const Case c :
         {Case{true, 1.0f, false}, Case{false, 1.0f, true}, Case{false, 0.5f, false}}) {
        RouteState d = filled();
        Initializare(d, c.keepVias, 0, c.factor);
        EXPECT_EQ(d.DrumGari[0], 9);
        EXPECT_EQ(d.DrumGari[1] + d.DrumKm[1] + d.DrumSegmente[1] + d.DrumGari[1000], 0);
        EXPECT_EQ(d.Vii[1] == 0 && d.Vii[0] == 0 && d.ViiManuale[1] == 0 && d.NrViiManuale == 0 &&
                      !d.TraseuManual,
                  c.viasCleared);
    }
}

} // namespace
} // namespace kalvinor
