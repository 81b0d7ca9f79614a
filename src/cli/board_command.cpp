// kalvinor-cli board: the station board of a station as the connections
// window lists it (departures, arrivals or both, by hour, then by train name),
// as text (the title, a blank line, one train a line) or (--json) as one object.
// --date keeps only the trains that pass the station on that date. Exit status
// 1 when the station is unknown or the data did not load, 2 on a malformed
// command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/data/calendar.h"
#include "core/results/station_board.h"
#include "core/results/unicode_text.h"
#include "core/routing/station_lookup.h"
#include "core/text/json_writer.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace kalvinor::cli {

namespace {

constexpr const char* kBoardUsage =
    "usage: kalvinor-cli board [--data DIR] [--today YYYY-MM-DD] --station NAME\n"
    "         [--departures|--arrivals|--both] [--date YYYY-MM-DD] [--json]\n";

// Converts the UTF-16 text of timeText for a number of minutes into UTF-8.
std::string hhmm(std::uint16_t minutes) {
    return toUtf8(timeText(minutes));
}

// An item's missing arrival or departure is written as null rather than left out, so every item
// has the keys train, relation, arr, dep and hour.
void printJson(const Network& network, const StationBoard& board, BoardChoice choice) {
    JsonWriter j;
    j.beginObject()
        .field("station", toUtf8(network.NumeGariW[board.GaraPanou]))
        .field("title", toUtf8(boardTitle(choice, false)));
    j.key("items").beginArray();
    for (const BoardItem& item : board.items) {
        j.beginObject().field("train", item.name).field("relation", toUtf8(item.relation));
        j.key("arr");
        item.arrival ? j.value(hhmm(*item.arrival)) : j.null();
        j.key("dep");
        item.departure ? j.value(hhmm(*item.departure)) : j.null();
        j.field("hour", item.hour).endObject();
    }
    j.endArray().endObject();
    std::printf("%s\n", j.str().c_str());
}

// Prints the title and station name, then a blank line, then one line per item.
void printText(const Network& network, const StationBoard& board, BoardChoice choice) {
    std::printf("%s %s\n\n", toUtf8(boardTitle(choice, false)).c_str(),
                toUtf8(network.NumeGariW[board.GaraPanou]).c_str());
    for (const BoardItem& item : board.items) {
        // Each item's text is printed from after its first '='. With no '=', find gives npos, and
        // npos + 1 wraps to 0, so the whole text is printed.
        const std::size_t equals = item.text.find(u'=');
        std::printf("%s\n", toUtf8(std::u16string_view(item.text).substr(equals + 1)).c_str());
    }
}

} // namespace

int runBoard(const Args& args) {
    std::string error;
    const auto options = parseCliOptions(args, error, {"departures", "arrivals", "both"});
    // A parse failure prints the parser's message and the usage and exits with status 2.
    if (!options) {
        std::fprintf(stderr, "kalvinor-cli board: %s\n%s", error.c_str(), kBoardUsage);
        return 2;
    }
    // Adding the three bools counts the views chosen; for example, --arrivals --both gives 2,
    // which is refused below.
    const int choices =
        options->has("departures") + options->has("arrivals") + options->has("both");
    const auto station = options->get("station");
    // Any positional argument, or any option value under a name other than these five, makes the
    // command line malformed.
    bool unknownOption = !options->positional.empty();
    for (const auto& [name, value] : options->values)
        unknownOption =
            unknownOption || (name != "station" && name != "date" && name != "departures" &&
                              name != "arrivals" && name != "both");
    // The "choose one" line is printed only when more than one view was given; a missing --station
    // or an unknown option prints just the usage.
    if (!station || choices > 1 || unknownOption) {
        std::fprintf(stderr, "%s%s",
                     choices > 1 ? "kalvinor-cli board: choose one of "
                                   "--departures, --arrivals, --both\n"
                                 : "",
                     kBoardUsage);
        return 2;
    }
    // With no --date, date stays empty and the board is built without a date filter.
    std::optional<TDate> date;
    if (const auto text = options->get("date")) {
        date = parseIsoDate(*text);
        if (!date) {
            std::fprintf(stderr,
                         "kalvinor-cli board: --date: not a date of the form YYYY-MM-DD: %s\n",
                         text->c_str());
            return 2;
        }
    }
    // With none of the three flags given, the choice falls back to Both.
    const BoardChoice choice = options->has("departures") ? BoardChoice::Departures
                               : options->has("arrivals") ? BoardChoice::Arrivals
                                                          : BoardChoice::Both;

    auto data = std::make_unique<LoadedData>();
    // Data is loaded only after every command-line check, so a malformed command line exits with
    // status 2 even when the data folder is missing; any load error exits with 1.
    if (loadData(*options, *data).error) return 1;
    const Network& network = data->network;
    // The name is converted to UTF-16 for the lookup, and 0 means the station was not found.
    const std::uint16_t g = findBoardStation(network, fromUtf8(*station));
    if (g == 0) {
        std::string message = "kalvinor-cli board: unknown station \"" + *station + "\"";
        // Up to 5 close matches are joined: "; close matches: " before the first and ", " before
        // each later one. With none, the message ends at the quoted name.
        const auto close = similarStations(network, *station, 5);
        for (std::size_t i = 0; i < close.size(); ++i)
            message += (i ? ", " : "; close matches: ") + toUtf8(network.NumeGariW[close[i]]);
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    const StationBoard board = buildStationBoard(data->timetable, network, g, choice, date);
    // Status is 0 in either output form, even when the board has no items.
    options->json ? printJson(network, board, choice) : printText(network, board, choice);
    return 0;
}

} // namespace kalvinor::cli
