#include "core/results/panel_page.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvinor {
namespace {

using test::utf8;
using Linii = std::vector<std::string>;

Linii descrie(const std::vector<RandPanou>& randuri) {
    Linii out;
    for (const RandPanou& r : randuri) {
        std::ostringstream o;
        o << "c" << r.culoare << " y" << r.y;
        if (r.separator) o << " rule";
        for (const ColoanaPanou& c : r.coloane)
            o << " @" << c.x << '|' << utf8(c.text) << '|';
        out.push_back(o.str());
    }
    return out;
}

std::vector<std::u16string> linii(std::initializer_list<std::string_view> texte) {
    std::vector<std::u16string> out;
    for (std::string_view t : texte)
        out.push_back(test::u16(t));
    return out;
}

TEST(PanelPage, FirstPageRulesSeparatorsAndSplitsTimetableLines) {
    const auto buffer = linii({"0                     INFORMAȚII  DESPRE TRENUL IR 1621", "0_____",
                               "4Trenul Interregio", "0     Gara      Ora sosire       -   plecare",
                               "7     București Nord       pl. 06:00",
                               "4     Ploiești-Vest    sos. 07:00 -  pl. 07:05",
                               "7     Cluj Napoca      sos. 15:00", "xno digit"});
    EXPECT_EQ(
        descrie(randuriPaginaPanou(buffer, 1, 1, false)),
        (Linii{"c0 y345 @540|                     INFORMAȚII  DESPRE TRENUL IR 1621|",
               "c0 y370 rule", "c4 y382 @540|Trenul Interregio|",
               "c0 y402 @540|     Gara      Ora sosire       -   plecare|",
               "c7 y425 @540|     București Nord       | @720|pl. 06:00|",
               "c4 y445 @540|     Ploiești-Vest    | @720|sos. 07:00| @795|-Vest    sos|",
               "c7 y465 @540|     Cluj Napoca      | @720|sos. 15:00|", "c0 y482 @540|no digit|"}));
}

TEST(PanelPage, EnglishLabelsAndTheThirdColumn) {
    const auto buffer = linii(
        {"0header", "4     Brașov    arr. 09:00 -  dep. 09:10", "4     Brașov    sos. 09:00"});
    EXPECT_EQ(descrie(randuriPaginaPanou(buffer, 1, 1, true)),
              (Linii{"c0 y345 @540|header|",
                     "c4 y365 @540|     Brașov    | @720|arr. 09:00| @795|-  dep. 09:10|",
                     "c4 y382 @540|     Brașov    sos. 09:00|"}));
}

TEST(PanelPage, SixteenLinesOnOnePageSeventeenOnTwo) {
    std::vector<std::u16string> buffer;
    for (int i = 0; i < 17; ++i)
        buffer.push_back(i == 15 ? u"0___" : u"1line " + std::u16string(1, u'a' + i));
    std::vector<std::u16string> saisprezece(buffer.begin(), buffer.begin() + 16);
    const auto unaPagina = randuriPaginaPanou(saisprezece, 1, 1, false);
    ASSERT_EQ(unaPagina.size(), 16u);
    EXPECT_EQ(unaPagina[14].y, 342 + 280);
    EXPECT_TRUE(unaPagina[15].separator);

    EXPECT_EQ(randuriPaginaPanou(buffer, 1, 2, false).size(), 14u);
    EXPECT_EQ(descrie(randuriPaginaPanou(buffer, 2, 2, false)),
              (Linii{"c1 y342 @540|line o|", "c0 y362 @540|___|", "c1 y382 @540|line q|"}));
    EXPECT_TRUE(randuriPaginaPanou(buffer, 3, 2, false).empty());
    EXPECT_TRUE(randuriPaginaPanou({}, 1, 1, false).empty());
}

TEST(PanelPage, PagingWrapsAround) {
    EXPECT_EQ(paginaAnterioara(1, 3), 3);
    EXPECT_EQ(paginaAnterioara(2, 3), 1);
    EXPECT_EQ(paginaUrmatoare(3, 3), 1);
    EXPECT_EQ(paginaUrmatoare(2, 3), 3);
    EXPECT_EQ(paginaUrmatoare(1, 1), 1);
    EXPECT_EQ(paginaAnterioara(1, 1), 1);
}

} // namespace
} // namespace kalvinor
