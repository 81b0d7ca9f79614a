#pragma once
// The data side of start-up: every data file loaded into the tables, in order.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/data/timetable.h"
#include "core/data/timetable_swap.h"
#include "core/map/map_geometry.h"
#include "core/routing/fare_record.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

// Everything loaded at start, owned by the application (or a test).
struct LoadedData {
    Screen ecran;
    Network retea;
    MapGeometry harta;
    Timetable mers;
    TPreturi Preturi;
    std::filesystem::path CaleDate;
    TDate DataCalatoriei = 0; // today at start; the default travel date
};

struct StartupOptions {
    std::filesystem::path CaleDate; // the data directory
    std::function<TDate()> today;   // injectable clock (whole day)
    int screenWidth = 1024, screenHeight = 768, dpiX = 96;
};

struct StartupError {
    int step = 0;             // start-up step that stopped the sequence
    std::string file;         // the file's name, e.g. "TREN1.DAT"
    std::string message;      // the system's description of the error
    std::string text() const; // one line naming step, file and error, for the user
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
