/*
 * Stores cells in rows of differing length, read and written with 1-based coordinates, and picks a
 * workbook reader by file extension. A read outside the stored area yields a shared empty cell. A
 * write grows the rows as needed, so readers can set cells in any order.
 */
#include "core/maintenance/spreadsheet/worksheet.h"

#include <charconv>
#include <cmath>

namespace kalvinor {

std::string SheetCell::asText() const {
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return text;
    case Kind::Number:
        break;
    }
    // Whole numbers below 1e15 lie well inside a double's exact integer range and print without
    // decimals, so 12.0 gives "12"; anything else, including NaN and infinities, takes to_chars'
    // shortest round-trip form.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, number);
    return std::string(buf, r.ptr);
}

const SheetCell& Worksheet::cell(int row, int column) const {
    // One static empty cell answers every out-of-range read, so the returned reference stays valid
    // after the call.
    static const SheetCell empty;
    if (row < 1 || column < 1 || static_cast<std::size_t>(row) > rows.size()) return empty;
    const auto& r = rows[static_cast<std::size_t>(row - 1)];
    if (static_cast<std::size_t>(column) > r.size()) return empty;
    return r[static_cast<std::size_t>(column - 1)];
}

void Worksheet::set(int row, int column, SheetCell value) {
    if (row < 1 || column < 1) return;
    // New rows and columns are filled with empty cells, and each row is only as long as its last
    // written column.
    if (rows.size() < static_cast<std::size_t>(row)) rows.resize(static_cast<std::size_t>(row));
    auto& r = rows[static_cast<std::size_t>(row - 1)];
    if (r.size() < static_cast<std::size_t>(column)) r.resize(static_cast<std::size_t>(column));
    r[static_cast<std::size_t>(column - 1)] = std::move(value);
}

int Worksheet::lastRow(int column) const {
    // Scanning from the bottom makes the first non-empty cell found the last one; cell() covers
    // rows shorter than `column`.
    for (std::size_t r = rows.size(); r > 0; --r)
        if (cell(static_cast<int>(r), column).kind != SheetCell::Kind::Empty)
            return static_cast<int>(r);
    return 0;
}

std::optional<Worksheet> readXlsWorkbook(const std::filesystem::path& path, std::string& error);
std::optional<Worksheet> readXlsxWorkbook(const std::filesystem::path& path, std::string& error);

std::optional<Worksheet> readWorkbook(const std::filesystem::path& path, std::string& error) {
    // The extension is compared in lower case, so ".XLSX" picks the same reader as ".xlsx".
    std::string ext = path.extension().string();
    for (auto& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::error_code ec;
    // The file is checked here first, so a missing file gets the same message whichever reader
    // would apply.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path.filename().string() + ": " +
                (std::filesystem::exists(path, ec) ? "not a regular file"
                                                   : "No such file or directory");
        return std::nullopt;
    }
    if (ext == ".xls") return readXlsWorkbook(path, error);
    if (ext == ".xlsx") return readXlsxWorkbook(path, error);
    error = path.filename().string() + ": not a spreadsheet file (.xls or .xlsx)";
    return std::nullopt;
}

} // namespace kalvinor
