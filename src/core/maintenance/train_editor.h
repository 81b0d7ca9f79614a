#pragma once
// The train editor's model: one train at a time is loaded into the form,
// edited, checked against the network and saved with the whole train table.
// The window is a view over this; every refusal and question goes through
// EditorDialogs. The editor works on its own copy of the train table, so the
// planner keeps the saved timetable until a save succeeds.

#include "core/app/startup.h"
#include "core/maintenance/route_line.h"
#include "core/maintenance/train_form.h"

#include <string>
#include <vector>

namespace kalvinor {

// The message boxes of the editors.
class EditorDialogs {
  public:
    virtual ~EditorDialogs() = default;
    virtual void warn(const std::string& text) = 0; // "Mesaj de atentionare !"
    virtual bool ask(const std::string& text) = 0;  // "Mesaj de confirmare !"; Yes = true
    // The platform's plain message box.
    virtual void notice(const std::string& text) { warn(text); }
};

// Where the train list comes from when the editor is prepared.
enum class TrainListSource {
    DataFile, // after the password: every record of TREN1.DAT, empty names included
    Table,    // "Corectii trenuri": named trains of the table, no "TRANSBORDAREB" links
};

class TrainEditor {
  public:
    TrainEditor(LoadedData& data, EditorDialogs& dialogs);

    TrainForm& form() { return form_; }
    const TrainForm& form() const { return form_; }

    // Lists filled, the first train of the list loaded, new messages dropped.
    void prepare(TrainListSource source);
    // Loads train k (1-based index into the editor's table) into the form.
    void InsereazaTren(int k);
    // Empties route line, messages and grid; both holiday boxes off, in
    // service, every day ticked. Dates and memo stay.
    void clearForm();
    // Enter in the name box (fromEnterKey) or "Tren Nou": a known name asks to
    // load it, an unknown one asks to start a new train.
    void chooseByName(bool fromEnterKey);
    // A name chosen from the list, or "Revenire": loads it, discarding edits.
    void loadNamedTrain();
    // "Anulare Tren": after a question, the train loses its name in the
    // editor's table and leaves the files at the next save.
    void deleteTrain();

    void selectCell(int column, int row);
    void insertRow();                          // Insert key: rows from the selected one move down
    void deleteRow();                          // Delete key: rows below the selected one move up
    void pickStation(const std::string& name); // into the selected cell

    void pickMessage(const std::string& text); // from the picker of all messages
    void typeMessage();                        // Enter / Insert: form().messageText added
    void selectMessage(int index);
    void deleteMessage();             // Delete: the selected message, after a question
    void closeDatePicker(int picker); // 0-based; copies its date to the later periods
    void setHolidayBox(bool onlyOnHolidays, bool ticked); // the two boxes exclude each other

    // "Insereaza garile de pe traseu": the route's stations into rows 1, 2, ...
    void insertRouteStations();
    // "Verificare si Inserare Tren": the form becomes TrenLucru; false and one
    // warning on the first refusal (period warnings do not stop it).
    bool check();
    // "Salvare Baza de Date": check, then TREN1.DAT, TREN1S.DAT and (with new
    // messages) MESAJE1.DAT written together, and the tables replaced.
    bool save();

    // Every station name, for the grid's station picker.
    std::vector<std::string> stationPicker() const;
    // Every non-empty message among the first 400 slots, for the message picker.
    std::vector<std::string> messagePicker() const;

    // Segment n was deleted and the later ones moved down by one: the editor's
    // table and the train in the form follow, so a later save keeps the routes.
    void segmentRemoved(int n);

    const TTren& TrenLucru() const { return TrenLucru_; }
    bool TrenVerificat() const { return TrenVerificat_; }
    int NrCurent() const { return NrCurent_; }
    int PrimMesajLiber() const { return PrimMesajLiber_; }
    const std::vector<std::string>& MesajeNoi() const { return MesajeNoi_; }
    // The editor's table: trains()[1..] in file order.
    const std::vector<TTren>& trains() const { return trains_; }
    int findTrain(std::string_view name) const; // first k with that name; 0 = none

  private:
    bool fail(const std::string& text);
    bool readStops(const TrainRoute& route);
    void readPeriods();
    bool readMessages();
    bool canAddNewMessage();
    void fillTrainList(TrainListSource source);

    LoadedData& data_;
    EditorDialogs& dialogs_;
    TrainForm form_;
    std::vector<TTren> trains_{TTren{}}; // index 0 unused
    TTren TrenLucru_;
    bool TrenVerificat_ = false;
    int NrCurent_ = 1;
    int PrimMesajLiber_ = 0;
    std::vector<std::string> MesajeNoi_;
};

} // namespace kalvinor
