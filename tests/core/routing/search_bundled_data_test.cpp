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

} // namespace
} // namespace kalvinor::test
