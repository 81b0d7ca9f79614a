// kalvinor-cli rebuild-stations on a copy of the bundled data: after a halt is
// added to the master sheet every station from there on is renumbered, and the
// planner still finds the same journeys between the same stations.

#include "../core/maintenance/master_sheet_edit.h"
#include "cli_run.h"
#include "core/maintenance/station_rebuild.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

// A fixed date makes every query independent of the real clock.
constexpr const char* kToday = "2026-03-04";
// Each query's output is captured before the renumbering and must come out the same after it.
const char* const kQueries[] = {
    "connections --json --from \"Bucuresti Nord\" --to \"Cluj Napoca\" --date 2026-03-10",
    "connections --json --from Arad --to Brasov --date 2026-03-07",
    "connections --json --from Constanta --to \"Timisoara Nord\" --date 2026-03-10",
    "route --json --from Oradea --to Galati",
};

TEST(RebuildStationsCli, RenumberedStationsGiveTheSameJourneys) {
    test::TempDir tmp("cli-rebuild");
    const fs::path dir = tmp.path();
    // The run works on a copy, so adding the halt never touches the bundled files.
    for (const auto& e : fs::directory_iterator(KALVINOR_BUNDLED_DATA_DIR))
        fs::copy_file(e.path(), dir / e.path().filename());

    std::vector<std::string> before;
    // Outputs are captured before the master sheet changes.
    for (const char* q : kQueries)
        before.push_back(test::runCli(dir, kToday, q).out);
    const CliRun infoBefore = test::runCli(dir, kToday, "info --json");

    std::string error;
    // Only the master sheet changes here; the data files change when rebuild-stations runs.
    ASSERT_TRUE(test::addNewHaltToMaster(dir / kMasterSheetXlsx, error)) << error;

    const CliRun rebuild = test::runCli(dir, kToday, "rebuild-stations");
    ASSERT_EQ(rebuild.status, 0) << rebuild.out;
    // rfind at position 0 checks that the output starts with the done message, followed directly
    // by a count of 1695 stations.
    EXPECT_EQ(rebuild.out.rfind(std::string(kRebuildDoneMessage) + "\nstations: 1695,", 0), 0u)
        << rebuild.out;

    const CliRun infoAfter = test::runCli(dir, kToday, "info --json");
    EXPECT_NE(infoAfter.out.find("\"stations\":1695,"), std::string::npos) << infoAfter.out;
    EXPECT_NE(infoAfter.out.find("\"warnings\":[]"), std::string::npos) << infoAfter.out;
    for (std::size_t i = 0; i < std::size(kQueries); ++i)
        EXPECT_EQ(test::runCli(dir, kToday, kQueries[i]).out, before[i]) << kQueries[i];
    // info must differ, which shows the rebuild really rewrote the directory while the journeys
    // stayed the same.
    EXPECT_NE(infoBefore.out, infoAfter.out);
}

TEST(RebuildStationsCli, StatusTellsFailureAndMisuse) {
    test::TempDir tmp("cli-rebuild-errors");
    // An empty folder has no master sheet, so the command exits with 1; the expected text shows
    // stderr reported after a "stderr:" line.
    const CliRun missing = test::runCli(tmp.path(), kToday, "rebuild-stations");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "stderr:\nkalvinor-cli rebuild-stations: GARI-SIRUES-CODURI-NOU.xls: No "
                           "such file or directory\n");
    // An out-of-range screen size and an unknown option are both misuse and exit with 2.
    EXPECT_EQ(test::runCli(tmp.path(), kToday, "rebuild-stations --screen 99999x768").status, 2);
    EXPECT_EQ(test::runCli(tmp.path(), kToday, "rebuild-stations --bogus 1").status, 2);
}

} // namespace
} // namespace kalvinor
