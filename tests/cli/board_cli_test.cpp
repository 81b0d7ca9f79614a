// kalvinor-cli board on the small fixture directory with one more train: the
// whole output is compared, so a change in format or result shows as a diff.
//
//   Arad(1) - Deva(2) - Simeria H(3) - Sibiu(4) - Brașov(5)
//
//   IR 1621  Arad 06:02 ... Sibiu 07:30/07:32 ... Brasov   (from the fixture)
//   R 5611   Simeria H 06:00/06:02, Sibiu 06:30/06:32     (from the fixture)
//   R 5612   Sibiu 06:00/06:02, Simeria H 06:30/06:32     (from the fixture)
//   R 7      Sibiu 21:00/21:00, Brasov 23:30, on Sundays only

#include "cli_run.h"
#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kalvinor {
namespace {

using test::CliRun;

class BoardCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        tmp_ = std::make_unique<test::TempDir>("cli-board");
        test::DataFixture f = test::DataFixture::small();
        TTren sunday = test::train("R 7", {4, 5}, {3});
        sunday.Sosiri = {1260, 1410};
        sunday.Plecari = {1260, 1410};
        sunday.Zile =
            kNotMonday | kNotTuesday | kNotWednesday | kNotThursday | kNotFriday | kNotSaturday;
        f.trains.push_back(sunday);
        f.write(tmp_->path());
    }
    static void TearDownTestSuite() { tmp_.reset(); }

    static CliRun cli(const std::string& args) {
        return test::runCli(tmp_->path(), "2026-03-04", args);
    }

    static inline std::unique_ptr<test::TempDir> tmp_;
};

TEST_F(BoardCli, TextOfEachChoice) {
    EXPECT_EQ(cli("board --station Sibiu").out,
              "TRENURILE CARE SOSESC SI PLEACA DIN GARA : Sibiu\n"
              "\n"
              "R 5611: Simeria H-Sibiu  << sos. 06:30 - pl. 06:32 >>\n"
              "R 5612: Sibiu-Simeria H  << sos. 06:00 - pl. 06:02 >>\n"
              "IR 1621: Arad-Brașov  << sos. 07:30 - pl. 07:32 >>\n"
              "R 7: Sibiu-Brașov  << sos. 21:00 - pl. 21:00 >>\n");
    // R 7's equal times at its first stop make it a departure, not an arrival.
    EXPECT_EQ(cli("board --station SIBIU --departures").out,
              "TRENURILE CARE PLEACA DIN GARA : Sibiu\n"
              "\n"
              "R 5611: Simeria H-Sibiu  << pl. 06:32 >>\n"
              "R 5612: Sibiu-Simeria H  << pl. 06:02 >>\n"
              "IR 1621: Arad-Brașov  << pl. 07:32 >>\n"
              "R 7: Sibiu-Brașov  << pl. 21:00 >>\n");
    EXPECT_EQ(cli("board --station Brasov --arrivals").out,
              "TRENURILE CARE SOSESC IN GARA : Brașov\n"
              "\n"
              "IR 1621: Arad-Brașov  << sos. 08:00 >>\n"
              "R 7: Sibiu-Brașov  << sos. 23:30 >>\n");
}

TEST_F(BoardCli, JsonAndRunningDays) {
    const CliRun r = cli("board --station Brașov --arrivals --date 2026-03-08 --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              R"({"station":"Brașov","title":"TRENURILE CARE SOSESC IN GARA :","items":[)"
              R"({"train":"IR 1621","relation":"Arad-Brașov","arr":"08:00","dep":null,"hour":8},)"
              R"({"train":"R 7","relation":"Sibiu-Brașov","arr":"23:30","dep":null,"hour":23}]})"
              "\n");
    // A Wednesday: no R 7; after the timetable's periods: nothing.
    EXPECT_EQ(cli("board --station Brasov --date 2026-03-04").out,
              "TRENURILE CARE SOSESC SI PLEACA DIN GARA : Brașov\n"
              "\n"
              "IR 1621: Arad-Brașov  << sos. 08:00 - pl. 08:02 >>\n");
    EXPECT_EQ(
        cli("board --station Brasov --date 2027-01-10 --json").out,
        R"({"station":"Brașov","title":"TRENURILE CARE SOSESC SI PLEACA DIN GARA :","items":[]})"
        "\n");
}

TEST_F(BoardCli, RefusedCommandLines) {
    const std::pair<std::string, int> cases[] = {
        {"board --station Brasoov", 1},
        {"board", 2},
        {"board --station Sibiu --departures --both", 2},
        {"board --station Sibiu --date 2026-02-30", 2},
        {"board --station Sibiu --colour red", 2},
    };
    for (const auto& [args, status] : cases)
        EXPECT_EQ(cli(args).status, status) << args;
    EXPECT_NE(cli("board --station Brasoov")
                  .out.find("unknown station \"Brasoov\"; close matches: Brașov"),
              std::string::npos);
}

} // namespace
} // namespace kalvinor
