#pragma once
// A change an administrator makes to the master sheet: a new halt on the first
// link of 2 km or more, the link's km split between the two parts, so that
// every station after it is renumbered and every distance stays the same.

#include "core/maintenance/spreadsheet/worksheet.h"

namespace kalvinor::test {

inline Worksheet withNewHalt(const Worksheet& master) {
    Worksheet out;
    out.name = master.name;
    bool added = false;
    int to = 0;
    for (int r = 1; r <= static_cast<int>(master.rows.size()); ++r) {
        const bool station = master.cell(r, 1).kind == SheetCell::Kind::Number;
        const bool previousStation = r > 1 && master.cell(r - 1, 1).kind == SheetCell::Kind::Number;
        const double km = master.cell(r, 4).number;
        if (!added && station && previousStation && km >= 2) {
            ++to;
            out.set(to, 1, SheetCell::ofNumber(99999901));
            out.set(to, 2, SheetCell::ofText("Halta Noua h"));
            out.set(to, 3, SheetCell::ofText("Haltă Nouă h"));
            out.set(to, 4, SheetCell::ofNumber(1));
            ++to;
            for (int c = 1; c <= 4; ++c)
                out.set(to, c, master.cell(r, c));
            out.set(to, 4, SheetCell::ofNumber(km - 1));
            added = true;
            continue;
        }
        ++to;
        for (int c = 1; c <= 5; ++c)
            if (master.cell(r, c).kind != SheetCell::Kind::Empty) out.set(to, c, master.cell(r, c));
    }
    return out;
}

// Rewrites the master .xlsx of `folder` with that change; false on failure.
inline bool addNewHaltToMaster(const std::filesystem::path& master, std::string& error) {
    const auto sheet = readWorkbook(master, error);
    if (!sheet) return false;
    const auto bytes = writeXlsxWorkbook(withNewHalt(*sheet), {}, error);
    if (!bytes) return false;
    std::FILE* f = std::fopen(master.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes->data(), 1, bytes->size(), f) == bytes->size();
    return std::fclose(f) == 0 && ok;
}

} // namespace kalvinor::test
