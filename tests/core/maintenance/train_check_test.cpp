// The check of the train editor: every refusal in its order, on a form that
// passes before the one change each case makes.

#include "core/maintenance/train_editor_texts.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// One row of the refusal table. It holds a label for the trace, the one change applied to a form
// that checks, and the single warning expected. Column and row stay -1 when the refusal selects no
// cell, and the loop then skips the selection comparison.
struct Refusal {
    const char* what;
    std::function<void(TrainForm&)> change;
    std::string message;
    int column = -1, row = -1; // the cell selected with the message, where there is one
};

// Each test builds its own EditorFixture under the name check_refusals, so the cases within one
// test share it but the tests do not.
class CheckRefusals : public ::testing::Test {
  protected:
    EditorFixture f{"check_refusals"};
};

TEST_F(CheckRefusals, EachRefusalShowsItsMessageAndLeavesTheTrainUnchecked) {
    // A bad via is reported with the rest of the line from that name on: in
    // "Arad-Xyz-Sibiu-Brasov" the text shown is "Xyz-Sibiu-Brasov". A bad destination shows only
    // its own name, "Brasv".
    const std::vector<Refusal> cases = {
        {"empty name", [](TrainForm& t) { t.trainName = ""; }, std::string(texts::kBadTrainName)},
        {"blank name", [](TrainForm& t) { t.trainName = " "; }, std::string(texts::kBadTrainName)},
        {"route line without dash", [](TrainForm& t) { t.routeLine = "Arad"; },
         texts::badOrigin("Arad")},
        {"unknown origin", [](TrainForm& t) { t.routeLine = "Xyz-Brasov"; },
         texts::badOrigin("Xyz-Brasov")},
        {"unknown via", [](TrainForm& t) { t.routeLine = "Arad-Xyz-Sibiu-Brasov"; },
         texts::badVia("Xyz-Sibiu-Brasov")},
        {"unknown destination", [](TrainForm& t) { t.routeLine = "Arad-Sibiu-Brasv"; },
         texts::badDestination("Brasv")},
        {"origin is destination", [](TrainForm& t) { t.routeLine = "Arad-Arad"; },
         std::string(texts::kOriginIsDestination)},
        {"11 names",
         [](TrainForm& t) {
             // Ten dashes make eleven station names, one more than the limit of ten that the
             // expected message spells out. The names repeat, so only the count is at fault.
             t.routeLine = "Arad-Deva-Arad-Deva-Arad-Deva-Arad-Deva-Arad-Deva-Brasov";
         },
         "TRASEUL TRENULUI poate avea cel mult 10 nume de gari !"},
        {"unreachable destination", [](TrainForm& t) { t.routeLine = "Arad-Constanta"; },
         std::string(texts::kUnreachableRoute)},
        {"unreachable via", [](TrainForm& t) { t.routeLine = "Arad-Constanta-Brasov"; },
         std::string(texts::kUnreachableRoute)},
        {"one stop", [](TrainForm& t) { t.grid[2] = {}; }, std::string(texts::kTooFewStops)},
        {"station off the route", [](TrainForm& t) { t.grid[2][0] = "Constanta"; },
         texts::badStation("Constanta"), 0, 2},
        {"midnight station at another time",
         [](TrainForm& t) {
             // Bucuresti Nord is not on the route. ACheckedFormBecomesTheWorkingRecord accepts it
             // at 0:00/0:00, so here the departure 0:01 alone makes the row refused.
             t.grid[3] = {"Bucuresti Nord", "0:00", "0:01"};
         },
         texts::badStation("Bucuresti Nord"), 0, 3},
        {"arrival 24:00", [](TrainForm& t) { t.grid[2][1] = "24:00"; }, texts::badHours(1, "24:00"),
         1, 2},
        {"arrival 7.05", [](TrainForm& t) { t.grid[1][1] = "7.05"; }, texts::badHours(1, "7.05"), 1,
         1},
        {"empty arrival", [](TrainForm& t) { t.grid[2][1] = ""; }, texts::badHours(1, ""), 1, 2},
        {"arrival minutes 60", [](TrainForm& t) { t.grid[2][1] = "7:60"; },
         texts::badMinutes(1, "7:60"), 1, 2},
        {"empty departure", [](TrainForm& t) { t.grid[1][2] = ""; }, texts::badHours(2, ""), 2, 1},
        {"departure minutes x", [](TrainForm& t) { t.grid[1][2] = "7:x"; },
         texts::badMinutes(2, "7:x"), 2, 1},
        {"no message", [](TrainForm& t) { t.messages.clear(); },
         "Nu a fost specificat nici un mesaj in  MESAJE ASOCIATE... !"},
        {"unknown message", [](TrainForm& t) { t.messages.push_back("Nimic"); },
         texts::badMessage("Nimic")},
        {"nine messages", [](TrainForm& t) { t.messages.assign(9, "Circula zilnic"); },
         std::string(texts::kTooManyMessages)},
        {"106 stops",
         [](TrainForm& t) {
             // Rows 1 to 106 alternate two known station names with well-formed times, so the
             // intended refusal is the stop count alone.
             for (int r = 1; r <= 106; ++r)
                 t.grid[static_cast<std::size_t>(r)] = {r % 2 ? "Arad" : "Brasov", "1:00", "1:00"};
         },
         std::string(texts::kTooManyStops)},
    };
    // Each case starts from a new train and first asserts that the untouched form checks. On
    // failure it prints the first warning, so a refusal below can be laid only on the case's
    // change.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        f.newTrain();
        ASSERT_TRUE(f.editor->check()) << (f.dialogs.warnings.empty() ? "" : f.dialogs.warnings[0]);
        c.change(f.form());
        // The selection is reset so that the comparison below proves this check selected the cell,
        // rather than a leftover from the passing check.
        f.form().selectedColumn = f.form().selectedRow = -1;
        f.dialogs.warnings.clear();
        EXPECT_FALSE(f.editor->check());
        // The check at the top of the loop passed, so this shows that a refused check clears the
        // checked state again.
        EXPECT_FALSE(f.editor->TrenVerificat());
        EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{c.message});
        if (c.row >= 0) {
            EXPECT_EQ(f.form().selectedColumn, c.column);
            EXPECT_EQ(f.form().selectedRow, c.row);
        }
    }
}

// Three steps would fail here: name, route and messages. Only the name warning appears, so the
// check stops at its first refusal and shows exactly one warning.
TEST_F(CheckRefusals, TheFirstFailingStepWins) {
    f.newTrain();
    f.form().trainName = "";
    f.form().routeLine = "Xyz";
    f.form().messages.clear();
    EXPECT_FALSE(f.editor->check());
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kBadTrainName)});
}

TEST_F(CheckRefusals, ACheckedFormBecomesTheWorkingRecord) {
    f.newTrain();
    f.form().routeLine = "Arad-Sibiu-Brasov";
    f.form().grid[1] = {"Arad", "7:5", "7:10"};
    f.form().grid[3] = {"Sibiu", "9:00", "9:02"}; // row 2 Brasov; rows keep their order
    f.form().grid[5] = {"Bucuresti Nord", "0:00", "0:00"};
    f.form().runsOn[0] = false; // not on Sunday
    f.form().runsOn[6] = false; // nor Saturday
    f.form().notOnHolidays = true;
    f.form().inService = false;
    ASSERT_TRUE(f.editor->check());
    // "7:5" in the first row is stored as 7*60+5 = 425, and "7:10" as 430.
    const TTren& t = f.editor->TrenLucru();
    EXPECT_EQ(t.Nume.str(), "IR 99");
    EXPECT_EQ(t.Stare, 0);
    // runsOn[0] is Sunday and runsOn[6] is Saturday. Each unticked day and the holiday box add one
    // bit to Zile.
    EXPECT_EQ(t.Zile, kNotSunday | kNotSaturday | kNotHolidays);
    // Gari holds station numbers in grid row order, with 0 after the last one. Per Relatie, Arad
    // is 1, Sibiu 4 and Brasov 5, so Bucuresti Nord at index 3 explains Sosiri[3] being its 0:00,
    // that is 0.
    EXPECT_EQ((std::vector<int>{t.Gari[0], t.Gari[1], t.Gari[2], t.Gari[3], t.Gari[4]}),
              (std::vector<int>{1, 5, 4, 6, 0}));
    EXPECT_EQ(t.Sosiri[0], 7 * 60 + 5);
    EXPECT_EQ(t.Plecari[0], 7 * 60 + 10);
    EXPECT_EQ(t.Sosiri[3], 0);
    // Relatie holds the route line's stations in the order typed, Arad-Sibiu-Brasov as 1, 4, 5,
    // followed by 0.
    EXPECT_EQ((std::vector<int>{t.Relatie[0], t.Relatie[1], t.Relatie[2], t.Relatie[3]}),
              (std::vector<int>{1, 4, 5, 0}));
    EXPECT_EQ((std::vector<int>{t.SegmenteTraseu[0], t.SegmenteTraseu[1], t.SegmenteTraseu[2],
                                t.SegmenteTraseu[3]}),
              (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(t.MesajeTren[0], 1);
    EXPECT_TRUE(f.dialogs.warnings.empty());
}

// The six dates are three start/end pairs. A bad period only warns: the check still passes, and
// the period is stored as {0, 0}.
TEST_F(CheckRefusals, PeriodsWarnWithoutStoppingTheCheck) {
    struct Case {
        const char* what;
        std::array<TDate, 6> dates;
        std::vector<std::string> warnings;
        std::array<RunningPeriod, 3> stored;
    };
    const TDate a = dateFromYmd(2026, 1, 1), b = dateFromYmd(2026, 2, 1),
                c = dateFromYmd(2026, 3, 1), d = dateFromYmd(2026, 4, 1);
    // The table shows a one-day period being accepted as period 1 or 2 but warned as period 3.
    // When period 1 is refused, periods 2 and 3 are kept even though they are equal to each other.
    const std::vector<Case> cases = {
        {"three periods", {a, b, c, c, d, d + 10}, {}, {{{a, b}, {c, c}, {d, d + 10}}}},
        {"period 1 of one day", {a, a, b, c, c, d}, {}, {{{a, a}, {b, c}, {c, d}}}},
        {"period 1 reversed",
         {b, a, c, d, c, d},
         {texts::badPeriod(1)},
         {{{0, 0}, {c, d}, {c, d}}}},
        {"period 2 reversed",
         {a, b, d, c, c, d},
         {texts::badPeriod(2)},
         {{{a, b}, {0, 0}, {c, d}}}},
        {"period 3 of one day",
         {a, b, c, d, d, d},
         {texts::badPeriod(3)},
         {{{a, b}, {c, d}, {0, 0}}}},
        {"period 3 reversed",
         {a, b, c, d, d, c},
         {texts::badPeriod(3)},
         {{{a, b}, {c, d}, {0, 0}}}},
        // Later periods that repeat period 1 (what the pickers copy forward) stay unused.
        {"periods 2 and 3 repeat period 1", {a, a, a, a, a, a}, {}, {{{a, a}, {0, 0}, {0, 0}}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        f.newTrain();
        f.form().dates = testCase.dates;
        // The check passes in every case here, warnings or not.
        EXPECT_TRUE(f.editor->check());
        EXPECT_EQ(f.dialogs.warnings, testCase.warnings);
        EXPECT_EQ(f.editor->TrenLucru().Perioade, testCase.stored);
    }
}

} // namespace
