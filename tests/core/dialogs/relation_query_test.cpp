#include "core/dialogs/relation_query.h"

#include "../routing/test_network.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvinor {
namespace {

using test::statiiDrum;
using test::TestNetwork;

constexpr int kLatime = 1024; // main window of a 1024 × 768 screen
constexpr int kInaltime = 767;

//   Arad(1) --10-- Bucuresti Nord(2) --20-- Cluj Napoca(3)      segment 1,
//   drawn from (100,100) to (400,100)                           stations 1 2 3
//                      |7 (segment 3)          |30 (segment 2, drawn from
//                   Brasov(5)                  |    (400,100) to (400,500))
//                                         Targu Mures(4)
// Station 6 "Sibiu" has a name but is not in the graph (NrNoduri = 5).
TestNetwork retea() {
    TestNetwork t;
    t.leaga(1, 2, 10, 1);
    t.leaga(2, 3, 20, 1);
    t.leaga(3, 4, 30, 2);
    t.leaga(2, 5, 7, 3);
    Network& r = *t;
    const char* nume[] = {"",       "Arad", "Bucuresti Nord", "Cluj Napoca", "Targu Mures",
                          "Brasov", "Sibiu"};
    for (int i = 1; i <= 6; ++i)
        r.NumeGari[static_cast<std::size_t>(i)] = nume[i];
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
    TestNetwork t = retea();
    RouteState drum;
    CandidateList candidate;
    RezultatRelatie calculeaza(std::u16string origine, std::u16string via,
                               std::u16string destinatie) {
        return calculeazaRelatia(*t, drum, candidate, {origine, via, destinatie}, kLatime,
                                 kInaltime);
    }
};

TEST_F(Relatie, ValidRelationComputesTheRouteAndTheZones) {
    const RezultatRelatie r = calculeaza(u"arad", u"", u"TARGU MURES");
    ASSERT_TRUE(r.valida);
    EXPECT_EQ(drum.GaraPlecare, 1);
    EXPECT_EQ(drum.GaraSosire, 4);
    EXPECT_FALSE(drum.TraseuManual);
    EXPECT_EQ(drum.DistantaTotala, 60);
    EXPECT_EQ(statiiDrum(drum), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(drum.DrumGari[0], 1);
    // Arad is the first of 3 stations on segment 1: a third of the way from its
    // left end, (200, 100), zone 1 + (199 div 102) + 10 × (99 div 76) = 12.
    EXPECT_EQ(r.XPlecare, 200);
    EXPECT_EQ(r.YPlecare, 100);
    EXPECT_EQ(drum.ZonaPlecare, 12);
    // Targu Mures is the last station of segment 2: its lower end (400, 500),
    // zone 1 + 3 + 10 × 6 = 64.
    EXPECT_EQ(r.XSosire, 400);
    EXPECT_EQ(r.YSosire, 500);
    EXPECT_EQ(drum.ZonaSosire, 64);
}

TEST_F(Relatie, ViaNameBecomesTheOnlyManualVia) {
    ASSERT_TRUE(calculeaza(u"Arad", u"brașov", u"Cluj Napoca").valida);
    EXPECT_TRUE(drum.TraseuManual);
    EXPECT_EQ(drum.Vii[1], 5);
    EXPECT_EQ(drum.ViiManuale[1], 5);
    EXPECT_EQ(drum.Vii[2], 0);
    EXPECT_EQ(drum.NrViiManuale, 0); // as the dialog always left it
    EXPECT_EQ(statiiDrum(drum), (std::vector<std::int32_t>{2, 5, 2, 3}));
    EXPECT_EQ(drum.DistantaTotala, 10 + 7 + 7 + 20);
}

TEST_F(Relatie, UnknownViaIsIgnored) {
    drum.Vii[3] = 4; // left over from an earlier query
    drum.ViiManuale[2] = 4;
    drum.NrViiManuale = 2;
    drum.TraseuManual = true;
    ASSERT_TRUE(calculeaza(u"Arad", u"Nowhere", u"Cluj Napoca").valida);
    EXPECT_FALSE(drum.TraseuManual);
    EXPECT_EQ(drum.Vii[3], 0);
    EXPECT_EQ(drum.ViiManuale[2], 0);
    EXPECT_EQ(drum.NrViiManuale, 0);
    EXPECT_EQ(drum.DistantaTotala, 30);
}

// Every refusal leaves only the cleared relation (and a found via) behind.
TEST_F(Relatie, InvalidRelationsAreRefusedWithoutARoute) {
    struct Caz {
        std::u16string origine, destinatie;
    };
    const Caz cazuri[] = {
        {u"Arad", u"Arad"},      // the same station
        {u"arad", u"ARAD"},      // the same, case apart
        {u"Arad", u""},          // no destination
        {u"", u"Arad"},          // no origin
        {u"Arad", u"Bucuresti"}, // not a whole name
        {u"Sibiu", u"Arad"},     // a station outside the route graph
        {u"Arad", u"Sibiu"},
    };
    for (const Caz& caz : cazuri) {
        drum = RouteState{};
        drum.GaraPlecare = 2;
        drum.GaraSosire = 3;
        drum.TraseuManual = true;
        drum.DistantaTotala = 99;
        const RezultatRelatie r = calculeaza(caz.origine, u"", caz.destinatie);
        SCOPED_TRACE(std::string(caz.origine.begin(), caz.origine.end()) + " / " +
                     std::string(caz.destinatie.begin(), caz.destinatie.end()));
        EXPECT_FALSE(r.valida);
        EXPECT_FALSE(drum.TraseuManual);
        EXPECT_EQ(drum.DistantaTotala, 99); // no route was computed
        EXPECT_EQ(drum.DrumGari[1], 0);
    }
}

// A route that cannot be found places both ends on no segment, zone 1, even
// right after a query whose route left its segments behind.
TEST_F(Relatie, FailedRouteAfterAFoundOneDoesNotReuseItsSegment) {
    const RezultatRelatie gasita = calculeaza(u"Arad", u"", u"Targu Mures");
    ASSERT_TRUE(gasita.valida);
    ASSERT_EQ(drum.DrumSegmente[1], 1);
    ASSERT_NE(drum.ZonaPlecare, 1);
    t.gara(7, "Oradea"); // in the graph, linked to nothing

    const RezultatRelatie r = calculeaza(u"Arad", u"", u"Oradea");
    ASSERT_TRUE(r.valida);
    EXPECT_EQ(drum.NrSegmenteDrum, 0);
    EXPECT_EQ(r.XPlecare, 0);
    EXPECT_EQ(r.YPlecare, 0);
    EXPECT_EQ(r.XSosire, 0);
    EXPECT_EQ(r.YSosire, 0);
    EXPECT_EQ(drum.ZonaPlecare, 1);
    EXPECT_EQ(drum.ZonaSosire, 1);
}

TEST_F(Relatie, OpeningAndClosingResetTheQuery) {
    drum.GaraPlecare = 1;
    drum.Vii[1] = 5;
    drum.NrViiManuale = 1;
    bool DialogRelatie = false;
    deschideRelatia(drum, DialogRelatie);
    EXPECT_TRUE(DialogRelatie);
    EXPECT_EQ(drum.Vii[1], 0);
    EXPECT_EQ(drum.NrViiManuale, 0);
    EXPECT_EQ(numeGaraPlecare(*t, drum), "Arad");

    ASSERT_TRUE(calculeaza(u"Arad", u"Brasov", u"Targu Mures").valida);
    inchideRelatia(drum, candidate, DialogRelatie);
    EXPECT_FALSE(DialogRelatie);
    EXPECT_EQ(drum.GaraSosire, 0);
    EXPECT_EQ(drum.GaraPlecare, 1); // the origin stays for the next query
    EXPECT_EQ(drum.DrumGari[1], 0);
    EXPECT_EQ(drum.DrumSegmente[1], 0);
    EXPECT_EQ(drum.Vii[1], 5); // vias kept until the next opening
}

TEST(RelationZones, TenByTenZonesOfTheMainWindow) {
    struct Caz {
        std::int32_t x, y;
        int zona;
    };
    // 1024 × 767: zones of 102 × 76 pixels.
    const Caz cazuri[] = {
        {1, 1, 1},    {102, 76, 1},     {103, 1, 2},
        {1, 77, 11},  {1020, 760, 100}, {0, 0, 1},    // (0 - 1) div 102 truncates to 0
        {1030, 1, 1}, {1, 900, 1},      {-200, 5, 1}, // off the window: zone 1
    };
    for (const Caz& caz : cazuri)
        EXPECT_EQ(zonaPozitiei(caz.x, caz.y, kLatime, kInaltime), caz.zona)
            << caz.x << "," << caz.y;
    EXPECT_EQ(zonaPozitiei(50, 50, 9, 767), 1); // too narrow to cut
}

} // namespace
} // namespace kalvinor
