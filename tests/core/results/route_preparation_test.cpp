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
        retea = test::reteaCuNume({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        for (std::uint16_t s = 1; s <= 4; ++s)
            leaga(s, static_cast<std::uint16_t>(s + 1), 10 * s, s);
        mers =
            test::mersCu({test::tren("R 7", {{1, 0, 100}, {4, 200, 200}}, {1, 4}, {}, {1, 2, 3})});
        tabela = std::make_unique<ConnectionTable>();
        tabela->Legaturi[0] = test::legatura(
            {{1, "R 1", 100}, {2, "R 1", 150, 10}, {2, "IR 2", 160}, {5, "IR 2", 300, 90}},
            {2, 3, 4});
        tabela->Legaturi[1] = test::legatura({{1, "IC 3", 100}, {5, "IC 3", 300, 100}});
        tabela->NrLegaturi = 2;
        drum.GaraPlecare = 1;
        drum.GaraSosire = 5;
    }

    // A link of the graph, and segment `segment` drawn through its two stations.
    void leaga(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment) {
        graf.leaga(a, b, km, segment);
        retea->GariSegment[segment][1] = a;
        retea->GariSegment[segment][2] = b;
        retea->NrGariSegment[segment] = 2;
    }

    std::vector<std::uint16_t> segmente() const { return test::segmenteDrum(drum); }
    std::vector<std::uint16_t> culori() const {
        return {schita.CuloriDrum.begin() + 1, schita.CuloriDrum.begin() + 1 + drum.NrSegmenteDrum};
    }

    test::TestNetwork graf;
    std::unique_ptr<Network>& retea = graf.retea;
    std::unique_ptr<Timetable> mers;
    std::unique_ptr<ConnectionTable> tabela;
    RouteState drum;
    CandidateList candidate;
    TraseuSchita schita;
};

TEST_F(RoutePreparation, TrainTakesItsOwnSegmentList) {
    drum.Vii[1] = 3;
    drum.NrViiManuale = 2;
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 2, 1, schita);
    EXPECT_EQ(segmente(), (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(drum.Vii[1], 0);
    EXPECT_EQ(drum.NrViiManuale, 0);
}

TEST_F(RoutePreparation, ConnectionChangesColourAfterTheSegmentListingTheChangeStation) {
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 0, 1, schita);
    EXPECT_EQ(segmente(), (std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(culori(), (std::vector<std::uint16_t>{1, 4, 4, 4}));
    EXPECT_EQ(drum.Vii[1], 2);
    EXPECT_EQ(drum.Vii[3], 4);
    EXPECT_EQ(drum.DistantaTotala, 100);

    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 0, 2, schita);
    EXPECT_EQ(culori(), (std::vector<std::uint16_t>{2, 2, 2, 2}));
}

TEST_F(RoutePreparation, ChangeStationOnNoSegmentKeepsTheFirstColour) {
    tabela->Legaturi[0].LegGari[2] = 9;
    tabela->Legaturi[0].LegGari[3] = 9;
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 0, 1, schita);
    EXPECT_EQ(culori(), (std::vector<std::uint16_t>{1, 1, 1, 1}));
}

TEST_F(RoutePreparation, NothingToDrawForAMissingTrainOrConnection) {
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 40, 1, schita);
    EXPECT_EQ(drum.NrSegmenteDrum, 0);
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 0, 3, schita);
    EXPECT_EQ(drum.NrSegmenteDrum, 0);
    drum.GaraSosire = 0;
    pregatesteTraseu(*retea, *mers, *tabela, drum, candidate, 0, 1, schita);
    EXPECT_EQ(drum.NrSegmenteDrum, 0);
}

} // namespace
} // namespace kalvinor
