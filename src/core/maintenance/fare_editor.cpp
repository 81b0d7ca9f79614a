/*
 * Edits the fare table held in LoadedData. show() formats every stored value into three text grids
 * (distance bands, zones and single boxes) and keeps a copy of what it showed. apply() parses only
 * the cells whose text changed into a copy of the table, and stores it and announces the change
 * only when every changed cell parses. save() applies, then writes PRETURI.DAT under the data
 * folder lock with a backup. fareColumns, zoneColumns and boxValues fix the order that maps grid
 * columns to table fields, and show and apply both rely on it.
 */
#include "core/maintenance/fare_editor.h"

#include "core/app/data_change.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/fare_text.h"
#include "core/maintenance/train_editor_texts.h"

#include <chrono>
#include <functional>

namespace kalvinor {

namespace {

using Band = std::array<Extended80, kKmBands>;
using Zone = std::array<Extended80, kFareZones>;

// Label for grid row r is kBandTexts[r - 1]; row 0 holds the column headings.
const char* const kBandTexts[kFareRows] = {
    " 1..10",    " 11..20",   " 21..30",   " 31..40",   " 41..50",   " 51..60",   " 61..70",
    " 71..80",   " 81..90",   " 91..100",  " 101..120", " 121..140", " 141..160", " 161..180",
    " 181..200", " 201..250", " 251..300", " 301..350", " 351..400", " 401..500", " 501..600",
    " 601..700", " 701..800", " 801..900", " 901..1000"};
const char* const kZoneTexts[kZoneRows] = {"    I",  "    II", "    III", "    IV",
                                           "    V",  "    VI", "    VII", "    VIII",
                                           "    IX", "    X",  "    XI",  "    XII"};
const char* const kZoneKm[kZoneRows] = {" 1..30",    " 31..60",   " 61..90",   " 91..120",
                                        " 121..160", " 161..200", " 201..250", " 251..300",
                                        " 301..400", " 401..500", " 501..600", "   >600"};

// The column arrays of each grid, in column order from column 1 (zones: from column 2).
std::array<Band*, 8> fareColumns(TPreturi& p) {
    // Grid column c (from 1) maps to element c - 1, and show and apply both index it that way.
    return {&p.RegioCl1,          &p.RegioCl2,           &p.SuplimInterRCl1,
            &p.SuplimInterRCl2,   &p.SuplimIntercityCl1, &p.SuplimIntercityCl2,
            &p.SuplimEurocityCl1, &p.SuplimEurocityCl2};
}
std::array<Zone*, 6> zoneColumns(TPreturi& p) {
    return {&p.ZonaGrupa1Cl1, &p.ZonaGrupa1Cl2, &p.ZonaGrupa2Cl1,
            &p.ZonaGrupa2Cl2, &p.ZonaGrupa3Cl1, &p.ZonaGrupa3Cl2};
}
std::array<Extended80*, kFareBoxes> boxValues(TPreturi& p) {
    return {&p.TichetRegioInterregio, &p.TichetIntercityEurocity, &p.DormitCl1Single,
            &p.DormitCl1Double, &p.DormitCl2};
}

// The value passes through double, so the text holds at most double precision.
std::string shown(const Extended80& v, FarePattern pattern) {
    return formatFare(v.toDouble(), pattern);
}

} // namespace

namespace texts {
std::string badFareCell(std::string_view cell) {
    return " Valoare " + std::string(cell) + " introdusa gresit !";
}
// `box` counts from 1, matching the warning raised in apply.
std::string badFareBox(int box, std::string_view text) {
    static const char* const what[kFareBoxes] = {
        "Tichet Tren Acc.,Rapid", "Supliment Cuseta", "Supliment Vagon de dormit Cl.1 Single",
        "Supliment Vagon de dormit Cl.1 Double", "Supliment Vagon de dormit Cl.2"};
    return " Valoarea " + std::string(text) + " de " + what[box - 1] + " este introdusa gresit !";
}
} // namespace texts

FareEditor::FareEditor(LoadedData& data, EditorDialogs& dialogs) : data_(data), dialogs_(dialogs) {}

// Rebuilds both grids from the stored table, discarding any edits not yet applied.
void FareEditor::show() {
    TPreturi& p = data_.Preturi;
    FareForm f;
    f.fares[0] = {"    ZONA", "    Cl.1", "    Cl.2", "    Cl.1", "    Cl.2",
                  "    Cl.1", "    Cl.2", "    Cl.1", "    Cl.2"};
    f.zones[0] = {"  Zona",   "     Km",  "    Cl.1", "    Cl.2",
                  "    Cl.1", "    Cl.2", "    Cl.1", "    Cl.2"};
    const auto fares = fareColumns(p);
    for (int r = 1; r <= kFareRows; ++r) {
        auto& row = f.fares[static_cast<std::size_t>(r)];
        row[0] = kBandTexts[r - 1];
        for (std::size_t c = 0; c < fares.size(); ++c)
            row[c + 1] =
                shown((*fares[c])[static_cast<std::size_t>(r) - 1], FarePattern::NoLeadingZero);
    }
    const auto zones = zoneColumns(p);
    for (int r = 1; r <= kZoneRows; ++r) {
        auto& row = f.zones[static_cast<std::size_t>(r)];
        row[0] = kZoneTexts[r - 1];
        row[1] = kZoneKm[r - 1];
        for (std::size_t c = 0; c < zones.size(); ++c)
            row[c + 2] =
                shown((*zones[c])[static_cast<std::size_t>(r) - 1], FarePattern::LeadingZero);
    }
    const auto boxes = boxValues(p);
    for (std::size_t b = 0; b < boxes.size(); ++b)
        f.boxes[b] = shown(*boxes[b], FarePattern::NoLeadingZero);
    // `shown_` is the baseline against which apply detects changed cells.
    form_ = f;
    shown_ = f;
}

bool FareEditor::apply() {
    // selectedGrid is reset and set again only when a grid cell fails, with its column and row.
    form_.selectedGrid = 0;
    // Work on a copy, so a bad cell leaves the stored table untouched.
    TPreturi p = data_.Preturi;
    // A changed text is read; an unchanged one leaves the stored value as it is.
    auto take = [](const std::string& text, const std::string& before, Extended80& value) {
        // An unchanged text is not parsed again, so a value that the formatted text rounds keeps
        // its full stored precision.
        if (text == before) return true;
        const std::optional<double> v = parseFare(text);
        if (!v) return false;
        value = Extended80::fromDouble(*v);
        return true;
    };
    const auto fares = fareColumns(p);
    // Column by column, then row by row; the first bad cell in that order is selected and named in
    // the warning.
    for (int c = 1; c < kFareColumns; ++c)
        for (int r = 1; r <= kFareRows; ++r) {
            const auto rr = static_cast<std::size_t>(r), cc = static_cast<std::size_t>(c);
            if (!take(form_.fares[rr][cc], shown_.fares[rr][cc], (*fares[cc - 1])[rr - 1])) {
                form_.selectedGrid = 1;
                form_.selectedColumn = c;
                form_.selectedRow = r;
                dialogs_.warn(texts::badFareCell(form_.fares[rr][cc]));
                return false;
            }
        }
    const auto zones = zoneColumns(p);
    // Zone columns start at 2 because columns 0 and 1 hold the zone and km labels.
    for (int c = 2; c < kZoneColumns; ++c)
        for (int r = 1; r <= kZoneRows; ++r) {
            const auto rr = static_cast<std::size_t>(r), cc = static_cast<std::size_t>(c);
            if (!take(form_.zones[rr][cc], shown_.zones[rr][cc], (*zones[cc - 2])[rr - 1])) {
                form_.selectedGrid = 2;
                form_.selectedColumn = c;
                form_.selectedRow = r;
                dialogs_.warn(texts::badFareCell(form_.zones[rr][cc]));
                return false;
            }
        }
    const auto boxes = boxValues(p);
    for (std::size_t b = 0; b < boxes.size(); ++b)
        if (!take(form_.boxes[b], shown_.boxes[b], *boxes[b])) {
            // Boxes have no grid selection; the warning names the box by its 1-based number.
            dialogs_.warn(texts::badFareBox(static_cast<int>(b) + 1, form_.boxes[b]));
            return false;
        }
    data_.Preturi = p;
    notifyDataChanged(data_, ChangedData::Fares);
    // What is now in the table counts as shown: a later apply keeps it exactly.
    shown_.fares = form_.fares;
    shown_.zones = form_.zones;
    shown_.boxes = form_.boxes;
    return true;
}

bool FareEditor::save() {
    // The file is written even when apply fails; it then holds the last table applied, and save
    // returns false.
    const bool applied = apply();
    std::vector<std::uint8_t> bytes(TPreturi::kSize);
    encodeTPreturi(data_.Preturi, bytes);
    std::string error;
    const std::optional<DataFolderLock> lock =
        DataFolderLock::acquire(data_.CaleDate, std::chrono::milliseconds(2000), error);
    if (!lock) {
        dialogs_.warn(texts::saveFailed(error));
        return false;
    }
    AtomicFileSet set(data_.CaleDate);
    // The replaced file is kept as PRETURI.DAT.bak (one generation).
    set.keepBackups();
    set.add("PRETURI.DAT", std::move(bytes));
    if (const std::optional<WriteFailure> failure = set.commit()) {
        dialogs_.warn(texts::saveFailed(failure->text()));
        return false;
    }
    return applied;
}

} // namespace kalvinor
