/*
 * Tests the worksheet reader and the .xlsx writer against files on disk. A parameterised test
 * reads the same sheet from .xls and .xlsx fixtures, a round trip writes a sheet to .xlsx and
 * reads it back cell by cell, and a table of bad inputs checks that each failure message starts
 * with the file name and a reason.
 */
#include "core/maintenance/spreadsheet/worksheet.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kalvinor {
namespace {

using test::TempDir;

const std::filesystem::path kFixtures =
    std::filesystem::path(KALVINOR_TEST_DATA_DIR) / "maintenance";

// Each parameter is a fixture file name under kFixtures.
class SpreadsheetFixture : public testing::TestWithParam<const char*> {};

// A sheet made by a spreadsheet application reads the same from both formats:
// numbers as numbers, names with diacritics as UTF-8 text.
TEST_P(SpreadsheetFixture, ReadsTheCellsTheApplicationWrote) {
    std::string error;
    const auto sheet = readWorkbook(kFixtures / GetParam(), error);
    ASSERT_TRUE(sheet) << error;
    // Cells are addressed by row, then column, both from 1.
    EXPECT_EQ(sheet->lastRow(1), 9);
    EXPECT_EQ(sheet->cell(1, 1).asText(), "#1");
    // A number cell compares equal to ofNumber and prints as a whole number with no decimal part.
    EXPECT_EQ(sheet->cell(2, 1), SheetCell::ofNumber(101));
    EXPECT_EQ(sheet->cell(2, 1).asText(), "101");
    EXPECT_EQ(sheet->cell(4, 2).asText(), "Gama");
    EXPECT_EQ(sheet->cell(4, 3).asText(), "Gâmă");
    EXPECT_EQ(sheet->cell(7, 3).asText(), "Deltă");
    EXPECT_EQ(sheet->cell(8, 4).asText(), "3");
    EXPECT_EQ(sheet->cell(9, 1).asText(), "#3");
    // An empty cell inside the sheet has kind Empty, and a cell far outside it reads as empty text
    // rather than failing.
    EXPECT_EQ(sheet->cell(9, 2).kind, SheetCell::Kind::Empty);
    EXPECT_EQ(sheet->cell(50, 50).asText(), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetFixture, testing::Values("master.xls", "master.xlsx"));

TEST(Spreadsheet, AWrittenWorkbookReadsBackTheSameCells) {
    Worksheet sheet;
    sheet.name = "Coduri gari";
    sheet.set(1, 1, SheetCell::ofText("#1-10-20-30-40-2-3-1-5"));
    sheet.set(2, 1, SheetCell::ofNumber(10017));
    sheet.set(2, 3, SheetCell::ofText("București Nord"));
    sheet.set(2, 5, SheetCell::ofNumber(3));
    sheet.set(3, 4, SheetCell::ofNumber(12.5));
    std::string error;
    const auto bytes = writeXlsxWorkbook(sheet, {{1, 50}, {2, 20}, {3, 20}}, error);
    ASSERT_TRUE(bytes) << error;

    TempDir dir("sheet_write");
    std::ofstream(dir.path() / "copy.xlsx", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    const auto back = readWorkbook(dir.path() / "copy.xlsx", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "Coduri gari");
    // Every cell of the 3 by 5 block is compared, so unset cells must read back empty too, and the
    // diacritics and the fractional number must survive the trip.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(back->cell(r, c), sheet.cell(r, c)) << r << "," << c;
    EXPECT_EQ(back->cell(3, 4).asText(), "12.5");

    // Two writes of one sheet must match byte for byte, so the writer may put no varying data,
    // such as a time of writing, into the file.
    std::string again;
    EXPECT_EQ(writeXlsxWorkbook(sheet, {{1, 50}}, again),
              writeXlsxWorkbook(sheet, {{1, 50}}, again))
        << "the same sheet gives the same bytes";
}

TEST(Spreadsheet, FilesThatAreNoWorkbookAreReportedByName) {
    TempDir dir("sheet_bad");
    std::ofstream(dir.path() / "junk.xlsx") << "not a zip archive";
    std::ofstream(dir.path() / "junk.xls") << "not a BIFF file";
    std::ofstream(dir.path() / "list.txt") << "#1";
    // A directory named like a workbook must be refused as not a regular file rather than as an
    // unreadable workbook.
    std::filesystem::create_directory(dir.path() / "folder.xlsx");
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"junk.xlsx", "junk.xlsx: not a readable .xlsx workbook (not a zip archive)"},
        {"junk.xls", "junk.xls: not a readable .xls workbook"},
        {"list.txt", "list.txt: not a spreadsheet file (.xls or .xlsx)"},
        {"missing.xls", "missing.xls: No such file or directory"},
        {"folder.xlsx", "folder.xlsx: not a regular file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readWorkbook(dir.path() / c.file, error));
        // Only the start of each message is checked (rfind at 0 is a prefix test), so the reader
        // may add detail after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

} // namespace
} // namespace kalvinor
