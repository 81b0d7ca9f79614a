#pragma once
// The fare editor (TForm8 "CORECTIE PRETURI"): the fare table in two grids and
// five boxes, checked, applied to the table the planner reads, and saved.

#include "core/app/startup.h"
#include "core/maintenance/train_editor.h"

#include <array>
#include <string>

namespace kalvinor {

inline constexpr int kFareRows = 25;   // km bands, rows 1..25 of StringGrid1
inline constexpr int kFareColumns = 9; // column 0 = band text
inline constexpr int kZoneRows = 12;   // rows 1..12 of StringGrid2
inline constexpr int kZoneColumns = 8; // columns 0 and 1 = zone and km texts
inline constexpr int kFareBoxes = 5;   // Edit1..Edit5

struct FareForm {
    std::array<std::array<std::string, kFareColumns>, kFareRows + 1> fares; // StringGrid1
    std::array<std::array<std::string, kZoneColumns>, kZoneRows + 1> zones; // StringGrid2
    std::array<std::string, kFareBoxes> boxes;                              // Edit1..Edit5
    int selectedGrid = 0; // 1 or 2: the grid whose wrong cell is selected; 0 = none
    int selectedColumn = 0, selectedRow = 0;
};

class FareEditor {
  public:
    FareEditor(LoadedData& data, EditorDialogs& dialogs);

    FareForm& form() { return form_; }

    // The window is shown: every cell and box from the fare table.
    void show();
    // "Insereaza Preturi": every value checked in order (full fares by columns,
    // zone supplements by columns, the five boxes); the first wrong one is
    // reported and selected and nothing changes. A value left as shown keeps
    // its exact stored bits.
    bool apply();
    // "Salveaza Preturi": apply, then PRETURI.DAT written whole from the table
    // (the table as it was when apply refused); NAME.bak keeps the previous file.
    bool save();

  private:
    LoadedData& data_;
    EditorDialogs& dialogs_;
    FareForm form_;
    FareForm shown_; // the texts as show() wrote them
};

namespace texts {
std::string badFareCell(std::string_view cell);
std::string badFareBox(int box, std::string_view text); // box 1..5
} // namespace texts

} // namespace kalvinor
