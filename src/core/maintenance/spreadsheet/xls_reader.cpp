// .xls (BIFF) workbooks through FreeXL.

#include "core/maintenance/spreadsheet/worksheet.h"

#include <freexl.h>

#include <memory>

namespace kalvinor {

namespace {

// Closes the FreeXL handle when readXlsWorkbook returns, on the early failure paths as well as on
// success.
struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle) freexl_close(handle);
    }
};

// Turns the FreeXL codes a user can act on into readable reasons; any other code keeps its number
// in the message.
std::string freexlError(int code) {
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return "No such file or directory";
    case FREEXL_INSUFFICIENT_MEMORY:
        return "out of memory";
    case FREEXL_BIFF_PASSWORD:
        return "the workbook is protected by a password";
    default:
        return "not a readable .xls workbook (FreeXL error " + std::to_string(code) + ")";
    }
}

} // namespace

std::optional<Worksheet> readXlsWorkbook(const std::filesystem::path& path, std::string& error) {
    XlsHandle xls;
    const auto fail = [&](int code) {
        error = path.filename().string() + ": " + freexlError(code);
        return std::nullopt;
    };
    if (int rc = freexl_open(path.c_str(), &xls.handle); rc != FREEXL_OK) return fail(rc);
    unsigned int sheets = 0;
    if (int rc = freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets); rc != FREEXL_OK)
        return fail(rc);
    // A workbook with no sheets is refused before index 0 is selected.
    if (sheets == 0) {
        error = path.filename().string() + ": the workbook has no worksheet";
        return std::nullopt;
    }
    // The worksheet at index 0 is the one selected, named and read.
    if (int rc = freexl_select_active_worksheet(xls.handle, 0); rc != FREEXL_OK) return fail(rc);
    Worksheet sheet;
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.handle, 0, &name) == FREEXL_OK && name) sheet.name = name;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (int rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns); rc != FREEXL_OK)
        return fail(rc);
    for (unsigned int r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            // A cell FreeXL cannot return is skipped, so it reads as empty.
            if (freexl_get_cell_value(xls.handle, r, c, &v) != FREEXL_OK) continue;
            SheetCell cell;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell = SheetCell::ofNumber(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                cell = SheetCell::ofNumber(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            // FreeXL hands dates and times over as text, and they are kept as that text.
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell = SheetCell::ofText(v.value.text_value ? v.value.text_value : "");
                break;
            // Any other type, such as an empty or null cell, is not stored.
            default:
                continue;
            }
            // FreeXL counts rows and columns from 0, while the worksheet counts them from 1.
            sheet.set(static_cast<int>(r) + 1, c + 1, std::move(cell));
        }
    return sheet;
}

} // namespace kalvinor
