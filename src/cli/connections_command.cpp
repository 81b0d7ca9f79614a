// kalvinor-cli connections: the connections between two stations on a date, as
// the relation dialog and the connections window find them — the relation and
// its map zones, the search with the options given (start-up defaults
// otherwise), the list with trains, times, km, travel time and both fares, the
// best one marked; --json prints one object, --batch FILE one object per line of
// FILE (FROM<TAB>TO<TAB>YYYY-MM-DD), loading the data once. Exit status 1 when a
// station is unknown, the data did not load or FILE cannot be read, 2 on a
// malformed command line.

#include "cli/batch_line.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/data/calendar.h"
#include "core/dialogs/dialog_texts.h"
#include "core/dialogs/options_rules.h"
#include "core/dialogs/relation_query.h"
#include "core/export/connection_calendar.h"
#include "core/io/atomic_writer.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "core/routing/fares.h"
#include "core/routing/journey_times.h"
#include "core/routing/station_lookup.h"
#include "core/text/json_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace kalvinor::cli {

namespace {

// Printed after every command-line error, and on its own when options are combined wrongly.
constexpr const char* kUsage =
    "usage: kalvinor-cli connections [--data DIR] --from NAME --to NAME [--via NAME] [--date "
    "YYYY-MM-DD]\n"
    "         [--after HH:MM] [--before HH:MM] [--wait HH:MM] [--changes N] [--count N]\n"
    "         [--ranks regio|interregio|interregio-night|intercity|all] [--return] [--screen WxH] "
    "[--json]\n"
    "         [--ics FILE [--select N]]\n"
    "       kalvinor-cli connections [--data DIR] --batch FILE [the options above but --from, "
    "--to, --date]\n";

// Minutes of "H:MM" or "HH:MM" as the dialog's time pickers give them (00:00..23:59).
std::optional<std::int32_t> minuteFrom(const std::string& text) {
    // two is the position of the colon. The hours have one or two digits and the minutes exactly
    // two. For example, "7:05" gives two=1 and size 4, so the result is 7*60+5=425. "123:00",
    // ":30" and "7:5" are refused.
    const auto two = text.find(':');
    if (two == std::string::npos || two == 0 || two > 2 || text.size() != two + 3)
        return std::nullopt;
    // Checking for digits first means stoi cannot throw, and it refuses signs and spaces.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != two && (text[i] < '0' || text[i] > '9')) return std::nullopt;
    const int hours = std::stoi(text.substr(0, two)), minute = std::stoi(text.substr(two + 1));
    // 24:00 and any minute above 59 are refused.
    if (hours > 23 || minute > 59) return std::nullopt;
    return hours * 60 + minute;
}

// A time as the connections window prints it: a time moved past midnight (a
// transfer set five minutes after a late arrival) reads as the next day's.
std::string hhmm(int minute) {
    const std::u16string text = timeText(minute);
    return std::string(text.begin(), text.end());
}

// What the command line sets for every query.
struct Settings {
    TOptiuni options;
    bool dateGiven = false; // --date given
    std::string via;
    bool returnJourney = false;
    // Passed to start-up as the screen size unless --screen changes it.
    int width = 1024, height = 768;
};

// Reads the query options; an error text when one is malformed.
std::string readSettings(const CliOptions& o, Settings& s) {
    // decltype gives each field's own type, so one lambda can fill three option fields of
    // different integer types.
    const auto time = [&](const char* name, auto& field) -> std::string {
        const auto v = o.get(name);
        if (!v) return {};
        const auto m = minuteFrom(*v);
        if (!m) return std::string("--") + name + ": not a time HH:MM from 00:00 to 23:59: " + *v;
        field = static_cast<std::remove_reference_t<decltype(field)>>(*m);
        return {};
    };
    // All three times are read first. Then the first malformed one in the order after, before,
    // wait is reported.
    for (const std::string& e :
         {time("after", s.options.PlecareDupa), time("before", s.options.SosireInainte),
          time("wait", s.options.AsteptareMaxima)})
        if (!e.empty()) return e;
    std::string error;
    // A value out of range returns at once. A malformed text only sets error, which is tested
    // after both reads. If both are malformed, the --count text is the one reported.
    if (const auto n = o.getInt("changes", error)) {
        if (*n < 0 || *n > 6) return "--changes: must be 0..6";
        s.options.NrMaximSchimbari = static_cast<std::int16_t>(*n);
    }
    if (const auto n = o.getInt("count", error)) {
        if (*n < 1 || *n > 255) return "--count: " + std::string(kListedCountMessage);
        s.options.NrLegaturiAfisate = static_cast<std::uint8_t>(*n);
    }
    if (!error.empty()) return error;
    if (const auto r = o.get("ranks")) {
        const auto choice = rankChoiceFromText(*r);
        if (!choice)
            return "--ranks: one of regio, interregio, interregio-night, intercity, all: " + *r;
        applyRankChoice(s.options, *choice);
    }
    // dateGiven decides later whether the date from start-up replaces this one.
    if (const auto d = o.get("date")) {
        const auto date = parseIsoDate(*d);
        if (!date) return "--date: not a date of the form YYYY-MM-DD: " + *d;
        s.options.DataCalatoriei = *date;
        s.dateGiven = true;
    }
    if (const auto e = o.get("screen")) {
        const auto size = parseScreenSize(*e);
        if (!size)
            return "--screen: WIDTHxHEIGHT, each " + std::to_string(kMinScreenSide) + ".." +
                   std::to_string(kMaxScreenSide) + " pixels: " + *e;
        s.width = size->width;
        s.height = size->height;
    }
    // An empty via means the relation has no via station.
    if (const auto v = o.get("via")) s.via = *v;
    s.returnJourney = o.has("return");
    return {};
}

// No station name is longer than this (30 characters, up to 3 bytes each in
// UTF-8): a longer text is refused as it is, without looking for close matches.
constexpr std::size_t kLungimeMaximaNume = 100;

// Why a name is not a usable station, with close matches.
std::string unknownName(const Network& network, const std::string& name, const char* role) {
    // Overlong names are refused before the similarity search runs.
    if (name.size() > kLungimeMaximaNume)
        return "unknown " + std::string(role) + " station: a name of " +
               std::to_string(name.size()) + " bytes is longer than any station name";
    std::string message = "unknown " + std::string(role) + " station \"" + name + "\"";
    // Up to five matches, named by their NumeGari entries.
    const auto near = stationsLike(network, name, 5);
    if (!near.empty()) {
        message += "; close matches:";
        for (std::size_t i = 0; i < near.size(); ++i)
            message += (i ? ", " : " ") + network.NumeGari[near[i]];
    }
    return message;
}

// Counts the records beyond 800 instead of showing a box for each.
struct CliObserver : SearchObserver {
    std::int32_t over800 = 0;
    std::string first;
    void tooManyConnections(std::int32_t, std::string_view message) override {
        // The post-increment means first is set only by the first call.
        if (over800++ == 0) first = message;
    }
};

// The tables of one query, kept for the next one in a batch.
struct Search {
    // The reference means Search must not outlive data. In runConnections, data is created before
    // search, so it is destroyed after it.
    LoadedData& data;
    ConnectionSearch engine;
    // The engine, route and table are reused for every query in a batch. route and state are reset
    // at the start of each run.
    std::unique_ptr<RouteState> route = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    SearchResultState state;
    TOptiuni options;

    explicit Search(LoadedData& d) : data(d) {}

    // Sets the relation and runs the search (and the return search); an error
    // text when the stations are not usable. where ("line N: " in a batch) starts
    // every message the search prints.
    std::string run(const Settings& s, const std::string& from, const std::string& to,
                    TDate travelDate, const std::string& where = {}) {
        const Network& network = data.network;
        // The length check runs on all three names before any lookup.
        for (const auto& [name, role] :
             {std::pair{&from, "origin"}, std::pair{&to, "destination"}, std::pair{&s.via, "via"}})
            if (name->size() > kLungimeMaximaNume)
                return std::string(kWrongStationsMessage) + " " + unknownName(network, *name, role);
        // The failure branch below only names the origin or destination, so an unknown via is
        // caught here.
        if (!s.via.empty() && stationFromArgument(network, s.via) == 0)
            return std::string(kWrongStationsMessage) + " " + unknownName(network, s.via, "via");
        *route = RouteState{};
        state = SearchResultState{};
        // Each query gets a fresh copy of the options with its own date, so a batch line's date
        // never reaches the next line.
        options = s.options;
        options.DataCalatoriei = travelDate;
        openRelation(*route, state.DialogRelatie);
        const RelationName name{fromUtf8(from), fromUtf8(s.via), fromUtf8(to)};
        // The zones on the main window of the screen the data were loaded for, as the window
        // has them.
        if (!computeRelation(network, *route, name, data.screen).valid) {
            std::string message = std::string(kWrongStationsMessage);
            if (stationFromArgument(network, from) == 0)
                message += " " + unknownName(network, from, "origin");
            else if (stationFromArgument(network, to) == 0)
                message += " " + unknownName(network, to, "destination");
            else if (route->GaraPlecare == route->GaraSosire)
                message += " origin and destination are the same station";
            else
                message += " a station is not on the network graph";
            return message;
        }
        CliObserver observer;
        // q holds references to route, table and state, so the swaps below change what the second
        // search sees.
        const SearchArguments q{network, data.timetable, data.Preturi, options,
                                *route,  *table,         state};
        engine.CalculLegaturi(q, &observer);
        // For a return journey, stations and zones are swapped, Intoarcere is flipped and the
        // search runs again on the same q. Because the observer is reset, any over-800 report
        // covers only the return search.
        if (s.returnJourney) {
            std::swap(route->GaraPlecare, route->GaraSosire);
            std::swap(route->ZonaPlecare, route->ZonaSosire);
            route->Intoarcere = !route->Intoarcere;
            observer = CliObserver{};
            engine.CalculLegaturi(q, &observer);
        }
        // where prefixes the message, so a batch line's warning can be matched to its line.
        if (observer.over800 > 0)
            std::fprintf(
                stderr,
                "kalvinor-cli connections: %sMesaj de atentionare ! %s (%d records beyond 800)\n",
                where.c_str(), observer.first.c_str(), observer.over800);
        return {};
    }

    const std::string& name(int g) const {
        return data.network.NumeGari[static_cast<std::size_t>(g)];
    }

    std::string json() const {
        const ConnectionTable& T = *table;
        JsonWriter j;
        j.beginObject().key("connections").beginArray();
        // Connections are numbered from 1 in the output. A connection is "best" when
        // LegaturaOptima equals its number.
        for (int n = 0; n < T.NrLegaturi; ++n) {
            const auto i = static_cast<std::size_t>(n);
            const TLegatura& l = T.Legaturi[i];
            const ConnectionTimes& times = T.times[i];
            j.beginObject().field("number", n + 1).field("best", T.LegaturaOptima == n + 1);
            j.key("legs").beginArray();
            // Odd positions are departures and p+1 is the matching arrival. The loop stops at the
            // first zero station. For example, a two-train connection fills positions 1 to 4 and
            // gives legs at p=1 and p=3. The leg's km is read at the arrival position.
            for (std::size_t p = 1; p + 1 <= kConnectionPositions && l.LegGari[p] != 0; p += 2)
                j.beginObject()
                    .field("train", l.LegTrenuri[p])
                    .field("from", name(l.LegGari[p]))
                    .field("dep", hhmm(l.LegOre[p]))
                    .field("to", name(l.LegGari[p + 1]))
                    .field("arr", hhmm(l.LegOre[p + 1]))
                    .field("km", static_cast<int>(l.LegKm[p + 1]))
                    .endObject();
            j.endArray()
                .field("km", T.km[i])
                .field("riding_min", times.TimpMers.value)
                .field("waiting_min", times.TimpAsteptare.value)
                .field("price_cl1", T.PretCl1[i])
                .field("price_cl2", T.PretCl2[i])
                .endObject();
        }
        j.endArray().field("only_from", state.DoarDeLa).field("only_to", state.DoarPanaLa);
        j.key("pages").beginArray();
        // LegPePagina is indexed from 1, one entry per page.
        for (std::size_t p = 1; p <= T.NrPagini; ++p)
            j.value(static_cast<int>(T.LegPePagina[p]));
        j.endArray().endObject();
        return j.str();
    }

    void text() const {
        const ConnectionTable& T = *table;
        std::printf("%s - %s, %s: %d connection%s, %u page%s\n", name(route->GaraPlecare).c_str(),
                    name(route->GaraSosire).c_str(), formatIsoDate(options.DataCalatoriei).c_str(),
                    T.NrLegaturi, T.NrLegaturi == 1 ? "" : "s", T.NrPagini,
                    T.NrPagini == 1 ? "" : "s");
        if (T.NrLegaturi == 0) {
            std::printf("no connections\n");
            // DoarDeLa is checked first. DoarPanaLa is printed only when DoarDeLa is empty.
            if (!state.DoarDeLa.empty())
                std::printf("the train journey can only start at %s\n", state.DoarDeLa.c_str());
            else if (!state.DoarPanaLa.empty())
                std::printf("the train journey can only end at %s\n", state.DoarPanaLa.c_str());
        }
        int n = 0;
        // n counts connections across all pages. Both bounds stop the walk if the page sizes add
        // up to more than NrLegaturi.
        for (std::size_t page = 1; page <= T.NrPagini && n < T.NrLegaturi; ++page) {
            if (T.NrPagini > 1) std::printf("-- page %zu --\n", page);
            for (int k = 0; k < T.LegPePagina[page] && n < T.NrLegaturi; ++k, ++n) {
                const TLegatura& l = T.Legaturi[static_cast<std::size_t>(n)];
                // Every filled position gets its own row, odd ones as dep. and even ones as arr.
                // Only the first row shows the number, with '*' for the best.
                for (std::size_t p = 1; p <= kConnectionPositions && l.LegGari[p] != 0; ++p) {
                    char number[16] = "    ";
                    if (p == 1)
                        std::snprintf(number, sizeof number, "%3d%c", n + 1,
                                      T.LegaturaOptima == n + 1 ? '*' : ' ');
                    std::printf("%s %-25s %-13s %s %s\n", number, name(l.LegGari[p]).c_str(),
                                l.LegTrenuri[p].c_str(), p % 2 == 1 ? "dep." : "arr.",
                                hhmm(l.LegOre[p]).c_str());
                }
                const auto i = static_cast<std::size_t>(n);
                // A total is split into hours and minutes. For example, 135 prints as "2 h 15
                // min".
                const int duration = T.times[i].total().value;
                std::printf("     %d km, %d h %02d min, 2nd class %.2f lei, 1st class %.2f lei\n",
                            T.km[i], duration / 60, duration % 60,
                            static_cast<double>(T.PretCl2[i]), static_cast<double>(T.PretCl1[i]));
            }
        }
    }

    // Writes connection `number` (1-based; 0 = the best) as an iCalendar file;
    // an error text when there is no such connection or the file cannot be written.
    std::string saveCalendar(const std::string& file, int number) {
        ConnectionTable& T = *table;
        // 0 selects the best connection. If no number in 1..NrLegaturi results, the check below
        // refuses it.
        if (number == 0) number = T.LegaturaOptima;
        if (number < 1 || number > T.NrLegaturi)
            return "--select: there is no connection " + std::to_string(number) + " (" +
                   std::to_string(T.NrLegaturi) + " found)";
        const CalendarConnection c =
            calendarConnection(T, number, data.network, data.Preturi, options.DataCalatoriei);
        const std::string icsText =
            connectionIcs(c, CalendarSettings{true, static_cast<std::int64_t>(std::time(nullptr))});
        const std::vector<std::uint8_t> bytes(icsText.begin(), icsText.end());
        // The file is written in one step. A failure comes back as a value and is turned into the
        // message.
        if (const auto failure = writeFileAtomic(file, bytes))
            return "cannot write " + file + ": " + failure->message;
        std::fprintf(stderr, "kalvinor-cli connections: connection %d saved to %s (%zu events)\n",
                     number, file.c_str(), c.legs.size());
        return {};
    }
};

// In a batch, a failed line still prints one JSON object, so output lines stay matched to input
// lines.
std::string errorJson(const std::string& message) {
    JsonWriter j;
    j.beginObject().field("error", message).endObject();
    return j.str();
}

} // namespace

int runConnections(const Args& args) {
    std::string error;
    const auto o = parseCliOptions(args, error, {"return"});
    Settings settings;
    // readSettings runs only on a parsed command line. Both kinds of error exit with status 2 and
    // print the usage.
    if (o) error = readSettings(*o, settings);
    if (!o || !error.empty()) {
        std::fprintf(stderr, "kalvinor-cli connections: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // data, today and json are not kept in values, so this list leaves them out.
    static const char* const kKnown[] = {"from",   "to",     "via",     "date",  "after",
                                         "before", "wait",   "changes", "count", "ranks",
                                         "return", "screen", "batch",   "ics",   "select"};
    for (const auto& [name, value] : o->values)
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown)) {
            std::fprintf(stderr, "kalvinor-cli connections: unknown option --%s\n%s", name.c_str(),
                         kUsage);
            return 2;
        }
    const auto batch = o->get("batch");
    const bool relationGiven = o->has("from") && o->has("to");
    // Refused here: positional arguments; a batch combined with --from, --to or --date; neither
    // batch nor both stations; a batch with --ics; and --select without --ics.
    if (!o->positional.empty() ||
        (batch && (o->has("from") || o->has("to") || settings.dateGiven)) ||
        (!batch && !relationGiven) || (batch && o->has("ics")) ||
        (o->has("select") && !o->has("ics"))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    int selection = 0;
    // The check runs when --select is present, whether valid or malformed. Without it, selection
    // stays 0, which means the best connection.
    if (const auto n = o->getInt("select", error); n || !error.empty()) {
        if (!n || *n < 1 || *n > static_cast<long>(kNrLegaturi)) {
            std::fprintf(stderr,
                         "kalvinor-cli connections: --select: a connection number from 1\n%s",
                         kUsage);
            return 2;
        }
        selection = static_cast<int>(*n);
    }

    // Start-up is run here instead of through loadData, because the screen size from --screen must
    // reach it.
    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = o->dataDir;
    const TDate today = o->todayOrClock();
    so.today = [today] { return today; };
    so.screenWidth = settings.width;
    so.screenHeight = settings.height;
    const StartupReport report = runStartup(*data, so);
    if (report.error) {
        std::fprintf(stderr, "kalvinor-cli: %s\n", report.error->text().c_str());
        return 1;
    }
    // Without --date, the travel date set by start-up is used.
    if (!settings.dateGiven) settings.options.DataCalatoriei = data->DataCalatoriei;
    auto search = std::make_unique<Search>(*data);

    if (!batch) {
        // Both values are present, because relationGiven was checked above.
        const std::string message =
            search->run(settings, *o->get("from"), *o->get("to"), settings.options.DataCalatoriei);
        if (!message.empty()) {
            std::fprintf(stderr, "kalvinor-cli connections: %s\n", message.c_str());
            return 1;
        }
        if (o->json)
            std::printf("%s\n", search->json().c_str());
        else
            search->text();
        // The calendar is written after the listing is printed, so a write failure still leaves
        // the listing on stdout but exits with status 1.
        if (const auto ics = o->get("ics")) {
            const std::string icsError = search->saveCalendar(*ics, selection);
            if (!icsError.empty()) {
                std::fprintf(stderr, "kalvinor-cli connections: %s\n", icsError.c_str());
                return 1;
            }
        }
        return 0;
    }

    if (const auto problem = batchFileProblem(*batch)) {
        std::fprintf(stderr, "kalvinor-cli connections: cannot read %s: %s\n", batch->c_str(),
                     problem->c_str());
        return 1;
    }
    std::ifstream file(*batch);
    if (!file) {
        std::fprintf(stderr, "kalvinor-cli connections: cannot read %s: %s\n", batch->c_str(),
                     std::strerror(errno));
        return 1;
    }
    long lineNumber = 0;
    // A bad line prints an error object and the batch goes on. Only failing to read the file
    // changes the exit status.
    while (const auto line = nextBatchLine(file)) {
        const std::string where = "line " + std::to_string(++lineNumber) + ": ";
        // Empty lines, and lines holding only "\r", are skipped but still counted, so line numbers
        // match the file.
        if (line->text.empty() || line->text == "\r") continue;
        std::string result;
        const auto query = line->tooLong ? std::nullopt : parseBatchLine(line->text);
        if (line->tooLong) {
            result = errorJson(where + "longer than " + std::to_string(kMaxBatchLine) +
                               " bytes, not a query");
        } else if (!query) {
            result = errorJson(where + "expected FROM<TAB>TO<TAB>YYYY-MM-DD");
        } else {
            const std::string message =
                search->run(settings, query->from, query->to, query->date, where);
            result = message.empty() ? search->json() : errorJson(message);
        }
        std::printf("%s\n", result.c_str());
    }
    // bad() signals a read error. Reaching end of file is the normal way the loop ends.
    if (file.bad()) {
        std::fprintf(stderr, "kalvinor-cli connections: reading %s failed\n", batch->c_str());
        return 1;
    }
    return 0;
}

} // namespace kalvinor::cli
