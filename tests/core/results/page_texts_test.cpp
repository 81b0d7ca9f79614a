/*
 * Checks the text builders of the results pages in Romanian and English: the interface word table,
 * the fare, distance and duration lines, page footers and headers, date and validity checks, shown
 * train names, where connection numbers go, key stations and the train-category rules. Each test
 * calls a builder directly and turns its result into UTF-8 through the fixture's utf8 helper, so
 * expected texts are plain literals. The tests share no state, and the key-station test builds its
 * own named network from the fixture.
 */
#include "core/results/interface_words.h"
#include "core/results/page_texts.h"
#include "core/results/train_category.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;

// The size check holds the table at exactly 17 entries. The leading and trailing blanks belong to
// the words and are compared exactly, as are the diacritics Ă, Â, Ș, Ț, ă and î.
TEST(InterfaceWords, SeventeenWordsWithDiacriticsAndTheirBlanks) {
    ASSERT_EQ(Cuvinte.size(), 17u);
    EXPECT_EQ(utf8(Cuvinte[0]), "  LEGĂTURI");
    EXPECT_EQ(utf8(Cuvinte[3]), "  SFÂRȘIT LISTĂ !");
    EXPECT_EQ(utf8(Cuvinte[4]), "Preț întreg");
    EXPECT_EQ(utf8(Cuvinte[7]), "  INFORMAȚII  ");
    EXPECT_EQ(utf8(Cuvinte[8]), " circulă ");
    EXPECT_EQ(utf8(Cuvinte[11]), "PAGINA  ANTERIOARĂ");
    EXPECT_EQ(utf8(Cuvinte[15]), "București");
    EXPECT_EQ(utf8(Cuvinte[16]), "Băneasa");
}

// One fare in lei with its expected Romanian text (comma for decimals, dot for thousands) and
// English text (dot for decimals, no thousands separator).
struct PriceCase {
    double lei;
    const char* romanian;
    const char* english;
};

// Amounts below 1000 are right-aligned in seven characters, so 45.5 gives "  45,50". Wider amounts
// just grow: 1000 takes eight characters ("1.000,00") and 12345.678 takes nine. 7.125 is an exact
// half in binary and gives 7,12, the even cent, while 7.126 rounds up to 7,13.
TEST(PageTexts, FareInSevenCharactersWithLocalSeparators) {
    const PriceCase cases[] = {
        {45.5, "  45,50", "  45.50"},    {0, "   0,00", "   0.00"},
        {999.99, " 999,99", " 999.99"},  {1000, "1.000,00", "1000.00"},
        {1234.5, "1.234,50", "1234.50"}, {12345.678, "12.345,68", "12345.68"},
        {7.125, "   7,12", "   7.12"}, // an exact half goes to the even neighbour
        {7.126, "   7,13", "   7.13"},
    };
    for (const PriceCase& c : cases) {
        EXPECT_EQ(utf8(priceText(c.lei, false)), c.romanian) << c.lei;
        EXPECT_EQ(utf8(priceText(c.lei, true)), c.english) << c.lei;
    }
}

// The padded price follows the label's colon directly, so a seven-character price leaves two
// blanks ("Clasa 2:  45,50") and an eight-character one leaves none ("Clasa 1:1.234,50"). The
// English first-class label has two blanks before "Class".
TEST(PageTexts, FareLinesOfBothClasses) {
    EXPECT_EQ(utf8(secondClassPriceText(45.5f, false)), "Preț întreg Clasa 2:  45,50 Lei");
    EXPECT_EQ(utf8(firstClassPriceText(1234.5f, false)), "Preț întreg Clasa 1:1.234,50 Lei");
    EXPECT_EQ(utf8(secondClassPriceText(45.5f, true)), "Full price 2nd Class:  45.50 Lei");
    EXPECT_EQ(utf8(firstClassPriceText(68.25f, true)), "Full price 1st  Class:  68.25 Lei");
}

// Distance is not padded (412, 0). The Romanian label ends in ':' with no blank and the English
// one in ': '. Duration splits minutes into hours and two-digit minutes, so 425 gives 7 h 05 min
// and 1510 gives 25 h 10 min; hours do not wrap at a day.
TEST(PageTexts, DistanceAndTravelTime) {
    EXPECT_EQ(utf8(distanceText(412, false)), "Distanța relație :412 Km");
    EXPECT_EQ(utf8(distanceText(0, true)), "Distance  : 0 Km");
    EXPECT_EQ(utf8(durationText(5, false)), "Durata călătoriei : 0 h 05 min");
    EXPECT_EQ(utf8(durationText(425, true)), "Travel time : 7 h 05 min");
    EXPECT_EQ(utf8(durationText(60, true)), "Travel time : 1 h 00 min");
    EXPECT_EQ(utf8(durationText(1510, false)), "Durata călătoriei : 25 h 10 min");
}

// A page number, whether the list continues after that page, and the expected English footer.
struct FooterCase {
    int page;
    bool continues;
    const char* english;
};

// Only 1, 2 and 3 get "st", "nd" and "rd". Every other number, including 11, 12, 13, 21 and 22,
// gets "th". Footers for pages 1 to 3 have one blank before the dash and later pages have two. The
// ending words follow the continues flag.
TEST(PageTexts, EnglishFootersKeepTheProgramsOrdinals) {
    const FooterCase cases[] = {
        {1, true, "1st Page - The List Continues !"},
        {2, true, "2nd Page - The List Continues !"},
        {3, true, "3rd Page - The List Continues !"},
        {4, true, "4th Page  - The List Continues !"},
        {11, true, "11th Page  - The List Continues !"},
        {12, false, "12th Page  - END  OF  LIST  !"},
        {13, false, "13th Page  - END  OF  LIST  !"},
        {21, false, "21th Page  - END  OF  LIST  !"},
        {1, false, "1st Page - END  OF  LIST  !"},
        {3, false, "3rd Page - END  OF  LIST  !"},
    };
    for (const FooterCase& c : cases)
        EXPECT_EQ(utf8(footerText(c.page, c.continues, true)), c.english);
    EXPECT_EQ(utf8(pageOrdinal(22)), "22th");
}

// Romanian footers put the bare page number after "Pagina", with no ordinal suffix.
TEST(PageTexts, RomanianFootersUseTheWords) {
    EXPECT_EQ(utf8(footerText(1, true, false)), "Pagina 1 LISTA  CONTINUĂ !");
    EXPECT_EQ(utf8(footerText(3, false, false)), "Pagina 3    SFÂRȘIT LISTĂ !");
}

// The Romanian no-connection and validity messages have no diacritics, unlike the interface words.
// onlyFromText and onlyToText put three blanks and then the station name between dashes. A count
// of 0 still gets the plural English header.
TEST(PageTexts, HeaderAndEmptyListTexts) {
    EXPECT_EQ(utf8(listHeaderText(false)), "LISTA  cu ");
    EXPECT_EQ(utf8(numberHeaderText(12, false)), "12  LEGĂTURI");
    EXPECT_EQ(utf8(numberHeaderText(0, true)), "0 connections ");
    EXPECT_EQ(utf8(dateHeaderText(u"15.01.2026", false)), "din  15.01.2026");
    EXPECT_EQ(utf8(dateHeaderText(u"15.01.2026", true)), "from 15.01.2026");
    EXPECT_EQ(utf8(noConnectionsText(true)), "    NO CONNECTIONS !");
    EXPECT_EQ(utf8(noConnectionsText(false)), "NU EXISTA LEGATURI, VEZI OPTIUNI !");
    EXPECT_EQ(utf8(outsideValidityText(false)), "IN AFARA PERIOADEI DE VALABILITATE !");
    EXPECT_EQ(utf8(outsideValidityText(true)), "  OUT OF VALIDITY !");
    EXPECT_EQ(utf8(onlyFromText("Sibiu")), "SE POT CALCULA LEGATURI DOAR DE LA GARA   -Sibiu-");
    EXPECT_EQ(utf8(onlyToText("Arad")), "SE POT CALCULA LEGATURI DOAR PANA LA GARA   -Arad-");
}

// Dates are day numbers with the time of day as the fraction: 46037 is 15 January 2026 and 2 is 1
// January 1900, and the text drops the fraction. Validity goes by whole days: 46037.9 against a
// period ending at 46037 still counts, 46036.9 before a period starting at 46037 does not, and the
// day after the last day does not.
TEST(PageTexts, TravelDateAndValidity) {
    const TDate dayNumber = 46037; // 15 January 2026
    EXPECT_EQ(utf8(shortDateText(dayNumber + 0.75)), "15.01.2026");
    EXPECT_EQ(utf8(shortDateText(2)), "01.01.1900");
    EXPECT_TRUE(inPeriodValidity(dayNumber + 0.9, dayNumber, dayNumber));
    EXPECT_TRUE(inPeriodValidity(dayNumber, dayNumber - 10, dayNumber + 0.2));
    EXPECT_FALSE(inPeriodValidity(dayNumber - 0.1, dayNumber, dayNumber + 10));
    EXPECT_FALSE(inPeriodValidity(dayNumber + 1, dayNumber - 10, dayNumber));
}

// Any name starting with "T" shows as "Transfer". A "+" and what follows it are cut in
// "PM1234+567" and "PM123456+7" but kept in "PM12+34", "PM12345+" and "P+12345678", so whether the
// cut happens depends on where the "+" sits.
TEST(PageTexts, ShownTrainNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"T 12", "Transfer"},         {"T", "Transfer"},        {"PM1234+567", "PM1234"},
        {"PM12+34", "PM12+34"},       {"PM12345+", "PM12345+"}, {"PM123456+7", "PM123456"},
        {"PM1234567", "PM1234567"},   {"R 3001", "R 3001"},     {"IR 1621", "IR 1621"},
        {"P+12345678", "P+12345678"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(utf8(shownTrainName(stored)), shown) << stored;
}

// Numbers below 10 get a leading blank so they fill two places. connectionNumberPan gives 6 up to
// 10 and 4 from 11, so 10 is placed like the one-digit numbers.
TEST(PageTexts, ConnectionNumberPlaces) {
    const std::tuple<int, const char*, int> cases[] = {
        {1, " 1", 6}, {9, " 9", 6}, {10, "10", 6}, {11, "11", 4}, {99, "99", 4}, {100, "100", 4}};
    for (const auto& [n, text, x] : cases) {
        EXPECT_EQ(utf8(connectionNumberText(n)), text);
        EXPECT_EQ(connectionNumberPan(n), x) << n;
    }
}

// Key stations are the destination (the last argument) plus a fixed set of named stations. Names
// match whatever the letter case and whether cedilla or comma-below is used. Near names such as
// "Titan Sud" and "București Nord" are not key, "Băneasa" with ă does not match, and the id 60000,
// which is not in the network, gives false.
TEST(PageTexts, KeyStationsAreTheDestinationAndFiveNamedStations) {
    auto network = test::namedNetwork({{1, "București Obor"},
                                       {2, "Bucureşti Basarab"},
                                       {3, "BUCUREȘTI PROGRESU"},
                                       {4, "București Baneasa"},
                                       {5, "Titan Sud Hm"},
                                       {6, "Brașov"},
                                       {7, "București Nord"},
                                       {8, "Titan Sud"},
                                       {9, "București Băneasa"}});
    EXPECT_TRUE(isStationKey(*network, 1, 6));
    EXPECT_TRUE(isStationKey(*network, 2, 6)) << "cedilla and comma-below spellings compare equal";
    EXPECT_TRUE(isStationKey(*network, 3, 6));
    EXPECT_TRUE(isStationKey(*network, 4, 6));
    EXPECT_TRUE(isStationKey(*network, 5, 6));
    EXPECT_TRUE(isStationKey(*network, 6, 6)) << "the destination";
    EXPECT_FALSE(isStationKey(*network, 6, 7));
    EXPECT_FALSE(isStationKey(*network, 7, 6));
    EXPECT_FALSE(isStationKey(*network, 8, 6));
    EXPECT_FALSE(isStationKey(*network, 9, 6)) << "the fixed spelling is \"Baneasa\"";
    EXPECT_FALSE(isStationKey(*network, 60000, 6));
}

// One train name with its expected category word, panel digit, list-page colour and sketch colour
// code.
struct CategoryCase {
    const char* name;
    const char* word;
    int digit;  // panel texts
    int page;   // list page; -1 = colour unchanged
    int sketch; // route sketch
};

// The three colour rules agree except in two cases. "ID" gets digit 2 on the panel but 4 on the
// page and in the sketch. Unknown names such as "X 1" or an empty name get no page colour (shown
// by value_or(-1)) but 0 as digit and sketch code. The longer prefix decides, so "ICN" is
// Intercity Night, and a bare "E" or "I" is enough for its category.
TEST(TrainCategory, EachWindowsRuleByFirstLetters) {
    const CategoryCase cases[] = {
        {"A 1822", "Accelerat ", 4, 4, 4},
        {"E", "Euro City ", 2, 2, 2},
        {"EC 45", "Euro City ", 2, 2, 2},
        {"EN 473", "Euro Night ", 2, 2, 2},
        {"I", "Intercity ", 2, 2, 2},
        {"IC 533", "Intercity ", 2, 2, 2},
        {"ICN 12", "Intercity Night ", 2, 2, 2},
        {"IR 1621", "Interregio ", 4, 4, 4},
        {"IRN 1993", "Interregio Night ", 4, 4, 4},
        {"ID 5", "Intercity ", 2, 4, 4},
        {"P 8000", "Personal ", 1, 1, 1},
        {"R 3001", "Regio ", 1, 1, 1},
        {"R-E 9001", "Regio ", 1, 1, 1},
        {"T 1", "Transbordare ", 0, 0, 0},
        {"X 1", "", 0, -1, 0},
        {"", "", 0, -1, 0},
    };
    for (const CategoryCase& c : cases) {
        const TrainCategory cat = trainCategory(c.name);
        EXPECT_EQ(utf8(cat.word), c.word) << c.name;
        EXPECT_EQ(cat.digit, c.digit) << c.name;
        EXPECT_EQ(pageTrainColour(c.name).value_or(-1), c.page) << c.name;
        EXPECT_EQ(sketchColourCode(c.name), c.sketch) << c.name;
    }
}

} // namespace
} // namespace kalvinor
