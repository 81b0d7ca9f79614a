// .xlsx workbooks through libxlsxwriter, which writes to a file: the workbook
// is made in a private temporary folder and read back as bytes, so that the
// caller puts it in place together with the files it belongs to.

#include "core/maintenance/spreadsheet/worksheet.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kalvinor {

namespace {

// Owns the private temporary folder: the destructor removes the folder and everything in it on
// every return path, including the error returns. The error_code overload keeps a failed removal
// from throwing. An empty path, left when mkdtemp failed, removes nothing.
struct TempFolder {
    std::filesystem::path path;
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

} // namespace

std::optional<std::vector<std::uint8_t>> writeXlsxWorkbook(const Worksheet& sheet,
                                                           const std::vector<ColumnWidth>& widths,
                                                           std::string& error) {
    TempFolder temp;
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer and
    // must end with exactly those six characters.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kalvinor-xlsx-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "temporary folder: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    // Set only after mkdtemp succeeds, so a failed creation leaves the path empty.
    temp.path = pattern;
    const auto file = temp.path / "book.xlsx";

    lxw_workbook_options options{};
    // The library's own scratch files also go into the private folder, so they are removed with
    // it.
    options.tmpdir = const_cast<char*>(temp.path.c_str());
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (!wb) {
        error = "the workbook cannot be created";
        return std::nullopt;
    }
    // A fixed creation date: the same sheet always gives the same file.
    lxw_doc_properties props{};
    props.created = 946684800; // 2000-01-01
    workbook_set_properties(wb, &props);
    lxw_worksheet* ws =
        workbook_add_worksheet(wb, sheet.name.empty() ? nullptr : sheet.name.c_str());
    if (!ws) {
        // Closing still frees the workbook before the early return.
        workbook_close(wb);
        error = "the worksheet cannot be added";
        return std::nullopt;
    }
    // ColumnWidth columns count from 1 and the library's count from 0, so column 1 becomes index
    // 0.
    for (const auto& w : widths)
        worksheet_set_column(ws, static_cast<lxw_col_t>(w.column - 1),
                             static_cast<lxw_col_t>(w.column - 1), w.width, nullptr);
    // Rows and columns of the worksheet are taken as 0-based positions. A cell that is neither
    // Number nor Text writes nothing, so it stays empty in the file.
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const auto& cell = sheet.rows[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.kind == SheetCell::Kind::Number)
                worksheet_write_number(ws, row, col, cell.number, nullptr);
            else if (cell.kind == SheetCell::Kind::Text)
                worksheet_write_string(ws, row, col, cell.text.c_str(), nullptr);
        }
    // Only closing writes the file to disk, so write failures surface here, and the file can be
    // read back only after this call.
    if (lxw_error rc = workbook_close(wb); rc != LXW_NO_ERROR) {
        error = std::string("the workbook cannot be written: ") + lxw_strerror(rc);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that could not be opened leaves the stream neither good nor at end of file, and that
    // is reported. End of file alone is accepted.
    if (!in.good() && !in.eof()) {
        error = "the workbook cannot be read back";
        return std::nullopt;
    }
    return bytes;
}

} // namespace kalvinor
