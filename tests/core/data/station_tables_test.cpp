#include "core/data/main_stations.h"
#include "core/data/station_names.h"
#include "core/data/station_tables.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using kalvinor::test::gara;

TEST(NumeleGarilor, NumbersStationsFromOneInNumberOrder) {
    Network retea;
    Numele_garilor(retea, {gara(30, 3, u"Sibiu", "Sibiu"), gara(10, 1, u"Arad", "Arad"),
                           gara(20, 2, u"Brașov", "Brasov"), gara(99, 0, u"", "")});
    EXPECT_EQ(retea.NrGari, 3);
    EXPECT_EQ(retea.NumeGari[1], "Arad");
    EXPECT_EQ(retea.NumeGari[3], "Sibiu");
    EXPECT_EQ(retea.NumeGariW[2], u"Brașov");
    EXPECT_EQ(retea.GariSirues[3].CodSirues, 30);
    EXPECT_EQ(nrGaraDinCod(retea, 20), 2);
    EXPECT_EQ(nrGaraDinCod(retea, 99), std::nullopt);
    EXPECT_EQ(codDinNrGara(retea, 3), 30);
}

TEST(NumeleGarilor, AGapInTheNumbersStopsTheNumbering) {
    Network retea;
    std::vector<TGara> intrari;
    for (int n : {1, 2, 3, 4, 5, 7})
        intrari.push_back(gara(100 + n, n, u"G", "Gara " + std::to_string(n)));
    Numele_garilor(retea, intrari);
    EXPECT_EQ(retea.NrGari, 5);
    EXPECT_EQ(retea.NumeGari[5], "Gara 5");
    EXPECT_EQ(retea.NumeGari[7], "");
    EXPECT_EQ(nrGaraDinCod(retea, 107), std::nullopt);
}

TEST(NumeleGarilor, LongNamesAreCutAndAFullDiacriticNameIsKept) {
    const std::string simplu30 = "Statia cu un nume foarte lung"; // 29 characters + one below
    const std::u16string dia30 = u"Stația cu un nume foarte lungă";
    ASSERT_EQ(dia30.size(), 30u);
    Network retea;
    Numele_garilor(retea, {gara(1, 1, dia30, simplu30 + "X"), gara(2, 2, u"Deva", "Deva")});
    EXPECT_EQ(retea.NumeGari[1], "Statia cu un nume foarte ");
    EXPECT_EQ(retea.NumeGariW[1], dia30); // no pair of spaces: all 30 characters are the name
    EXPECT_EQ(retea.NumeGariW[2], u"Deva");
    EXPECT_EQ(retea.NrGari, 2);
}

// Every entry that cannot be loaded, and every station without a name, is reported.
TEST(NumeleGarilor, EntriesNotLoadedAndNamelessStationsAreReported) {
    std::vector<TGara> intrari = {gara(1, 1, u"A", "A"),    gara(2, 2, u"  ", "B"),
                                  gara(3, 3, u"C", "   "),  gara(4, 2, u"D", "D"),
                                  gara(5, 2600, u"E", "E"), gara(6, -1, u"F", "F"),
                                  gara(7, 5, u"G", "G"),    gara(8, 6, u"H", "H")};
    intrari[0].NumeSimplu.raw[0] = 40; // longer than its 30 characters
    intrari.resize(kMaxGari);
    Network retea;
    std::vector<std::string> mesaje;
    LoadWarnings w(mesaje);
    Numele_garilor(retea, intrari, &w);
    EXPECT_EQ(retea.NrGari, 3);
    EXPECT_EQ(retea.NumeGariW[2], u"B"); // no NumeDia: the plain name stands in
    EXPECT_EQ(retea.GariSirues[1].NumeSimplu.length(), 30u);
    EXPECT_EQ(mesaje,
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

TEST(NumeleGarilor, ReloadingAShorterListLeavesNoStaleStations) {
    Network retea;
    Numele_garilor(retea, {gara(1, 1, u"A", "A"), gara(2, 2, u"B", "B")});
    Numele_garilor(retea, {gara(1, 1, u"A", "A")});
    EXPECT_EQ(retea.NrGari, 1);
    EXPECT_EQ(retea.NumeGari[2], "");
}

TEST(FaraExtensie, StripsTheStationKindSuffix) {
    struct Caz {
        const char* nume;
        const char* fara;
    };
    for (const Caz c : {Caz{"Sibiu H", "Sibiu"}, Caz{"Sibiu Hala", "Sibiu Hala"},
                        Caz{"Ciceu Hm Nord", "Ciceu Nord"}, Caz{"Bordei hc", "Bordei"},
                        Caz{"Boz hcv", "Boz"}, Caz{"Lunca h", "Lunca"}, Caz{"Arad", "Arad"},
                        Caz{"", ""}, Caz{"Sibiu h", "Sibiu"}, Caz{"Avrig HM", "Avrig HM"}}) {
        EXPECT_EQ(FaraExtensie(c.nume), c.fara) << c.nume;
        std::u16string w(c.nume, c.nume + std::char_traits<char>::length(c.nume));
        std::u16string wf(c.fara, c.fara + std::char_traits<char>::length(c.fara));
        EXPECT_EQ(FaraExtensiedia(w), wf) << c.nume;
    }
    EXPECT_EQ(FaraExtensiedia(u"Șercaia H"), u"Șercaia");
}

TEST(GariPrincipale, FirstStationWithTheExactNameOrZero) {
    Network retea;
    Numele_garilor(retea, {gara(1, 1, u"A", "Brasov"), gara(2, 2, u"B", "Arad"),
                           gara(3, 3, u"C", "Arad"), gara(4, 4, u"D", "sibiu")});
    calculGariPrincipale(retea);
    EXPECT_EQ(retea.GariPrincipale[2], 2);  // Arad: the first of two
    EXPECT_EQ(retea.GariPrincipale[9], 1);  // Brasov
    EXPECT_EQ(retea.GariPrincipale[41], 0); // Sibiu: case differs
    EXPECT_EQ(retea.GariPrincipale[1], 0);  // Alba Iulia missing
    EXPECT_EQ(NumeGariPrincipale[49], "Tulcea Oras");
}
