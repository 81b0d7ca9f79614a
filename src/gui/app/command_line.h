#pragma once
// The program's own command-line options, taken out before Qt sees the rest
// (Qt would otherwise take --geometry for itself):
//   --data DIR            the data directory (default: the working directory)
//   --config FILE         the settings file (default: the user's Kalvinor/kalvinor.ini)
//   --today YYYY-MM-DD    the date taken as today
//   --geometry WxH        the screen size the window fills (default: the real screen)
//   --lang ro|en          the interface language at start
//   --zoom N              zoom factor at start, as the wheel reaches it
//   --focus X,Y           the point the zoom keeps under it (default: the map's centre)
//   --screenshot FILE     save the main window as a PNG after start-up and exit
//   --from NAME --to NAME [--via NAME] [--date YYYY-MM-DD] [--page N]
//                         run that query with the default options and show the
//                         connections window (page N of its list); with
//                         --screenshot, that window is saved
//   --select N            then click connection N's number (its description and route);
//                         with --board, choose the board's N-th train
//   --trains [--train NAME]
//                         open the train list instead and describe train NAME
//                         (default: the train the list opens on)
//   --board NAME [--board-mode departures|arrivals|both]
//                         open the station board of station NAME instead
//   --print-pdf FILE [--print "1,3,5-7"]
//                         print into a PDF file as the print button does: the
//                         connections chosen (with --from/--to) or the list on
//                         show (with --board or --trains); then exit
//   --editor trains [--train NAME] | fares | vias
//                         open that editor as after the administrator's
//                         password, read from standard input (the train editor
//                         with train NAME loaded); a wrong password ends with status 1
//   --editor segments [--segment N]
//                         open the segment editor on segment N (default 1), the
//                         map in segment mode with segment numbers and zone grid
//   --editor graphics [--segment N]
//                         open the graphic corrections in network correction,
//                         with segment numbers and zone grid (and the node at
//                         the end of segment N pressed)
//   --password-dialog     open the administrator's password dialog, as F1 does
//   --capture-main        with --editor: the screenshot shows the main window
//                         (with the via editor's zone grid) instead of the editor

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

// Parses argv[1..]; the arguments it does not know are left in `rest` (argv[0] first).
// Returns nothing and sets `error` on a malformed option.
std::optional<ProgramOptions> parseCommandLine(int argc, char** argv, std::vector<char*>& rest,
                                               std::string& error);

} // namespace kalvinor
