#pragma once
// Start-up: every data file loaded into the tables, in order.

#include "core/app/loaded_data.h"
#include "core/data/timetable_swap.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct StartupOptions {
    std::filesystem::path CaleDate; // the data directory
    std::function<TDate()> today;   // injectable clock (whole day)
    int screenWidth = 1024, screenHeight = 768, dpiX = 96;
};

// The stages of start-up, in the order they run; each reads one or two files.
enum class StartupStep {
    Stations,
    Segments,
    MapLabels,
    MapCells,
    MapOutlines,
    NetworkGraph,
    Vias,
    Trains,
    Fares,
};

struct StartupError {
    StartupStep step = StartupStep::Stations; // the stage that stopped the sequence
    std::string file;                         // the file's name, e.g. "TREN1.DAT"
    std::string message;                      // the system's description of the error
    std::string text() const;                 // one line naming stage, file and error, for the user
};

struct StartupReport {
    std::optional<StartupError> error; // the first load failure; later steps not run
    std::vector<std::string> warnings; // range problems cleared on load (file, record, field)
    bool swapped = false;              // current and next timetable changed places
    bool swapCompleted = false;        // a swap interrupted at an earlier start was completed
    // Whether the loaded timetable covers the day taken as today; when it does not,
    // the window shows a warning in the title's place.
    TimetableValidity validity = TimetableValidity::Valid;
};

StartupReport runStartup(LoadedData& data, const StartupOptions& options);

} // namespace kalvinor
