// The texts of real trains and connections of the bundled data directory.

#include "core/app/startup.h"
#include "core/dialogs/relation_query.h"
#include "core/results/connections_page.h"
#include "core/results/page_texts.h"
#include "core/results/route_preparation.h"
#include "core/results/station_board.h"
#include "core/results/train_category.h"
#include "core/results/train_information.h"
#include "core/results/train_list.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "core/routing/fares.h"
#include "core/routing/search_options.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;
using test::utf8;
using Lines = std::vector<std::string>;

const TDate kWorkday = 46037; // Thursday 15 January 2026, inside the 2025-26 timetable

// Loads the bundled data once per suite into the static data. Every test then fails with the
// start-up error, or is skipped when no data directory is present.
class BundledData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path source = KALVINOR_BUNDLED_DATA_DIR;
        // Without TREN1.DAT the suite leaves data null and copy empty, so each SetUp skips its
        // test instead of failing.
        if (!fs::exists(source / "TREN1.DAT")) return;
        // Start-up may rename timetable files: work on a copy.
        copy = fs::temp_directory_path() / ("kalvinor_results_" + std::to_string(::getpid()));
        // The copy is named after the process id; a leftover directory of that name is removed
        // first so the recursive copy does not meet existing files.
        fs::remove_all(copy);
        fs::copy(source, copy, fs::copy_options::recursive);
        data = std::make_unique<LoadedData>();
        StartupOptions options;
        options.CaleDate = copy;
        // Start-up sees the same day on every run, so the timetable it picks does not depend on
        // the real date.
        options.today = [] { return kWorkday; };
        const StartupReport report = runStartup(*data, options);
        // The error text is kept and the data dropped, so each test reports the start-up failure
        // in SetUp.
        if (report.error) {
            error = report.error->text();
            data.reset();
        }
    }
    static void TearDownTestSuite() {
        data.reset();
        // copy stays empty when the source had no timetable, and then there is nothing to delete.
        if (!copy.empty()) fs::remove_all(copy);
    }

    void SetUp() override {
        // The error is checked first, because data is null both on a start-up error and when the
        // directory has no data.
        if (!error.empty()) FAIL() << error;
        if (!data) GTEST_SKIP() << "no bundled data directory yet";
        context.timetable = &data->timetable;
        context.network = &data->network;
        context.LatimeText = 640; // the fixed texts fit on one line in this measure
        // Widths come from the test's proportional measure, so line breaks are compared against
        // that measure and not against a real font.
        context.width = test::proportionalWidth;
    }

    // The first train in service accepted by `condition`; 0 when none.
    template <typename F> static std::uint16_t firstTrain(F condition) {
        // The scan runs from index 2 to NrTrenuri inclusive. A train counts only when Stare is
        // nonzero and its name is not empty.
        for (int i = 2; i <= data->timetable.NrTrenuri; ++i) {
            const TTren& t = data->timetable.Trenuri[static_cast<std::size_t>(i)];
            if (t.Stare != 0 && !t.Nume.empty() && condition(t))
                return static_cast<std::uint16_t>(i);
        }
        return 0;
    }
    // Gari ends at its first zero entry, or at the end of the array when it is full.
    static std::size_t stops(const TTren& t) {
        std::size_t k = 0;
        while (k < t.Gari.size() && t.Gari[k] != 0)
            ++k;
        return k;
    }
    // Unlike stops, this counts every nonzero message index wherever it lies in the array.
    static std::size_t messageCount(const TTren& t) {
        std::size_t n = 0;
        for (std::uint16_t m : t.MesajeTren)
            n += m != 0;
        return n;
    }
    // Counts the nonzero relation entries, which are the names the route text joins.
    static std::size_t relationNumber(const TTren& t) {
        std::size_t n = 0;
        for (std::uint16_t r : t.Relatie)
            n += r != 0;
        return n;
    }
    std::u16string name(std::uint16_t station) const { return data->network.NumeGariW[station]; }

    // The full route as one text: the relation's upper-case names joined by "-".
    std::u16string wholeRoute(const TTren& t) const {
        std::u16string s;
        for (std::uint16_t r : t.Relatie) {
            // Zero entries are skipped, so '-' appears only between two names and never at either
            // end.
            if (r == 0) continue;
            if (!s.empty()) s += u'-';
            s += atCapitals(name(r));
        }
        return s;
    }

    // Route lines are narrower than LatimeText unless one name alone is wider,
    // each ends where the next name would have reached it, and together they
    // spell the whole route.
    void checkRoute(const std::vector<std::u16string>& lines, char16_t d,
                    const std::u16string& whole) {
        std::u16string pasted;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Every route line starts with the category digit d, which is stripped before the
            // texts are pasted back together.
            ASSERT_FALSE(lines[i].empty());
            EXPECT_EQ(lines[i][0], d);
            const std::u16string text = lines[i].substr(1);
            pasted += text;
            if (i + 1 < lines.size()) {
                // Each line before the last ends in '-'. Adding the next line's first name and a
                // '-' must reach LatimeText; otherwise the break was not needed.
                ASSERT_EQ(text.back(), u'-') << utf8(text);
                // When the next line holds no '-', find returns npos and npos − 1 makes substr
                // take the rest of that line.
                const std::u16string next = lines[i + 1].substr(1, lines[i + 1].find(u'-') - 1);
                EXPECT_GE(context.width(lines[i] + next + u"-"), context.LatimeText)
                    << utf8(lines[i]);
            }
            // Only a last line holding a '-', and so more than one name, must stay narrower; a
            // single name may be wider than the measure.
            if (text.find(u'-') != std::u16string::npos && i + 1 == lines.size()) {
                EXPECT_LT(context.width(lines[i]), context.LatimeText) << utf8(lines[i]);
            }
        }
        // Compared as UTF-8 so that a failure prints readable text.
        EXPECT_EQ(utf8(pasted), utf8(whole));
    }

    // Static, so the loaded data and the copy's path are shared by every test of the suite.
    static inline std::unique_ptr<LoadedData> data;
    static inline fs::path copy;
    static inline std::string error;
    InformationContext context;
    PanelInformation panel;
};

TEST_F(BundledData, TrainWithMessagesInBothLanguages) {
    // Needs an Interregio name, at least one message, three or more relation names and a nonzero
    // first departure, so the title, route, messages and full timetable all appear.
    const std::uint16_t index = firstTrain([](const TTren& t) {
        return t.Nume.view().substr(0, 3) == "IR " && messageCount(t) > 0 &&
               relationNumber(t) >= 3 && t.Plecari[0] != 0;
    });
    ASSERT_NE(index, 0) << "an Interregio train with messages";
    const TTren& train = data->timetable.Trenuri[index];
    const std::string trainName = train.Nume.str();
    const std::size_t k = stops(train);

    // Both languages are composed into the same panel, one after the other.
    for (const bool english : {false, true}) {
        context.Engleza = english;
        ASSERT_TRUE(Calcul_tren(context, trainName, panel));
        const Lines l = utf8(panel.lines);
        EXPECT_EQ(l[0], english
                            ? "0                     INFORMATIONS ABOUT THE TRAIN " + trainName
                            : "0                       INFORMAȚII   DESPRE TRENUL " + trainName);
        EXPECT_EQ(l[2], english ? "4The route of the Interregio train " + trainName + " is :"
                                : "4Trenul Interregio   " + trainName + "  circulă  pe traseul :");
        // Route lines up to the empty line, then the messages up to the separator.
        const auto empty = std::find(l.begin(), l.end(), "0  ");
        ASSERT_NE(empty, l.end());
        const std::size_t routeLines = static_cast<std::size_t>(empty - l.begin()) - 3;
        checkRoute(
            {panel.lines.begin() + 3, panel.lines.begin() + 3 + static_cast<long>(routeLines)},
            u'4', wholeRoute(train));
        const auto separator = std::find(empty, l.end(), std::string(utf8(kSeparator)));
        ASSERT_NE(separator, l.end());
        // A long message may wrap onto several lines, so the message block holds at least one line
        // per message.
        EXPECT_GE(static_cast<std::size_t>(separator - empty - 1), messageCount(train));

        // Timetable: header, then one row per stop, purple first and last rows.
        const std::vector<std::string> timetableLines(separator + 2, l.end());
        // separator + 2 skips the separator and the column header, so exactly one row per stop
        // remains.
        ASSERT_EQ(timetableLines.size(), k);
        // The first row shows only the departure and the last row only the arrival; the rows
        // between show both.
        EXPECT_EQ(timetableLines.front(), "7     " + utf8(name(train.Gari[0])) +
                                              (english ? "       dep." : "       pl. ") +
                                              utf8(timeText(train.Plecari[0])));
        EXPECT_EQ(timetableLines.back(), "7     " + utf8(name(train.Gari[k - 1])) +
                                             (english ? "      arr. " : "      sos. ") +
                                             utf8(timeText(train.Sosiri[k - 1])));
        for (std::size_t i = 1; i + 1 < k; ++i)
            EXPECT_EQ(timetableLines[i],
                      "4     " + utf8(name(train.Gari[i])) + (english ? "    arr. " : "    sos. ") +
                          utf8(timeText(train.Sosiri[i])) + (english ? " -  dep. " : " -  pl. ") +
                          utf8(timeText(train.Plecari[i])));
        EXPECT_EQ(panel.TrenSchita, index);
        EXPECT_EQ(panel.CodCuloare, 4);
        EXPECT_EQ(panel.PrimaGaraTren, train.Gari[0]);
        EXPECT_EQ(panel.UltimaGaraTren, train.Gari[k - 1]);
        // The page count follows from the number of lines alone.
        EXPECT_EQ(panel.NrPaginiDreapta, rightPageCount(l.size()));
    }
}

TEST_F(BundledData, LongRouteAndLongMessageWrapAtLatimeText) {
    // A narrow measure forces the route and the long message onto several lines each.
    context.LatimeText = 300; // about 30 characters of the measure
    const std::uint16_t index = firstTrain([&](const TTren& t) {
        // Transfers are left out, as are trains with fewer than three relation names.
        if (relationNumber(t) < 3 || isTransfer(t.Nume.view())) return false;
        bool longMessage = false;
        for (std::uint16_t m : t.MesajeTren)
            if (m != 0 && data->timetable.Mesaje[m].length() >= 30) longMessage = true;
        // The whole route measured plus 10 must reach 300, so it cannot fit on one line and at
        // least two route lines are expected.
        return longMessage && test::proportionalWidth(wholeRoute(t)) + 10 >= 300;
    });
    ASSERT_NE(index, 0) << "a train with a long route and a long message";
    const TTren& train = data->timetable.Trenuri[index];
    // Every route and message line of this train starts with the digit of its category, for
    // example '4' for category 4.
    const char16_t d = static_cast<char16_t>(u'0' + trainCategory(train.Nume.view()).digit);
    ASSERT_TRUE(Calcul_tren(context, train.Nume.view(), panel));
    const auto& l = panel.lines;
    const auto empty = std::find(l.begin(), l.end(), u"0  ");
    ASSERT_NE(empty, l.end());
    // The route follows the title, whose last line ends in ":".
    const auto title = std::find_if(l.begin() + 2, empty, [](const std::u16string& x) {
        return !x.empty() && x.back() == u':';
    });
    ASSERT_NE(title, empty);
    std::vector<std::u16string> routeText(title + 1, empty);
    EXPECT_GE(routeText.size(), 2u);
    std::u16string whole = wholeRoute(train);
    // A train whose first departure is 0 and whose first relation name holds NORD is shown
    // starting at BUCURESTI BASARAB. Only the text before the first '-' is replaced.
    if (train.Plecari[0] == 0 &&
        atCapitals(name(train.Relatie[0])).find(u"NORD") != std::u16string::npos)
        whole = u"BUCURESTI BASARAB" + whole.substr(whole.find(u'-'));
    checkRoute(routeText, d, whole);

    // Each message: on lines narrower than the width, broken at blanks (a piece
    // without a blank may be cut anywhere), which together spell the message.
    const auto withoutBlanks = [](std::u16string s) {
        // Blanks are dropped on both sides, since a wrap may fall on a blank and remove it.
        s.erase(std::remove(s.begin(), s.end(), u' '), s.end());
        return s;
    };
    auto line = empty + 1;
    for (std::uint16_t m : train.MesajeTren) {
        if (m == 0) continue;
        const std::u16string text =
            withoutBlanks(fromBytesLatin1(data->timetable.Mesaje[m].view()));
        std::u16string joined;
        // Lines are consumed until the joined text is as long as the message, so the messages must
        // follow one another in MesajeTren order.
        while (joined.size() < text.size()) {
            ASSERT_NE(line, l.end());
            ASSERT_EQ((*line)[0], d);
            // The limit is strict: a wrapped line stays narrower than 300.
            EXPECT_LT(context.width(*line), 300) << utf8(*line);
            joined += withoutBlanks(line->substr(1));
            ++line;
        }
        EXPECT_EQ(utf8(joined), utf8(text));
    }
    // The separator follows the last message line directly.
    EXPECT_EQ(*line, kSeparator);
}

TEST_F(BundledData, FirstDepartureZeroStartsTheTimetableAtTheSecondStop) {
    // A real train that departs at 0; when the data has none, a copy of the
    // timetable where the first Interregio train does.
    auto timetable = std::make_unique<Timetable>(data->timetable);
    std::uint16_t index = firstTrain([](const TTren& t) {
        return t.Plecari[0] == 0 && stops(t) >= 3 && !isTransfer(t.Nume.view());
    });
    if (index == 0) {
        index = firstTrain(
            [](const TTren& t) { return t.Nume.view().substr(0, 3) == "IR " && stops(t) >= 3; });
        ASSERT_NE(index, 0);
        // Only the copy is changed, which makes this train start with a departure of 0.
        timetable->Trenuri[index].Plecari[0] = 0;
    }
    // The panel reads the copy from here on.
    context.timetable = timetable.get();
    const TTren& train = timetable->Trenuri[index];
    const std::size_t k = stops(train);
    for (const bool english : {false, true}) {
        context.Engleza = english;
        ASSERT_TRUE(Calcul_tren(context, train.Nume.view(), panel));
        const Lines l = utf8(panel.lines);
        const auto timetableHeader = std::find_if(l.begin(), l.end(), [](const std::string& x) {
            // The header is found by its prefix in either language.
            return x.rfind("0     Gara", 0) == 0 || x.rfind("0     Station", 0) == 0;
        });
        ASSERT_NE(timetableHeader, l.end());
        const std::vector<std::string> timetableLines(timetableHeader + 1, l.end());
        // The first stop is left out, so k stops give k − 1 rows.
        ASSERT_EQ(timetableLines.size(), k - 1) << "the first stop is not listed";
        EXPECT_EQ(timetableLines.front(), "7     " + utf8(name(train.Gari[1])) +
                                              (english ? "       dep. " : "       pl. ") +
                                              utf8(timeText(train.Plecari[1])));
        // The panel's first station moves to the second stop as well.
        EXPECT_EQ(panel.PrimaGaraTren, train.Gari[1]);
        const bool nord = atCapitals(name(train.Relatie[0])).find(u"NORD") != std::u16string::npos;
        // rfind(text, 1) == 1 holds only when the text starts right after the leading digit:
        // BUCURESTI BASARAB for a NORD start, otherwise the first relation name in capitals.
        EXPECT_EQ(
            l[3].rfind(nord ? "BUCURESTI BASARAB" : utf8(atCapitals(name(train.Relatie[0]))), 1),
            1u)
            << l[3];
    }
}

TEST_F(BundledData, TransferBetweenTwoStations) {
    const std::uint16_t index =
        firstTrain([](const TTren& t) { return isTransfer(t.Nume.view()); });
    if (index == 0) GTEST_SKIP() << "the bundled timetable has no transfer";
    const TTren& train = data->timetable.Trenuri[index];
    // Counts every train record sharing this name, since the panel lists each of them.
    std::size_t records = 0;
    for (int i = 1; i <= data->timetable.NrTrenuri; ++i)
        records += data->timetable.Trenuri[static_cast<std::size_t>(i)].Nume == train.Nume;

    context.Engleza = false;
    ASSERT_TRUE(Calcul_tren(context, train.Nume.view(), panel));
    const Lines ro = utf8(panel.lines);
    // Title and separator, then three lines per record: the heading, the two-station route and the
    // empty line.
    ASSERT_EQ(ro.size(), 2 + 3 * records) << "routes of two stations fit on one line";
    EXPECT_EQ(ro[0], "0                           INFORMAȚII   DESPRE TRANSFER");
    EXPECT_EQ(ro[2], "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :");
    std::int32_t minute = std::int32_t{train.Plecari[1]} - train.Plecari[0];
    // The time wraps past midnight. For example, 23:50 (1430) to 00:35 (35) gives −1395 + 1440 =
    // 45, printed as 00:45.
    if (minute < 0) minute += 1440;
    char duration[16];
    std::snprintf(duration, sizeof duration, "%02d:%02d", minute / 60, minute % 60);
    EXPECT_EQ(ro[3], "0" + utf8(atCapitals(name(train.Relatie[0]))) + "-" +
                         utf8(atCapitals(name(train.Relatie[1]))) + " în circa " + duration + " h");
    EXPECT_EQ(ro[4], "0  ");
    EXPECT_EQ(panel.CodCuloare, 0);

    context.Engleza = true;
    ASSERT_TRUE(Calcul_tren(context, train.Nume.view(), panel));
    // " in ", the five-character duration and " hours" make up the last 15 characters.
    EXPECT_EQ(utf8(panel.lines[3]).substr(utf8(panel.lines[3]).size() - 15),
              std::string(" in ") + duration + " hours");
}

// A direct connection on one real train and a connection with a change between
// two real trains, described and drawn on a list page with the real fares.
TEST_F(BundledData, DirectConnectionAndConnectionWithAChange) {
    const std::uint16_t a = firstTrain([](const TTren& t) {
        // An Interregio train with four or more stops leaves room for a change at an intermediate
        // stop.
        return t.Nume.view().substr(0, 3) == "IR " && stops(t) >= 4 && t.Plecari[0] != 0;
    });
    ASSERT_NE(a, 0);
    const TTren& trainA = data->timetable.Trenuri[a];
    // The change: the first train that departs, later than trainA arrives, from
    // one of trainA's stops after its first.
    std::uint16_t b = 0;
    std::size_t changeA = 0, changeB = 0;
    // Stops at the first train found. Trains out of service, transfers and other records sharing
    // trainA's name are skipped.
    for (int i = 2; i <= data->timetable.NrTrenuri && b == 0; ++i) {
        const TTren& t = data->timetable.Trenuri[static_cast<std::size_t>(i)];
        if (i == a || t.Stare == 0 || isTransfer(t.Nume.view()) || t.Nume == trainA.Nume) continue;
        // x starts at 1 so the change is not at trainA's first stop. y stops before trainB's last
        // stop, so trainB still travels on from there.
        for (std::size_t x = 1; x < stops(trainA) && b == 0; ++x)
            for (std::size_t y = 0; y + 1 < stops(t); ++y)
                if (t.Gari[y] == trainA.Gari[x] && t.Plecari[y] > trainA.Sosiri[x] + 5 &&
                    t.Plecari[y] != 0) {
                    // break only leaves the y loop; b being nonzero ends the x and i loops.
                    b = static_cast<std::uint16_t>(i), changeA = x, changeB = y;
                    break;
                }
    }
    ASSERT_NE(b, 0) << "a train to change to";
    const TTren& trainB = data->timetable.Trenuri[b];
    const std::size_t kA = stops(trainA), kB = stops(trainB);

    auto table = std::make_unique<ConnectionTable>();
    // Connection 1 is direct with distance 300. Connection 2 has legs of 120 and 80, which total
    // the 200 checked on the list page.
    table->Legaturi[0] =
        test::connection({{trainA.Gari[0], trainA.Nume.str(), trainA.Plecari[0]},
                          {trainA.Gari[kA - 1], trainA.Nume.str(), trainA.Sosiri[kA - 1], 300}});
    table->Legaturi[1] =
        test::connection({{trainA.Gari[0], trainA.Nume.str(), trainA.Plecari[0]},
                          {trainA.Gari[changeA], trainA.Nume.str(), trainA.Sosiri[changeA], 120},
                          {trainB.Gari[changeB], trainB.Nume.str(), trainB.Plecari[changeB]},
                          {trainB.Gari[kB - 1], trainB.Nume.str(), trainB.Sosiri[kB - 1], 80}});
    // Two connections on one page, with the first marked as the best.
    table->NrLegaturi = 2;
    table->LegaturaOptima = 1;
    table->LegPePagina[1] = 2;
    table->NrPagini = 1;

    // The connection text repeats each train's title, route and messages.
    const auto trainDescription = [&](const TTren& t, bool english) {
        // Each train's own panel, minus its title and separator, is cut after the first separator
        // that follows the route, so the timetable rows are dropped.
        context.Engleza = english;
        EXPECT_TRUE(Calcul_tren(context, t.Nume.view(), panel));
        std::vector<std::u16string> l(panel.lines.begin() + 2, panel.lines.end());
        l.erase(std::find(l.begin() + 1, l.end(), kSeparator) + 1, l.end());
        // The English title's last five characters, " is :", become "  is  :" as they read inside
        // a connection's text.
        if (english) l[0].replace(l[0].size() - 5, 5, u"  is  :");
        return utf8(l);
    };
    for (const bool english : {false, true}) {
        const Lines a1 = trainDescription(trainA, english), b1 = trainDescription(trainB, english);
        context.Engleza = english;
        // Connection 1: its own title, a separator, then trainA's description.
        Calcul_trenuri(context, *table, 1, TimpMinim(*table), false, panel);
        Lines expected{utf8(panel.lines[0]), utf8(kSeparator)};
        expected.insert(expected.end(), a1.begin(), a1.end());
        EXPECT_EQ(utf8(panel.lines), expected);
        EXPECT_NE(
            utf8(panel.lines[0])
                .find(english ? "THE BEST CONNECTION IS No 1" : "LEGĂTURA  OPTIMĂ  ESTE Nr. 1"),
            std::string::npos);

        // Connection 2 repeats both trains' descriptions in order.
        Calcul_trenuri(context, *table, 2, TimpMinim(*table), false, panel);
        expected = {utf8(panel.lines[0]), utf8(kSeparator)};
        expected.insert(expected.end(), a1.begin(), a1.end());
        expected.insert(expected.end(), b1.begin(), b1.end());
        EXPECT_EQ(utf8(panel.lines), expected);
    }

    // The list page: the real fares in both formats.
    priceConnections(*table, data->Preturi, trainB.Gari[kB - 1]);
    PageContext page;
    page.network = &data->network;
    page.GaraSosire = trainB.Gari[kB - 1];
    page.travelDate = shortDateText(kWorkday);
    page.widthInFontRow = test::fixedWidth;
    for (const bool english : {false, true}) {
        page.Engleza = english;
        const ListPage p = composePage(page, *table, 1);
        Lines texts;
        for (const PageElement& e : p.items)
            if (const auto* t = std::get_if<PageText>(&e)) texts.push_back(utf8(t->text));
        // Each connection's second-class fare text appears exactly once, and its first-class fare
        // is higher.
        for (std::size_t c = 0; c < 2; ++c) {
            EXPECT_GT(table->PretCl2[c], 0.0f);
            EXPECT_GT(table->PretCl1[c], table->PretCl2[c]);
            EXPECT_EQ(std::count(texts.begin(), texts.end(),
                                 utf8(secondClassPriceText(table->PretCl2[c], english))),
                      1);
        }
        EXPECT_EQ(std::count(texts.begin(), texts.end(), utf8(distanceText(300, english))), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), utf8(distanceText(200, english))), 1);
        EXPECT_EQ(texts.back(),
                  english ? "1st Page - END  OF  LIST  !" : "Pagina 1    SFÂRȘIT LISTĂ !");
        // Zones count from 0 in page order, so index 1 is the second connection's box and index 2
        // the third train zone, trainB's.
        EXPECT_EQ(p.ZoneLegaturi[1].connection, 2);
        EXPECT_EQ(p.ZoneTrenuri[2].train, trainB.Nume.str());
    }
}

// Golden lines of two named trains of the 2025-26 data (update them when the
// bundled data is regenerated).
TEST_F(BundledData, GoldenLinesOfNamedTrains) {
    const std::string sep = utf8(kSeparator);
    context.Engleza = false;
    ASSERT_TRUE(Calcul_tren(context, "IR 72", panel));
    const Lines ir72 = utf8(panel.lines);
    // At least 12 lines are needed before the first 12 can be compared.
    ASSERT_GE(ir72.size(), 12u);
    EXPECT_EQ(
        Lines(ir72.begin(), ir72.begin() + 12),
        (Lines{"0                       INFORMAȚII   DESPRE TRENUL IR 72", sep,
               "4Trenul Interregio   IR 72  circulă  pe traseul :",
               "4BUCUREȘTI NORD-CRAIOVA-DROBETA TURNU SEVERIN-TIMIȘOARA NORD-ARAD-", "4LOKOSHAZA",
               "0  ", "4Operator: CFR Calatori", "4Circula zilnic", sep,
               "0     Gara                                          Ora sosire       -   plecare",
               "7     București Nord       pl. 05:29", "4     Videle    sos. 06:18 -  pl. 06:19"}));
    EXPECT_EQ(ir72.back(), "7     Lokoshaza      sos. 18:26");
    // IR 72's lines fill two right-hand pages.
    EXPECT_EQ(panel.NrPaginiDreapta, 2);

    // T 1 is a single transfer record, so the panel has exactly five lines.
    ASSERT_TRUE(Calcul_tren(context, "T 1", panel));
    EXPECT_EQ(utf8(panel.lines),
              (Lines{"0                           INFORMAȚII   DESPRE TRANSFER", sep,
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :",
                     "0BUCUREȘTI NORD-TITAN SUD HM în circa 00:45 h", "0  "}));
    context.Engleza = true;
    ASSERT_TRUE(Calcul_tren(context, "T 1", panel));
    EXPECT_EQ(utf8(panel.lines),
              (Lines{"0                        INFORMATIONS ABOUT TRANSFER", sep,
                     "0You have to transfer with a vehicle (Taxi, Pedestrian) between :",
                     "0BUCUREȘTI NORD-TITAN SUD HM in 00:45 hours", "0  "}));
}

// The sketch's route of a real train and of a direct connection on it.
TEST_F(BundledData, SketchRouteOfARealTrainAndConnection) {
    const std::uint16_t index = firstTrain([](const TTren& t) {
        // At least four stops and a second route segment, so the route both has vias and spans
        // several segments.
        return t.Nume.view().substr(0, 3) == "IR " && stops(t) >= 4 && t.SegmenteTraseu[1] != 0;
    });
    ASSERT_NE(index, 0);
    const TTren& train = data->timetable.Trenuri[index];
    const std::size_t k = stops(train);
    auto table = std::make_unique<ConnectionTable>();
    // The vias are the stops between the first and the last.
    std::vector<std::uint16_t> vias(train.Gari.begin() + 1,
                                    train.Gari.begin() + static_cast<long>(k) - 1);
    table->Legaturi[0] =
        test::connection({{train.Gari[0], train.Nume.str(), train.Plecari[0]},
                          {train.Gari[k - 1], train.Nume.str(), train.Sosiri[k - 1], 300}});
    // The vias are stored from LegVii[1] onward.
    for (std::size_t i = 0; i < vias.size(); ++i)
        table->Legaturi[0].LegVii[i + 1] = vias[i];
    table->NrLegaturi = 1;

    auto route = std::make_unique<RouteState>();
    auto sketch = std::make_unique<SketchRoute>();
    route->GaraPlecare = train.Gari[0];
    route->GaraSosire = train.Gari[k - 1];

    // Given a train index, the route's segments are taken from that train's SegmenteTraseu and
    // stored from DrumSegmente[1].
    prepareRoute(data->network, data->timetable, *table, *route, index, 1, *sketch);
    std::size_t segments = 0;
    // SegmenteTraseu ends at its first zero entry.
    while (segments < train.SegmenteTraseu.size() && train.SegmenteTraseu[segments] != 0)
        ++segments;
    ASSERT_EQ(route->NrSegmenteDrum, segments);
    for (std::size_t i = 0; i < segments; ++i)
        EXPECT_EQ(route->DrumSegmente[i + 1], train.SegmenteTraseu[i]);

    // Train 0 makes the route come from connection 1 instead; every segment is then drawn with
    // code 4 and a positive total distance.
    prepareRoute(data->network, data->timetable, *table, *route, 0, 1, *sketch);
    EXPECT_GT(route->DistantaTotala, 0);
    ASSERT_GT(route->NrSegmenteDrum, 0);
    for (std::size_t i = 1; i <= route->NrSegmenteDrum; ++i)
        EXPECT_EQ(sketch->CuloriDrum[i], 4) << i;
    EXPECT_EQ(route->Vii[1], vias[0]);
}

// A real query, Bucuresti Nord to Cluj Napoca on a Thursday with the default
// options: the texts of its direct connection and of one with a change, and
// its first list page.
TEST_F(BundledData, RealQueryTextsAndFirstPage) {
    auto route = std::make_unique<RouteState>();
    auto table = std::make_unique<ConnectionTable>();
    SearchResultState state;
    const TOptiuni options = optionsAtStartup(kWorkday);
    openRelation(*route, state.DialogRelatie);
    // The via field is left empty, so only origin and destination are given.
    ASSERT_TRUE(computeRelation(data->network, *route, {u"Bucuresti Nord", u"", u"Cluj Napoca"},
                                data->screen)
                    .valid);
    ConnectionSearch search;
    const SearchArguments q{data->network, data->timetable, data->Preturi, options,
                            *route,        *table,          state};
    ASSERT_GT(search.CalculLegaturi(q), 0);

    int direct = 0, withChange = 0;
    for (int n = 1; n <= table->NrLegaturi; ++n) {
        const TLegatura& l = table->Legaturi[static_cast<std::size_t>(n - 1)];
        if (l.LegDirecta && direct == 0) direct = n;
        // Entries up to index 3 but none at index 5 mark a connection of exactly two legs, one
        // change.
        if (!l.LegDirecta && l.LegGari[3] != 0 && l.LegGari[5] == 0 && withChange == 0)
            withChange = n;
    }
    ASSERT_NE(direct, 0);
    ASSERT_NE(withChange, 0);

    for (const bool english : {false, true}) {
        context.Engleza = english;
        for (const int n : {direct, withChange}) {
            Calcul_trenuri(context, *table, n, state.TimpMinim, false, panel);
            const Lines l = utf8(panel.lines);
            const TLegatura& leg = table->Legaturi[static_cast<std::size_t>(n - 1)];
            const std::string number = std::to_string(n);
            if (n == table->LegaturaOptima) {
                // TimpMinim in minutes is split into hours and minutes. For example, 445 gives "
                // (7 h 25 min.)".
                const std::string duration = " (" + std::to_string(state.TimpMinim / 60) + " h " +
                                             std::to_string(state.TimpMinim % 60) + " min.)";
                EXPECT_EQ(l[0], english ? "0                    THE BEST CONNECTION IS No " +
                                              number + duration
                                        : "0                     LEGĂTURA  OPTIMĂ  ESTE Nr. " +
                                              number + duration);
            } else {
                EXPECT_EQ(l[0],
                          english
                              ? "0          INFORMATIONS ABOUT THE CONNECTION No " + number
                              : "0                     INFORMAȚII   DESPRE LEGATURA Nr. " + number);
            }
            // One title per leg, naming the leg's train.
            std::vector<std::string> titles;
            for (const std::string& x : l)
                if (x.find(english ? "The route of the " : "Trenul ") == 1) titles.push_back(x);
            const std::size_t legs = leg.LegDirecta ? 1 : 2;
            ASSERT_EQ(titles.size(), legs);
            for (std::size_t k = 0; k < legs; ++k)
                EXPECT_NE(titles[k].find(" " + leg.LegTrenuri[2 * k + 1] + " "), std::string::npos)
                    << titles[k];
            EXPECT_EQ(panel.NrPaginiDreapta, rightPageCount(l.size()));
        }
    }

    // Page 1: header count, one number box per connection, every fare as the
    // fare routine computed it, and the footer.
    PageContext page;
    page.network = &data->network;
    page.GaraSosire = route->GaraSosire;
    page.travelDate = shortDateText(kWorkday);
    page.widthInFontRow = test::fixedWidth;
    const ListPage p = composePage(page, *table, 1);
    Lines texts;
    for (const PageElement& e : p.items)
        if (const auto* t = std::get_if<PageText>(&e)) texts.push_back(utf8(t->text));
    // The header's texts at 2, 4 and 6 hold the count, the date of kWorkday and the origin in
    // capitals.
    EXPECT_EQ(texts[2], std::to_string(table->NrLegaturi) + "  LEGĂTURI");
    EXPECT_EQ(texts[4], "din  15.01.2026");
    EXPECT_EQ(texts[6], "BUCUREȘTI NORD");
    // Page 1 holds LegPePagina[1] connections, boxed with numbers from 1, each showing its
    // first-class fare in Romanian.
    for (std::size_t c = 0; c < table->LegPePagina[1]; ++c) {
        EXPECT_EQ(p.ZoneLegaturi[c].connection, c + 1);
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            utf8(firstClassPriceText(table->PretCl1[c], false))),
                  texts.end());
    }
    // The destination name appears once per connection on the page.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "CLUJ NAPOCA"), table->LegPePagina[1]);
    // The footer tells whether more pages follow.
    EXPECT_EQ(texts.back(),
              table->NrPagini > 1 ? "Pagina 1 LISTA  CONTINUĂ !" : "Pagina 1    SFÂRȘIT LISTĂ !");
}

} // namespace
} // namespace kalvinor

namespace kalvinor {
namespace {

// Every train in service that stops in Brașov, counted from the train table
// without the board's rules, is on the board with both times exactly once;
// the departures and arrivals choices list only such trains, together all of them, and never a run
// where it ends or starts.
TEST_F(BundledData, BoardOfBrasovListsEveryTrainStoppingThereOnce) {
    const Network& network = data->network;
    const Timetable& timetable = data->timetable;
    const std::uint16_t brasov = findBoardStation(network, u"Brasov");
    ASSERT_NE(brasov, 0);
    EXPECT_EQ(utf8(network.NumeGariW[brasov]), "Brașov");
    std::multiset<std::uint16_t> expected;
    for (int i = 1; i <= timetable.NrTrenuri; ++i) {
        const TTren& t = timetable.Trenuri[static_cast<std::size_t>(i)];
        // The expected set skips trains out of service, unnamed trains and names starting with
        // 'T'.
        if (t.Stare == 0 || t.Nume.empty() || t.Nume.view()[0] == 'T') continue;
        // Any position in Gari counts; the zero padding cannot match, because brasov is nonzero.
        if (std::find(t.Gari.begin(), t.Gari.end(), brasov) != t.Gari.end())
            expected.insert(static_cast<std::uint16_t>(i));
    }
    // More than 50 trains, so the checks below run on a substantial board.
    ASSERT_GT(expected.size(), 50u);
    const StationBoard both = buildStationBoard(timetable, network, brasov, BoardChoice::Both);
    std::multiset<std::uint16_t> listed;
    for (const BoardItem& item : both.items)
        listed.insert(item.train);
    // Multiset equality makes each expected train appear exactly once, with no extras.
    EXPECT_EQ(listed, expected);
    EXPECT_GT(both.XGaraPanou, 0);
    EXPECT_GT(both.YGaraPanou, 0);
    // Items come sorted by listBoxLess, each never less than the one before it.
    for (std::size_t k = 1; k < both.items.size(); ++k)
        EXPECT_FALSE(listBoxLess(both.items[k].text, both.items[k - 1].text));

    std::set<std::uint16_t> departingOrArriving;
    for (const BoardChoice choice : {BoardChoice::Departures, BoardChoice::Arrivals}) {
        const StationBoard board = buildStationBoard(timetable, network, brasov, choice);
        // Each narrower choice still lists more than a third of the trains, so neither comes out
        // empty by mistake.
        EXPECT_GT(board.items.size(), expected.size() / 3);
        for (const BoardItem& item : board.items) {
            EXPECT_EQ(expected.count(item.train), 1u) << item.name;
            departingOrArriving.insert(item.train);
            // A run does not depart from where it ends, nor arrive where it starts.
            const TTren& t = timetable.Trenuri[item.train];
            const std::size_t stopCount = stops(t);
            if (choice == BoardChoice::Departures && t.Gari[0] != brasov) {
                EXPECT_NE(t.Gari[stopCount - 1], brasov) << item.name;
            }
            if (choice == BoardChoice::Arrivals) {
                EXPECT_NE(t.Gari[0], brasov) << item.name;
            }
        }
    }
    // Every train is a departure or an arrival there, or both.
    EXPECT_EQ(departingOrArriving, std::set<std::uint16_t>(expected.begin(), expected.end()));
}

} // namespace
} // namespace kalvinor
