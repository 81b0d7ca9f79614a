#include "core/dialogs/station_name_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

Network reteaCuNume(const std::vector<std::string>& nume) {
    Network retea;
    for (std::size_t i = 0; i < nume.size(); ++i)
        retea.NumeGari[i + 1] = nume[i];
    retea.NrGari = static_cast<std::uint16_t>(nume.size());
    return retea;
}

TEST(StationNameMatch, FoldingDropsCaseAndDiacritics) {
    EXPECT_EQ(pliazaNume(u"București Nord"), u"BUCURESTI NORD");
    EXPECT_EQ(pliazaNume(u"Târgu Mureş"), u"TARGU MURES"); // cedilla form as well
    EXPECT_EQ(pliazaNume(u"Ţăndărei, Ștei, ÎNTORSURA"), u"TANDAREI, STEI, INTORSURA");
    EXPECT_EQ(pliazaNume(u"Szeged-Rókus Ő"), u"SZEGED ROKUS O");
}

TEST(StationNameMatch, MatchRanks) {
    struct Caz {
        std::u16string nume, text;
        int rang;
    };
    const Caz cazuri[] = {
        {u"BUCURESTI NORD", u"", 0},
        {u"BUCURESTI NORD", u"BUC", 0},
        {u"BUCURESTI NORD", u"NORD", 1},
        {u"DEJ CALATORI", u"CAL", 1},
        {u"BUCURESTI NORD", u"ORD", 2},
        {u"BUCURESTI NORD", u"SUD", -1},
        {u"ARAD", u"ARADU", -1},
        // the better of two occurrences counts
        {u"CRAIOVA NORD CRAI", u"CRAI", 0},
    };
    for (const Caz& caz : cazuri)
        EXPECT_EQ(potrivireNume(caz.nume, caz.text), caz.rang)
            << std::string(caz.nume.begin(), caz.nume.end()) << " / "
            << std::string(caz.text.begin(), caz.text.end());
}

TEST(StationNameMatch, ListIsSortedWithoutBlanksOrRepeats) {
    const Network retea =
        reteaCuNume({"Sibiu", "arad", "", "Bucuresti Nord", " ", "Brasov", "Sibiu", "Alba Iulia"});
    EXPECT_EQ(gariPentruLista(retea), (std::vector<std::uint16_t>{8, 2, 6, 4, 1}));
}

TEST(StationNameMatch, TypedNameFindsItsStation) {
    const Network retea = reteaCuNume({"Arad", "Bucuresti Nord", "Targu Mures", "Arad", ""});
    struct Caz {
        std::u16string text;
        std::uint16_t gara;
    };
    const Caz cazuri[] = {
        {u"bucuresti nord", 2},
        {u"BUCURESTI NORD", 2},
        {u"București Nord", 2},
        {u"TÂRGU MUREŞ", 3},
        {u"  Arad ", 1}, // the first of two, spaces ignored
        {u"Bucuresti", 0},
        {u"", 0},
        {u"   ", 0},
    };
    for (const Caz& caz : cazuri)
        EXPECT_EQ(gasesteGara(retea, caz.text), caz.gara)
            << std::string(caz.text.begin(), caz.text.end());
}

} // namespace
} // namespace kalvinor
