#pragma once
// The via editor (TForm6 "CORECTIE VII"): the five via lists of one pair of map
// zones, applied to the via table the search reads, copied from one origin
// zone to another, and saved as VII.DAT with its station-code twin VIIS.DAT.

#include "core/app/startup.h"
#include "core/maintenance/train_editor.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalvinor {

inline constexpr int kViaRows = 5;    // "Via 1".."Via 5", rows 1..5 of StringGrid1
inline constexpr int kViaColumns = 5; // column 0 = row title, 1..4 = stations

struct ViaForm {
    std::string originText = "87";      // ComboBox1 "Origine"
    std::string destinationText = "36"; // ComboBox2 "Destinatie"
    std::array<std::array<std::string, kViaColumns>, kViaRows + 1> grid{};
    int selectedColumn = 0, selectedRow = 0;
};

class ViaEditor {
  public:
    ViaEditor(LoadedData& data, EditorDialogs& dialogs);

    ViaForm& form() { return form_; }
    int ViaOrigine() const { return ViaOrigine_; }
    int ViaDestinatie() const { return ViaDestinatie_; }

    // The lists "1".."100" at origin 87, destination 36, and that pair shown.
    void prepare();
    // The pair of the two zone lists into the grid. False when refused.
    bool showPair();
    // "Inserare": the grid's names into the pair's via lists. A name that
    // matches no station is reported with its cells and nothing is applied.
    bool apply();
    // "Sterge": the grid emptied (the table changes with a later apply).
    bool clear();
    // "Transfer": every via list of origin zone ViaOrigine copied to origin
    // zone ViaDestinatie.
    bool transfer();
    // "Salvare": apply, a question, then VII.DAT and VIIS.DAT written together.
    bool save();

    // Arrow keys: origin (left/right) or destination (up/down) zone one down or
    // up; down from 1 stays 1, up from 100 wraps to 1. The new pair is shown.
    void stepOrigin(int delta);
    void stepDestination(int delta);
    void selectCell(int column, int row);
    void insertRow(); // Insert: rows from the selected one move down
    void deleteRow(); // Delete: rows below the selected one move up
    void pickStation(const std::string& name);
    // Every station name, for the picker (which adds " " for an empty cell).
    std::vector<std::string> stationNames() const;

  private:
    std::optional<std::pair<int, int>> readPair(bool forTransfer);
    void writeRowTitles();

    LoadedData& data_;
    EditorDialogs& dialogs_;
    ViaForm form_;
    int ViaOrigine_ = 87;
    int ViaDestinatie_ = 36;
};

namespace texts {
inline constexpr std::string_view kBadZonePair = "Nu ati indicat corect plecarea si sosirea !";
inline constexpr std::string_view kBadTransferPair =
    "Nu ati indicat corect de unde si unde se transfera !";
inline constexpr std::string_view kAskSaveVias =
    "Doriti  cu adevarat salvarea viilor inserate in fisierul VII.DAT ? ";
std::string unknownViaStations(std::string_view cells); // "Via 1/Gara 2: Xyz; ..."
} // namespace texts

} // namespace kalvinor
