// The fast search against the literal one on the bundled timetable (skipped when
// the data directory is absent): a few long relations with changes.

#include "core/data/startup.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kalvinor::test {
namespace {

std::filesystem::path dateleLivrate() {
    if (const char* d = std::getenv("KALVINOR_DATA_DIR")) return d;
    return KALVINOR_BUNDLED_DATA_DIR;
}

TEST(CalculLegaturiDateLivrate, FastSearchAgreesWithTheLiteralOne) {
    const std::filesystem::path cale = dateleLivrate();
    if (!std::filesystem::exists(cale / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << cale;
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = cale;
    data->DataCalatoriei = 0;
    const TDate azi = dateFromYmd(2026, 3, 4);
    so.today = [azi] { return azi; };
    ASSERT_FALSE(runStartup(*data, so).error);

    auto rapid = std::make_unique<SearchState>();
    rapid->retea = data->retea;
    rapid->mers = data->mers;
    auto literal = std::make_unique<SearchState>();
    literal->retea = data->retea;
    literal->mers = data->mers;
    CautareLegaturi cautare;
    const char* relatii[][2] = {
        {"Timisoara Nord", "Constanta"}, {"Arad", "Suceava"}, {"Oradea", "Craiova"}};
    for (const auto& r : relatii) {
        rapid->drum = RouteState{};
        rapid->stare = StareCautare{};
        rapid->optiuni = optiuniLaPornire(azi);
        deschideRelatia(rapid->drum, rapid->stare.DialogRelatie);
        ASSERT_TRUE(calculeazaRelatia(rapid->retea, rapid->drum, rapid->candidate,
                                      {dinOctetiLatin1(r[0]), u"", dinOctetiLatin1(r[1])}, 1024,
                                      768)
                        .valida)
            << r[0] << " - " << r[1];
        literal->drum = rapid->drum;
        literal->stare = rapid->stare;
        literal->optiuni = rapid->optiuni;
        cautare.CalculLegaturi(rapid->interogare());
        oracle::CalculLegaturiLiteral(literal->interogare());
        EXPECT_GT(rapid->tabela.NrLegaturi, 0) << r[0] << " - " << r[1];
        EXPECT_EQ(diferente(*rapid, *literal), "") << r[0] << " - " << r[1] << "\nfast:\n"
                                                   << descrie(*rapid) << "literal:\n"
                                                   << descrie(*literal);
    }
}

// The best connection of a search, leg by leg.
std::string bestConnection(const SearchState& s) {
    const ConnectionTable& T = s.tabela;
    if (T.LegaturaOptima < 1) return "none";
    const TLegatura& l = T.Legaturi[static_cast<std::size_t>(T.LegaturaOptima - 1)];
    std::string out;
    for (std::size_t p = 1; p + 1 <= kPozitiiLegatura && l.LegGari[p] != 0; p += 2)
        out += std::string(p > 1 ? " / " : "") + s.retea.NumeGari[l.LegGari[p]] + " " +
               hhmm(l.LegOre[p]) + " " + l.LegTrenuri[p] + " " +
               s.retea.NumeGari[l.LegGari[p + 1]] + " " + hhmm(l.LegOre[p + 1]);
    return out;
}

// Journeys with changes the bundled data lets the search find: through Bucharest
// North where the shortest path passes it by, with a replacement coach over a
// line closed for works, and never on a run that does not exist (R 4118 leaves
// Viseu de Jos at 01:33 on the run of the day before, a Sunday it does not run).
TEST(CalculLegaturiDateLivrate, RealJourneysWithChanges) {
    const std::filesystem::path cale = KALVINOR_BUNDLED_DATA_DIR;
    if (!std::filesystem::exists(cale / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << cale;
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = cale;
    so.today = [] { return dateFromYmd(2026, 3, 4); };
    ASSERT_FALSE(runStartup(*data, so).error);
    auto s = std::make_unique<SearchState>();
    s->retea = data->retea;
    s->mers = data->mers;
    CautareLegaturi cautare;
    struct Case {
        const char *from, *to;
        TDate date;
        const char* best;
    };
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
        s->drum = RouteState{};
        s->stare = StareCautare{};
        s->optiuni = optiuniLaPornire(c.date);
        deschideRelatia(s->drum, s->stare.DialogRelatie);
        ASSERT_TRUE(calculeazaRelatia(s->retea, s->drum, s->candidate,
                                      {dinOctetiLatin1(c.from), u"", dinOctetiLatin1(c.to)}, 1024,
                                      768)
                        .valida);
        cautare.CalculLegaturi(s->interogare());
        EXPECT_EQ(bestConnection(*s), c.best) << c.from << " - " << c.to;
        for (int n = 0; n < s->tabela.NrLegaturi; ++n)
            for (const auto& train : s->tabela.Legaturi[static_cast<std::size_t>(n)].LegTrenuri)
                EXPECT_NE(train, "R 4118") << c.from << " - " << c.to;
    }
}

} // namespace
} // namespace kalvinor::test
