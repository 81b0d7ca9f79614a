/*
 * Keeps an editable copy of the timetable's trains and a form that one train at a time is loaded
 * into. It also holds TrenLucru_, the record that check() builds from the form. prepare copies the
 * table and fills the name list, and InsereazaTren moves a record into the form. The name, grid,
 * message and date actions change only the form and the queue of new messages. check() then runs
 * readStops, readPeriods and readMessages in turn and sets TrenVerificat_ only if all pass. New
 * message texts are numbered from PrimMesajLiber_ in queue order, both when they are checked for
 * room and when they are numbered.
 */
#include "core/maintenance/train_editor.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/maintenance/segment_references.h"
#include "core/maintenance/time_cell.h"
#include "core/maintenance/train_editor_texts.h"

#include <algorithm>

namespace kalvinor {

namespace {

// check refuses once the name list holds this many entries.
constexpr std::size_t kTrainCapacity = 2500;
constexpr std::size_t kFreeMessageLength = 3; // a slot with at most this many characters is free

// A single space counts as blank too, since that is what an emptied name box can hold.
bool isBlankName(std::string_view name) {
    return name.empty() || name == " ";
}

// Only ASCII letters are changed; this makes the TRANSBORDAREB filter match in any letter case.
std::string upper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isFreeSlot(const TMesaj& m) {
    return m.length() <= kFreeMessageLength;
}

TDate wholeDate(TDate d) {
    return static_cast<TDate>(wholeDay(d));
}

} // namespace

// Grid row 0 holds the column titles; train data lives in rows 1..kGridRows.
TrainEditor::TrainEditor(LoadedData& data, EditorDialogs& dialogs)
    : data_(data), dialogs_(dialogs) {
    form_.caption = texts::kEditorCaption;
    form_.grid[0] = {std::string(texts::kGridHeaderStation), std::string(texts::kGridHeaderArrival),
                     std::string(texts::kGridHeaderDeparture)};
}

bool TrainEditor::fail(const std::string& text) {
    dialogs_.warn(text);
    return false;
}

// Index 0 is the unused slot, so 0 doubles as "not found". The first of several equal names wins,
// and an empty name never matches.
int TrainEditor::findTrain(std::string_view name) const {
    if (name.empty()) return 0;
    for (std::size_t k = 1; k < trains_.size(); ++k)
        if (trains_[k].Nume.view() == name) return static_cast<int>(k);
    return 0;
}

void TrainEditor::fillTrainList(TrainListSource source) {
    form_.trainList.clear();
    if (source == TrainListSource::DataFile) {
        // The names as the file holds them; an unreadable file leaves the list empty.
        const FileContent file =
            readRecordFile(data_.CaleDate, "TREN1.DAT", TTren::kSize, 0, PartialRecord::Ignored);
        if (file.failure) return;
        for (std::size_t r = 0; r + TTren::kSize <= file.bytes.size(); r += TTren::kSize)
            form_.trainList.push_back(
                decodeTTren(Bytes(file.bytes).subspan(r, TTren::kSize)).Nume.str());
        return;
    }
    // Trains whose names were cleared (deleted ones) drop out here because empty names are
    // skipped.
    for (std::size_t k = 1; k < trains_.size(); ++k) {
        const std::string name = trains_[k].Nume.str();
        if (!name.empty() && upper(name).find("TRANSBORDAREB") == std::string::npos)
            form_.trainList.push_back(name);
    }
}

void TrainEditor::prepare(TrainListSource source) {
    // Records 0..NrTrenuri are copied, so trains_[k] is timetable train k; NrTrenuri 3 copies four
    // records. A negative count copies only slot 0, and the copy never runs past the table.
    const int n = std::max<int>(data_.timetable.NrTrenuri, 0);
    trains_.assign(data_.timetable.Trenuri.begin(),
                   data_.timetable.Trenuri.begin() +
                       std::min<std::size_t>(n + 1, data_.timetable.Trenuri.size()));
    NrCurent_ = 1;
    TrenVerificat_ = false;
    fillTrainList(source);
    form_.trainName = form_.trainList.empty() ? std::string() : form_.trainList.front();
    // NrCurent_ stays 1 when the list is empty or its first name is not in the table, which can
    // happen with DataFile lists.
    if (const int k = findTrain(form_.trainName); k != 0) NrCurent_ = k;
    MesajeNoi_.clear();
    if (NrCurent_ < static_cast<int>(trains_.size()))
        form_.caption =
            texts::updateCaption(trains_[static_cast<std::size_t>(NrCurent_)].Nume.view());
    InsereazaTren(NrCurent_);
}

void TrainEditor::InsereazaTren(int k) {
    // An index outside 1..size-1 leaves the form and state unchanged.
    if (k < 1 || k >= static_cast<int>(trains_.size())) return;
    TrenVerificat_ = false;
    const TTren& r = trains_[static_cast<std::size_t>(k)];
    form_.inService = r.Stare != 0;

    const RunningPeriod& p1 = r.Perioade[0];
    // Zero dates of period 1 leave the form's previous dates. Later periods fall back to period
    // 1's dates, and readPeriods skips such repeats, so unused periods round-trip.
    if (p1.DeLa != 0) form_.dates[0] = wholeDate(p1.DeLa);
    if (p1.PanaLa != 0) form_.dates[1] = wholeDate(p1.PanaLa);
    for (std::size_t p = 1; p < kPeriods; ++p) {
        const RunningPeriod& q = r.Perioade[p];
        form_.dates[2 * p] = wholeDate(q.DeLa != 0 ? q.DeLa : p1.DeLa);
        form_.dates[2 * p + 1] = wholeDate(q.PanaLa != 0 ? q.PanaLa : p1.PanaLa);
    }

    for (std::size_t d = 0; d < 7; ++d)
        form_.runsOn[d] = (r.Zile & (1u << d)) == 0;
    form_.notOnHolidays = (r.Zile & kNotHolidays) != 0;
    // If both holiday bits are set, only "not on holidays" is shown.
    form_.onlyOnHolidays = !form_.notOnHolidays && (r.Zile & kOnlyHolidays) != 0;

    for (int row = 1; row <= kGridRows; ++row)
        form_.grid[static_cast<std::size_t>(row)] = {};
    // Stop i goes to row i+1; a zero code leaves its row blank, so later stops keep their rows. An
    // unknown code shows an empty name but keeps its times.
    for (std::size_t i = 0; i < kStopsPerTrain; ++i) {
        if (r.Gari[i] == 0) continue;
        auto& row = form_.grid[i + 1];
        row[0] = r.Gari[i] < data_.network.NumeGari.size() ? data_.network.NumeGari[r.Gari[i]] : "";
        row[1] = formatTimeCell(r.Sosiri[i]);
        row[2] = formatTimeCell(r.Plecari[i]);
    }

    form_.routeLine.clear();
    // Names are joined with "-" whenever the next entry is non-zero, so {A, B, C} becomes "A-B-C".
    // An unknown code adds no name but still adds its dash.
    for (std::size_t i = 0; i < kRelationStations; ++i) {
        if (r.Relatie[i] == 0) continue;
        if (r.Relatie[i] < data_.network.NumeGari.size())
            form_.routeLine += data_.network.NumeGari[r.Relatie[i]];
        if (i + 1 < kRelationStations && r.Relatie[i + 1] != 0) form_.routeLine += "-";
    }

    form_.messages.clear();
    form_.memo.clear();
    for (const std::uint16_t m : r.MesajeTren) {
        // Zero and out-of-table numbers are skipped; both the list and the memo get the same
        // texts.
        if (m == 0 || m >= data_.timetable.Mesaje.size()) continue;
        form_.messages.push_back(data_.timetable.Mesaje[m].str());
        form_.memo.push_back(data_.timetable.Mesaje[m].str());
    }
    form_.messageText = form_.messages.empty() ? std::string() : form_.messages.front();

    // PrimMesajLiber_ counts the used slots before the first free one. With slots 1 and 2 used and
    // 3 free it is 2, and the first new message goes to slot 3. It equals kMessagesCount when no
    // slot is free.
    PrimMesajLiber_ = 0;
    while (PrimMesajLiber_ < static_cast<int>(kMessagesCount) &&
           !isFreeSlot(data_.timetable.Mesaje[static_cast<std::size_t>(PrimMesajLiber_) + 1]))
        ++PrimMesajLiber_;
    MesajeNoi_.clear();
}

void TrainEditor::clearForm() {
    form_.routeLine.clear();
    form_.messages.clear();
    form_.messageText.clear();
    for (int row = 1; row <= kGridRows; ++row)
        form_.grid[static_cast<std::size_t>(row)] = {};
    form_.onlyOnHolidays = false;
    form_.notOnHolidays = false;
    form_.inService = true;
    form_.runsOn.fill(true);
}

// The blank check applies only to Enter. For an unknown name, Yes keeps the name with a new-train
// caption and No clears it; either way the form is emptied.
void TrainEditor::chooseByName(bool fromEnterKey) {
    const std::string name = form_.trainName;
    if (fromEnterKey && isBlankName(name)) {
        dialogs_.warn(std::string(texts::kBadTrainName));
        return;
    }
    const int k = findTrain(name);
    if (k == 0) {
        if (dialogs_.ask(texts::askNewTrain(name)))
            form_.caption = texts::newTrainCaption(name);
        else
            form_.trainName.clear();
        clearForm();
        return;
    }
    // NrCurent_ moves to the known train before the question, so it stays there even if the load
    // is declined.
    NrCurent_ = k;
    if (dialogs_.ask(texts::askUpdateTrain(name))) {
        form_.caption = texts::updateCaption(name);
        InsereazaTren(k);
    } else {
        form_.trainName.clear();
        clearForm();
    }
}

void TrainEditor::loadNamedTrain() {
    const std::string name = form_.trainName;
    if (isBlankName(name)) {
        dialogs_.warn(std::string(texts::kBadTrainName));
        return;
    }
    // An unknown name does nothing and gives no warning.
    if (const int k = findTrain(name); k != 0) {
        NrCurent_ = k;
        form_.caption = texts::updateCaption(name);
        InsereazaTren(k);
    }
}

// The name must be in the displayed list. Table record 1 is refused. A listed name missing from
// the table (k == 0) is removed only from the list and form. Clearing the table name makes
// findTrain and the Table list skip the train from then on.
void TrainEditor::deleteTrain() {
    const std::string name = form_.trainName;
    const auto item = std::find(form_.trainList.begin(), form_.trainList.end(), name);
    if (name.empty() || item == form_.trainList.end()) {
        form_.messageText.clear();
        dialogs_.warn(texts::unknownTrain(name));
        return;
    }
    const int k = findTrain(name);
    if (k == 1) {
        dialogs_.warn(std::string(texts::kHeaderNotDeleted));
        return;
    }
    if (!dialogs_.ask(texts::askDeleteTrain(name))) return;
    if (k != 0) trains_[static_cast<std::size_t>(k)].Nume.set("");
    TrenLucru_.Nume.set("");
    TrenVerificat_ = false;
    form_.trainName.clear();
    form_.trainList.erase(item);
    clearForm();
}

void TrainEditor::selectCell(int column, int row) {
    // Row 0 is reachable here, and row-based actions treat it as "no row selected".
    form_.selectedColumn = std::clamp(column, 0, kGridColumns - 1);
    form_.selectedRow = std::clamp(row, 0, kGridRows);
}

void TrainEditor::insertRow() {
    const int from = form_.selectedRow;
    if (from < 1) return;
    // With row 3 selected, rows 3..kGridRows-1 move to 4..kGridRows and row 3 is emptied; the old
    // last row is lost.
    for (int row = kGridRows; row > from; --row)
        form_.grid[static_cast<std::size_t>(row)] = form_.grid[static_cast<std::size_t>(row) - 1];
    form_.grid[static_cast<std::size_t>(from)] = {};
}

void TrainEditor::deleteRow() {
    const int from = form_.selectedRow;
    if (from < 1) return;
    // The selected row is overwritten by the one below it, and so on down the grid.
    for (int row = from; row < kGridRows; ++row)
        form_.grid[static_cast<std::size_t>(row)] = form_.grid[static_cast<std::size_t>(row) + 1];
}

void TrainEditor::pickStation(const std::string& name) {
    if (form_.selectedRow < 1) return;
    // The name goes into whatever column is selected, time columns included.
    form_.grid[static_cast<std::size_t>(form_.selectedRow)]
              [static_cast<std::size_t>(form_.selectedColumn)] = name;
}

void TrainEditor::pickMessage(const std::string& text) {
    // A picked text already has its table slot, so unlike typeMessage it needs no new slot.
    if (form_.messages.size() >= kMessagesPerTrain) {
        dialogs_.warn(std::string(texts::kTooManyMessages));
        return;
    }
    form_.messages.push_back(text);
    form_.messageText = text;
}

bool TrainEditor::canAddNewMessage() {
    // With PrimMesajLiber_ 10 and two texts queued, the next new text needs slot 13 to be free.
    if (MesajeNoi_.size() >= kMaxNewMessages) return fail(std::string(texts::kTooManyNewMessages));
    // New message u takes slot PrimMesajLiber + u, which must still be free:
    // a message used by other trains is never overwritten.
    const std::size_t slot = static_cast<std::size_t>(PrimMesajLiber_) + MesajeNoi_.size() + 1;
    if (slot > kMessagesCount || !isFreeSlot(data_.timetable.Mesaje[slot]))
        return fail(std::string(texts::kMessageTableFull));
    return true;
}

void TrainEditor::typeMessage() {
    std::string text = form_.messageText;
    if (text.empty()) return;
    if (form_.messages.size() >= kMessagesPerTrain) {
        dialogs_.warn(std::string(texts::kTooManyMessages));
        return;
    }
    const std::vector<std::string> picker = messagePicker();
    // Only texts not in the picker are queued as new, and they are cut to TMesaj::capacity after
    // that test.
    if (std::find(picker.begin(), picker.end(), text) == picker.end()) {
        if (!canAddNewMessage()) return;
        if (text.size() > TMesaj::capacity) text.resize(TMesaj::capacity);
        MesajeNoi_.push_back(text);
    }
    form_.messages.push_back(text);
    form_.messageText = text;
}

void TrainEditor::selectMessage(int index) {
    form_.selectedMessage = index;
}

void TrainEditor::deleteMessage() {
    if (form_.selectedMessage < 0 ||
        form_.selectedMessage >= static_cast<int>(form_.messages.size()))
        return;
    const auto item = form_.messages.begin() + form_.selectedMessage;
    const std::string text = *item;
    if (!dialogs_.ask(texts::askDeleteMessage(text))) return;
    // Removing a queued text shifts the later queued ones down by one slot, since readMessages
    // numbers them by queue position.
    if (const auto n = std::find(MesajeNoi_.begin(), MesajeNoi_.end(), text); n != MesajeNoi_.end())
        MesajeNoi_.erase(n);
    form_.messages.erase(item);
    form_.messageText = form_.messages.empty() ? std::string() : form_.messages.front();
    form_.selectedMessage = 0;
}

void TrainEditor::closeDatePicker(int picker) {
    // Picker 1 fills 3 and 5, picker 2 fills 4 and 6, picker 3 fills 5, picker 4 fills 6.
    if (picker < 0 || picker > 3) return;
    // Picker 0 copies to dates 2 and 4, and picker 1 to dates 3 and 5; pickers 2 and 3 reach only
    // one later date.
    for (std::size_t later = static_cast<std::size_t>(picker) + 2; later < kDatePickers; later += 2)
        form_.dates[later] = form_.dates[static_cast<std::size_t>(picker)];
}

void TrainEditor::setHolidayBox(bool onlyOnHolidays, bool ticked) {
    (onlyOnHolidays ? form_.onlyOnHolidays : form_.notOnHolidays) = ticked;
    if (ticked) (onlyOnHolidays ? form_.notOnHolidays : form_.onlyOnHolidays) = false;
}

void TrainEditor::insertRouteStations() {
    const RouteLineResult analysed = analyseRouteLine(data_.network, form_.routeLine);
    if (!analysed.line) {
        dialogs_.warn(analysed.error);
        return;
    }
    const std::optional<TrainRoute> route = computeTrainRoute(data_.network, *analysed.line);
    if (!route) {
        dialogs_.warn(std::string(texts::kUnreachableRoute));
        return;
    }
    // Only the station column is written, with empty times. A route longer than the grid is cut,
    // and rows past the route keep their contents.
    for (std::size_t j = 0; j < route->stations.size() && j < kGridRows; ++j) {
        const std::uint16_t s = route->stations[j];
        form_.grid[j + 1] = {s < data_.network.NumeGari.size() ? data_.network.NumeGari[s] : "", "",
                             ""};
    }
}

std::vector<std::string> TrainEditor::stationPicker() const {
    std::vector<std::string> names;
    for (std::size_t n = 1; n < data_.network.NumeGari.size(); ++n)
        if (!data_.network.NumeGari[n].empty()) names.push_back(data_.network.NumeGari[n]);
    return names;
}

std::vector<std::string> TrainEditor::messagePicker() const {
    std::vector<std::string> texts;
    // Empty slots are left out, so the picker's positions are not slot numbers.
    for (std::size_t t = 1; t <= kPickerMessages && t < data_.timetable.Mesaje.size(); ++t)
        if (!data_.timetable.Mesaje[t].empty()) texts.push_back(data_.timetable.Mesaje[t].str());
    return texts;
}

bool TrainEditor::check() {
    // The flag and TrenLucru_ are reset first, so any refusal leaves no half-checked train marked
    // valid.
    TrenVerificat_ = false;
    if (isBlankName(form_.trainName)) return fail(std::string(texts::kBadTrainName));
    // The list size is tested even when the name already exists, so a full list also blocks
    // updates.
    if (form_.trainList.size() >= kTrainCapacity) return fail(std::string(texts::kTooManyTrains));
    TrenLucru_ = TTren{};

    const RouteLineResult analysed = analyseRouteLine(data_.network, form_.routeLine);
    if (!analysed.line) return fail(analysed.error);
    const RouteLine& line = *analysed.line;
    std::size_t r = 0;
    TrenLucru_.Relatie[r++] = line.origin;
    // The last Relatie entry is kept for the destination, and vias that do not fit are dropped.
    for (std::size_t v = 0; v < line.vias.size() && r + 1 < kRelationStations; ++v)
        TrenLucru_.Relatie[r++] = line.vias[v];
    TrenLucru_.Relatie[r] = line.destination;

    const std::optional<TrainRoute> route = computeTrainRoute(data_.network, line);
    if (!route) return fail(std::string(texts::kUnreachableRoute));
    // More segments than kStopsPerTrain are refused before the copy.
    if (route->segments.size() > kStopsPerTrain) return fail(std::string(texts::kTooManySegments));
    std::copy(route->segments.begin(), route->segments.end(), TrenLucru_.SegmenteTraseu.begin());

    TrenLucru_.Nume.set(form_.trainName);
    std::uint16_t days = 0;
    for (std::size_t d = 0; d < 7; ++d)
        if (!form_.runsOn[d]) days = static_cast<std::uint16_t>(days | (1u << d));
    if (form_.onlyOnHolidays) days |= kOnlyHolidays;
    if (form_.notOnHolidays) days |= kNotHolidays;
    TrenLucru_.Zile = days;
    TrenLucru_.Stare = form_.inService ? 1 : 0;

    // Stops come first, then periods, then messages; period problems only warn, so they never stop
    // the check.
    if (!readStops(*route)) return false;
    readPeriods();
    if (!readMessages()) return false;
    TrenVerificat_ = true;
    return true;
}

bool TrainEditor::readStops(const TrainRoute& route) {
    // Only rows with a station name count, and at least two are required.
    const auto stopRows = std::count_if(form_.grid.begin() + 1, form_.grid.end(),
                                        [](const auto& row) { return !row[0].empty(); });
    if (stopRows < 2) return fail(std::string(texts::kTooFewStops));
    if (static_cast<std::size_t>(stopRows) > kStopsPerTrain)
        return fail(std::string(texts::kTooManyStops));

    auto refuse = [this](int column, int row, const std::string& text) {
        selectCell(column, row);
        return fail(text);
    };
    std::size_t s = 0;
    for (int row = 1; row <= kGridRows; ++row) {
        const auto& cells = form_.grid[static_cast<std::size_t>(row)];
        if (cells[0].empty()) continue;
        // A stop must match, by name, a station of the computed route; stops are packed into
        // consecutive slots whatever the gaps in the grid.
        std::uint16_t station = 0;
        for (const std::uint16_t g : route.stations)
            if (g < data_.network.NumeGari.size() && data_.network.NumeGari[g] == cells[0]) {
                station = g;
                break;
            }
        // A stop at the reference station at midnight is allowed off the route.
        if (station == 0 && cells[0] == texts::kMidnightStation &&
            cells[1] == texts::kMidnightTime && cells[2] == texts::kMidnightTime) {
            // If the reference station's name is not in the table, code 1 is used.
            station = 1;
            for (std::size_t n = 1; n < kMaxStations && n < data_.network.NumeGari.size(); ++n)
                if (data_.network.NumeGari[n] == texts::kMidnightStation) {
                    station = static_cast<std::uint16_t>(n);
                    break;
                }
        }
        if (station == 0) return refuse(0, row, texts::badStation(cells[0]));
        TrenLucru_.Gari[s] = station;
        for (int column = 1; column <= 2; ++column) {
            const std::string& cell = cells[static_cast<std::size_t>(column)];
            // A refusal selects the offending cell before warning, so the grid shows where the
            // error is.
            const TimeCellValue t = parseTimeCell(cell);
            if (t.error == TimeCellError::Hours)
                return refuse(column, row, texts::badHours(column, cell));
            if (t.error == TimeCellError::Minutes)
                return refuse(column, row, texts::badMinutes(column, cell));
            (column == 1 ? TrenLucru_.Sosiri : TrenLucru_.Plecari)[s] = t.minutes;
        }
        ++s;
    }
    return true;
}

void TrainEditor::readPeriods() {
    const auto& d = form_.dates;
    for (std::size_t p = 0; p < kPeriods; ++p) {
        const TDate from = d[2 * p], to = d[2 * p + 1];
        // A later period that repeats period 1 adds no day: it stays unused.
        if (p > 0 && from == d[0] && to == d[1]) continue;
        // Periods 1 and 2 may be one day long; period 3 must end after it starts.
        const bool reversed = p < 2 ? to < from : to <= from;
        if (reversed) {
            // The period is left at its reset value from check(), and the check goes on.
            dialogs_.warn(texts::badPeriod(static_cast<int>(p) + 1));
            continue;
        }
        TrenLucru_.Perioade[p] = {wholeDate(from), wholeDate(to)};
    }
}

bool TrainEditor::readMessages() {
    if (form_.messages.empty()) return fail(std::string(texts::kNoMessage));
    if (form_.messages.size() > kMessagesPerTrain)
        return fail(std::string(texts::kTooManyMessages));
    for (std::size_t i = 0; i < form_.messages.size(); ++i) {
        const std::string& item = form_.messages[i];
        std::uint16_t number = 0;
        // A text found in the table uses its first matching slot among 1..kMessagesCount.
        for (std::size_t t = 1; t <= kMessagesCount && t < data_.timetable.Mesaje.size(); ++t)
            if (data_.timetable.Mesaje[t].view() == item) {
                number = static_cast<std::uint16_t>(t);
                break;
            }
        if (number == 0)
            if (const auto u = std::find(MesajeNoi_.begin(), MesajeNoi_.end(), item);
                u != MesajeNoi_.end())
                number = static_cast<std::uint16_t>(PrimMesajLiber_ + (u - MesajeNoi_.begin()) + 1);
        if (number == 0) return fail(texts::badMessage(item));
        TrenLucru_.MesajeTren[i] = number;
    }
    return true;
}

void TrainEditor::segmentRemoved(int n) {
    // Slot 0 is skipped, and the train in the form is renumbered the same way.
    if (trains_.size() > 1) renumberAfterRemoval(std::span<TTren>(trains_).subspan(1), n);
    renumberAfterRemoval(std::span<TTren>(&TrenLucru_, 1), n);
}

} // namespace kalvinor
