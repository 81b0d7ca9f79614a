// kalvinor-cli route and fare on a tiny data directory: the whole output is
// compared, so a change in format or result shows as a diff.

#include "cli_run.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kalvinor {
namespace {

using test::CliRun;

// The fixture directory with a network and a fare table of its own:
//
//   Arad(1) --10-- Brad(2) --20-- Cluj Napoca(3) --30-- Deva(4)      Faget(6): no links
//       seg 1          seg 1                 seg 2
//                     |  7 km, seg 3
//                   Ezeris(5)
//
// Fares by band b (1-based): Regio 2.5 + b (cl. 2) and 4 + 1.5·b (cl. 1); supplements
// IR 0.1·b / 0.2·b, IC 1.1·b / 2.2·b, EC 3·b / 6·b; fees 1.2 (IR) and 4.5 (IC, EC).
test::DataFixture routeFixture() {
    test::DataFixture f = test::DataFixture::small();
    const char* names[] = {"Arad", "Brad", "Cluj Napoca", "Deva", "Ezeris", "Faget"};
    f.stations.assign(kMaxStations, TGara{});
    for (int i = 0; i < 6; ++i) {
        const std::string n = names[i];
        f.stations[static_cast<std::size_t>(i)] =
            test::station(10001 + i, i + 1, std::u16string(n.begin(), n.end()), n);
    }
    f.stretches = {
        {1, 2, 1, 2, 10, 1}, {2, 3, 2, 3, 20, 1}, {3, 4, 3, 4, 30, 2}, {2, 5, 2, 5, 7, 3}};
    for (std::size_t i = 0; i < kKmBands; ++i) {
        const double b = static_cast<double>(i + 1);
        f.fares.RegioCl2[i] = Extended80::fromDouble(2.5 + b);
        f.fares.RegioCl1[i] = Extended80::fromDouble(4 + 1.5 * b);
        f.fares.SuplimInterRCl2[i] = Extended80::fromDouble(0.1 * b);
        f.fares.SuplimInterRCl1[i] = Extended80::fromDouble(0.2 * b);
        f.fares.SuplimIntercityCl2[i] = Extended80::fromDouble(1.1 * b);
        f.fares.SuplimIntercityCl1[i] = Extended80::fromDouble(2.2 * b);
        f.fares.SuplimEurocityCl2[i] = Extended80::fromDouble(3 * b);
        f.fares.SuplimEurocityCl1[i] = Extended80::fromDouble(6 * b);
    }
    f.fares.TichetRegioInterregio = Extended80::fromDouble(1.2);
    f.fares.TichetIntercityEurocity = Extended80::fromDouble(4.5);
    return f;
}

class RouteFareCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        tmp_ = std::make_unique<test::TempDir>("cli-route-fare");
        dir_ = tmp_->path();
        routeFixture().write(dir_);
    }
    static void TearDownTestSuite() { tmp_.reset(); }

    static CliRun cli(const std::string& args) { return test::runCli(dir_, "2026-03-10", args); }

    static inline std::unique_ptr<test::TempDir> tmp_;
    static inline std::filesystem::path dir_;
};

TEST_F(RouteFareCli, RouteText) {
    const CliRun r = cli("route --from arad --to DEVA --via Ezeris");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "    km  station\n"
                     "     0  Arad\n"
                     "    10  Brad\n"
                     "    17  Ezeris\n"
                     "    24  Brad\n"
                     "    44  Cluj Napoca\n"
                     "    74  Deva\n"
                     "segments: 1 3 1 2\n"
                     "distance: 74 km\n");
}

TEST_F(RouteFareCli, RouteJson) {
    const CliRun r = cli("route --json --from 'Cluj Napoca' --to Arad");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              R"({"km":30,"stations":[{"name":"Cluj Napoca","km":0},{"name":"Brad","km":20},)"
              R"({"name":"Arad","km":30}],"segments":[1]})"
              "\n");
}

TEST_F(RouteFareCli, RouteToItself) {
    const CliRun r = cli("route --json --from Brad --to Brad");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, R"({"km":0,"stations":[{"name":"Brad","km":0}],"segments":[]})"
                     "\n");
}

TEST_F(RouteFareCli, RouteRefusals) {
    const CliRun unknown = cli("route --from Brd --to Deva");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out,
              "stderr:\nkalvinor-cli route: unknown origin station \"Brd\"; close matches:\n"
              "  Brad\n  Arad\n");

    const CliRun nothingClose = cli("route --from Arad --to Sibiu");
    EXPECT_EQ(nothingClose.status, 1);
    EXPECT_EQ(nothingClose.out, "stderr:\nkalvinor-cli route: unknown destination station "
                                "\"Sibiu\"; no station has a similar name\n");

    const CliRun offGraph = cli("route --from Arad --to Faget");
    EXPECT_EQ(offGraph.status, 1);
    EXPECT_EQ(offGraph.out,
              "stderr:\nkalvinor-cli route: station \"Faget\" is not on the network graph\n");

    EXPECT_EQ(cli("route --from Arad").status, 2);
    EXPECT_EQ(cli("route --from Arad --to Deva --via").status, 2);
}

// 130 km in all (band 12), 40 on an Interregio (band 4), 60 on an Intercity (band 6):
// cl. 2 = 14.5 + (0.4 + 1.2) + (6.6 + 4.5); cl. 1 = 22 + (0.8 + 1.2) + (13.2 + 4.5).
// Then 1500 km on a Eurocity: band 25 for both, cl. 2 = 27.5 + 75 + 4.5, cl. 1 = 41.5 + 150 + 4.5.
TEST_F(RouteFareCli, Fare) {
    const CliRun text = cli("fare --km 130 --ir 40 --ic 60");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "distance: 130 km (band 12)\n"
                        "Interregio: 40 km, Intercity: 60 km, Eurocity: 0 km\n"
                        "Cl.1: 41.7 lei\n"
                        "Cl.2: 27.2 lei\n");
    const CliRun json = cli("fare --json --km 1500 --ec 1500");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, R"({"price_cl1":196,"price_cl2":107})"
                        "\n");
    EXPECT_EQ(cli("fare --ir 10").status, 2);
    EXPECT_EQ(cli("fare --km ten").status, 2);
    EXPECT_EQ(cli("fare --km -5").status, 2);
}

} // namespace
} // namespace kalvinor
