/*
 * Tests how typed text is matched to station names. foldName upper-cases, strips diacritics in
 * both comma and cedilla forms, and turns hyphens into spaces. nameMatch ranks where the text
 * occurs in a name. stationsForList orders station numbers by name for the list. lookUpStation
 * turns a typed name into a station number, or 0.
 */
#include "core/dialogs/station_name_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

// Puts name i at NumeGari[i + 1], so station numbers start at 1.
Network namedNetwork(const std::vector<std::string>& name) {
    Network network;
    for (std::size_t i = 0; i < name.size(); ++i)
        network.NumeGari[i + 1] = name[i];
    network.NrGari = static_cast<std::uint16_t>(name.size());
    return network;
}

TEST(StationNameMatch, FoldingDropsCaseAndDiacritics) {
    EXPECT_EQ(foldName(u"București Nord"), u"BUCURESTI NORD");
    EXPECT_EQ(foldName(u"Târgu Mureş"), u"TARGU MURES"); // cedilla form as well
    EXPECT_EQ(foldName(u"Ţăndărei, Ștei, ÎNTORSURA"), u"TANDAREI, STEI, INTORSURA");
    EXPECT_EQ(foldName(u"Szeged-Rókus Ő"), u"SZEGED ROKUS O");
}

TEST(StationNameMatch, MatchRanks) {
    struct Case {
        std::u16string name, text;
        int rank;
    };
    // Rank 0 is a match at the start of the name, 1 at the start of a later word, 2 inside a word,
    // and -1 no match. Empty text ranks 0.
    const Case cases[] = {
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
    for (const Case& testCase : cases)
        EXPECT_EQ(nameMatch(testCase.name, testCase.text), testCase.rank)
            << std::string(testCase.name.begin(), testCase.name.end()) << " / "
            << std::string(testCase.text.begin(), testCase.text.end());
}

TEST(StationNameMatch, ListIsSortedWithoutBlanksOrRepeats) {
    const Network network =
        namedNetwork({"Sibiu", "arad", "", "Bucuresti Nord", " ", "Brasov", "Sibiu", "Alba Iulia"});
    // Sorted ignoring case: Alba Iulia (8), arad (2), Brasov (6), Bucuresti Nord (4), Sibiu (1).
    // The blank names 3 and 5 are left out, and the second Sibiu (7) is dropped in favour of the
    // first.
    EXPECT_EQ(stationsForList(network), (std::vector<std::uint16_t>{8, 2, 6, 4, 1}));
}

TEST(StationNameMatch, TypedNameFindsItsStation) {
    const Network network = namedNetwork({"Arad", "Bucuresti Nord", "Targu Mures", "Arad", ""});
    struct Case {
        std::u16string text;
        std::uint16_t station;
    };
    const Case cases[] = {
        {u"bucuresti nord", 2},
        {u"BUCURESTI NORD", 2},
        {u"București Nord", 2},
        {u"TÂRGU MUREŞ", 3},
        {u"  Arad ", 1}, // the first of two, spaces ignored
        {u"Bucuresti", 0},
        {u"", 0},
        {u"   ", 0},
    };
    // Text that is only part of a name, or only spaces, gives 0.
    for (const Case& testCase : cases)
        EXPECT_EQ(lookUpStation(network, testCase.text), testCase.station)
            << std::string(testCase.text.begin(), testCase.text.end());
}

} // namespace
} // namespace kalvinor
