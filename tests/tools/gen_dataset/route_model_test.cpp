// The generator stores each train's path segments and checks the via table with
// its own route computation; it must find exactly the routes the program finds.

#include "gen_dataset/route_model.h"

#include "core/data/graph_loader.h"
#include "core/routing/route_distance.h"

#include <gtest/gtest.h>

#include <random>

namespace kalvinor::gen {
namespace {

// The program's route computation, flattened into vectors that can be compared directly with the
// generator's Route.
struct ProgramRoute {
    std::vector<int> stations, segments;
    int distance = 0;
};

class BothModels {
  public:
    // Encodes each GenLink (a, b, km, segment) as a link record, with station and node numbers
    // equal. The records are concatenated and loaded through Read_DOD, as the program loads
    // GARAA.DAT. Load warnings go into a local list and are not checked.
    explicit BothModels(const std::vector<GenLink>& links) : model_(links) {
        std::vector<std::uint8_t> bytes(links.size() * TTronson::kSize);
        for (std::size_t i = 0; i < links.size(); ++i) {
            TTronson t;
            t.GaraA = t.NodA = static_cast<std::uint16_t>(links[i].a);
            t.GaraB = t.NodB = static_cast<std::uint16_t>(links[i].b);
            t.Km = static_cast<std::uint16_t>(links[i].km);
            t.Segment = static_cast<std::uint16_t>(links[i].segment);
            encodeTTronson(t, MutableBytes(bytes).subspan(i * TTronson::kSize, TTronson::kSize));
        }
        std::vector<std::string> lines;
        LoadWarnings w(lines);
        network_.NrGari = static_cast<std::uint16_t>(kMaxStations); // every node names a station
        Read_DOD(network_, bytes, w);
    }

    // Vias fill Vii from index 1. Stations are read from DrumGari[0] up to the first zero, and
    // segments from DrumSegmente[1..NrSegmenteDrum].
    ProgramRoute program(int o, int d, const std::vector<int>& vias) {
        RouteState route;
        for (std::size_t k = 0; k < vias.size(); ++k)
            route.Vii[k + 1] = static_cast<std::uint16_t>(vias[k]);
        ShortestPath paths;
        Calcul_Dist_Pret(network_, paths, route, StationNumber(static_cast<std::uint16_t>(o)),
                         StationNumber(static_cast<std::uint16_t>(d)));
        ProgramRoute r;
        r.distance = route.DistantaTotala;
        for (std::size_t i = 0; i <= kMaxRoute && route.DrumGari[i] != 0; ++i)
            r.stations.push_back(route.DrumGari[i]);
        for (std::size_t i = 1; i <= route.NrSegmenteDrum; ++i)
            r.segments.push_back(route.DrumSegmente[i]);
        return r;
    }

    RouteModel& model() { return model_; }

  private:
    Network network_;
    RouteModel model_;
};

// Both models must agree on the distance, the station sequence and the segment sequence.
void expectSame(BothModels& m, int o, int d, const std::vector<int>& vias) {
    const ProgramRoute p = m.program(o, d, vias);
    const Route g = m.model().route(o, d, vias);
    EXPECT_EQ(g.distance, p.distance) << o << " -> " << d;
    EXPECT_EQ(g.stations, p.stations) << o << " -> " << d;
    EXPECT_EQ(g.segments, p.segments) << o << " -> " << d;
}

//   1 --5 (s1)-- 2 --5 (s1)-- 4 --3 (s3)-- 5
//   |                         |
//   +---5 (s2)-- 3 --5 (s2)---+
TEST(RouteModel, TiesGoLikeTheProgram) {
    // Two equal routes from 1 to 4 (1-2-4 and 1-3-4, 10 km each) force a tie that both models must
    // break the same way. The case 1 -> 1 checks origin equal to destination.
    BothModels m({{1, 2, 5, 1}, {2, 4, 5, 1}, {1, 3, 5, 2}, {3, 4, 5, 2}, {4, 5, 3, 3}});
    expectSame(m, 1, 5, {});
    expectSame(m, 5, 1, {});
    expectSame(m, 1, 5, {2});
    expectSame(m, 1, 5, {3});
    expectSame(m, 2, 3, {});
    expectSame(m, 1, 1, {});
}

TEST(RouteModel, RandomNetworksWithManyTies) {
    // A fixed seed makes the five networks the same on every run.
    std::mt19937 rng(20251214);
    for (int net = 0; net < 5; ++net) {
        const int n = 40;
        std::vector<GenLink> links;
        // Linking each node i to a random earlier node builds a tree, so every pair of nodes is
        // connected. Lengths of only 1..3 km make ties common.
        for (int i = 2; i <= n; ++i)
            links.push_back({std::uniform_int_distribution<int>(1, i - 1)(rng), i,
                             std::uniform_int_distribution<int>(1, 3)(rng), i});
        for (int e = 0; e < 25; ++e) {
            const int a = std::uniform_int_distribution<int>(1, n)(rng);
            const int b = std::uniform_int_distribution<int>(1, n)(rng);
            // Self-links are skipped. Extra links get segment numbers from 100 up, so they stay
            // apart from the tree links.
            if (a != b)
                links.push_back({a, b, std::uniform_int_distribution<int>(1, 3)(rng), 100 + e});
        }
        BothModels m(links);
        for (int o = 1; o <= n; o += 3)
            for (int d = 1; d <= n; d += 2) {
                expectSame(m, o, d, {});
                // Every via formula yields a station in 1..n.
                expectSame(m, o, d, {(o * 7 + d) % n + 1});
                expectSame(m, o, d, {(o + d) % n + 1, (o * d) % n + 1});
            }
    }
}

} // namespace
} // namespace kalvinor::gen
