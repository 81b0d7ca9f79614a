#pragma once
// The train editor's form (TForm9) as plain data: what each component shows.
// The window copies its widgets into this before a command and back after it.

#include "core/data/train_record.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kalvinor {

inline constexpr int kGridRows = 199;          // stop rows 1..199 of StringGrid1; row 0 = headers
inline constexpr int kGridColumns = 3;         // station, arrival, departure
inline constexpr std::size_t kDatePickers = 6; // DateTimePicker1..6: (from, to) of periods 1..3
inline constexpr std::size_t kRouteLineNames = 10; // origin, up to 8 vias, destination
inline constexpr std::size_t kMaxNewMessages = 300;
inline constexpr std::size_t kPickerMessages = 400; // message slots offered by ComboBox4

struct TrainForm {
    std::string caption;                // window caption
    std::string trainName;              // ComboBox1's text (upper case)
    std::vector<std::string> trainList; // ComboBox1's items, in the order they were added
    bool inService = true;              // RadioButton4 "In circulatie" (else RadioButton5)
    std::string routeLine;              // Edit1: names joined by "-"
    // StringGrid1: [row][column], rows 1..199 hold the stops.
    std::array<std::array<std::string, kGridColumns>, kGridRows + 1> grid{};
    std::array<TDate, kDatePickers> dates{}; // whole days
    // CheckBox1..7: Sunday, Monday, ..., Saturday; ticked = runs that day.
    std::array<bool, 7> runsOn{true, true, true, true, true, true, true};
    bool onlyOnHolidays = false;       // CheckBox8 "Circula numai in sarbatori legale"
    bool notOnHolidays = false;        // CheckBox9 "Nu circula in sarbatori legale"
    std::vector<std::string> messages; // ComboBox2's items: the train's messages
    std::string messageText;           // ComboBox2's text
    std::vector<std::string> memo;     // Memo1: the loaded train's messages
    int selectedColumn = 0;            // the grid cell last selected
    int selectedRow = 0;
    int selectedMessage = 0; // ComboBox2's item last chosen
};

} // namespace kalvinor
