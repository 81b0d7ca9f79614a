#pragma once
// Station-code rebuild: every station is renumbered in the order its name first
// appears in the master spreadsheet, and the network files, the trains and the
// vias are regenerated from it. The files that refer to stations by their
// stable code (FISGARIS.DAT, TREN1S.DAT, VIIS.DAT) carry the stations across.

#include "core/data/screen.h"
#include "core/maintenance/spreadsheet/worksheet.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalvinor {

// The master spreadsheet, .xls, or .xlsx when only that exists.
inline constexpr const char* kMasterSheetXls = "GARI-SIRUES-CODURI-NOU.xls";
inline constexpr const char* kMasterSheetXlsx = "GARI-SIRUES-CODURI-NOU.xlsx";
// The copy with the segments' geometry in the header rows and the new numbers in column 5.
inline constexpr const char* kAnnotatedSheet = "GARI-SIRUES-CODURI-NOU-1.xlsx";
inline constexpr const char* kAnnotatedSheetName = "Coduri gari";
inline constexpr const char* kRebuildDoneMessage =
    "GATA fisierele : NRSEG.DAT, NUMG1, NUMG, SEG.DAT, NRGSEG.DAT, FISGARIS.DAT, GARA.DAT, "
    "NUMGSIRUESN.DAT";

// The data folder's files the rebuild starts from (whole file contents).
struct StationRebuildSources {
    std::vector<std::uint8_t> segments;     // FISGARIS.DAT
    std::vector<std::uint8_t> trainsByCode; // TREN1S.DAT
    std::vector<std::uint8_t> viasByCode;   // VIIS.DAT
    // The next timetable (TREN1N.DAT) and the station file it was numbered with
    // (the current NUMGSIRUESN.DAT): when both are there, the next timetable is
    // renumbered too, so that it still names the same stations after the swap.
    std::optional<std::vector<std::uint8_t>> nextTrains;
    std::optional<std::vector<std::uint8_t>> oldStations;
};

using NamedFile = std::pair<std::string, std::vector<std::uint8_t>>;

struct StationRebuildResult {
    std::optional<std::string> error; // the message that stopped the rebuild; nothing is written
    std::vector<NamedFile> files;     // every file to put in place, the annotated copy excepted
    Worksheet annotated;              // the annotated copy's worksheet
    int stations = 0;                 // stations numbered
    int segments = 0;                 // FISGARIS.DAT records written
    int links = 0;                    // GARAA.DAT records written
    int stopsRemoved = 0;             // train stops whose code left the sheet
};

// Runs the rebuild in memory. `screen` gives the window whose map-cell index is computed.
StationRebuildResult rebuildStationCodes(const Worksheet& master,
                                         const StationRebuildSources& sources,
                                         const Screen& screen);

struct StationRebuildRun {
    std::optional<std::string> error; // nothing was changed in the folder
    std::string message;              // kRebuildDoneMessage on success
    StationRebuildResult result;
};

// The whole command on a data folder: reads the master (`sheet`, or the folder's
// own master), rebuilds, and puts every output in place together under the
// folder's lock, keeping each replaced file as NAME.bak.
StationRebuildRun runStationRebuild(const std::filesystem::path& folder,
                                    std::optional<std::filesystem::path> sheet,
                                    const Screen& screen);

} // namespace kalvinor
