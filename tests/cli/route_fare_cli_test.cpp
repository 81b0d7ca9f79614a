// kalvinor-cli route and fare on a tiny data directory: the whole output is
// compared, so a change in format or result shows as a diff.

#include "tiny_data_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvinor {
namespace {

struct CliRun {
    int status;
    std::string out;
};

class RouteFareCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() /
               ("kalvinor-cli-route-" + std::to_string(::getpid()));
        test::writeTinyDataDir(dir_);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

    // Runs the command with --data and --today added; stdout only, stderr
    // appended after a "stderr:" line.
    static CliRun cli(const std::string& args) {
        const std::string err = (dir_ / "stderr.txt").string();
        const std::string command = std::string(KALVINOR_CLI) + " " + args + " --data '" +
                                    dir_.string() + "' --today 2026-03-10 2>'" + err + "'";
        CliRun r{0, {}};
        FILE* p = ::popen(command.c_str(), "r");
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        const int st = ::pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        if (FILE* e = std::fopen(err.c_str(), "r")) {
            std::string text;
            while ((n = std::fread(buf, 1, sizeof buf, e)) > 0)
                text.append(buf, n);
            std::fclose(e);
            if (!text.empty()) r.out += "stderr:\n" + text;
        }
        return r;
    }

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
