#include "gui/app/command_line.h"

#include "core/data/calendar.h"

#include <cstring>

namespace kalvinor {

namespace {

std::optional<QSize> size(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int w = QString::fromStdString(text.substr(0, x)).toInt(&ok1);
    const int h = QString::fromStdString(text.substr(x + 1)).toInt(&ok2);
    if (!ok1 || !ok2 || w < 100 || h < 100 || w > 10000 || h > 10000) return std::nullopt;
    return QSize(w, h);
}

std::optional<QPoint> point(const std::string& text) {
    const auto v = text.find(',');
    if (v == std::string::npos) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int x = QString::fromStdString(text.substr(0, v)).toInt(&ok1);
    const int y = QString::fromStdString(text.substr(v + 1)).toInt(&ok2);
    if (!ok1 || !ok2) return std::nullopt;
    return QPoint(x, y);
}

} // namespace

std::optional<ProgramOptions> parseCommandLine(int argc, char** argv, std::vector<char*>& rest,
                                               std::string& error) {
    ProgramOptions o;
    rest.clear();
    if (argc > 0) rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trains") {
            o.trains = true;
            continue;
        }
        if (arg == "--password-dialog") {
            o.passwordDialog = true;
            continue;
        }
        if (arg == "--capture-main") {
            o.captureMainWindow = true;
            continue;
        }
        const bool known = arg == "--data" || arg == "--today" || arg == "--geometry" ||
                           arg == "--lang" || arg == "--zoom" || arg == "--focus" ||
                           arg == "--screenshot" || arg == "--from" || arg == "--to" ||
                           arg == "--via" || arg == "--date" || arg == "--page" ||
                           arg == "--select" || arg == "--train" || arg == "--editor" ||
                           arg == "--segment" || arg == "--board" || arg == "--board-mode" ||
                           arg == "--print-pdf" || arg == "--print" || arg == "--config";
        if (!known) {
            rest.push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string val = argv[++i];
        if (arg == "--data") {
            o.dataDir = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--config") {
            o.config = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--today") {
            o.today = parseIsoDate(val);
            if (!o.today) {
                error = "--today wants a date as YYYY-MM-DD, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--geometry") {
            o.geometry = size(val);
            if (!o.geometry) {
                error = "--geometry wants WIDTHxHEIGHT (100..10000 each), not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--lang") {
            if (val != "ro" && val != "en") {
                error = "--lang is ro or en, not \"" + val + "\"";
                return std::nullopt;
            }
            o.english = val == "en";
        } else if (arg == "--zoom") {
            bool ok = false;
            o.zoom = QString::fromStdString(val).toInt(&ok);
            if (!ok || o.zoom < 1 || o.zoom > 300) {
                error = "--zoom wants a whole number 1..300, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--focus") {
            o.focus = point(val);
            // Window pixels: a screen is never wider or higher than 32767.
            if (!o.focus || o.focus->x() < 0 || o.focus->y() < 0 || o.focus->x() > 32767 ||
                o.focus->y() > 32767) {
                error = "--focus wants X,Y in window pixels 0..32767, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            o.screenshot = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--from") {
            o.from = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--to") {
            o.to = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--via") {
            o.via = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--date") {
            o.travelDate = parseIsoDate(val);
            if (!o.travelDate) {
                error = "--date wants a date as YYYY-MM-DD, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--select") {
            bool ok = false;
            o.selection = QString::fromStdString(val).toInt(&ok);
            if (!ok || *o.selection < 1) {
                error = "--select wants a connection number from 1, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--train") {
            o.train = QString::fromLocal8Bit(val.c_str());
            o.trains = true;
        } else if (arg == "--editor") {
            if (val != "trains" && val != "fares" && val != "vias" && val != "segments" &&
                val != "graphics") {
                error =
                    "--editor is trains, fares, vias, segments or graphics, not \"" + val + "\"";
                return std::nullopt;
            }
            o.editor = QString::fromStdString(val);
        } else if (arg == "--segment") {
            bool ok = false;
            o.segment = QString::fromStdString(val).toInt(&ok);
            if (!ok || *o.segment < 1 || *o.segment > 400) {
                error = "--segment wants a segment number 1..400, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--board") {
            o.board = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--board-mode") {
            if (val == "departures")
                o.boardChoice = BoardChoice::Departures;
            else if (val == "arrivals")
                o.boardChoice = BoardChoice::Arrivals;
            else if (val == "both")
                o.boardChoice = BoardChoice::Both;
            else {
                error = "--board-mode is departures, arrivals or both, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--print-pdf") {
            o.printPdf = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--print") {
            o.printSelection = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--page") {
            bool ok = false;
            o.page = QString::fromStdString(val).toInt(&ok);
            if (!ok || o.page < 1) {
                error = "--page wants a whole number from 1, not \"" + val + "\"";
                return std::nullopt;
            }
        }
    }
    if (o.editor) o.trains = false; // --train names the train to edit
    if (o.from.has_value() != o.to.has_value()) {
        error = "--from and --to go together";
        return std::nullopt;
    }
    if (int(o.from.has_value()) + int(o.trains) + int(o.board.has_value()) > 1) {
        error = "--from/--to, --trains and --board each open the connections window: one of them";
        return std::nullopt;
    }
    if (o.printSelection && (!o.printPdf || !o.from)) {
        error = "--print goes with --from/--to and --print-pdf";
        return std::nullopt;
    }
    if (o.printPdf && !o.from && !o.trains && !o.board) {
        error = "--print-pdf prints the connections (--from/--to), the train list (--trains) or "
                "a station board (--board)";
        return std::nullopt;
    }
    if (o.printPdf && o.from && !o.printSelection) {
        error = "--print-pdf with --from/--to needs --print with the connections to print";
        return std::nullopt;
    }
    return o;
}

} // namespace kalvinor
