#pragma once
// The main program's command-line options. Each option is one entry of the
// table in command_line.cpp (name, value, help line, what it sets); the usage
// text is made from that table. An option the table does not know, an option
// without its value or a stray argument is refused: the caller prints the
// reason and the usage text and ends with status 2. Arguments with a single
// dash ("-platform offscreen", "-style fusion") are Qt's own and are handed to
// Qt; whatever Qt does not take is refused the same way (see qtLeftUnknown).

#include "core/data/train_record.h"
#include "core/results/station_board.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

struct ProgramOptions {
    std::optional<QString> dataDir;
    std::optional<QString> config; // --config: the settings file
    std::optional<TDate> today;
    std::optional<QSize> geometry;
    bool english = false;
    int zoom = 1;
    std::optional<QPoint> focus;
    std::optional<QString> screenshot;
    std::optional<QString> from, to, via;        // --from, --to, --via
    std::optional<TDate> travelDate;             // --date
    int page = 1;                                // --page
    std::optional<int> selection;                // --select
    bool trains = false;                         // --trains
    std::optional<QString> train;                // --train
    std::optional<QString> board;                // --board
    BoardChoice boardChoice = BoardChoice::Both; // --board-mode
    std::optional<QString> printPdf;             // --print-pdf
    std::optional<QString> printSelection;       // --print
    std::optional<QString> editor;  // --editor: "trains", "fares", "vias", "segments", "graphics"
    std::optional<int> segment;     // --segment
    bool passwordDialog = false;    // --password-dialog
    bool captureMainWindow = false; // --capture-main
};

// Parses argv[1..]; Qt's own single-dash arguments are left in `rest` (argv[0]
// first). Returns nothing and sets `error` on a refused command line.
std::optional<ProgramOptions> parseCommandLine(int argc, char** argv, std::vector<char*>& rest,
                                               std::string& error);

// The usage text: one line per option of the table, ending in a newline.
std::string usageText();

// After Qt has taken its own arguments out of (argc, argv): the first one it
// left, which no one knows, or nothing when only the program name remains.
std::optional<std::string> qtLeftUnknown(int argc, char** argv);

} // namespace kalvinor
