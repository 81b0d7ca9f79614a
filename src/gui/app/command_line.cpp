/*
 * Turns argv into ProgramOptions through one table of options. Each table entry gives an option's
 * name, a value placeholder, a help line and an apply function that stores the value or returns a
 * refusal text. parseCommandLine looks each argument up in the table and takes the following
 * argument as the value when the entry has a placeholder. After the loop it checks which options
 * may go together, and usageText formats the same table. Single-dash arguments pass into rest for
 * Qt, and qtLeftUnknown is meant to run after Qt has removed its own.
 */
#include "gui/app/command_line.h"

#include "core/data/calendar.h"
#include "core/data/screen.h"

#include <functional>
#include <string_view>

namespace kalvinor {

namespace {

// What an option does with its value (empty for a flag); an error text when the
// value is refused.
using Apply = std::function<std::optional<std::string>(ProgramOptions&, const std::string&)>;

// One row of the option table. apply runs once per occurrence, so an option given twice keeps the
// later value.
struct Option {
    std::string_view name;  // "--data"
    std::string_view value; // "DIR"; empty: a flag without a value
    std::string_view help;  // one line of the usage text
    Apply apply;
};

// Always returns a text, such as: --zoom wants a whole number 1..300, not "0".
std::optional<std::string> refusal(std::string_view option, std::string_view wants,
                                   const std::string& value) {
    return std::string(option) + " wants " + std::string(wants) + ", not \"" + value + "\"";
}

// Any text QString::toInt refuses, including numbers beyond int's range, gives nothing rather than
// 0.
std::optional<int> wholeNumber(const std::string& text) {
    bool ok = false;
    const int v = QString::fromStdString(text).toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Splits at the first comma, so "10,20" gives (10,20). With "10,20,30" the y text is "20,30",
// which toInt refuses.
std::optional<QPoint> point(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = wholeNumber(text.substr(0, comma)), y = wholeNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return QPoint(*x, *y);
}

// Decodes with the local 8-bit encoding, since argv comes from the system in that encoding.
QString text(const std::string& value) {
    return QString::fromLocal8Bit(value.c_str());
}

// Every option of the program, in the order the usage text lists them.
const std::vector<Option>& options() {
    // Built once on the first call. The order of the entries is the order of the usage text, and
    // lookups scan it from the top.
    static const std::vector<Option> table = {
        {"--data", "DIR", "the data directory (default: the working directory)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.dataDir = text(v);
             return std::nullopt;
         }},
        {"--config", "FILE", "the settings file (default: the user's Kalvinor/kalvinor.ini)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.config = text(v);
             return std::nullopt;
         }},
        {"--today", "YYYY-MM-DD", "the date taken as today",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.today = parseIsoDate(v);
             if (!o.today) return refusal("--today", "a date as YYYY-MM-DD", v);
             return std::nullopt;
         }},
        {"--geometry", "WxH", "the screen size the window fills (default: the real screen)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto size = parseScreenSize(v);
             if (!size)
                 return refusal("--geometry",
                                "WIDTHxHEIGHT (" + std::to_string(kMinScreenSide) + ".." +
                                    std::to_string(kMaxScreenSide) + " each)",
                                v);
             // The size ranges are checked by parseScreenSize; only width and height are kept.
             o.geometry = QSize(size->width, size->height);
             return std::nullopt;
         }},
        {"--lang", "ro|en", "the interface language at start",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // The match is exact and case-sensitive, so "EN" is refused.
             if (v != "ro" && v != "en") return "--lang is ro or en, not \"" + v + "\"";
             o.english = v == "en";
             return std::nullopt;
         }},
        {"--zoom", "N", "zoom factor at start (1..300), as the wheel reaches it",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto z = wholeNumber(v);
             // Refuses non-numbers as well as 0 and 301, for example.
             if (!z || *z < 1 || *z > 300) return refusal("--zoom", "a whole number 1..300", v);
             o.zoom = *z;
             return std::nullopt;
         }},
        {"--focus", "X,Y", "the point the zoom keeps under it (default: the map's centre)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // Window pixels: a screen is never wider or higher than 32767.
             o.focus = point(v);
             // Both coordinates must lie in 0..32767; "-1,5" is refused, and so is text with no
             // comma.
             if (!o.focus || o.focus->x() < 0 || o.focus->y() < 0 || o.focus->x() > 32767 ||
                 o.focus->y() > 32767)
                 return refusal("--focus", "X,Y in window pixels 0..32767", v);
             return std::nullopt;
         }},
        {"--screenshot", "FILE", "save the window as a PNG after start-up and exit",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.screenshot = text(v);
             return std::nullopt;
         }},
        {"--from", "NAME", "run a query from NAME (with --to) and show the connections window",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.from = text(v);
             return std::nullopt;
         }},
        {"--to", "NAME", "the query's destination",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.to = text(v);
             return std::nullopt;
         }},
        {"--via", "NAME", "the query's via",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.via = text(v);
             return std::nullopt;
         }},
        {"--date", "YYYY-MM-DD", "the query's travel date",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.travelDate = parseIsoDate(v);
             if (!o.travelDate) return refusal("--date", "a date as YYYY-MM-DD", v);
             return std::nullopt;
         }},
        {"--page", "N", "the page of the connections list shown",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto p = wholeNumber(v);
             if (!p || *p < 1) return refusal("--page", "a whole number from 1", v);
             o.page = *p;
             return std::nullopt;
         }},
        {"--select", "N",
         "then click connection N's number (its description and route); with --board, choose "
         "the board's N-th train",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // The optional is stored before the test, so a refused value ends the parse anyway
             // through the returned error.
             o.selection = wholeNumber(v);
             if (!o.selection || *o.selection < 1)
                 return refusal("--select", "a connection number from 1", v);
             return std::nullopt;
         }},
        {"--trains", "", "open the train list instead of a query",
         [](ProgramOptions& o, const std::string&) -> std::optional<std::string> {
             o.trains = true;
             return std::nullopt;
         }},
        {"--train", "NAME",
         "open the train list and describe train NAME (with --editor trains: edit it)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // Also sets trains, so --train counts as --trains in the later check that allows only
             // one mode. With --editor, that is undone after the loop.
             o.train = text(v);
             o.trains = true;
             return std::nullopt;
         }},
        {"--board", "NAME", "open the station board of station NAME instead of a query",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.board = text(v);
             return std::nullopt;
         }},
        {"--board-mode", "departures|arrivals|both", "the trains the board lists (default: both)",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // Only these three exact words are accepted; anything else is refused with the list
             // of choices.
             if (v == "departures")
                 o.boardChoice = BoardChoice::Departures;
             else if (v == "arrivals")
                 o.boardChoice = BoardChoice::Arrivals;
             else if (v == "both")
                 o.boardChoice = BoardChoice::Both;
             else
                 return "--board-mode is departures, arrivals or both, not \"" + v + "\"";
             return std::nullopt;
         }},
        {"--print-pdf", "FILE",
         "print into a PDF file as the print button does (the connections chosen, or the list "
         "on show with --board or --trains), then exit",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.printPdf = text(v);
             return std::nullopt;
         }},
        {"--print", "\"1,3,5-7\"", "with --print-pdf and --from/--to: the connections to print",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             o.printSelection = text(v);
             return std::nullopt;
         }},
        {"--editor", "trains|fares|vias|segments|graphics",
         "open that editor after the administrator's password, read from standard input",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // The five editor names are matched exactly. The value is kept as text for the caller
             // to act on.
             if (v != "trains" && v != "fares" && v != "vias" && v != "segments" && v != "graphics")
                 return "--editor is trains, fares, vias, segments or graphics, not \"" + v + "\"";
             o.editor = QString::fromStdString(v);
             return std::nullopt;
         }},
        {"--segment", "N",
         "with --editor segments or graphics: the segment shown (default 1), 1..400",
         [](ProgramOptions& o, const std::string& v) -> std::optional<std::string> {
             // Accepts 1..400; 0, 401 or a non-number is refused.
             o.segment = wholeNumber(v);
             if (!o.segment || *o.segment < 1 || *o.segment > 400)
                 return refusal("--segment", "a segment number 1..400", v);
             return std::nullopt;
         }},
        {"--password-dialog", "", "open the administrator's password dialog, as F1 does",
         [](ProgramOptions& o, const std::string&) -> std::optional<std::string> {
             o.passwordDialog = true;
             return std::nullopt;
         }},
        {"--capture-main", "",
         "with --editor: the screenshot shows the main window instead of the editor",
         [](ProgramOptions& o, const std::string&) -> std::optional<std::string> {
             o.captureMainWindow = true;
             return std::nullopt;
         }},
    };
    return table;
}

// Matches the whole argument, so "--data=DIR" is not found and is refused as an unknown option.
const Option* find(std::string_view name) {
    for (const Option& o : options())
        if (o.name == name) return &o;
    return nullptr;
}

} // namespace

// Pads the name and placeholder to a 24-character column. A longer left part, such as "
// --board-mode departures|arrivals|both", gets two spaces instead, so the help text still starts
// after a gap.
std::string usageText() {
    std::string text = "usage: kalvinor [options] [Qt's options, such as -platform offscreen]\n"
                       "options:\n";
    for (const Option& o : options()) {
        std::string left = "  " + std::string(o.name);
        if (!o.value.empty()) left += " " + std::string(o.value);
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + std::string(o.help) + "\n";
    }
    return text;
}

// rest is rebuilt from scratch with argv[0] first, and it holds argv's own pointers, not copies.
// On a refusal, error names the reason and nothing is returned.
std::optional<ProgramOptions> parseCommandLine(int argc, char** argv, std::vector<char*>& rest,
                                               std::string& error) {
    ProgramOptions o;
    rest.clear();
    if (argc > 0) rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Option* option = find(arg);
        if (!option) {
            // Only arguments of two or more characters that start with one "-" are passed on. A
            // lone "-" falls through to the refusal below.
            if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-') {
                rest.push_back(argv[i]); // Qt's own; refused later if Qt does not take it
                continue;
            }
            // Arguments starting with "--" are reported as an unknown option. Anything else is
            // reported as an unexpected argument.
            error = arg.rfind("--", 0) == 0 ? "unknown option " + arg
                                            : "unexpected argument \"" + arg + "\"";
            return std::nullopt;
        }
        std::string value;
        if (!option->value.empty()) {
            // The next argument being an option of its own means the value was left out.
            if (i + 1 >= argc || find(argv[i + 1])) {
                error = arg + " needs a value (" + std::string(option->value) + ")";
                return std::nullopt;
            }
            value = argv[++i];
        }
        // Flags get an empty value; the first refusal ends the parse.
        if (const auto e = option->apply(o, value)) {
            error = *e;
            return std::nullopt;
        }
    }
    // Done after the loop, so the order of --editor and --train on the command line does not
    // matter.
    if (o.editor) o.trains = false; // --train names the train to edit
    if (o.from.has_value() != o.to.has_value()) {
        error = "--from and --to go together";
        return std::nullopt;
    }
    // Counts the modes as 0 or 1 each. For example, --from/--to together with --board gives 2 and
    // is refused.
    if (int(o.from.has_value()) + int(o.trains) + int(o.board.has_value()) > 1) {
        error = "--from/--to, --trains and --board each open the connections window: one of them";
        return std::nullopt;
    }
    // --print only makes sense for a printed connection list.
    if (o.printSelection && (!o.printPdf || !o.from)) {
        error = "--print goes with --from/--to and --print-pdf";
        return std::nullopt;
    }
    // --print-pdf needs something on show to print.
    if (o.printPdf && !o.from && !o.trains && !o.board) {
        error = "--print-pdf prints the connections (--from/--to), the train list (--trains) or "
                "a station board (--board)";
        return std::nullopt;
    }
    // With a query, --print-pdf needs the connections chosen with --print.
    if (o.printPdf && o.from && !o.printSelection) {
        error = "--print-pdf with --from/--to needs --print with the connections to print";
        return std::nullopt;
    }
    return o;
}

// Reports only the first argument left after the program name, even when several remain.
std::optional<std::string> qtLeftUnknown(int argc, char** argv) {
    if (argc > 1 && argv[1]) return "unknown option " + std::string(argv[1]);
    return std::nullopt;
}

} // namespace kalvinor
