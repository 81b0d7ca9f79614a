/*
 * Checks that station names from the sources come out as a plain ASCII name and a diacritic name,
 * with halt-suffix periods and bracketed notes dropped, certain words spelled out, and anything
 * over 25 characters abbreviated. The parameterized cases feed both source spellings and compare
 * both results. Two further tests cover the optional third argument, a list of other stations'
 * names, and the flag that marks an abbreviated name.
 */
#include "gen_dataset/station_naming.h"

#include <gtest/gtest.h>

namespace kalvinor::gen {
namespace {

// One row holds the two spellings the sources give and the two names the rules must produce from
// them.
struct NameCase {
    const char* comma; // UTF-8, as the sources write it
    const char* ascii;
    // Expected ASCII result, compared directly with StationName::plain.
    const char* plain;
    const char* dia; // UTF-8
};

class StationNaming : public ::testing::TestWithParam<NameCase> {};

TEST_P(StationNaming, GivesTheNameTheRulesSpell) {
    const NameCase& c = GetParam();
    // No list of other names is passed, so a main station like "Reghin Hm." may lose its halt mark
    // here.
    const StationName n = normalizeStationName(c.comma, c.ascii);
    EXPECT_EQ(n.plain, c.plain);
    // The diacritic result is held as UTF-16, so it is converted back to UTF-8 before it is
    // compared with the literal.
    EXPECT_EQ(utf16ToUtf8(n.dia), c.dia);
    // The 25-character cap is checked on every row, not only on the rows that need abbreviation.
    EXPECT_LE(n.plain.size(), 25u);
}

// Worked case: "Parc Divertisment Chiajna h" is 27 characters after the period goes; shortening
// the longest word gives "Parc Div. Chiajna h", which is 19 characters.
INSTANTIATE_TEST_SUITE_P(
    Names, StationNaming,
    ::testing::Values(
        // The halt suffix loses its period; notes in brackets go.
        NameCase{"Carpați h. (900)", "Carpati h. (900)", "Carpati h", "Carpați h"},
        NameCase{"Bordei hc. (900)", "Bordei hc. (900)", "Bordei hc", "Bordei hc"},
        NameCase{"Titan Sud Hm.", "Titan Sud Hm.", "Titan Sud Hm", "Titan Sud Hm"},
        NameCase{"Baile Sărata hcv.", "Baile Sarata hcv.", "Baile Sarata hcv", "Baile Sărata hcv"},
        NameCase{"Ronaț Triaj h..", "Ronat Triaj h..", "Ronat Triaj h", "Ronaț Triaj h"},
        NameCase{"Perieți h,", "Perieti h,", "Perieti h", "Perieți h"},
        NameCase{"Tecuci Nord h.(605)", "Tecuci Nord h.(605)", "Tecuci Nord h", "Tecuci Nord h"},
        // The names the search rules compare.
        NameCase{"București Nord Gr.A", "Bucuresti Nord Gr.A", "Bucuresti Nord", "București Nord"},
        NameCase{"București Nord Gr.B", "Bucuresti Nord Gr.B", "Bucuresti Nord", "București Nord"},
        NameCase{"București Basarab h.", "Bucuresti Basarab h.", "Bucuresti Basarab",
                 "București Basarab"},
        NameCase{"București Obor Hm.", "Bucuresti Obor Hm.", "Bucuresti Obor", "București Obor"},
        NameCase{"București Băneasa Hm.", "Bucuresti Baneasa Hm.", "Bucuresti Baneasa",
                 "București Băneasa"},
        NameCase{"Drobeta Tr. Severin", "Drobeta Tr. Severin", "Drobeta Turnu Severin",
                 "Drobeta Turnu Severin"},
        // A main station's name without the halt mark.
        NameCase{"Reghin Hm.", "Reghin Hm.", "Reghin", "Reghin"},
        // Cedillas become comma-below; a double space would end the name early.
        NameCase{"Paşcani  Gr. Triaj", "Pascani  Gr. Triaj", "Pascani Gr. Triaj",
                 "Pașcani Gr. Triaj"},
        // Longer than 25: the longest words are abbreviated, never the suffix.
        NameCase{"Parc Divertisment Chiajna h.", "Parc Divertisment Chiajna h.",
                 "Parc Div. Chiajna h", "Parc Div. Chiajna h"},
        NameCase{"Drobeta Turnu Severin Mărfuri Hm.", "Drobeta Turnu Severin Marfuri Hm.",
                 "Dro. Turnu Sev. Mar. Hm", "Dro. Turnu Sev. Măr. Hm"}));

// Passing "Reghin" as a name another station already carries keeps "Hm". The same input without
// the list gives plain "Reghin".
TEST(StationNamingRules, MainNameOnlyWhenNoOtherStationCarriesIt) {
    EXPECT_EQ(normalizeStationName("Reghin Hm.", "Reghin Hm.", {"Reghin"}).plain, "Reghin Hm");
    EXPECT_EQ(normalizeStationName("Sibiu h.(203)", "Sibiu h.(203)", {"Sibiu"}).plain, "Sibiu h");
}

// The flag is set for a name that had to be abbreviated and clear for one that already fits.
TEST(StationNamingRules, ShortenedNamesAreMarked) {
    EXPECT_TRUE(normalizeStationName("Parc Divertisment Chiajna h.", "Parc Divertisment Chiajna h.")
                    .shortened);
    EXPECT_FALSE(normalizeStationName("Chiajna", "Chiajna").shortened);
}

} // namespace
} // namespace kalvinor::gen
