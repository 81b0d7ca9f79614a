/*
 * Checks the train-list helpers: building sorted list items from a timetable and network, finding
 * where each train-kind group starts in such a list, reading a train's name and colour back from
 * an item of either list form, and choosing the kind-button captions by date. Each test builds its
 * data with the results fixture and compares UTF-8 conversions of the UTF-16 results.
 */
#include "core/results/train_list.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;

TEST(TrainList, ItemsOfTrainsInServiceSortedWithoutTransfers) {
    auto network = test::namedNetwork({{1, "București Nord"}, {3, "Brașov"}, {5, "Cluj Napoca"}});
    // These diacritic-free names are the ones shown when the third argument is true, as the second
    // expectation checks.
    network->NumeGari[1] = "Bucuresti Nord";
    network->NumeGari[3] = "Brasov";
    auto timetable = test::timetableWith({
        test::train("R 3001", {}, {1, 3}),
        test::train("IR 1621", {}, {1, 3, 5}),
        test::train("T 1", {}, {3, 5}),
        test::train("ic 533", {}, {5}),
        test::train("E 12", {}, {}),
    });
    timetable->Trenuri[6].Stare = 0; // E 12 suspended
    timetable->Trenuri[1].Stare = 0; // header record
    // T 1 and E 12 are left out, and ic 533 sorts ahead of IR 1621, so the order does not follow
    // raw character codes, where 'R' comes before 'c'.
    EXPECT_EQ(utf8(trainListItems(*timetable, *network)),
              (std::vector<std::string>{"ic 533: Cluj Napoca",
                                        "IR 1621: București Nord-Brașov-Cluj Napoca",
                                        "R 3001: București Nord-Brașov"}));
    EXPECT_EQ(utf8(trainListItems(*timetable, *network, true))[1],
              "IR 1621: Bucuresti Nord-Brasov-Cluj Napoca");
}

TEST(TrainList, JumpPositionsOfTheFourGroups) {
    const std::vector<std::u16string> list = {u"A 1: x", u"E 5: x", u"IC 2: x", u"IR 3: x",
                                              u"P 4: x", u"R 1: x", u"R 2: x"};
    // Each field is the index of the group's first item: "A 1" and "P 4" open no group, and Regio
    // is 5 because the first "R" item is at index 5.
    const JumpPositions p = jumpPositions(list);
    EXPECT_EQ(p.EuroCity, 1u);
    EXPECT_EQ(p.Intercity, 2u);
    EXPECT_EQ(p.Interregio, 3u);
    EXPECT_EQ(p.Regio, 5u);
    const JumpPositions empty = jumpPositions({u"R 1: x", u"I"});
    EXPECT_FALSE(empty.Intercity.has_value()) << "\"I\" needs a second character";
    EXPECT_FALSE(empty.EuroCity.has_value());
    EXPECT_EQ(empty.Regio, 0u);
}

TEST(TrainList, TrainNameAndColourOfBothListsItems) {
    // Each case is an item, the name expected from it, and its colour, with -1 standing for no
    // colour; a leading "NN=" prefix and everything from ':' on are not part of the name.
    const std::tuple<std::u16string_view, const char*, int> cases[] = {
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
    for (const auto& [element, name, colour] : cases) {
        EXPECT_EQ(trainNameFromItem(element), name);
        EXPECT_EQ(elementColour(element).value_or(-1), colour) << name;
    }
    EXPECT_EQ(utf8(itemShownText(u"08=IR 1621: 08:15")), "IR 1621: 08:15");
}

TEST(TrainList, TypeButtonCaptionsByDate) {
    const TDate dayNumber = 40888; // 11 December 2011
    EXPECT_EQ(utf8(kindButtonCaptions(dayNumber, false)[3]), "Eurocity");
    // The fractional day 40888.5 still gets the newer caption and 40887.5 the older one, so the
    // time of day does not move a date across the switch.
    EXPECT_EQ(utf8(kindButtonCaptions(dayNumber + 0.5, true)[0]), "Regio");
    EXPECT_EQ(utf8(kindButtonCaptions(dayNumber - 0.5, false)[0]), "Tren Personal");
    EXPECT_EQ(utf8(kindButtonCaptions(dayNumber - 1, true)[2]), "Rapid");
}

} // namespace
} // namespace kalvinor
