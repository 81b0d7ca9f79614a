// The train editor's save: the checked train into the table, the table and
// the new messages into the files, then the tables the planner reads replaced.

#include "core/app/data_change.h"
#include "core/data/load_warnings.h"
#include "core/data/train_loader.h"
#include "core/maintenance/train_editor.h"
#include "core/maintenance/train_editor_texts.h"
#include "core/maintenance/train_files.h"

namespace kalvinor {

bool TrainEditor::save() {
    if (!check()) return false;
    const std::string name = TrenLucru_.Nume.str();
    if (name.empty() || name.front() == ' ') return fail(std::string(texts::kNameForSave));

    std::vector<TTren> table = trains_;
    const int k = findTrain(name);
    if (k != 0) {
        // The reserved bytes and the name's stored bytes go back as they were read.
        TTren& old = table[static_cast<std::size_t>(k)];
        TTren updated = TrenLucru_;
        updated.Nume = old.Nume;
        updated.Rezerva1 = old.Rezerva1;
        updated.Rezerva2 = old.Rezerva2;
        old = updated;
    }
    // A record without a name is an empty slot and is left out; the header
    // (record 1) always stays, as it holds the timetable's validity.
    std::vector<TTren> records;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (i == 1 || !table[i].Nume.empty()) records.push_back(table[i]);
    if (k == 0) records.push_back(TrenLucru_);
    if (records.size() > data_.timetable.Trenuri.size() - 1)
        return fail(std::string(texts::kTooManyTrains));

    TrainFileSet files;
    files.train = encodeTrainFile(records);
    files.trainS = encodeTrainCodeFile(records, data_.network);
    std::vector<TMesaj> messages = data_.timetable.Mesaje;
    if (!MesajeNoi_.empty()) {
        std::size_t j = 1;
        for (const std::string& text : MesajeNoi_) {
            if (text.empty()) continue;
            const std::size_t slot = static_cast<std::size_t>(PrimMesajLiber_) + j++;
            if (slot < messages.size()) messages[slot].set(text);
        }
        files.messages = encodeMessageFile(messages);
    }
    if (const std::optional<std::string> error = writeTrainFiles(data_.CaleDate, files))
        return fail(texts::saveFailed(*error));

    std::vector<std::string> ignored;
    LoadWarnings warnings(ignored);
    loadTrains(data_.timetable, files.train, warnings);
    if (files.messages) data_.timetable.Mesaje = std::move(messages);
    notifyDataChanged(data_, ChangedData::Trains);

    trains_.assign(1, TTren{});
    trains_.insert(trains_.end(), records.begin(), records.end());
    form_.trainList.clear();
    for (const TTren& t : records)
        form_.trainList.push_back(t.Nume.str());
    form_.trainName = name;
    NrCurent_ = findTrain(name);
    return true;
}

} // namespace kalvinor
