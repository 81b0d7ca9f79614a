/*
 * Implements the graphic-corrections window's model. Form actions and map events edit the
 * in-memory segment table (data_.network.Segmente) and the labels (data_.map.Etichete), and each
 * edit is announced through notifyDataChanged so the map redraws at once. The form's mode chooses
 * which of the two is edited. map_.ModHarta is kept in step with the mode by show and the choose
 * methods, and close resets it. highlight() follows every change to the mode or the number box.
 * save() writes only the current mode's files under a folder lock, then reloads the tables from
 * the bytes it wrote.
 */
#include "core/maintenance/graphic_corrections.h"

#include "core/app/data_change.h"
#include "core/data/data_file.h"
#include "core/data/load_warnings.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/graphic_files.h"
#include "core/maintenance/segment_editor_texts.h"
#include "core/maintenance/segment_network.h"
#include "core/maintenance/sheet_text.h"
#include "core/map/map_loader.h"

#include <chrono>
#include <utility>

namespace kalvinor {

namespace {

using namespace std::chrono_literals;
constexpr auto kLockWait = 5000ms;
constexpr int kSegmentNumbers = 400; // the number box names segments 1..400

// A zero in any of the four end coordinates makes a segment count as incomplete.
bool complete(const DrawingSegment& s) {
    return s.X1 != 0 && s.Y1 != 0 && s.X2 != 0 && s.Y2 != 0;
}

// A label is free when either coordinate is zero or its text is empty; cancel() clears all three
// fields.
bool used(const TEticheta& e) {
    return e.XEticheta != 0 && e.YEticheta != 0 && !e.TextEticheta.empty();
}

} // namespace

GraphicCorrections::GraphicCorrections(LoadedData& data, EditorDialogs& dialogs, MapController& map)
    : data_(data), dialogs_(dialogs), map_(map) {}

void GraphicCorrections::notice(std::string_view text) {
    dialogs_.notice(std::string(text));
}

// If segments 1 to 3 are complete and segment 4 has X2 equal to 0, the result is 4. When all 400
// segments are complete, the result is 401.
int GraphicCorrections::firstIncompleteSegment() const {
    for (int s = 1; s <= kSegmentNumbers; ++s)
        if (!complete(data_.network.Segmente[static_cast<std::size_t>(s)])) return s;
    return kSegmentNumbers + 1;
}

// The search starts at index 1 because the label table is used from 1. The result is kLabelsCount
// when no label is free.
int GraphicCorrections::firstFreeLabel() const {
    for (std::size_t k = 1; k < kLabelsCount; ++k)
        if (!used(data_.map.Etichete[k])) return static_cast<int>(k);
    return static_cast<int>(kLabelsCount);
}

std::optional<int> GraphicCorrections::labelNumber() const {
    const std::optional<int> k = integerFromCell(form_.number);
    if (!k || *k < 1 || *k > kMaxEditableLabel) return std::nullopt;
    return k;
}

// In labels mode, or when the box does not hold a number from 1 to 400, the highlight is set to 0,
// which clears it.
void GraphicCorrections::highlight() {
    const std::optional<int> s = integerFromCell(form_.number);
    map_.aids.highlightedSegment =
        form_.mode == CorrectionMode::Network && s && *s >= 1 && *s <= kSegmentNumbers ? *s : 0;
}

void GraphicCorrections::labelsChanged() {
    notifyDataChanged(data_, ChangedData::MapGraphics);
}

// Nothing happens unless the map is already in a correction mode. Unlike the choose methods, this
// leaves the caption unchanged.
void GraphicCorrections::show() {
    if (map_.ModHarta != MapMode::NetworkCorrection && map_.ModHarta != MapMode::LabelCorrection)
        return;
    form_.text.clear();
    if (map_.ModHarta == MapMode::NetworkCorrection) {
        form_.mode = CorrectionMode::Network;
        form_.number = std::to_string(firstIncompleteSegment());
    } else {
        form_.mode = CorrectionMode::Labels;
        form_.number = std::to_string(firstFreeLabel());
    }
    highlight();
}

void GraphicCorrections::chooseNetwork() {
    form_.mode = CorrectionMode::Network;
    form_.caption = graphic_texts::kNetworkCaption;
    map_.ModHarta = MapMode::NetworkCorrection;
    form_.number = std::to_string(firstIncompleteSegment());
    highlight();
}

void GraphicCorrections::chooseLabels() {
    form_.mode = CorrectionMode::Labels;
    form_.caption = graphic_texts::kLabelsCaption;
    map_.ModHarta = MapMode::LabelCorrection;
    form_.number = std::to_string(firstFreeLabel());
    highlight();
}

// In labels mode, a valid number copies that label's stored text into the text box.
void GraphicCorrections::numberChanged() {
    if (form_.mode == CorrectionMode::Labels)
        if (const std::optional<int> k = labelNumber())
            form_.text = data_.map.Etichete[static_cast<std::size_t>(*k)].TextEticheta.str();
    highlight();
}

// In network mode, OK only moves the box on to the next incomplete segment. In labels mode it
// replaces the label's text while keeping its position, then moves on to the first free label.
void GraphicCorrections::ok() {
    if (form_.mode == CorrectionMode::Network) {
        form_.number = std::to_string(firstIncompleteSegment());
    } else if (form_.mode == CorrectionMode::Labels) {
        // A number outside the labels one can edit changes nothing.
        const std::optional<int> k = labelNumber();
        if (!k) return;
        data_.map.Etichete[static_cast<std::size_t>(*k)].TextEticheta.set(form_.text);
        form_.number = std::to_string(firstFreeLabel());
        labelsChanged();
    }
    highlight();
}

// Swapping both coordinate pairs reverses the segment's direction and leaves its position on the
// map unchanged.
void GraphicCorrections::invert() {
    if (form_.mode != CorrectionMode::Network) return;
    const std::optional<int> s = integerFromCell(form_.number);
    if (!s || *s < 1 || *s > kSegmentNumbers) {
        dialogs_.warn(std::string(graphic_texts::kWrongSegment));
        return;
    }
    DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(*s)];
    std::swap(g.X1, g.X2);
    std::swap(g.Y1, g.Y2);
    highlight();
    notifyDataChanged(data_, ChangedData::Segments);
}

void GraphicCorrections::cancel() {
    if (form_.mode == CorrectionMode::Network) {
        dialogs_.warn(std::string(graphic_texts::kOnlyLabels));
        return;
    }
    if (form_.mode != CorrectionMode::Labels) return;
    const std::optional<int> k = labelNumber();
    if (!k) return;
    TEticheta& e = data_.map.Etichete[static_cast<std::size_t>(*k)];
    e.XEticheta = 0;
    e.YEticheta = 0;
    e.TextEticheta.set("");
    labelsChanged();
}

// The change is announced only when restoreNode reports that it changed the network.
void GraphicCorrections::restore() {
    if (form_.mode != CorrectionMode::Network) return;
    if (restoreNode(data_.network, map_.nodeSelection()))
        notifyDataChanged(data_, ChangedData::Segments);
}

void GraphicCorrections::nodeMoved() {
    notifyDataChanged(data_, ChangedData::Segments);
}

// The text box receives all of the node's segment numbers, and the number box receives its first
// segment.
void GraphicCorrections::nodePressed() {
    const NodeSelection& node = map_.nodeSelection();
    if (node.empty()) return;
    form_.text = node.numbersText();
    form_.number = std::to_string(node.SegmenteNod[0]);
    form_.caption = graphic_texts::kNetworkCaption;
    highlight();
}

// A click counts only in label mode at zoom factor 1. The pixel coordinates are narrowed to int16
// when they are stored.
void GraphicCorrections::placeLabel(int x, int y) {
    if (map_.ModHarta != MapMode::LabelCorrection || map_.view().FactorMarire != 1) return;
    const std::optional<int> k = labelNumber();
    if (!k) return;
    TEticheta& e = data_.map.Etichete[static_cast<std::size_t>(*k)];
    e.XEticheta = static_cast<std::int16_t>(x);
    e.YEticheta = static_cast<std::int16_t>(y);
    e.TextEticheta.set(form_.text);
    labelsChanged();
}

// Returns false without touching any file when no mode is chosen. The lock is taken before any
// file is read, and it is released on every path, including each failure, before the notice is
// shown.
bool GraphicCorrections::save() {
    if (form_.mode == CorrectionMode::None) return false;
    const std::filesystem::path& folder = data_.CaleDate;
    const Screen& e = data_.screen;
    std::string error;
    std::optional<DataFolderLock> lock = DataFolderLock::acquire(folder, kLockWait, error);
    if (!lock) {
        notice(segment_texts::saveFailed(error));
        return false;
    }
    const auto failed = [&](const FileFailure& f) {
        lock.reset();
        notice(segment_texts::saveFailed(f.file + ": " + f.message));
        return false;
    };

    AtomicFileSet files(folder);
    files.keepBackups();
    std::vector<std::uint8_t> written;
    if (form_.mode == CorrectionMode::Network) {
        // The existing files are read back so that each record keeps its other fields; only
        // geometry and style are replaced in them.
        const FileContent fisgaris =
            readRecordFile(folder, "FISGARIS.DAT", TSegment::kSize, 0, PartialRecord::Ignored);
        if (fisgaris.failure) return failed(*fisgaris.failure);
        const FileContent gara =
            readRecordFile(folder, "GARA.DAT", TSegmentEditat::kSize, 0, PartialRecord::Ignored);
        if (gara.failure) return failed(*gara.failure);
        // The cell index files are built before anything is added to the file set, so an error
        // here stops the save before any file is written.
        const CellIndexFiles cells = cellIndexFiles(data_.network, e);
        if (cells.error) {
            lock.reset();
            notice(segment_texts::saveFailed(*cells.error));
            return false;
        }
        // The new FISGARIS.DAT bytes are kept in `written` so the tables can be reloaded from them
        // after the commit.
        written = segmentFileWithGeometry(fisgaris.bytes, data_.network, e);
        files.add("FISGARIS.DAT", written);
        files.add("GARA.DAT", editedFileWithGeometry(gara.bytes, data_.network, e));
        files.add("SEG.DAT", cells.seg);
        files.add("NRGSEG.DAT", cells.nrgseg);
    } else {
        const FileContent labels = readSingleRecordFile(folder, "COOTEXD1DIA.DAT", kLabelFileSize);
        if (labels.failure) return failed(*labels.failure);
        written = labelFileOf(data_.map, e, labels.bytes);
        files.add("COOTEXD1DIA.DAT", written);
    }
    // All the added files are committed together with backups kept, and the lock is released
    // whether or not the commit fails.
    const std::optional<WriteFailure> failure = files.commit();
    lock.reset();
    if (failure) {
        notice(segment_texts::saveFailed(failure->text()));
        return false;
    }

    // On success the node selection is cleared, because the reloaded positions may differ slightly
    // after rounding through design units.
    if (form_.mode == CorrectionMode::Network) {
        // The tables take what the file now holds (positions rounded through it).
        reloadSegmentTables(data_.network, e, written);
        map_.nodeSelection() = NodeSelection{};
        notifyDataChanged(data_, ChangedData::Segments);
        form_.number = std::to_string(firstIncompleteSegment());
        highlight();
    } else {
        // Load warnings go into a vector that is then discarded, so a reload problem is never
        // shown.
        std::vector<std::string> ignored;
        LoadWarnings warnings(ignored);
        loadLabels(data_.map, e, written, warnings);
        labelsChanged();
    }
    return true;
}

void GraphicCorrections::toggleNumbers() {
    map_.aids.toggleNumbers();
}

void GraphicCorrections::toggleZoneGrid() {
    map_.aids.toggleZoneGrid();
}

// The map's aids and mode are reset whichever form mode was active.
void GraphicCorrections::close() {
    map_.aids.ArataNrSegmente = false;
    map_.aids.ArataCaroiaj = false;
    map_.ModHarta = MapMode::Normal;
    map_.aids.highlightedSegment = 0;
    map_.nodeSelection() = NodeSelection{};
}

} // namespace kalvinor
