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

// KALVINOR_DATA_DIR, when set, overrides the compile-time data directory.
std::filesystem::path bundledData() {
    if (const char* d = std::getenv("KALVINOR_DATA_DIR")) return d;
    return KALVINOR_BUNDLED_DATA_DIR;
}

TEST(CalculLegaturiOnBundledData, FastSearchAgreesWithTheLiteralOne) {
    const std::filesystem::path path = bundledData();
    // TREN1.DAT is taken as the sign that a timetable is present; without it the test is skipped
    // rather than failed.
    if (!std::filesystem::exists(path / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << path;
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = path;
    data->DataCalatoriei = 0;
    const TDate today = dateFromYmd(2026, 3, 4);
    // Pinning the clock keeps startup and the options independent of the day the test runs.
    so.today = [today] { return today; };
    ASSERT_FALSE(runStartup(*data, so).error);

    // Both sides are given the same network, timetable and fares, and each writes only its own
    // route, state and result table.
    auto fast = std::make_unique<SearchState>();
    fast->network = data->network;
    fast->timetable = data->timetable;
    auto literal = std::make_unique<SearchState>();
    literal->network = data->network;
    literal->timetable = data->timetable;
    fast->fares = literal->fares = data->Preturi;
    ConnectionSearch search;
    const char* relations[][2] = {
        {"Timisoara Nord", "Constanta"}, {"Arad", "Suceava"}, {"Oradea", "Craiova"}};
    for (const auto& r : relations) {
        // Route, result state and options are reset for each relation, so nothing from the
        // previous relation carries into the next.
        fast->route = RouteState{};
        fast->state = SearchResultState{};
        fast->options = optionsAtStartup(today);
        openRelation(fast->route, fast->state.DialogRelatie);
        ASSERT_TRUE(computeRelation(fast->network, fast->route,
                                    {fromBytesLatin1(r[0]), u"", fromBytesLatin1(r[1])},
                                    data->screen)
                        .valid)
            << r[0] << " - " << r[1];
        // The literal side takes the route, state and options only after computeRelation has
        // filled them on the fast side, so both searches start from identical inputs.
        literal->route = fast->route;
        literal->state = fast->state;
        literal->options = fast->options;
        search.CalculLegaturi(fast->query());
        oracle::CalculLegaturiLiteral(literal->query(), literal->candidate);
        // At least one connection is required, so that two empty answers cannot pass as agreement.
        EXPECT_GT(fast->table.NrLegaturi, 0) << r[0] << " - " << r[1];
        EXPECT_EQ(differences(*fast, *literal), "") << r[0] << " - " << r[1] << "\nfast:\n"
                                                    << describe(*fast) << "literal:\n"
                                                    << describe(*literal);
    }
}

// The best connection of a search, leg by leg.
std::string bestConnection(const SearchState& s) {
    // LegaturaOptima counts from 1, hence the -1 index; a value below 1 means there is no best
    // connection.
    const ConnectionTable& T = s.table;
    if (T.LegaturaOptima < 1) return "none";
    const TLegatura& l = T.Legaturi[static_cast<std::size_t>(T.LegaturaOptima - 1)];
    std::string out;
    // Legs occupy pairs of positions: odd p holds the boarding station, time and train, and p+1
    // the alighting station and time. One change fills positions 1 to 4 and gives two legs joined
    // by " / ".
    for (std::size_t p = 1; p + 1 <= kConnectionPositions && l.LegGari[p] != 0; p += 2)
        out += std::string(p > 1 ? " / " : "") + s.network.NumeGari[l.LegGari[p]] + " " +
               hhmm(l.LegOre[p]) + " " + l.LegTrenuri[p] + " " +
               s.network.NumeGari[l.LegGari[p + 1]] + " " + hhmm(l.LegOre[p + 1]);
    return out;
}

// Journeys with changes the bundled data lets the search find: through Bucharest
// North where the shortest path passes it by, with a replacement coach over a
// line closed for works, and never on a run that does not exist (R 4118 leaves
// Viseu from Bottom at 01:33 on the run of the day before, a Sunday it does not run).
TEST(CalculLegaturiOnBundledData, RealJourneysWithChanges) {
    // This test always reads the bundled directory and ignores KALVINOR_DATA_DIR, since the
    // expected connections depend on that exact data.
    const std::filesystem::path path = KALVINOR_BUNDLED_DATA_DIR;
    if (!std::filesystem::exists(path / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << path;
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = path;
    so.today = [] { return dateFromYmd(2026, 3, 4); };
    ASSERT_FALSE(runStartup(*data, so).error);
    auto s = std::make_unique<SearchState>();
    s->network = data->network;
    s->timetable = data->timetable;
    ConnectionSearch search;
    struct Case {
        const char *from, *to;
        TDate date;
        const char* best;
    };
    // Each expected string must match bestConnection's output exactly, including the spacing and
    // the " / " between legs.
    const Case cases[] = {
        {"Craiova", "Iasi", dateFromYmd(2026, 3, 10),
         "Craiova 11:48 IR 16026 Bucuresti Nord 15:49 / Bucuresti Nord 16:06 IC 11763 Iasi 21:41"},
        {"Oradea", "Galati", dateFromYmd(2026, 3, 10),
         "Oradea 05:30 T Auto1842 Cluj Napoca 09:35 / Cluj Napoca 09:40 IR 1832 Galati 23:08"},
        {"Viseu de Jos", "Timisoara Nord", dateFromYmd(2026, 6, 1),
         "Viseu de Jos 18:18 R 4116 Beclean pe Somes 20:41 / Beclean pe Somes 22:50 IRN 1763 "
         "Timisoara Nord 09:08"},
    };
    for (const Case& c : cases) {
        s->route = RouteState{};
        s->state = SearchResultState{};
        // The options are built for the case's own travel date rather than for the startup day.
        s->options = optionsAtStartup(c.date);
        openRelation(s->route, s->state.DialogRelatie);
        ASSERT_TRUE(computeRelation(s->network, s->route,
                                    {fromBytesLatin1(c.from), u"", fromBytesLatin1(c.to)},
                                    data->screen)
                        .valid);
        search.CalculLegaturi(s->query());
        EXPECT_EQ(bestConnection(*s), c.best) << c.from << " - " << c.to;
        // Every train of every connection is checked, not only the best one, so the run that does
        // not exist cannot appear anywhere in the table.
        for (int n = 0; n < s->table.NrLegaturi; ++n)
            for (const auto& train : s->table.Legaturi[static_cast<std::size_t>(n)].LegTrenuri)
                EXPECT_NE(train, "R 4118") << c.from << " - " << c.to;
    }
}

} // namespace
} // namespace kalvinor::test
