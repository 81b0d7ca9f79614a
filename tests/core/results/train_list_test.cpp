#include "core/results/train_list.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;

TEST(TrainList, ItemsOfTrainsInServiceSortedWithoutTransfers) {
    auto retea = test::reteaCuNume({{1, "București Nord"}, {3, "Brașov"}, {5, "Cluj Napoca"}});
    retea->NumeGari[1] = "Bucuresti Nord";
    retea->NumeGari[3] = "Brasov";
    auto mers = test::mersCu({
        test::tren("R 3001", {}, {1, 3}),
        test::tren("IR 1621", {}, {1, 3, 5}),
        test::tren("T 1", {}, {3, 5}),
        test::tren("ic 533", {}, {5}),
        test::tren("E 12", {}, {}),
    });
    mers->Trenuri[6].Stare = 0; // E 12 suspended
    mers->Trenuri[1].Stare = 0; // header record
    EXPECT_EQ(utf8(elementeListaTrenuri(*mers, *retea)),
              (std::vector<std::string>{"ic 533: Cluj Napoca",
                                        "IR 1621: București Nord-Brașov-Cluj Napoca",
                                        "R 3001: București Nord-Brașov"}));
    EXPECT_EQ(utf8(elementeListaTrenuri(*mers, *retea, true))[1],
              "IR 1621: Bucuresti Nord-Brasov-Cluj Napoca");
}

TEST(TrainList, JumpPositionsOfTheFourGroups) {
    const std::vector<std::u16string> lista = {u"A 1: x", u"E 5: x", u"IC 2: x", u"IR 3: x",
                                               u"P 4: x", u"R 1: x", u"R 2: x"};
    const PozitiiSalt p = pozitiiSalt(lista);
    EXPECT_EQ(p.EuroCity, 1u);
    EXPECT_EQ(p.Intercity, 2u);
    EXPECT_EQ(p.Interregio, 3u);
    EXPECT_EQ(p.Regio, 5u);
    const PozitiiSalt gol = pozitiiSalt({u"R 1: x", u"I"});
    EXPECT_FALSE(gol.Intercity.has_value()) << "\"I\" needs a second character";
    EXPECT_FALSE(gol.EuroCity.has_value());
    EXPECT_EQ(gol.Regio, 0u);
}

TEST(TrainList, TrainNameAndColourOfBothListsItems) {
    const std::tuple<std::u16string_view, const char*, int> cazuri[] = {
        {u"IR 1621: București Nord-Brașov", "IR 1621", 4},
        {u"08=IR 1621: 08:15  București Nord", "IR 1621", 4},
        {u"17=IC 533: 17:00", "IC 533", 2},
        {u"R 3001", "R 3001", 1},
        {u"A 1: x", "A 1", 4},
        {u"E 1: x", "E 1", 2},
        {u"I", "I", 2},
        {u"I: x", "I", 4}, // the list looks at the second character of the text, here ":"
        {u"P 2: x", "P 2", 1},
        {u"T 1: x", "T 1", 0},
        {u"X 1: x", "X 1", -1},
    };
    for (const auto& [element, nume, culoare] : cazuri) {
        EXPECT_EQ(numeTrenDinElement(element), nume);
        EXPECT_EQ(culoareElement(element).value_or(-1), culoare) << nume;
    }
    EXPECT_EQ(utf8(textAfisatElement(u"08=IR 1621: 08:15")), "IR 1621: 08:15");
}

TEST(TrainList, TypeButtonCaptionsByDate) {
    const TDate ziua = 40888; // 11 December 2011
    EXPECT_EQ(utf8(captiiButoaneTip(ziua, false)[3]), "Eurocity");
    EXPECT_EQ(utf8(captiiButoaneTip(ziua + 0.5, true)[0]), "Regio");
    EXPECT_EQ(utf8(captiiButoaneTip(ziua - 0.5, false)[0]), "Tren Personal");
    EXPECT_EQ(utf8(captiiButoaneTip(ziua - 1, true)[2]), "Rapid");
}

} // namespace
} // namespace kalvinor
