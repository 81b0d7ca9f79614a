/*
 * Exercises loading station names into a Network. Numele_garilor numbers the entries by NrGara,
 * keeps their plain and diacritic names and reports bad entries through LoadWarnings, and the
 * lookups between code and number then answer from what was loaded. It also checks FaraExtensie
 * and FaraExtensiedia, which remove a station-kind word from a name. Finally it checks
 * computeMainStations, which resolves each name in NumeGariPrincipale to a station number.
 */
#include "core/data/main_stations.h"
#include "core/data/station_names.h"
#include "core/data/station_tables.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using kalvinor::test::station;

TEST(StationNames, NumbersStationsFromOneInNumberOrder) {
    Network network;
    // The entries arrive out of order. The one with NrGara 0 and empty names is not loaded, so
    // code 99 has no number and NrGari counts only the other three.
    Numele_garilor(network, {station(30, 3, u"Sibiu", "Sibiu"), station(10, 1, u"Arad", "Arad"),
                             station(20, 2, u"Brașov", "Brasov"), station(99, 0, u"", "")});
    EXPECT_EQ(network.NrGari, 3);
    EXPECT_EQ(network.NumeGari[1], "Arad");
    EXPECT_EQ(network.NumeGari[3], "Sibiu");
    EXPECT_EQ(network.NumeGariW[2], u"Brașov");
    EXPECT_EQ(network.GariSirues[3].CodSirues, 30);
    EXPECT_EQ(stationNumberFromCode(network, 20), 2);
    EXPECT_EQ(stationNumberFromCode(network, 99), std::nullopt);
    EXPECT_EQ(codeFromStationNumber(network, 3), 30);
}

TEST(StationNames, AGapInTheNumbersStopsTheNumbering) {
    Network network;
    std::vector<TGara> entries;
    // The numbers run 1..5 and then 7. Loading stops at the missing 6, so station 7 is neither
    // named nor found by its code.
    for (int n : {1, 2, 3, 4, 5, 7})
        entries.push_back(station(100 + n, n, u"G", "Gara " + std::to_string(n)));
    Numele_garilor(network, entries);
    EXPECT_EQ(network.NrGari, 5);
    EXPECT_EQ(network.NumeGari[5], "Gara 5");
    EXPECT_EQ(network.NumeGari[7], "");
    EXPECT_EQ(stationNumberFromCode(network, 107), std::nullopt);
}

TEST(StationNames, LongNamesAreCutAndAFullDiacriticNameIsKept) {
    const std::string plain30 = "Statia cu un nume foarte lung"; // 29 characters + one below
    const std::u16string dia30 = u"Stația cu un nume foarte lungă";
    ASSERT_EQ(dia30.size(), 30u);
    Network network;
    Numele_garilor(network, {station(1, 1, dia30, plain30 + "X"), station(2, 2, u"Deva", "Deva")});
    // The 30-character plain name comes back cut to its first 25 characters, ending in a space.
    EXPECT_EQ(network.NumeGari[1], "Statia cu un nume foarte ");
    EXPECT_EQ(network.NumeGariW[1], dia30); // no pair of spaces: all 30 characters are the name
    EXPECT_EQ(network.NumeGariW[2], u"Deva");
    EXPECT_EQ(network.NrGari, 2);
}

// Every entry that cannot be loaded, and every station without a name, is reported.
TEST(StationNames, EntriesNotLoadedAndNamelessStationsAreReported) {
    std::vector<TGara> entries = {station(1, 1, u"A", "A"),    station(2, 2, u"  ", "B"),
                                  station(3, 3, u"C", "   "),  station(4, 2, u"D", "D"),
                                  station(5, 2600, u"E", "E"), station(6, -1, u"F", "F"),
                                  station(7, 5, u"G", "G"),    station(8, 6, u"H", "H")};
    // A length byte of 40 is reported and limited to 30 instead of being read past the field.
    entries[0].NumeSimplu.raw[0] = 40; // longer than its 30 characters
    // The default entries added as padding produce no messages.
    entries.resize(kMaxStations);
    Network network;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    Numele_garilor(network, entries, &w);
    EXPECT_EQ(network.NrGari, 3);
    EXPECT_EQ(network.NumeGariW[2], u"B"); // no NumeDia: the plain name stands in
    EXPECT_EQ(network.GariSirues[1].NumeSimplu.length(), 30u);
    // Problems with single records come first, in record order, then the name reports, then the
    // gap. Record 3 repeats number 2 and records 4 and 5 fall outside 1..2500, so numbers 1, 2, 3,
    // 5 and 6 remain. The gap at 4 drops 5 and 6, which leaves NrGari at 3. Station 3 is reported
    // nameless even though its NumeDia is "C".
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "NUMGSIRUESN.DAT record 0: NumeSimplu length 40 above 30, limited to 30",
                  "NUMGSIRUESN.DAT record 3: NrGara = 2 repeats record 1's, entry not loaded",
                  "NUMGSIRUESN.DAT record 4: NrGara = 2600 outside 1..2500, entry not loaded",
                  "NUMGSIRUESN.DAT record 5: NrGara = -1 outside 1..2500, entry not loaded",
                  "NUMGSIRUESN.DAT record 1: station 2 has no NumeDia, its NumeSimplu is shown",
                  "NUMGSIRUESN.DAT record 2: station 3 has no name",
                  "NUMGSIRUESN.DAT: no station numbered 4, the 2 numbered above it not loaded",
              }));
}

TEST(StationNames, ReloadingAShorterListLeavesNoStaleStations) {
    Network network;
    Numele_garilor(network, {station(1, 1, u"A", "A"), station(2, 2, u"B", "B")});
    // The second load must clear station 2 from the first load, not only lower NrGari.
    Numele_garilor(network, {station(1, 1, u"A", "A")});
    EXPECT_EQ(network.NrGari, 1);
    EXPECT_EQ(network.NumeGari[2], "");
}

TEST(FaraExtensie, StripsTheStationKindSuffix) {
    struct Case {
        const char* name;
        const char* without;
    };
    // The whole words H, h, Hm, hc and hcv are removed, even mid-name as in Ciceu Hm Nord, while
    // Hala and the all-caps HM stay.
    for (const Case c : {Case{"Sibiu H", "Sibiu"}, Case{"Sibiu Hala", "Sibiu Hala"},
                         Case{"Ciceu Hm Nord", "Ciceu Nord"}, Case{"Bordei hc", "Bordei"},
                         Case{"Boz hcv", "Boz"}, Case{"Lunca h", "Lunca"}, Case{"Arad", "Arad"},
                         Case{"", ""}, Case{"Sibiu h", "Sibiu"}, Case{"Avrig HM", "Avrig HM"}}) {
        EXPECT_EQ(FaraExtensie(c.name), c.without) << c.name;
        // Widening each char one by one is exact here because every case name is ASCII.
        std::u16string w(c.name, c.name + std::char_traits<char>::length(c.name));
        std::u16string wf(c.without, c.without + std::char_traits<char>::length(c.without));
        EXPECT_EQ(FaraExtensiedia(w), wf) << c.name;
    }
    EXPECT_EQ(FaraExtensiedia(u"Șercaia H"), u"Șercaia");
}

TEST(GariPrincipale, FirstStationWithTheExactNameOrZero) {
    Network network;
    Numele_garilor(network, {station(1, 1, u"A", "Brasov"), station(2, 2, u"B", "Arad"),
                             station(3, 3, u"C", "Arad"), station(4, 4, u"D", "sibiu")});
    // Matching is exact and case-sensitive, and the first station number with the name wins. A
    // name with no station, such as index 1, gives 0.
    computeMainStations(network);
    EXPECT_EQ(network.GariPrincipale[2], 2);  // Arad: the first of two
    EXPECT_EQ(network.GariPrincipale[9], 1);  // Brasov
    EXPECT_EQ(network.GariPrincipale[41], 0); // Sibiu: case differs
    EXPECT_EQ(network.GariPrincipale[1], 0);  // Alba Iulia missing
    EXPECT_EQ(NumeGariPrincipale[49], "Tulcea Oras");
}
