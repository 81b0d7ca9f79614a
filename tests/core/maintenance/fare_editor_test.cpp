// The fare editor: the two display patterns, the reading of typed values, the
// order of the checks, applying to the table and saving PRETURI.DAT.

#include "core/data/data_file.h"
#include "core/maintenance/fare_editor.h"
#include "core/maintenance/fare_text.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

TEST(FareText, BothPatternsWriteTwoDecimalsWithAPoint) {
    struct Case {
        double value;
        const char* noLeadingZero;
        const char* leadingZero;
    };
    const std::vector<Case> cases = {
        {0.5, ".50", "0.50"},    {12.5, "12.50", "12.50"},
        {0, ".00", "0.00"},      {1234.567, "1234.57", "1234.57"},
        {0.125, ".13", "0.13"},  {2.994, "2.99", "2.99"},
        {-0.5, "-.50", "-0.50"}, {99.995, "100.00", "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatFare(c.value, FarePattern::NoLeadingZero), c.noLeadingZero);
        EXPECT_EQ(formatFare(c.value, FarePattern::LeadingZero), c.leadingZero);
    }
}

// Accepted: leading spaces, a sign, a point on either side of the digits and an exponent. Refused
// with nullopt: a comma, trailing or inner spaces, empty or blank text, a lone sign and an
// exponent without digits.
TEST(FareText, ReadsDecimalNumbersWithAPointOnly) {
    const std::vector<std::pair<const char*, std::optional<double>>> cases = {
        {"12.5", 12.5}, {"  12.50", 12.5}, {"-3", -3.0},  {"+3.25", 3.25}, {".5", 0.5},
        {"7.", 7.0},    {"1e2", 100.0},    {"12,50", {}}, {"", {}},        {" ", {}},
        {"12.5 ", {}},  {"1 2", {}},       {"abc", {}},   {"-", {}},       {"1e", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseFare(text), value) << '"' << text << '"';
}

// Showing once in the constructor puts the table's text into the form, so each test edits text
// that would otherwise apply unchanged.
struct FareFixture {
    EditorFixture f{"fare_editor"};
    FareEditor editor{*f.data, f.dialogs};
    FareFixture() { editor.show(); }
    FareForm& form() { return editor.form(); }
};

TEST(FareEditor, ShowsTheTableWithItsPatterns) {
    FareFixture x;
    // A table change made after the constructor's show needs a second show before the form picks
    // it up; this value lands in zones row 1, column 2.
    x.f.data->Preturi.ZonaGrupa1Cl1[0] = Extended80::fromDouble(0.5);
    x.editor.show();
    // Column 0 of the full fares holds band labels such as " 1..10", not prices.
    EXPECT_EQ(x.form().fares[1][0], " 1..10");
    EXPECT_EQ(x.form().fares[25][0], " 901..1000");
    EXPECT_EQ(x.form().fares[1][1], "4.00"); // RegioCl1, band 1
    EXPECT_EQ(x.form().fares[2][2], "5.00"); // RegioCl2, band 2
    // This full-fare cell is written without the leading zero, while the zone cell checked next
    // keeps it.
    EXPECT_EQ(x.form().fares[1][3], ".00");
    EXPECT_EQ(x.form().zones[1][2], "0.50");
    EXPECT_EQ(x.form().zones[12][1], "   >600");
    EXPECT_EQ(x.form().boxes[0], "1.50");
}

// Full fares are checked column by column, then zones, then boxes 1 to 5; the first bad text gives
// one warning, leaves the table unchanged and selects the cell, with grid 1 for full fares, 2 for
// zones and 0 for a box, where column and row are not checked.
TEST(FareEditor, ChecksFullFaresThenZonesThenBoxesAndChangesNothingOnARefusal) {
    struct Case {
        const char* what;
        std::function<void(FareForm&)> change;
        std::string message;
        int grid, column, row;
    };
    const std::vector<Case> cases = {
        {"comma in the full fares", [](FareForm& t) { t.fares[3][2] = "12,50"; },
         texts::badFareCell("12,50"), 1, 2, 3},
        {"columns before rows",
         [](FareForm& t) {
             // "x" sits in the last row of column 1 yet is reported before "y" in row 1 of column
             // 2.
             t.fares[25][1] = "x";
             t.fares[1][2] = "y";
         },
         texts::badFareCell("x"), 1, 1, 25},
        {"zones only after every full fare",
         [](FareForm& t) {
             t.zones[1][2] = "z";
             // An empty full-fare cell is refused, and even in the very last cell it is reported
             // before the zone error.
             t.fares[25][8] = "";
         },
         texts::badFareCell(""), 1, 8, 25},
        {"a wrong zone value", [](FareForm& t) { t.zones[4][7] = "1.2.3"; },
         texts::badFareCell("1.2.3"), 2, 7, 4},
        {"box 5 quoted as typed", [](FareForm& t) { t.boxes[4] = " 3,5"; },
         texts::badFareBox(5, " 3,5"), 0, 0, 0},
        {"box 1 before box 5",
         [](FareForm& t) {
             t.boxes[4] = "q";
             t.boxes[0] = "w";
         },
         texts::badFareBox(1, "w"), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FareFixture x;
        const TPreturi before = x.f.data->Preturi;
        // apply is all or nothing: this valid edit must not reach the table when any other cell is
        // refused.
        x.form().fares[1][1] = "9.99"; // a valid change that must not be applied either
        c.change(x.form());
        EXPECT_FALSE(x.editor.apply());
        EXPECT_EQ(x.f.dialogs.warnings, std::vector<std::string>{c.message});
        EXPECT_EQ(x.f.data->Preturi, before);
        EXPECT_EQ(x.form().selectedGrid, c.grid);
        if (c.grid != 0) {
            EXPECT_EQ(x.form().selectedColumn, c.column);
            EXPECT_EQ(x.form().selectedRow, c.row);
        }
    }
    // The message quotes the text exactly as typed, its leading space included.
    EXPECT_EQ(texts::badFareBox(5, " 3,5"),
              " Valoarea  3,5 de Supliment Vagon de dormit Cl.2 este introdusa gresit !");
}

TEST(FareEditor, ApplyChangesTheTableAndSaveWritesItWithABackup) {
    FareFixture x;
    // Form rows count from 1 and table entries from 0, so fares row 3 feeds index 2 and zones row
    // 2 feeds index 1.
    x.form().fares[3][2] = "12.5"; // RegioCl2, band 3
    x.form().zones[2][5] = "0.5";  // ZonaGrupa2Cl2, zone II
    x.form().boxes[4] = "33";
    std::vector<ChangedData> told;
    const auto subscription =
        x.f.data->changeListeners.subscribe([&told](ChangedData what) { told.push_back(what); });
    // One successful apply sends exactly one Fares notification to the listeners.
    ASSERT_TRUE(x.editor.apply());
    EXPECT_EQ(told, std::vector<ChangedData>{ChangedData::Fares});
    EXPECT_EQ(x.f.data->Preturi.RegioCl2[2].toDouble(), 12.5);
    EXPECT_EQ(x.f.data->Preturi.ZonaGrupa2Cl2[1].toDouble(), 0.5);
    EXPECT_EQ(x.f.data->Preturi.DormitCl2.toDouble(), 33.0);
    // Showing again reformats the typed "12.5" as "12.50".
    x.editor.show();
    EXPECT_EQ(x.form().fares[3][2], "12.50");

    // Read after apply, so its equality with the .bak shows that apply alone did not write the
    // file and that save backed up what was on disk.
    const auto before = readDataFile(x.f.dir.path(), "PRETURI.DAT").bytes;
    // This edit is not applied by hand; save applies the form itself before writing, hence 5.0 in
    // the saved file.
    x.form().fares[1][1] = "5";
    ASSERT_TRUE(x.editor.save());
    const TPreturi saved = decodeTPreturi(readDataFile(x.f.dir.path(), "PRETURI.DAT").bytes);
    EXPECT_EQ(saved, x.f.data->Preturi);
    EXPECT_EQ(saved.RegioCl1[0].toDouble(), 5.0);
    EXPECT_EQ(readDataFile(x.f.dir.path(), "PRETURI.DAT.bak").bytes, before);

    // A refused apply still writes the table as it was.
    x.form().fares[1][1] = "bad";
    EXPECT_FALSE(x.editor.save());
    EXPECT_EQ(decodeTPreturi(readDataFile(x.f.dir.path(), "PRETURI.DAT").bytes), saved);
}

} // namespace
