// kalvinor-cli rebuild-stations on a copy of the bundled data: after a halt is
// added to the master sheet every station from there on is renumbered, and the
// planner still finds the same journeys between the same stations.

#include "cli_run.h"
#include "core/maintenance/spreadsheet/worksheet.h"
#include "core/maintenance/station_rebuild.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

constexpr const char* kToday = "2026-03-04";
const char* const kQueries[] = {
    "connections --json --from \"Bucuresti Nord\" --to \"Cluj Napoca\" --date 2026-03-10",
    "connections --json --from Arad --to Brasov --date 2026-03-07",
    "connections --json --from Constanta --to \"Timisoara Nord\" --date 2026-03-10",
    "route --json --from Oradea --to Galati",
};

// The master with a new halt on the first link of 2 km or more, the link's km
// split between the two parts, so that every distance stays the same.
Worksheet withNewHalt(const Worksheet& master) {
    Worksheet out;
    out.name = master.name;
    bool added = false;
    int to = 0;
    for (int r = 1; r <= static_cast<int>(master.rows.size()); ++r) {
        const auto& first = master.cell(r, 1);
        const bool station = first.kind == SheetCell::Kind::Number;
        const bool previousStation = r > 1 && master.cell(r - 1, 1).kind == SheetCell::Kind::Number;
        const double km = master.cell(r, 4).number;
        if (!added && station && previousStation && km >= 2) {
            ++to;
            out.set(to, 1, SheetCell::ofNumber(99999901));
            out.set(to, 2, SheetCell::ofText("Halta Noua h"));
            out.set(to, 3, SheetCell::ofText("Haltă Nouă h"));
            out.set(to, 4, SheetCell::ofNumber(1));
            ++to;
            for (int c = 1; c <= 4; ++c)
                out.set(to, c, master.cell(r, c));
            out.set(to, 4, SheetCell::ofNumber(km - 1));
            added = true;
            continue;
        }
        ++to;
        for (int c = 1; c <= 5; ++c)
            if (master.cell(r, c).kind != SheetCell::Kind::Empty) out.set(to, c, master.cell(r, c));
    }
    return out;
}

TEST(RebuildStationsCli, RenumberedStationsGiveTheSameJourneys) {
    test::TempDir tmp("cli-rebuild");
    const fs::path dir = tmp.path();
    for (const auto& e : fs::directory_iterator(KALVINOR_BUNDLED_DATA_DIR))
        fs::copy_file(e.path(), dir / e.path().filename());

    std::vector<std::string> before;
    for (const char* q : kQueries)
        before.push_back(test::runCli(dir, kToday, q).out);
    const CliRun infoBefore = test::runCli(dir, kToday, "info --json");

    std::string error;
    const auto master = readWorkbook(dir / kMasterSheetXlsx, error);
    ASSERT_TRUE(master) << error;
    const auto bytes = writeXlsxWorkbook(withNewHalt(*master), {}, error);
    ASSERT_TRUE(bytes) << error;
    std::ofstream(dir / kMasterSheetXlsx, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));

    const CliRun rebuild = test::runCli(dir, kToday, "rebuild-stations");
    ASSERT_EQ(rebuild.status, 0) << rebuild.out;
    EXPECT_EQ(rebuild.out.rfind(std::string(kRebuildDoneMessage) + "\nstations: 1695,", 0), 0u)
        << rebuild.out;

    const CliRun infoAfter = test::runCli(dir, kToday, "info --json");
    EXPECT_NE(infoAfter.out.find("\"stations\":1695,"), std::string::npos) << infoAfter.out;
    EXPECT_NE(infoAfter.out.find("\"warnings\":[]"), std::string::npos) << infoAfter.out;
    for (std::size_t i = 0; i < std::size(kQueries); ++i)
        EXPECT_EQ(test::runCli(dir, kToday, kQueries[i]).out, before[i]) << kQueries[i];
    EXPECT_NE(infoBefore.out, infoAfter.out);
}

TEST(RebuildStationsCli, StatusTellsFailureAndMisuse) {
    test::TempDir tmp("cli-rebuild-errors");
    const CliRun missing = test::runCli(tmp.path(), kToday, "rebuild-stations");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "stderr:\nkalvinor-cli rebuild-stations: GARI-SIRUES-CODURI-NOU.xls: No "
                           "such file or directory\n");
    EXPECT_EQ(test::runCli(tmp.path(), kToday, "rebuild-stations --screen 99999x768").status, 2);
    EXPECT_EQ(test::runCli(tmp.path(), kToday, "rebuild-stations --bogus 1").status, 2);
}

} // namespace
} // namespace kalvinor
