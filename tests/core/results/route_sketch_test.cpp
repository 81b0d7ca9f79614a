#include "core/results/route_sketch.h"

#include <gtest/gtest.h>

#include <memory>

namespace kalvinor {
namespace {

using Tip = ElementSchita::Tip;

//  (100,100) --1--> (200,100) --2--> (200,200)      segment 3 is drawn
//                                        ^           backwards: (300,200) -> (200,200)
//                                        +--3-- (300,200)
class RouteSketch : public ::testing::Test {
  protected:
    void SetUp() override {
        retea = std::make_unique<Network>();
        retea->Segmente[1] = {100, 100, 200, 100, 2, 0, 0, 0};
        retea->Segmente[2] = {200, 100, 200, 200, 2, 0, 0, 0};
        retea->Segmente[3] = {300, 200, 200, 200, 2, 0, 0, 0};
        date.retea = retea.get();
        date.DrumSegmente = {0, 1, 2, 3};
        date.NrSegmenteDrum = 3;
        date.GaraStart = 11;
        date.GaraFinal = 33;
        date.culori.CuloriDrum[1] = 4;
        date.culori.CuloriDrum[2] = 4;
        date.culori.CuloriDrum[3] = 1;
        date.capete = {120, 100, 250, 200};
    }

    static ElementSchita linie(PunctHarta a, PunctHarta b, int culoare) {
        ElementSchita e;
        e.a = a;
        e.b = b;
        e.culoare = culoare;
        return e;
    }
    static ElementSchita eticheta(PunctHarta p, std::uint16_t gara, bool start) {
        ElementSchita e;
        e.tip = Tip::Eticheta;
        e.a = p;
        e.gara = gara;
        e.start = start;
        return e;
    }

    std::unique_ptr<Network> retea;
    DateSchita date;
};

TEST_F(RouteSketch, JoinPointIsTheNearestPairOfEnds) {
    const SegmentDesen a{100, 100, 200, 100};
    EXPECT_EQ(punctImbinare(a, {200, 100, 200, 200}), (PunctHarta{200, 100})); // second-first
    EXPECT_EQ(punctImbinare(a, {300, 200, 200, 100}), (PunctHarta{200, 100})); // second-second
    EXPECT_EQ(punctImbinare(a, {0, 0, 100, 100}), (PunctHarta{100, 100}));     // involves A's first
    // Segments that do not touch still give the nearest pair's point.
    EXPECT_EQ(punctImbinare(a, {210, 150, 400, 400}), (PunctHarta{210, 150}));
}

TEST_F(RouteSketch, TrainPathStartsAndEndsWithWholeSegments) {
    date.tren = true;
    const std::vector<ElementSchita> intreg = planAftraseu(date, 3, 3, 2);
    const std::vector<ElementSchita> asteptat = {
        linie({100, 100}, {200, 100}, 2), eticheta({100, 100}, 11, true),
        linie({200, 100}, {200, 200}, 2), linie({300, 200}, {200, 200}, 2),
        eticheta({200, 200}, 33, false)};
    EXPECT_EQ(intreg, asteptat);
    // Step 2 of 3: segments 1 and 2, no end label yet.
    const std::vector<ElementSchita> pas2 = planAftraseu(date, 2, 2, 2);
    EXPECT_EQ(pas2, (std::vector<ElementSchita>{asteptat[0], asteptat[1], asteptat[2]}));
    // The whole route in one colour (the yellow and white lines).
    for (const ElementSchita& e : planAftraseu(date, 1, 3, 15))
        if (e.tip == Tip::Linie) {
            EXPECT_EQ(e.culoare, 15);
        }
    EXPECT_EQ(planAftraseu(date, 1, 3, 15).size(), asteptat.size());
}

TEST_F(RouteSketch, ConnectionRunsFromTheStationsOwnPositionsInItsTrainsColours) {
    const std::vector<ElementSchita> intreg = planAftraseu(date, 3, 3, 0);
    const std::vector<ElementSchita> asteptat = {
        linie({120, 100}, {200, 100}, 4), eticheta({120, 100}, 11, true),
        linie({200, 100}, {200, 200}, 4), linie({200, 200}, {250, 200}, 1),
        eticheta({250, 200}, 33, false)};
    EXPECT_EQ(intreg, asteptat);
    EXPECT_EQ(planAftraseu(date, 1, 1, 0), (std::vector<ElementSchita>{asteptat[0], asteptat[1]}));
    const std::vector<ElementSchita> alb = planAftraseu(date, 1, 3, 15);
    ASSERT_EQ(alb.size(), 5u);
    EXPECT_EQ(alb[3], linie({200, 200}, {250, 200}, 15));
}

TEST_F(RouteSketch, OneSegmentConnectionIsAStraightLineBetweenTheEnds) {
    date.NrSegmenteDrum = 1;
    EXPECT_EQ(planAftraseu(date, 1, 1, 14),
              (std::vector<ElementSchita>{linie({120, 100}, {250, 200}, 4),
                                          eticheta({120, 100}, 11, true),
                                          eticheta({250, 200}, 33, false)}));
    date.NrSegmenteDrum = 0;
    EXPECT_TRUE(planAftraseu(date, 1, 1, 14).empty());
}

TEST_F(RouteSketch, ConnectionEndsWithoutMapPositionsLieOnTheEndSegments) {
    retea->GariSegment[1] = {0, 11, 12};
    retea->NrGariSegment[1] = 2;
    retea->GariSegment[3] = {0, 32, 33};
    retea->NrGariSegment[3] = 2;
    RouteState drum;
    drum.GaraPlecare = 11;
    drum.GaraSosire = 33;
    drum.DrumSegmente[1] = 1;
    drum.DrumSegmente[2] = 3;
    drum.NrSegmenteDrum = 2;
    const DateSchita d = dateSchita(*retea, drum, date.culori, false, 0, 0, {});
    EXPECT_EQ(d.capete.XPlecare, 150); // spaced evenly from the smaller x: 1 of 2
    EXPECT_EQ(d.capete.YPlecare, 100);
    EXPECT_EQ(d.capete.XSosire, 300);
    EXPECT_EQ(d.capete.YSosire, 200);
    EXPECT_EQ(d.GaraStart, 11);
    EXPECT_EQ(d.GaraFinal, 33);
    // Given positions are kept.
    EXPECT_EQ(dateSchita(*retea, drum, date.culori, false, 0, 0, {5, 6, 7, 8}).capete.XSosire, 7);
}

TEST(RouteSketchAnimation, OneSegmentPerTickThenTheWhiteLineThenFromTheStart) {
    AnimatieSchita a;
    using D = AnimatieSchita::Desen;
    for (int pas = 1; pas <= 3; ++pas) {
        const auto t = a.Timer1Timer(3);
        EXPECT_EQ(t.desen, D::Pas);
        EXPECT_EQ(t.pas, pas);
        EXPECT_EQ(a.pasColorat, pas);
    }
    EXPECT_EQ(a.PasTraseu, 4);
    EXPECT_EQ(a.Timer1Timer(3).desen, D::Alb);
    EXPECT_TRUE(a.albDesenat);
    EXPECT_EQ(a.pasColorat, 0);
    EXPECT_EQ(a.PasTraseu, 1);
    EXPECT_EQ(a.Timer1Timer(3).pas, 1);
    // A shorter route chosen meanwhile: the step past its end draws the white line.
    a.PasTraseu = 9;
    EXPECT_EQ(a.Timer1Timer(3).desen, D::Alb);
    EXPECT_EQ(a.Timer1Timer(0).desen, D::Nimic);
    a.laRepaus();
    EXPECT_FALSE(a.albDesenat);
    EXPECT_EQ(a.pasColorat, 0);
}

TEST(RouteSketchLabel, PulledInsideNearTheRightEdge) {
    EXPECT_EQ(xTextEticheta(900, 80, 1024), 905); // 990 < 1024
    EXPECT_EQ(xTextEticheta(934, 80, 1024), 939); // 1023 < 1024
    EXPECT_EQ(xTextEticheta(935, 80, 1024), 939); // 1024: pulled to 1024 - 80 - 5
    EXPECT_EQ(xTextEticheta(1000, 80, 1024), 939);
}

} // namespace
} // namespace kalvinor
