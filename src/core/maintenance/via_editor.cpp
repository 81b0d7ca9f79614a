/*
 * Edits the via lists of one origin and destination zone pair through a grid of station names,
 * five rows of up to four stations. readPair checks the two zone texts and stores them in
 * ViaOrigine_ and ViaDestinatie_; each command that reads or changes the table starts with it.
 * showPair fills the grid from the table by station number. apply maps the names back to numbers
 * and writes the five lists only when every name resolves. save runs apply and asks the user, then
 * writes both files under the data-folder lock and replaces the table. The row commands change
 * only the grid.
 */
#include "core/maintenance/via_editor.h"

#include "core/app/data_change.h"
#include "core/data/station_tables.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/train_editor_texts.h"

#include <charconv>
#include <chrono>

namespace kalvinor {

namespace {

// The whole text has to be a number: "12a" and "" give nullopt, while "-3" parses and is then
// refused by validZone.
std::optional<int> zoneNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool validZone(int z) {
    return z >= 1 && z <= static_cast<int>(kZone);
}

} // namespace

namespace texts {
std::string unknownViaStations(std::string_view cells) {
    return "Garile urmatoare nu exista in baza de date, viile nu au fost inserate: " +
           std::string(cells) + " !";
}
} // namespace texts

// Row 0 holds the column headers and column 0 the row titles; the station cells are rows 1..5 by
// columns 1..4.
ViaEditor::ViaEditor(LoadedData& data, EditorDialogs& dialogs) : data_(data), dialogs_(dialogs) {
    form_.grid[0] = {"     Via", "           Gara 1", "           Gara 2", "           Gara 3",
                     "           Gara 4"};
    writeRowTitles();
}

// The titles are rewritten after a row insert or delete, because whole rows are moved and carry
// their old titles along.
void ViaEditor::writeRowTitles() {
    for (int r = 1; r <= kViaRows; ++r)
        form_.grid[static_cast<std::size_t>(r)][0] = "    Via " + std::to_string(r);
}

void ViaEditor::prepare() {
    form_.originText = "87";
    form_.destinationText = "36";
    ViaOrigine_ = 87;
    ViaDestinatie_ = 36;
    showPair();
}

std::optional<std::pair<int, int>> ViaEditor::readPair(bool forTransfer) {
    // Both fields are zeroed first, and they are filled only when both texts are present. With
    // origin "87" and an empty destination both stay 0, and the pair is refused.
    ViaOrigine_ = 0;
    ViaDestinatie_ = 0;
    if (!form_.originText.empty() && !form_.destinationText.empty()) {
        // A text that is no whole number is refused like one out of range.
        ViaOrigine_ = zoneNumber(form_.originText).value_or(0);
        ViaDestinatie_ = zoneNumber(form_.destinationText).value_or(0);
    }
    if (!validZone(ViaOrigine_) || !validZone(ViaDestinatie_)) {
        // The flag picks only which refusal text is shown; the check is the same.
        dialogs_.notice(std::string(forTransfer ? texts::kBadTransferPair : texts::kBadZonePair));
        return std::nullopt;
    }
    return std::make_pair(ViaOrigine_, ViaDestinatie_);
}

bool ViaEditor::showPair() {
    const auto pair = readPair(false);
    if (!pair) return false;
    // Row v shows via list v of the pair, and grid column s shows its station Gari[s-1].
    for (int v = 1; v <= kViaRows; ++v) {
        const TVia& via = data_.network.TabelaVii.at(pair->first, pair->second, v);
        for (int s = 1; s < kViaColumns; ++s) {
            const std::uint16_t n = via.Gari[static_cast<std::size_t>(s) - 1];
            form_.grid[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)] =
                n != 0 && n < data_.network.NumeGari.size() ? data_.network.NumeGari[n] : "";
        }
    }
    return true;
}

bool ViaEditor::apply() {
    const auto pair = readPair(false);
    if (!pair) return false;
    // The lists are built here apart from the table, so a single unknown name leaves the table
    // untouched.
    std::array<TVia, kAlternativeVia> vias{};
    std::string unknown;
    for (int v = 1; v <= kViaRows; ++v)
        for (int s = 1; s < kViaColumns; ++s) {
            const std::string& cell =
                form_.grid[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)];
            // A lone space counts as empty, because the picker puts " " into a cell it clears.
            if (cell.empty() || cell == " ") continue;
            std::uint16_t n = 0;
            // An exact name match is searched from number 1 upward and the first match is taken;
            // no match leaves n at 0.
            for (std::size_t k = 1; k < kMaxStations && k < data_.network.NumeGari.size(); ++k)
                if (data_.network.NumeGari[k] == cell) {
                    n = static_cast<std::uint16_t>(k);
                    break;
                }
            if (n == 0) {
                if (!unknown.empty()) unknown += "; ";
                // Each unknown cell adds an entry such as "Via 2/Gara 3: Xyz", and entries are
                // joined by "; ".
                unknown += "Via " + std::to_string(v) + "/Gara " + std::to_string(s) + ": " + cell;
                continue;
            }
            vias[static_cast<std::size_t>(v) - 1].Gari[static_cast<std::size_t>(s) - 1] = n;
        }
    if (!unknown.empty()) {
        dialogs_.warn(texts::unknownViaStations(unknown));
        return false;
    }
    // All five lists of the pair are replaced, so an empty grid row empties its list.
    for (int v = 1; v <= kViaRows; ++v)
        data_.network.TabelaVii.at(pair->first, pair->second, v) =
            vias[static_cast<std::size_t>(v) - 1];
    notifyDataChanged(data_, ChangedData::Vias);
    return true;
}

bool ViaEditor::clear() {
    // The pair is checked only so that a bad pair is refused; the table is not touched.
    if (!readPair(false)) return false;
    for (int v = 1; v <= kViaRows; ++v)
        for (int s = 1; s < kViaColumns; ++s)
            form_.grid[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)].clear();
    return true;
}

bool ViaEditor::transfer() {
    const auto pair = readPair(true);
    if (!pair) return false;
    ViaTable& t = data_.network.TabelaVii;
    // Each destination zone 1..kZone and each of the kAlternativeVia lists is copied. For the pair
    // (87, 36), every (36, d, v) becomes (87, d, v).
    for (int d = 1; d <= static_cast<int>(kZone); ++d)
        for (int v = 1; v <= static_cast<int>(kAlternativeVia); ++v)
            t.at(pair->second, d, v) = t.at(pair->first, d, v);
    notifyDataChanged(data_, ChangedData::Vias);
    return true;
}

bool ViaEditor::save() {
    // apply has already changed the table and sent a notice by now, so a "no" to the question
    // leaves the change in memory without saving it.
    if (!apply()) return false;
    if (!dialogs_.ask(std::string(texts::kAskSaveVias))) return false;

    // A station number without an entry in the station table becomes 0 in both
    // files, and so in the table, which stays equal to what was saved.
    ViaTable numbers = data_.network.TabelaVii;
    ViaTableS codes;
    for (std::size_t i = 0; i < numbers.vias.size(); ++i)
        for (std::size_t s = 0; s < 4; ++s) {
            std::uint16_t& n = numbers.vias[i].Gari[s];
            const std::optional<std::int32_t> code =
                n == 0 ? std::nullopt : codeFromStationNumber(data_.network, n);
            if (!code) n = 0;
            codes.vias[i].Codes[s] = code.value_or(0);
        }
    // One record per zone for each file.
    std::vector<std::uint8_t> vias(kZone * kViiRecordSize), viasS(kZone * kViiSRecordSize);
    encodeVii(numbers, vias);
    encodeViiS(codes, viasS);

    std::string error;
    const std::optional<DataFolderLock> lock =
        DataFolderLock::acquire(data_.CaleDate, std::chrono::milliseconds(2000), error);
    if (!lock) {
        dialogs_.warn(texts::saveFailed(error));
        return false;
    }
    AtomicFileSet set(data_.CaleDate);
    set.keepBackups();
    // Both files go into one set, so they are committed together or not at all.
    set.add("VIIS.DAT", std::move(viasS));
    set.add("VII.DAT", std::move(vias));
    if (const std::optional<WriteFailure> failure = set.commit()) {
        dialogs_.warn(texts::saveFailed(failure->text()));
        return false;
    }
    // Only now does the table take the numbers that were zeroed, which keeps it equal to VII.DAT.
    data_.network.TabelaVii = std::move(numbers);
    notifyDataChanged(data_, ChangedData::Vias);
    return true;
}

void ViaEditor::stepOrigin(int delta) {
    // An unreadable zone text counts as 1. Stepping down from 1 stays at 1, up from 100 wraps to
    // 1, and up from 5 gives 6. Any delta that is not negative steps up.
    const int z = zoneNumber(form_.originText).value_or(1);
    form_.originText = std::to_string(delta < 0 ? std::max(z - 1, 1) : (z >= 100 ? 1 : z + 1));
    showPair();
}

void ViaEditor::stepDestination(int delta) {
    const int z = zoneNumber(form_.destinationText).value_or(1);
    form_.destinationText = std::to_string(delta < 0 ? std::max(z - 1, 1) : (z >= 100 ? 1 : z + 1));
    showPair();
}

void ViaEditor::selectCell(int column, int row) {
    // Column is held to 0..4 and row to 0..5, so the later grid indexing stays in bounds.
    form_.selectedColumn = std::clamp(column, 0, kViaColumns - 1);
    form_.selectedRow = std::clamp(row, 0, kViaRows);
}

void ViaEditor::insertRow() {
    const int from = form_.selectedRow;
    // Row 0 or no selection changes nothing but the titles. Otherwise rows from the selected one
    // to row 4 move down one, row 5's content is dropped, and the selected row is emptied.
    if (from >= 1) {
        for (int r = kViaRows; r > from; --r)
            form_.grid[static_cast<std::size_t>(r)] = form_.grid[static_cast<std::size_t>(r) - 1];
        for (int s = 1; s < kViaColumns; ++s)
            form_.grid[static_cast<std::size_t>(from)][static_cast<std::size_t>(s)].clear();
    }
    writeRowTitles();
}

void ViaEditor::deleteRow() {
    const int from = form_.selectedRow;
    if (from >= 1) {
        // Rows below the selected one move up one and row 5 is emptied; the selected row's content
        // is dropped.
        for (int r = from; r < kViaRows; ++r)
            form_.grid[static_cast<std::size_t>(r)] = form_.grid[static_cast<std::size_t>(r) + 1];
        for (int s = 1; s < kViaColumns; ++s)
            form_.grid[kViaRows][static_cast<std::size_t>(s)].clear();
    }
    writeRowTitles();
}

void ViaEditor::pickStation(const std::string& name) {
    // A pick with no station cell selected, that is the header row, the title column or an
    // out-of-range row, is ignored.
    if (form_.selectedRow < 1 || form_.selectedRow > kViaRows || form_.selectedColumn < 1) return;
    form_.grid[static_cast<std::size_t>(form_.selectedRow)]
              [static_cast<std::size_t>(form_.selectedColumn)] = name;
}

} // namespace kalvinor

namespace kalvinor {

std::vector<std::string> ViaEditor::stationNames() const {
    std::vector<std::string> names;
    // Numbers 1..NrGari are listed, bounded by the size of NumeGari, and empty names are skipped.
    for (std::size_t n = 1; n <= data_.network.NrGari && n < data_.network.NumeGari.size(); ++n)
        if (!data_.network.NumeGari[n].empty()) names.push_back(data_.network.NumeGari[n]);
    return names;
}

} // namespace kalvinor
