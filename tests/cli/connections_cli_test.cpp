// kalvinor-cli connections on the small fixture directory with two more trains:
// the whole output is compared, so a change in format or result shows as a diff.
//
//   Arad(1) -12- Deva(2) -8- Simeria H(3) -30- Sibiu(4) -140- Brasov(5)
//
//   IR 1621  Arad 06:02 … Brasov 08:00, every station (from the fixture)
//   R 3001   Arad 05:00, Deva 05:20, Simeria H 05:40
//   IC 531   Simeria H 06:10, Sibiu 06:40, Brasov 07:50

#include "cli_run.h"
#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace kalvinor {
namespace {

using test::CliRun;

TTren trainWithTimes(const char* name, std::vector<std::uint16_t> stations,
                     std::vector<std::uint16_t> hours) {
    TTren t = test::train(name, stations, {});
    for (std::size_t i = 0; i < stations.size(); ++i) {
        t.Sosiri[i] = i == 0 ? 0 : hours[i];
        t.Plecari[i] = i + 1 == stations.size() ? 0 : hours[i];
    }
    return t;
}

class ConnectionsCli : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        tmp_ = std::make_unique<test::TempDir>("cli-connections");
        dir_ = tmp_->path();
        test::DataFixture f = test::DataFixture::small();
        f.trains.push_back(trainWithTimes("R 3001", {1, 2, 3}, {300, 320, 340}));
        f.trains.push_back(trainWithTimes("IC 531", {3, 4, 5}, {370, 400, 470}));
        for (std::size_t b = 0; b < kKmBands; ++b)
            f.fares.SuplimIntercityCl2[b] = Extended80::fromDouble(static_cast<double>(b + 1));
        f.fares.TichetIntercityEurocity = Extended80::fromDouble(3);
        f.write(dir_);
        std::ofstream(dir_ / "queries.txt") << "Arad\tBrasov\t2026-03-04\n"
                                            << "Arad\tBrasov\t2026-12-25\n"
                                            << "Arad\tNowhere\t2026-03-04\n"
                                            << "Arad Brasov 2026-03-04\n";
    }
    static void TearDownTestSuite() { tmp_.reset(); }

    static CliRun cli(const std::string& args) { return test::runCli(dir_, "2026-03-04", args); }

    static inline std::unique_ptr<test::TempDir> tmp_;
    static inline std::filesystem::path dir_;
};

TEST_F(ConnectionsCli, TextList) {
    const CliRun r = cli("connections --from arad --to BRASOV --date 2026-03-04");
    EXPECT_EQ(r.status, 0);
    // 190 km is band 15: Regio 37.5 / 60; the Intercity leg adds band 14 (170 km) and its fee.
    EXPECT_EQ(r.out, "Arad - Brasov, 2026-03-04: 2 connections, 1 page\n"
                     "  1  Arad                      R 3001        dep. 05:00\n"
                     "     Simeria H                 R 3001        arr. 05:40\n"
                     "     Simeria H                 IC 531        dep. 06:10\n"
                     "     Brasov                    IC 531        arr. 07:50\n"
                     "     190 km, 2 h 50 min, 2nd class 54.50 lei, 1st class 63.00 lei\n"
                     "  2* Arad                      IR 1621       dep. 06:02\n"
                     "     Brasov                    IR 1621       arr. 08:00\n"
                     "     190 km, 1 h 58 min, 2nd class 39.00 lei, 1st class 61.50 lei\n");
}

TEST_F(ConnectionsCli, JsonList) {
    const CliRun r = cli("connections --json --from Arad --to Brasov");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        R"({"connections":[{"number":1,"best":false,"legs":[)"
        R"({"train":"R 3001","from":"Arad","dep":"05:00","to":"Simeria H","arr":"05:40","km":20},)"
        R"({"train":"IC 531","from":"Simeria H","dep":"06:10","to":"Brasov","arr":"07:50","km":170}],)"
        R"("km":190,"riding_min":140,"waiting_min":30,"price_cl1":63,"price_cl2":54.5},)"
        R"({"number":2,"best":true,"legs":[)"
        R"({"train":"IR 1621","from":"Arad","dep":"06:02","to":"Brasov","arr":"08:00","km":190}],)"
        R"("km":190,"riding_min":118,"waiting_min":0,"price_cl1":61.5,"price_cl2":39}],)"
        R"("only_from":"","only_to":"","pages":[2]})"
        "\n");
}

TEST_F(ConnectionsCli, OptionsNarrowTheSearch) {
    const std::string onlyIr =
        R"({"connections":[{"number":1,"best":true,"legs":[)"
        R"({"train":"IR 1621","from":"Arad","dep":"06:02","to":"Brasov","arr":"08:00","km":190}],)"
        R"("km":190,"riding_min":118,"waiting_min":0,"price_cl1":61.5,"price_cl2":39}],)"
        R"("only_from":"","only_to":"","pages":[1]})"
        "\n";
    // A departure at exactly --after is too early.
    EXPECT_EQ(cli("connections --json --from Arad --to Brasov --after 05:00").out, onlyIr);
    // No change, and a wait that rounds to no 30-minute step, even when widened.
    EXPECT_EQ(cli("connections --json --from Arad --to Brasov --changes 0 --wait 00:14").out,
              onlyIr);
    // Interregio: no Intercity train, although its name starts with "I".
    EXPECT_EQ(cli("connections --json --from Arad --to Brasov --ranks interregio").out, onlyIr);
    // Regio trains only: the journey stops at Sibiu.
    EXPECT_EQ(cli("connections --json --from Arad --to Brasov --ranks regio").out,
              R"({"connections":[],"only_from":"","only_to":"","pages":[0]})"
              "\n");
}

TEST_F(ConnectionsCli, ReturnJourney) {
    const CliRun r = cli("connections --from Arad --to Sibiu --return");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Sibiu - Arad, 2026-03-04: 0 connections, 1 page\n"
                     "no connections\n"
                     "the train journey can only end at Simeria H\n");
}

TEST_F(ConnectionsCli, BatchPrintsOneObjectPerLine) {
    const CliRun r = cli("connections --batch '" + (dir_ / "queries.txt").string() + "' --count 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        R"({"connections":[{"number":1,"best":true,"legs":[)"
        R"({"train":"IR 1621","from":"Arad","dep":"06:02","to":"Brasov","arr":"08:00","km":190}],)"
        R"("km":190,"riding_min":118,"waiting_min":0,"price_cl1":61.5,"price_cl2":39}],)"
        R"("only_from":"","only_to":"","pages":[1]})"
        "\n"
        R"({"connections":[],"only_from":"","only_to":"","pages":[0]})" // after the timetable's end
        "\n"
        R"({"error":"Nu ati selectat corect garile ! unknown destination station \"Nowhere\""})"
        "\n"
        R"({"error":"line 4: expected FROM<TAB>TO<TAB>YYYY-MM-DD"})"
        "\n");
}

TEST_F(ConnectionsCli, Refusals) {
    EXPECT_EQ(cli("connections --from Arda --to Brasov").out,
              "stderr:\nkalvinor-cli connections: Nu ati selectat corect garile ! unknown origin "
              "station \"Arda\"; "
              "close matches: Arad\n");
    EXPECT_EQ(cli("connections --from Arad --to arad").status, 1);
    for (const char* bad :
         {"--from Arad", "--from Arad --to Brasov --after 24:00",
          "--from Arad --to Brasov --changes 7", "--from Arad --to Brasov --count 0",
          "--from Arad --to Brasov --ranks express", "--from Arad --to Brasov --screen 1024",
          "--from Arad --to Brasov --screen 99999x768",
          "--from Arad --to Brasov --screen 1024x10001", "--from Arad --to Brasov --screen 99x768",
          "--from Arad --to Brasov --count 256", "--from Arad --to Brasov --date 2026-02-30",
          "--batch q.txt --from Arad", "--from Arad --to Brasov --speed 3"})
        EXPECT_EQ(cli(std::string("connections ") + bad).status, 2) << bad;
    EXPECT_EQ(cli("connections --batch /nonexistent/queries.txt").status, 1);
    // The count is refused with the options dialog's message, not stored as 0.
    EXPECT_NE(cli("connections --from Arad --to Brasov --count 0")
                  .out.find("kalvinor-cli connections: --count: Numarul de legaturi afisate "
                            "trebuie sa fie intre 1 si 255 !\n"),
              std::string::npos);
}

// Names are read as UTF-8 and matched as the relation dialog matches them:
// diacritics and case do not matter, on the command line and in a batch file.
TEST_F(ConnectionsCli, NamesWithDiacritics) {
    const CliRun r = cli("connections --from 'ARAD' --to 'Brașov' --count 1");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Arad - Brasov, 2026-03-04: 1 connection, 1 page");
    std::ofstream(dir_ / "diacritics.txt") << "Șimeria H\tBRAȘOV\t2026-03-04\n";
    const CliRun batch =
        cli("connections --batch '" + (dir_ / "diacritics.txt").string() + "' --count 1");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out.find("error"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find(R"("from":"Simeria H")"), std::string::npos) << batch.out;
    // A misspelt name with diacritics still finds its close matches.
    EXPECT_EQ(cli("connections --from 'Brașob' --to Arad").out,
              "stderr:\nkalvinor-cli connections: Nu ati selectat corect garile ! unknown origin "
              "station \"Brașob\"; close matches: Brasov\n");
}

// A transfer after a late arrival is set five minutes after it: past midnight,
// printed as the window prints it, "00:02" rather than "24:02".
TEST(ConnectionsCliLate, TimesPastMidnightWrap) {
    test::TempDir tmp("cli-late");
    test::DataFixture f = test::DataFixture::small();
    f.trains.push_back(trainWithTimes("R 3005", {1, 2}, {1410, 1437}));
    TTren transfer = test::train("T 9", {2, 3}, {});
    transfer.Plecari[0] = 10;
    transfer.Sosiri[1] = 30;
    transfer.Sosiri[0] = transfer.Plecari[1] = 0;
    f.trains.push_back(transfer);
    f.write(tmp.path());
    const CliRun r = test::runCli(tmp.path(), "2026-03-04",
                                  "connections --from Arad --to 'Simeria H' --after 22:00");
    EXPECT_EQ(r.out, "Arad - Simeria H, 2026-03-04: 1 connection, 1 page\n"
                     "  1* Arad                      R 3005        dep. 23:30\n"
                     "     Deva                      R 3005        arr. 23:57\n"
                     "     Deva                      T 9           dep. 00:02\n"
                     "     Simeria H                 T 9           arr. 00:30\n"
                     "     20 km, 1 h 00 min, 2nd class 5.00 lei, 1st class 8.00 lei\n");
}

// Input a user or a script can get wrong: each is refused with a message (or,
// in a batch, answered with valid JSON) instead of being ignored or hanging.
TEST_F(ConnectionsCli, BadInputIsRefusedOrAnsweredWithValidJson) {
    EXPECT_EQ(cli("connections --from Arad --to Brasov --via Nowhere").out,
              "stderr:\nkalvinor-cli connections: Nu ati selectat corect garile ! unknown via "
              "station \"Nowhere\"\n");
    const CliRun director = cli("connections --batch '" + dir_.string() + "'");
    EXPECT_EQ(director.status, 1);
    EXPECT_NE(director.out.find("Is a directory"), std::string::npos) << director.out;
    // A device never ends: it is no file of queries.
    EXPECT_EQ(cli("connections --batch /dev/zero").out,
              "stderr:\nkalvinor-cli connections: cannot read /dev/zero: a device, not a file of "
              "queries\n");

    // A name far longer than any station's is refused without a similarity search.
    const std::string longText(100000, 'A');
    const CliRun r = cli("connections --from " + longText + " --to Brasov");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "stderr:\nkalvinor-cli connections: Nu ati selectat corect garile ! unknown "
                     "origin station: a name of 100000 bytes is longer than any station name\n");

    std::ofstream(dir_ / "foreign.txt") << "Ar\xe0"
                                           "d\tBra\xbaov\t2026-03-04\n"
                                        << std::string(3000, 'x') << "\tBrasov\t2026-03-04\n"
                                        << std::string(300000, 'x') << "\tBrasov\t2026-03-04\n";
    EXPECT_EQ(
        cli("connections --batch '" + (dir_ / "foreign.txt").string() + "'").out,
        R"({"error":"Nu ati selectat corect garile ! unknown origin station \"Ar\ufffdd\"; close matches: Arad"})"
        "\n"
        R"({"error":"Nu ati selectat corect garile ! unknown origin station: a name of 3000 bytes is longer than any station name"})"
        "\n"
        R"({"error":"line 3: longer than 4096 bytes, not a query"})"
        "\n");

    // Unused running periods (both dates 0) never match, not even on day 0.
    EXPECT_EQ(cli("connections --from Arad --to Brasov --date 1899-12-30").out,
              "Arad - Brasov, 1899-12-30: 0 connections, 1 page\nno connections\n");
}

} // namespace
} // namespace kalvinor
