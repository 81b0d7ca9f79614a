/*
 * Edits one network segment at a time. Loading fills the form from GARA.DAT and the in-memory
 * segment table, and map clicks plus ok() and restore() change only that in-memory table. save()
 * and deleteSegment() take the data folder lock, read the files again, rebuild GARA.DAT,
 * FISGARIS.DAT, SEG.DAT and NRGSEG.DAT through addSegmentFiles, and commit them as one
 * AtomicFileSet; only after a successful commit do they reload the in-memory tables. NrCurent_ is
 * the segment that clicks and commands act on, points_ holds the clicked base points and previous_
 * the points before the clicks. A new segment must be placed with mapStart and mapEnd before save,
 * which refuses any zero coordinate.
 */
#include "core/maintenance/segment_editor.h"

#include "core/app/data_change.h"
#include "core/data/data_file.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/maintenance/segment_editor_texts.h"
#include "core/maintenance/segment_network.h"
#include "core/maintenance/segment_references.h"
#include "core/maintenance/sheet_text.h"
#include "core/maintenance/station_index.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace kalvinor {

namespace texts = segment_texts;

namespace {

using namespace std::chrono_literals;
// How long save, delete and the station index write wait for the data folder lock; when it runs
// out they show saveFailed with the lock's error and write nothing.
constexpr auto kLockWait = 5000ms;

// The bounds of each style box's arrows, and the value OK takes when the box
// holds no integer.
struct StyleBounds {
    int low, high, fallback;
};
// arrow() keeps a box between low and high, and ok() uses fallback for a box whose text is not an
// integer. For example, Culoare at "17" stays 17 on the up arrow.
StyleBounds bounds(StyleBox box) {
    switch (box) {
    case StyleBox::Grosime:
        return {1, 5, 1};
    case StyleBox::Culoare:
        return {0, 17, 0};
    case StyleBox::Sens:
        return {0, 1, 1};
    case StyleBox::Bulina:
        return {2, 7, 2};
    }
    // Reached only for a value outside the four enumerators.
    return {0, 0, 0};
}

// save() pairs this order with its array of record fields (Grosime, Culoare, Sens, Bulina), so the
// two must change together.
constexpr StyleBox kStyleBoxes[] = {StyleBox::Grosime, StyleBox::Culoare, StyleBox::Sens,
                                    StyleBox::Bulina};

std::optional<int> integer(std::string_view text) {
    return integerFromCell(text);
}

// A zero coordinate means an end point was never set, so a segment counts as placed only when all
// four are nonzero.
bool complete(const DrawingSegment& s) {
    return s.X1 != 0 && s.Y1 != 0 && s.X2 != 0 && s.Y2 != 0;
}

// GARA.DAT and the files that refer to segments, read whole under the lock.
struct SegmentSources {
    std::vector<TSegmentEditat> edited;
    SegmentReferenceFiles references;
    std::optional<std::string> error;
};

// An optional file that is absent, or whose existence cannot be checked, gives nullopt and leaves
// error alone. A read failure also gives nullopt but sets error to the file name and message.
std::optional<std::vector<std::uint8_t>> readIfPresent(const std::filesystem::path& folder,
                                                       const char* name, std::size_t recordSize,
                                                       std::optional<std::string>& error) {
    std::error_code ec;
    if (!std::filesystem::exists(folder / name, ec)) return std::nullopt;
    FileContent c = readRecordFile(folder, name, recordSize, 0, PartialRecord::Ignored);
    if (c.failure) {
        error = c.failure->file + ": " + c.failure->message;
        return std::nullopt;
    }
    return std::move(c.bytes);
}

// Load and save pass withReferences false and read only GARA.DAT; delete also needs the files that
// refer to segments. A GARA.DAT failure returns at once with no records. For GARAA.DAT and
// TREN1.DAT only the first failure is kept and reading goes on, so callers must test error before
// using anything.
SegmentSources readSources(const std::filesystem::path& folder, bool withReferences) {
    SegmentSources s;
    FileContent gara =
        readRecordFile(folder, "GARA.DAT", TSegmentEditat::kSize, 0, PartialRecord::Ignored);
    if (gara.failure) {
        s.error = gara.failure->file + ": " + gara.failure->message;
        return s;
    }
    s.edited = decodeEditedSegments(gara.bytes);
    if (!withReferences) return s;
    const auto required = [&](const char* name, std::size_t size) {
        FileContent c = readRecordFile(folder, name, size, 0, PartialRecord::Ignored);
        if (c.failure && !s.error) s.error = c.failure->file + ": " + c.failure->message;
        return std::move(c.bytes);
    };
    s.references.links = required("GARAA.DAT", TTronson::kSize);
    s.references.trains = required("TREN1.DAT", TTren::kSize);
    s.references.trainCodes = readIfPresent(folder, "TREN1S.DAT", TTrenS::kSize, s.error);
    s.references.nextTrains = readIfPresent(folder, "TREN1N.DAT", TTren::kSize, s.error);
    s.references.nrseg = readIfPresent(folder, "NRSEG.DAT", 1, s.error);
    return s;
}

// The segment files made from the edited records, added to `files`: GARA.DAT,
// FISGARIS.DAT and the map-cell index built on the new segments. `error` holds
// the text to tell when they cannot be made (nothing is added then).
struct SegmentFiles {
    GeneratedSegments generated;
    std::vector<std::uint8_t> segmentFile;
    std::optional<std::string> error;
};

// The segment records are generated from the live edited records and refused beyond kMaxSegments.
// They are then encoded and loaded into a copy of the network, so the cell index is computed on
// the new segments while the live tables stay unchanged until the commit. Files are added only
// after both checks pass.
SegmentFiles addSegmentFiles(const std::vector<TSegmentEditat>& edited, const Network& network,
                             const Screen& e, AtomicFileSet& files) {
    SegmentFiles made;
    made.generated = segmentsFromEdited(edited, network);
    if (made.generated.records.size() > kMaxSegments) {
        made.error = std::string(texts::kNetworkFull);
        return made;
    }
    made.segmentFile = encodeSegments(made.generated.records);
    Network next = network;
    reloadSegmentTables(next, e, made.segmentFile);
    const CellIndexFiles cells = cellIndexFiles(next, e);
    if (cells.error) {
        made.error = texts::saveFailed(*cells.error);
        return made;
    }
    files.add("GARA.DAT", encodeEditedSegments(edited));
    files.add("FISGARIS.DAT", made.segmentFile);
    files.add("SEG.DAT", cells.seg);
    files.add("NRGSEG.DAT", cells.nrgseg);
    return made;
}

} // namespace

SegmentEditor::SegmentEditor(LoadedData& data, EditorDialogs& dialogs, MapController& map)
    : data_(data), dialogs_(dialogs), map_(map) {}

void SegmentEditor::notice(std::string_view text) {
    dialogs_.notice(std::string(text));
}

// Row 0 of the grid gets the headers and segment 1 is preselected. open_ is set to false so that
// the next show() loads the segment.
void SegmentEditor::prepare() {
    form_ = SegmentForm{};
    form_.grid[0] = {std::string(texts::kGridHeaderNumber), std::string(texts::kGridHeaderStation),
                     std::string(texts::kGridHeaderKm)};
    NrCurent_ = 1;
    form_.segmentNumber = "1";
    form_.caption = std::string(texts::kCaptionPrefix) + form_.segmentNumber;
    form_.gridLabel = std::string(texts::kGridLabelPrefix) + std::to_string(NrCurent_);
    form_.firstFree = std::to_string(data_.network.PrimSegmentLiber);
    open_ = false;
}

// Station numbers start at 1 and index 0 is not offered. The loop stops at NrGari or at the end of
// the name table, whichever comes first.
std::vector<std::string> SegmentEditor::stationPicker() const {
    std::vector<std::string> names;
    for (std::size_t s = 1; s <= data_.network.NrGari && s < data_.network.NumeGari.size(); ++s)
        names.push_back(data_.network.NumeGari[s]);
    sortStationNames(names);
    return names;
}

// Segment mode is set on every call, but the segment is loaded only on the first show after
// prepare() or close(). Only an existing segment (1..NrSegmente) is loaded, with no new-segment
// notice. Text that is not an integer leaves NrCurent_ at 1.
void SegmentEditor::show() {
    map_.ModHarta = MapMode::SegmentPlacement;
    if (open_) return;
    open_ = true;
    const std::optional<int> n = integer(form_.segmentNumber);
    NrCurent_ = n.value_or(1);
    if (n && *n > 0 && *n <= data_.network.NrSegmente) loadSegment(*n, false);
}

// Text that is not an integer resets NrCurent_ to 1 and leaves the form as it is. Any other number
// is loaded with the new-segment notice, which a number above NrSegmente triggers.
void SegmentEditor::chooseSegment() {
    const std::optional<int> n = integer(form_.segmentNumber);
    if (!n) {
        NrCurent_ = 1;
        return;
    }
    NrCurent_ = *n;
    loadSegment(*n, true);
}

// The stations, style boxes and point texts are cleared first, so a failed load leaves an empty
// form and returns false. An existing segment is found as the n-th live record of GARA.DAT, read
// without the lock. Its points come from the in-memory table in base coordinates, while the form
// texts come from the record in design coordinates.
bool SegmentEditor::loadSegment(int n, bool announceNew) {
    for (int r = 1; r <= kSegmentGridRows; ++r)
        form_.grid[static_cast<std::size_t>(r)] = {};
    for (StyleBox b : kStyleBoxes)
        form_.box(b).clear();
    form_.start.clear();
    form_.end.clear();
    form_.gridLabel = std::string(texts::kGridLabelPrefix) + std::to_string(n);
    // The caption quotes the list's text, not n.
    form_.caption = std::string(texts::kCaptionPrefix) + form_.segmentNumber;
    // Only numbers within the list (1..400) are highlighted; 0 turns the highlight off.
    map_.aids.highlightedSegment = n >= 1 && n <= kSegmentListSize ? n : 0;

    // Any number past the segments in the network is treated as a new segment with default style
    // values.
    if (n <= 0 || n > data_.network.NrSegmente) {
        form_.Grosime = "1";
        form_.Culoare = "0";
        form_.Sens = "0";
        form_.Bulina = "2";
        // A new segment starts without points, so that nothing is drawn or
        // saved before its ends are clicked.
        points_ = previous_ = Points{};
        if (announceNew) notice(texts::kNewSegment);
        return true;
    }

    const SegmentSources sources = readSources(data_.CaleDate, false);
    const std::optional<std::size_t> record =
        sources.error ? std::nullopt : editedRecordOfSegment(sources.edited, n);
    if (!record) {
        notice(sources.error ? texts::saveFailed(*sources.error) : texts::notEnteredYet(n));
        return false;
    }
    // The segment table is indexed directly by segment number.
    const DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(n)];
    points_ = previous_ = Points{g.X1, g.Y1, g.X2, g.Y2};
    fillFromRecord(sources.edited[*record]);
    return true;
}

// Slot k goes to grid row k+1. Empty slots leave their row blank and unnumbered, so the rows keep
// the record's slot positions.
void SegmentEditor::fillFromRecord(const TSegmentEditat& record) {
    for (std::size_t k = 0; k < kStationsPerSegment; ++k) {
        if (record.NumeGariSegment[k].empty()) continue;
        auto& row = form_.grid[k + 1];
        row = {std::to_string(k + 1), record.NumeGariSegment[k].str(),
               std::to_string(record.KmGariSegment[k])};
    }
    form_.start = std::to_string(record.X1) + " , " + std::to_string(record.Y1);
    form_.end = std::to_string(record.X2) + " , " + std::to_string(record.Y2);
    form_.Grosime = std::to_string(record.Grosime);
    form_.Culoare = std::to_string(record.Culoare);
    form_.Sens = std::to_string(record.Sens);
    form_.Bulina = std::to_string(record.Bulina);
    form_.firstFree = std::to_string(data_.network.PrimSegmentLiber);
}

// A box that is not an integer is refused with a warning and its text is left unchanged. A value
// already outside the bounds can only move back toward them: Grosime "9" goes down to 8 but does
// not go up.
void SegmentEditor::arrow(StyleBox box, bool up) {
    std::string& text = form_.box(box);
    const std::optional<int> v = integer(text);
    if (!v) {
        dialogs_.warn(std::string(texts::arrowRefusal(box)));
        return;
    }
    const StyleBounds b = bounds(box);
    int value = *v;
    if (up && value < b.high) ++value;
    if (!up && value > b.low) --value;
    text = std::to_string(value);
}

void SegmentEditor::selectCell(int column, int row) {
    form_.selectedColumn = column;
    form_.selectedRow = row;
}

// Only a cell in the station column of rows 1..30 takes the name. The km cell is cleared so that a
// km is entered for the new station, because save() refuses a row with a name and no km.
void SegmentEditor::pickStation(const std::string& name) {
    const int row = form_.selectedRow;
    if (form_.selectedColumn != 1 || row < 1 || row > kSegmentGridRows) return;
    auto& cells = form_.grid[static_cast<std::size_t>(row)];
    cells[1] = name;
    cells[2].clear();
    renumberGrid();
}

// Column 0 numbers the rows that name a station.
void SegmentEditor::renumberGrid() {
    // A row's number is its grid row, not a count of stations: with rows 1 and 3 named, column 0
    // reads "1", "", "3".
    for (int r = 1; r <= kSegmentGridRows; ++r) {
        auto& cells = form_.grid[static_cast<std::size_t>(r)];
        cells[0] = cells[1].empty() ? std::string() : std::to_string(r);
    }
}

// Rows from the selected one to row 29 move down one place, the content of row 30 is lost, and the
// selected row becomes empty.
void SegmentEditor::insertRow() {
    const int row = form_.selectedRow;
    if (row < 1 || row > kSegmentGridRows) return;
    for (int r = kSegmentGridRows; r > row; --r)
        form_.grid[static_cast<std::size_t>(r)] = form_.grid[static_cast<std::size_t>(r - 1)];
    form_.grid[static_cast<std::size_t>(row)] = {};
    renumberGrid();
}

// Rows below the selected one move up one place, so the selected row's content is lost.
void SegmentEditor::deleteRow() {
    const int row = form_.selectedRow;
    if (row < 1 || row > kSegmentGridRows) return;
    for (int r = row; r < kSegmentGridRows; ++r)
        form_.grid[static_cast<std::size_t>(r)] = form_.grid[static_cast<std::size_t>(r + 1)];
    // The last row is emptied, not left as a second copy of the row above it.
    form_.grid[kSegmentGridRows] = {};
    renumberGrid();
}

// The number is checked against the list size rather than NrSegmente, so clicks can place a
// segment that does not exist yet. A valid number also becomes NrCurent_ and the highlighted
// segment.
bool SegmentEditor::segmentNumberForClick() {
    const std::optional<int> n = integer(form_.segmentNumber);
    if (!n || *n < 1 || *n > kSegmentListSize) {
        dialogs_.warn(std::string(texts::kWrongSegmentNumber));
        return false;
    }
    NrCurent_ = *n;
    map_.aids.highlightedSegment = *n;
    return true;
}

// Each base coordinate is divided by the screen scale and rounded half to even. With ScaraX 2.0,
// x=250 gives 125 and x=5 gives 2.5, which rounds to 2.
std::string SegmentEditor::designText(int x, int y, std::string_view separator) const {
    const Screen& e = data_.screen;
    return std::to_string(roundHalfEven(x / static_cast<double>(e.ScaraX))) +
           std::string(separator) +
           std::to_string(roundHalfEven(y / static_cast<double>(e.ScaraY)));
}

// previous_ takes the table's start point before ok() can overwrite it, which keeps it for
// restore(). Only the end text is reset; points_.x2 and y2 keep their last values.
void SegmentEditor::mapStart(int x, int y) {
    if (!segmentNumberForClick()) return;
    const DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(NrCurent_)];
    points_.x1 = x;
    points_.y1 = y;
    previous_.x1 = g.X1;
    previous_.y1 = g.Y1;
    form_.start = designText(x, y, ",");
    form_.end = "0 , 0";
}

// ok() runs right after the end click, so the segment is redrawn with both new points.
void SegmentEditor::mapEnd(int x, int y) {
    if (!segmentNumberForClick()) return;
    const DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(NrCurent_)];
    points_.x2 = x;
    points_.y2 = y;
    previous_.x2 = g.X2;
    previous_.y2 = g.Y2;
    form_.end = designText(x, y, " , ");
    ok();
}

// Runs only in segment mode with a number in 1..400. It writes the points, narrowed to 16 bits,
// and the style into the in-memory table only; files change only through save(). A style box that
// is not an integer takes its fallback from bounds().
void SegmentEditor::ok() {
    if (map_.ModHarta != MapMode::SegmentPlacement || NrCurent_ < 1 || NrCurent_ > kSegmentListSize)
        return;
    DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(NrCurent_)];
    g.X1 = static_cast<std::int16_t>(points_.x1);
    g.Y1 = static_cast<std::int16_t>(points_.y1);
    g.X2 = static_cast<std::int16_t>(points_.x2);
    g.Y2 = static_cast<std::int16_t>(points_.y2);
    form_.firstFree = std::to_string(data_.network.PrimSegmentLiber);
    const auto style = [&](StyleBox b) {
        return static_cast<std::uint8_t>(integer(form_.box(b)).value_or(bounds(b).fallback));
    };
    g.Grosime = style(StyleBox::Grosime);
    g.Culoare = style(StyleBox::Culoare);
    g.Sens = style(StyleBox::Sens);
    g.Bulina = style(StyleBox::Bulina);
    notifyDataChanged(data_, ChangedData::Segments);
}

// Does nothing when any previous point is zero, as for a segment that had no points before the
// clicks. Only the points are put back, not the style.
void SegmentEditor::restore() {
    if (map_.ModHarta != MapMode::SegmentPlacement || NrCurent_ < 1 || NrCurent_ > kSegmentListSize)
        return;
    const Points& p = previous_;
    if (p.x1 == 0 || p.y1 == 0 || p.x2 == 0 || p.y2 == 0) return;
    DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(NrCurent_)];
    g.X1 = static_cast<std::int16_t>(p.x1);
    g.Y1 = static_cast<std::int16_t>(p.y1);
    g.X2 = static_cast<std::int16_t>(p.x2);
    g.Y2 = static_cast<std::int16_t>(p.y2);
    notifyDataChanged(data_, ChangedData::Segments);
}

// The form is checked first (integer style boxes, paired station and km rows, at least two
// stations, placed coordinates) and then capacity. After that the lock is taken, GARA.DAT is read
// again, the record is built, all files are committed together, and only then is memory reloaded.
bool SegmentEditor::save() {
    const int a = NrCurent_;
    if (a <= 0 || a > kSegmentListSize) return false;

    TSegmentEditat record;
    record.Nr = static_cast<std::uint16_t>(a);
    std::uint8_t* style[] = {&record.Grosime, &record.Culoare, &record.Sens, &record.Bulina};
    for (std::size_t i = 0; i < std::size(kStyleBoxes); ++i) {
        const std::optional<int> v = integer(form_.box(kStyleBoxes[i]));
        if (!v) {
            notice(texts::saveRefusal(kStyleBoxes[i]));
            return false;
        }
        *style[i] = static_cast<std::uint8_t>(*v); // the low 8 bits
    }

    // Every row names a station and its km, or neither; the km is a whole
    // number of the file's 16 bits, and the station one of the table.
    int stations = 0;
    for (int r = 1; r <= kSegmentGridRows; ++r) {
        const auto& cells = form_.grid[static_cast<std::size_t>(r)];
        const bool station = !cells[1].empty(), km = !cells[2].empty();
        if (station != km) {
            notice(texts::kStationOrKm);
            return false;
        }
        if (!station) continue;
        const std::optional<int> value = integer(cells[2]);
        if (!value || *value < 0 || *value > 65535) {
            notice(texts::kStationOrKm);
            return false;
        }
        // A name is looked up by its first 25 characters, the same cut used when comparing it with
        // the stored name below.
        if (stationNumberByName(data_.network, cells[1].substr(0, 25)) == 0) {
            notice(texts::unknownGridStation(cells[1]));
            return false;
        }
        ++stations;
    }
    if (stations < 2) {
        notice(texts::kTwoStations);
        return false;
    }
    const DrawingSegment& g = data_.network.Segmente[static_cast<std::size_t>(a)];
    // The coordinates come from the in-memory table that ok() fills, so a new segment must be
    // clicked on the map before it can be saved.
    if (!complete(g)) {
        notice(texts::kCoordinates);
        return false;
    }
    // Any number past NrSegmente appends a segment. With NrSegmente 120, choosing 130 appends
    // segment 121.
    const bool appended = a > data_.network.NrSegmente;
    if (appended && data_.network.NrSegmente >= static_cast<int>(kMaxSegments)) {
        notice(texts::kNetworkFull);
        return false;
    }

    std::string error;
    std::optional<DataFolderLock> lock = DataFolderLock::acquire(data_.CaleDate, kLockWait, error);
    if (!lock) {
        notice(texts::saveFailed(error));
        return false;
    }
    // Read again under the lock so that changes written by others since loadSegment are kept.
    SegmentSources sources = readSources(data_.CaleDate, false);
    if (sources.error) {
        notice(texts::saveFailed(*sources.error));
        return false;
    }
    std::vector<TSegmentEditat>& edited = sources.edited;
    std::optional<std::size_t> index;
    // An existing segment needs its n-th live record; the stored Nr values are not compared.
    if (!appended) {
        index = editedRecordOfSegment(edited, a);
        if (!index) {
            notice(texts::notEnteredYet(a));
            return false;
        }
    }
    const TSegmentEditat* old = index ? &edited[*index] : nullptr;

    const Screen& e = data_.screen;
    // designCoordinate keeps the record's old design value when it still maps to the same base
    // point, so rounding does not drift on each save. An appended segment has no old value and
    // passes 0.
    record.X1 = designCoordinate(g.X1, e.ScaraX, old ? old->X1 : 0);
    record.Y1 = designCoordinate(g.Y1, e.ScaraY, old ? old->Y1 : 0);
    record.X2 = designCoordinate(g.X2, e.ScaraX, old ? old->X2 : 0);
    record.Y2 = designCoordinate(g.Y2, e.ScaraY, old ? old->Y2 : 0);
    // Named rows are packed into consecutive slots and blank rows are skipped: rows 1, 3 and 4
    // fill slots 0, 1 and 2.
    std::size_t slot = 0;
    for (int r = 1; r <= kSegmentGridRows; ++r) {
        const auto& cells = form_.grid[static_cast<std::size_t>(r)];
        if (cells[1].empty()) continue;
        // A name left as it was keeps its stored bytes.
        if (old && old->NumeGariSegment[slot].view() == cells[1].substr(0, 25))
            record.NumeGariSegment[slot] = old->NumeGariSegment[slot];
        else
            record.NumeGariSegment[slot].set(cells[1]);
        // The earlier validation guarantees an integer in 0..65535, so the dereference and the
        // 16-bit cast keep the value.
        record.KmGariSegment[slot] = static_cast<std::uint16_t>(*integer(cells[2]));
        ++slot;
    }
    if (index) {
        edited[*index] = record;
    } else {
        // An appended record takes the next running number, not the number that was chosen.
        record.Nr = static_cast<std::uint16_t>(data_.network.NrSegmente + 1);
        edited.push_back(record);
    }

    // All files added to the set are replaced together on commit, with backups kept.
    AtomicFileSet files(data_.CaleDate);
    files.keepBackups();
    const SegmentFiles made = addSegmentFiles(edited, data_.network, e, files);
    if (made.error) {
        notice(*made.error);
        return false;
    }
    // On failure nothing in memory has changed yet, and returning releases the lock.
    if (const std::optional<WriteFailure> failure = files.commit()) {
        notice(texts::saveFailed(failure->text()));
        return false;
    }
    // The lock is released before memory is reloaded, because the steps after this point touch no
    // file.
    lock.reset();

    // The tables are reloaded from the same bytes that were written to FISGARIS.DAT, so memory
    // matches the file.
    reloadSegmentTables(data_.network, e, made.segmentFile);
    notifyDataChanged(data_, ChangedData::Segments);
    // One notice for each station name that generation could not find in any live record.
    for (std::size_t k = 0; k < made.generated.unknownNames.size(); ++k)
        notice(texts::kUnknownStation);
    if (appended) {
        // The new segment takes the next running number, whatever number was chosen.
        NrCurent_ = data_.network.NrSegmente;
        form_.segmentNumber = std::to_string(NrCurent_);
        form_.caption = std::string(texts::kCaptionPrefix) + form_.segmentNumber;
        form_.gridLabel = std::string(texts::kGridLabelPrefix) + form_.segmentNumber;
        map_.aids.highlightedSegment = NrCurent_;
    }
    notice(texts::kDone);
    return true;
}

// Refuses a segment that links or trains still use, or one that has no record. The rest of the
// network then closes the gap: later records, reference files and in-memory edges and trains all
// move down by one. After the commit, segment 1 is loaded.
bool SegmentEditor::deleteSegment() {
    const std::optional<int> number = integer(form_.segmentNumber);
    if (!number) return false;
    const int n = *number;
    NrCurent_ = n;
    // NrCurent_ follows the list even when the delete is refused.
    if (n <= 0 || n > data_.network.NrSegmente) return false;

    // Who still uses the segment is looked at before the question, and again
    // under the lock before anything is written.
    const auto check = [&](const SegmentSources& s) {
        if (s.error) {
            notice(texts::saveFailed(*s.error));
            return false;
        }
        const SegmentUses uses = segmentUses(s.references, n);
        if (uses.any()) {
            notice(texts::segmentInUse(n, uses.links, uses.trains));
            return false;
        }
        if (!editedRecordOfSegment(s.edited, n)) {
            notice(texts::notEnteredYet(n));
            return false;
        }
        return true;
    };
    // The check runs once without the lock so that the question is asked only when the delete can
    // go ahead. It runs again under the lock on freshly read files.
    if (!check(readSources(data_.CaleDate, true))) return false;
    if (!dialogs_.ask(texts::askDelete(n))) return false;

    std::string error;
    std::optional<DataFolderLock> lock = DataFolderLock::acquire(data_.CaleDate, kLockWait, error);
    if (!lock) {
        notice(texts::saveFailed(error));
        return false;
    }
    SegmentSources sources = readSources(data_.CaleDate, true);
    if (!check(sources)) return false;

    std::vector<TSegmentEditat>& edited = sources.edited;
    // The check just passed guarantees that the record exists.
    const std::size_t index = *editedRecordOfSegment(edited, n);
    edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(index));
    // Later live records move down by one and records with Nr 0 stay as they are. Deleting segment
    // 5 turns the record numbered 6 into 5.
    for (std::size_t r = index; r < edited.size(); ++r)
        if (edited[r].Nr != 0) --edited[r].Nr;
    // The segment numbers in the reference files' bytes change the same way before they are
    // written back.
    renumberAfterRemoval(sources.references, n);

    const Screen& e = data_.screen;
    AtomicFileSet files(data_.CaleDate);
    files.keepBackups();
    const SegmentFiles made = addSegmentFiles(edited, data_.network, e, files);
    if (made.error) {
        notice(*made.error);
        return false;
    }
    const SegmentReferenceFiles& refs = sources.references;
    files.add("GARAA.DAT", refs.links);
    files.add("TREN1.DAT", refs.trains);
    if (refs.trainCodes) files.add("TREN1S.DAT", *refs.trainCodes);
    if (refs.nextTrains) files.add("TREN1N.DAT", *refs.nextTrains);
    if (refs.nrseg) files.add("NRSEG.DAT", *refs.nrseg);
    if (const std::optional<WriteFailure> failure = files.commit()) {
        notice(texts::saveFailed(failure->text()));
        return false;
    }
    lock.reset();

    // The tables in memory follow the files.
    reloadSegmentTables(data_.network, e, made.segmentFile);
    // Edges and trains in memory are renumbered in the same way. Trains start at index 1, with
    // their count clamped at zero.
    renumberAfterRemoval(data_.network.Edges, n);
    Timetable& t = data_.timetable;
    renumberAfterRemoval(std::span<TTren>(t.Trenuri.data() + 1,
                                          static_cast<std::size_t>(std::max<int>(t.NrTrenuri, 0))),
                         n);
    notifyDataChanged(data_, ChangedData::Segments);
    notifyDataChanged(data_, ChangedData::Trains);
    lastRemoved_ = n;

    NrCurent_ = 1;
    form_.segmentNumber = "1";
    // Loading segment 1 reads GARA.DAT again, now without the deleted record.
    loadSegment(1, true);
    for (std::size_t k = 0; k < made.generated.unknownNames.size(); ++k)
        notice(texts::kUnknownStation);
    notice(texts::kDone);
    return true;
}

void SegmentEditor::toggleNumbers() {
    map_.aids.toggleNumbers();
}

void SegmentEditor::toggleZoneGrid() {
    map_.aids.toggleZoneGrid();
}

// Writes CODGARI.DAT from the in-memory network. The lock is held only for the commit and is
// released before the result is checked.
bool SegmentEditor::writeStationIndex() {
    std::string error;
    std::optional<DataFolderLock> lock = DataFolderLock::acquire(data_.CaleDate, kLockWait, error);
    if (!lock) {
        notice(texts::saveFailed(error));
        return false;
    }
    AtomicFileSet files(data_.CaleDate);
    files.keepBackups();
    files.add("CODGARI.DAT", encodeStationIndex(data_.network));
    const std::optional<WriteFailure> failure = files.commit();
    lock.reset();
    if (failure) {
        notice(texts::saveFailed(failure->text()));
        return false;
    }
    notice(texts::kDone);
    return true;
}

// Clearing open_ makes the next show() load the segment again; the numbers, grid and highlight are
// switched off on the map.
void SegmentEditor::close() {
    open_ = false;
    map_.aids.ArataNrSegmente = false;
    map_.aids.ArataCaroiaj = false;
    map_.aids.highlightedSegment = 0;
    map_.ModHarta = MapMode::Normal;
}

} // namespace kalvinor
