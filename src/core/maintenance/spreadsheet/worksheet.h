#pragma once
// One worksheet as the station-code rebuild sees it: cells addressed by row and
// column from 1, each readable as text. The readers and the writer of workbook
// files (.xls, .xlsx) convert between files and this.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct SheetCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text; // UTF-8

    static SheetCell ofNumber(double n) { return {Kind::Number, n, {}}; }
    static SheetCell ofText(std::string t) { return {Kind::Text, 0, std::move(t)}; }

    // The value as text: a whole number without decimals ("12"), another number
    // in its shortest form ("12.5"), a text as it is, an empty cell as "".
    std::string asText() const;
    bool operator==(const SheetCell&) const = default;
};

struct Worksheet {
    std::string name;
    std::vector<std::vector<SheetCell>> rows; // rows[r - 1][c - 1]

    // The cell, empty outside the rows and columns held.
    const SheetCell& cell(int row, int column) const;
    void set(int row, int column, SheetCell value);
    // The last row whose cell in `column` is not empty; 0 for none.
    int lastRow(int column) const;
};

// Reads the worksheet that opens active in a workbook file: .xls (BIFF) or
// .xlsx (Office Open XML), by the name's extension. On failure nullopt and
// `error` names the file and the reason.
std::optional<Worksheet> readWorkbook(const std::filesystem::path& path, std::string& error);

struct ColumnWidth {
    int column;   // from 1
    double width; // in characters
};

// An .xlsx workbook of the one worksheet, named sheet.name, as bytes; nullopt
// and `error` on failure. The file's dates are fixed so that the same sheet
// always gives the same bytes.
std::optional<std::vector<std::uint8_t>> writeXlsxWorkbook(const Worksheet& sheet,
                                                           const std::vector<ColumnWidth>& widths,
                                                           std::string& error);

} // namespace kalvinor
