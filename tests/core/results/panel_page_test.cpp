/*
 * Tests how panelPageRows turns a buffer of panel lines, each starting with a colour digit, into
 * placed rows for one page, and how page numbers wrap around. The describe helper turns each row
 * into one string of colour, y, separator mark and columns with their x and text, so a whole page
 * is compared in one expectation.
 */
#include "core/results/panel_page.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvinor {
namespace {

using test::utf8;
using Lines = std::vector<std::string>;

Lines describe(const std::vector<PanelRow>& rows) {
    Lines out;
    for (const PanelRow& r : rows) {
        std::ostringstream o;
        o << "c" << r.colour << " y" << r.y;
        if (r.separator) o << " rule";
        for (const PanelColumn& c : r.columns)
            o << " @" << c.x << '|' << utf8(c.text) << '|';
        out.push_back(o.str());
    }
    return out;
}

std::vector<std::u16string> lines(std::initializer_list<std::string_view> texts) {
    std::vector<std::u16string> out;
    for (std::string_view t : texts)
        out.push_back(test::u16(t));
    return out;
}

// A line whose text after the digit starts with "_" becomes a rule row with no columns. Timetable
// lines with "pl."/"sos." are split into a station column at 540 and times at 720, plus 795 when a
// dash follows. The steps between rows vary with the kind of line (345, 370, 382, 402, 425). A
// line with no leading digit gets colour 0 and still loses its first character.
TEST(PanelPage, FirstPageRulesSeparatorsAndSplitsTimetableLines) {
    const auto buffer = lines({"0                     INFORMAȚII  DESPRE TRENUL IR 1621", "0_____",
                               "4Trenul Interregio", "0     Gara      Ora sosire       -   plecare",
                               "7     București Nord       pl. 06:00",
                               "4     Ploiești-Vest    sos. 07:00 -  pl. 07:05",
                               "7     Cluj Napoca      sos. 15:00", "xno digit"});
    EXPECT_EQ(
        describe(panelPageRows(buffer, 1, 1, false)),
        (Lines{"c0 y345 @540|                     INFORMAȚII  DESPRE TRENUL IR 1621|",
               "c0 y370 rule", "c4 y382 @540|Trenul Interregio|",
               "c0 y402 @540|     Gara      Ora sosire       -   plecare|",
               "c7 y425 @540|     București Nord       | @720|pl. 06:00|",
               "c4 y445 @540|     Ploiești-Vest    | @720|sos. 07:00| @795|-Vest    sos|",
               "c7 y465 @540|     Cluj Napoca      | @720|sos. 15:00|", "c0 y482 @540|no digit|"}));
}

// English "arr."/"dep." lines are split, but a Romanian "sos." line stays whole when English is
// chosen, so the split looks for the chosen language's labels.
TEST(PanelPage, EnglishLabelsAndTheThirdColumn) {
    const auto buffer = lines(
        {"0header", "4     Brașov    arr. 09:00 -  dep. 09:10", "4     Brașov    sos. 09:00"});
    EXPECT_EQ(describe(panelPageRows(buffer, 1, 1, true)),
              (Lines{"c0 y345 @540|header|",
                     "c4 y365 @540|     Brașov    | @720|arr. 09:00| @795|-  dep. 09:10|",
                     "c4 y382 @540|     Brașov    sos. 09:00|"}));
}

// Sixteen lines fit on one page. With 17 lines over two pages, page one gets 14 and page two the
// other three from y 342. A page past the last one, or an empty buffer, gives no rows.
TEST(PanelPage, SixteenLinesOnOnePageSeventeenOnTwo) {
    std::vector<std::u16string> buffer;
    for (int i = 0; i < 17; ++i)
        buffer.push_back(i == 15 ? u"0___" : u"1line " + std::u16string(1, u'a' + i));
    std::vector<std::u16string> sixteen(buffer.begin(), buffer.begin() + 16);
    const auto pageOne = panelPageRows(sixteen, 1, 1, false);
    ASSERT_EQ(pageOne.size(), 16u);
    EXPECT_EQ(pageOne[14].y, 342 + 280);
    EXPECT_TRUE(pageOne[15].separator);

    EXPECT_EQ(panelPageRows(buffer, 1, 2, false).size(), 14u);
    EXPECT_EQ(describe(panelPageRows(buffer, 2, 2, false)),
              (Lines{"c1 y342 @540|line o|", "c0 y362 @540|___|", "c1 y382 @540|line q|"}));
    EXPECT_TRUE(panelPageRows(buffer, 3, 2, false).empty());
    EXPECT_TRUE(panelPageRows({}, 1, 1, false).empty());
}

// Paging wraps at both ends, and with one page both directions stay on page 1.
TEST(PanelPage, PagingWrapsAround) {
    EXPECT_EQ(previousPage(1, 3), 3);
    EXPECT_EQ(previousPage(2, 3), 1);
    EXPECT_EQ(nextPage(3, 3), 1);
    EXPECT_EQ(nextPage(2, 3), 3);
    EXPECT_EQ(nextPage(1, 1), 1);
    EXPECT_EQ(previousPage(1, 1), 1);
}

} // namespace
} // namespace kalvinor
