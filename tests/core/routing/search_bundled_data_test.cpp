// The fast search against the literal one on the bundled timetable (skipped when
// the data directory is absent): a few long relations with changes.

#include "core/app/startup.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kalvinor::test {
namespace {

std::filesystem::path bundledData() {
    if (const char* d = std::getenv("KALVINOR_DATA_DIR")) return d;
    return KALVINOR_BUNDLED_DATA_DIR;
}

TEST(CalculLegaturiOnBundledData, FastSearchAgreesWithTheLiteralOne) {
    const std::filesystem::path path = bundledData();
    if (!std::filesystem::exists(path / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << path;
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = path;
    data->DataCalatoriei = 0;
    const TDate today = dateFromYmd(2026, 3, 4);
    so.today = [today] { return today; };
    ASSERT_FALSE(runStartup(*data, so).error);

    auto fast = std::make_unique<SearchState>();
    fast->network = data->network;
    fast->timetable = data->timetable;
    auto literal = std::make_unique<SearchState>();
    literal->network = data->network;
    literal->timetable = data->timetable;
    ConnectionSearch search;
    const char* relations[][2] = {
        {"Timisoara Nord", "Constanta"}, {"Arad", "Suceava"}, {"Oradea", "Craiova"}};
    for (const auto& r : relations) {
        fast->route = RouteState{};
        fast->state = SearchResultState{};
        fast->options = optionsAtStartup(today);
        openRelation(fast->route, fast->state.DialogRelatie);
        ASSERT_TRUE(computeRelation(fast->network, fast->route, fast->candidate,
                                    {fromBytesLatin1(r[0]), u"", fromBytesLatin1(r[1])}, 1024, 768)
                        .valid)
            << r[0] << " - " << r[1];
        literal->route = fast->route;
        literal->state = fast->state;
        literal->options = fast->options;
        search.CalculLegaturi(fast->query());
        oracle::CalculLegaturiLiteral(literal->query());
        EXPECT_GT(fast->table.NrLegaturi, 0) << r[0] << " - " << r[1];
        EXPECT_EQ(differences(*fast, *literal), "") << r[0] << " - " << r[1] << "\nfast:\n"
                                                    << describe(*fast) << "literal:\n"
                                                    << describe(*literal);
    }
}

} // namespace
} // namespace kalvinor::test
