/*
 * Lays the network out on a worksheet named "Gari" and encodes it as an xlsx workbook. Segments
 * are visited from 1, each writing a "#s" header row followed by one row per station. A final
 * header numbered segmentCount() + 1 closes the list. A writer failure is thrown as a
 * runtime_error prefixed with the file name.
 */
#include "gen_dataset/master_sheet.h"

#include "core/maintenance/spreadsheet/worksheet.h"

#include <stdexcept>

namespace kalvinor::gen {

namespace {

std::string utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by another unit is combined with it; for example 0xD800 0xDC00
        // gives 0x10000. A high surrogate as the last unit is encoded alone.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        // One to four bytes by code-point range; for example U+0103 becomes 0xC4 0x83.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> encodeMasterSheet(const GenNetwork& net) {
    Worksheet sheet;
    sheet.name = "Gari";
    int row = 0;
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& seg = net.segments[static_cast<std::size_t>(s)];
        // The row is pre-incremented, so the first row written is 1.
        sheet.set(++row, 1, SheetCell::ofText("#" + std::to_string(s)));
        for (std::size_t k = 0; k < seg.stations.size(); ++k) {
            const auto& st = net.stations[static_cast<std::size_t>(seg.stations[k])];
            ++row;
            sheet.set(row, 1, SheetCell::ofNumber(st.code));
            sheet.set(row, 2, SheetCell::ofText(st.name.plain));
            sheet.set(row, 3, SheetCell::ofText(utf8(st.name.dia)));
            // seg.km is cumulative, so the difference gives each link's own length; km {0, 12, 30}
            // writes 0, 12, 18.
            sheet.set(row, 4, SheetCell::ofNumber(k == 0 ? 0 : seg.km[k] - seg.km[k - 1]));
        }
    }
    sheet.set(++row, 1, SheetCell::ofText("#" + std::to_string(net.segmentCount() + 1)));
    std::string error;
    auto bytes = writeXlsxWorkbook(sheet, {{1, 50}, {2, 20}, {3, 20}}, error);
    if (!bytes) throw std::runtime_error(std::string(kMasterSheetFile) + ": " + error);
    return *bytes;
}

} // namespace kalvinor::gen
