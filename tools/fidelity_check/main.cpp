// kalvinor-fidelity-check SOURCES DATA_DIR KALVINOR_CLI [--all]
//
// Holds the connections the program finds on a data directory against the
// source feed: for a fixed set of station pairs (big cities, small towns and
// halts, cross-country pairs needing one and two changes) on a weekday, a
// Saturday and a public holiday, the fastest journey of the feed with up to two
// changes of at least 5 minutes (replacement coaches included) is the reference.
// `kalvinor-cli connections --batch` answers the same pair-days on a copy of the
// data directory. Printed: the share of pair-days whose fastest connection is
// within 10 minutes of the reference, the pair-days without any result although
// the reference has one, and every leg that rides a train on a day its run does
// not exist. --all lists every pair-day, not only the misses.

#include "fidelity_check/feed_journeys.h"
#include "fidelity_check/json_value.h"

#include "core/data/station_record.h"
#include "gen_dataset/day_numbers.h"
#include "gen_dataset/source_data.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kalvinor;
using namespace kalvinor::fidelity;

namespace {

// A station pair by the names in the data directory's station file; main looks both names up in
// the feed timetable and throws if either is missing.
struct Pair {
    const char* from;
    const char* to;
};

// Names as the data directory spells them.
const std::vector<Pair>& fidelityPairs() {
    // A function-local static, so the Query records in main can hold pointers into it for the
    // whole run.
    static const std::vector<Pair> pairs = {
        // Big cities.
        {"Bucuresti Nord", "Cluj Napoca"},
        {"Bucuresti Nord", "Timisoara Nord"},
        {"Bucuresti Nord", "Iasi"},
        {"Bucuresti Nord", "Constanta"},
        {"Brasov", "Constanta"},
        {"Craiova", "Iasi"},
        {"Oradea", "Galati"},
        {"Cluj Napoca", "Constanta"},
        {"Timisoara Nord", "Iasi"},
        {"Arad", "Suceava Nord"},
        {"Sibiu", "Constanta"},
        {"Craiova", "Brasov"},
        {"Oradea", "Bucuresti Nord"},
        {"Galati", "Timisoara Nord"},
        {"Baia Mare", "Bucuresti Nord"},
        {"Satu Mare", "Craiova"},
        {"Constanta", "Suceava Nord"},
        {"Iasi", "Cluj Napoca"},
        {"Tulcea Oras", "Brasov"},
        {"Targu Mures", "Bucuresti Nord"},
        {"Pitesti", "Iasi"},
        {"Drobeta Turnu Severin", "Brasov"},
        {"Sibiu", "Iasi"},
        {"Bacau", "Timisoara Nord"},
        {"Piatra Neamt", "Bucuresti Nord"},
        // Small towns.
        {"Mangalia", "Sighisoara"},
        {"Viseu de Jos", "Timisoara Nord"},
        {"Sighetu Marmatiei", "Brasov"},
        {"Vatra Dornei", "Bucuresti Nord"},
        {"Oltenita", "Brasov"},
        {"Caransebes", "Iasi"},
        {"Targu Jiu", "Constanta"},
        {"Curtea de Arges Hm", "Brasov"},
        {"Botosani", "Timisoara Nord"},
        {"Dorohoi Hm", "Craiova"},
        {"Radauti Hm", "Bucuresti Nord"},
        {"Toplita", "Constanta"},
        {"Sfantu Gheorghe", "Craiova"},
        {"Zalau Nord", "Bucuresti Nord"},
        {"Carei", "Brasov"},
        {"Salonta", "Iasi"},
        {"Brad Hm", "Cluj Napoca"},
        {"Oravita", "Bucuresti Nord"},
        {"Babadag", "Sibiu"},
        {"Calarasi Sud", "Cluj Napoca"},
        {"Fetesti", "Arad"},
        {"Giurgiu", "Suceava Nord"},
        {"Alexandria", "Brasov"},
        {"Calafat", "Iasi"},
        {"Corabia Hm", "Brasov"},
        {"Huedin", "Galati"},
        {"Vaslui", "Timisoara Nord"},
        {"Harlau", "Bucuresti Nord"},
        {"Campulung Moldov.", "Craiova"},
        {"Zarnesti", "Constanta"},
        {"Resita Nord", "Iasi"},
        {"Orsova", "Suceava Nord"},
        {"Comanesti", "Oradea"},
        {"Gheorgheni", "Timisoara Nord"},
        {"Odorhei Hm", "Bucuresti Nord"},
        // Halts.
        {"Baldana h", "Iasi"},
        {"Timisu de Jos h", "Cluj Napoca"},
        {"Sinaia Sud h", "Galati"},
        {"Nehoiu h", "Brasov"},
        {"Lugoj Nord h", "Bucuresti Nord"},
        {"Tecuci Nord h", "Oradea"},
        // Across the country, two changes.
        {"Mangalia", "Sighetu Marmatiei"},
        {"Oltenita", "Satu Mare"},
        {"Calafat", "Botosani"},
        {"Tulcea Oras", "Salonta"},
        {"Corabia Hm", "Radauti Hm"},
        {"Zarnesti", "Harlau"},
    };
    return pairs;
}

// A travel day as a gen day number plus its report label; main keeps its three Days in a fixed
// array that each Query points into.
struct Day {
    int day;
    const char* what;
};

// Formats a day number as YYYY-MM-DD through gen::ymdFromDay; this is the date form written to the
// batch file and printed in the report.
std::string isoDate(int day) {
    const gen::Ymd d = gen::ymdFromDay(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.an, d.month, d.day);
    return buf;
}

// Wraps any minute count, negative or past midnight, into a clock time; the double modulo keeps
// the value in 0..1439, so 1505 prints 01:05 and -10 prints 23:50.
std::string hm(int minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (minutes % 1440 + 1440) % 1440 / 60,
                  (minutes % 1440 + 1440) % 1440 % 60);
    return buf;
}

// Negative values, used by FeedJourney::minutes and programBest for no journey, print as none; for
// example 135 prints 2 h 15 min.
std::string duration(int minutes) {
    if (minutes < 0) return "none";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

// Turns the program's HH:MM text into minutes after midnight, e.g. 07:45 gives 465; text that is
// not five characters with a colon in the middle gives -1.
int parseHm(const std::string& s) {
    if (s.size() != 5 || s[2] != ':') return -1;
    return std::atoi(s.substr(0, 2).c_str()) * 60 + std::atoi(s.substr(3, 2).c_str());
}

// Wraps a string in single quotes for the shell command line that popen runs, turning each
// embedded single quote into '\'' so the quoting closes, adds an escaped quote and reopens.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Reads the data directory's station file whole and maps each station code to its plain name,
// skipping records whose plain name is empty; a missing or too-short file throws.
std::map<std::int32_t, std::string> readDataStations(const fs::path& dataDir) {
    std::ifstream in(dataDir / "NUMGSIRUESN.DAT", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (bytes.size() < kStationFileSize)
        throw std::runtime_error((dataDir / "NUMGSIRUESN.DAT").string() + ": missing or short");
    std::map<std::int32_t, std::string> out;
    for (const TGara& g : decodeStationFile(bytes))
        if (!g.NumeSimplu.view().empty()) out[g.CodSirues] = g.NumeSimplu.str();
    return out;
}

// Lists each leg of a reference journey as trip name, boarding group, departure, alighting group
// and arrival, with times wrapped to the clock by hm.
std::string describe(const FeedTimetable& tt, const FeedJourney& j) {
    std::string s;
    for (const auto& l : j.legs) {
        if (!s.empty()) s += ", ";
        s += tt.trips[l.trip].name + " " + tt.stationNames[static_cast<std::size_t>(l.from)] + " " +
             hm(l.dep) + " - " + tt.stationNames[static_cast<std::size_t>(l.to)] + " " + hm(l.arr);
    }
    return s;
}

// The same layout for a connection from the program's JSON answer, using the leg fields as text;
// absent fields read as empty through JsonValue's null lookup.
std::string describe(const JsonValue& connection) {
    std::string s;
    for (const auto& l : connection["legs"].items) {
        if (!s.empty()) s += ", ";
        s += l["train"].text + " " + l["from"].text + " " + l["dep"].text + " - " + l["to"].text +
             " " + l["arr"].text;
    }
    return s;
}

// The day the run of a leg's train started, from the leg's day and the day
// its train reaches the boarding stop; -1 when the train or stop is unknown.
int runStartDay(const FeedTimetable& tt, const FeedTrip& t, const std::string& from, int dep,
                int legDay) {
    const auto g = tt.stationByName.find(from);
    if (g == tt.stationByName.end()) return -1;
    // Among the trip's stops at the boarding group, keeps the one whose departure modulo a day is
    // closest to the leg's departure, so a trip calling twice at a group matches the right call;
    // bestDiff starts above any such difference.
    int bestK = -1, bestDiff = 1441;
    for (std::size_t k = 0; k < t.stations.size(); ++k) {
        if (t.stations[k] != g->second) continue;
        const int diff = std::abs(t.departures[k] % 1440 - dep);
        if (diff < bestDiff) bestDiff = diff, bestK = static_cast<int>(k);
    }
    if (bestK < 0) return -1;
    // Departures count from the service day's midnight and may pass 1440, so the whole days in the
    // chosen departure tell how many days before the leg's day the run started; for example, 1500
    // for a leg on day d gives d - 1.
    return legDay - t.departures[static_cast<std::size_t>(bestK)] / 1440;
}

} // namespace

int main(int argc, char** argv) {
    // Exactly three arguments are required, plus an optional fourth that must be --all; usage
    // errors exit with 2 and runtime failures with 1.
    if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "--all")) {
        std::fprintf(stderr,
                     "usage: kalvinor-fidelity-check SOURCES DATA_DIR KALVINOR_CLI [--all]\n");
        return 2;
    }
    const fs::path sources = argv[1], dataDir = argv[2];
    const std::string cli = argv[3];
    const bool all = argc == 5;
    try {
        const gen::SourceData src = gen::loadSources(sources);
        const auto dataStations = readDataStations(dataDir);
        const FeedTimetable tt = buildFeedTimetable(src, dataStations);
        // The three fixed travel days behind the weekday, Saturday and public-holiday labels;
        // queries point into this array, so it must outlive them.
        const std::array<Day, 3> days{{{gen::dayFromYmd(2026, 3, 10), "weekday"},
                                       {gen::dayFromYmd(2026, 3, 14), "Saturday"},
                                       {gen::dayFromYmd(2026, 6, 1), "public holiday"}}};

        struct Query {
            const Pair* pair;
            const Day* day;
            FeedJourney reference;
        };
        std::vector<Query> queries;
        // Both names of every pair must exist in the feed timetable, or the run stops. Each pair
        // then gets one query per day in pair-then-day order, which is also the order of the batch
        // file and of the expected answers.
        for (const auto& p : fidelityPairs()) {
            for (const char* name : {p.from, p.to})
                if (!tt.stationByName.count(name))
                    throw std::runtime_error(std::string("no station named ") + name);
            // The reference allows at most 2 changes, each of at least 5 minutes, as the summary
            // line states.
            for (const auto& d : days)
                queries.push_back({&p, &d,
                                   fastestJourney(tt, tt.stationByName.at(p.from),
                                                  tt.stationByName.at(p.to), d.day, 2, 5)});
        }

        // The program, on a copy of the data directory.
        char tmpl[] = "/tmp/kalvinor-fidelity-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so tmpl then holds the path of the created folder.
        if (!mkdtemp(tmpl)) throw std::runtime_error("cannot create a temporary folder");
        const fs::path tmp = tmpl;
        // The program is handed a copy of DATA_DIR rather than the directory itself; the whole
        // temporary folder is removed once the output has been read.
        fs::copy(dataDir, tmp / "data", fs::copy_options::recursive);
        {
            // One tab-separated line per query: from, to and date. The inner block closes the
            // stream so the file is complete before the command runs.
            std::ofstream batch(tmp / "batch.txt");
            for (const auto& q : queries)
                batch << q.pair->from << '\t' << q.pair->to << '\t' << isoDate(q.day->day) << '\n';
        }
        // Every path is shell-quoted. Answers are read back one per output line and matched to the
        // batch lines by position.
        const std::string command = quoted(cli) + " connections --data " +
                                    quoted((tmp / "data").string()) +
                                    " --today 2026-03-04 --count 255 --json --batch " +
                                    quoted((tmp / "batch.txt").string());
        std::vector<std::string> lines;
        // Output is collected character by character and split at newlines, so a last line without
        // a newline is not kept; if popen fails, lines stays empty and the count check below
        // reports zero answers.
        if (FILE* p = popen(command.c_str(), "r")) {
            std::string line;
            for (int c; (c = std::fgetc(p)) != EOF;) {
                if (c == '\n') {
                    lines.push_back(line);
                    line.clear();
                } else {
                    line += static_cast<char>(c);
                }
            }
            pclose(p);
        }
        // The temporary folder is removed as soon as the output is in memory, before any answer is
        // checked.
        fs::remove_all(tmp);
        // Answers are matched to queries by position, so any missing or extra line fails the whole
        // run instead of comparing the wrong pair-days.
        if (lines.size() != queries.size())
            throw std::runtime_error("kalvinor-cli gave " + std::to_string(lines.size()) +
                                     " answers for " + std::to_string(queries.size()) + " queries");

        // Counters indexed by the reference's number of changes, 0 to 2, for the per-class shares
        // in the summary.
        std::array<int, 3> refByChanges{}, withinByChanges{};
        int withReference = 0, within = 0, noResult = 0, legsChecked = 0;
        std::vector<std::string> wrongDays, report;
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const Query& q = queries[i];
            const auto answer = parseJson(lines[i]);
            // An answer that is not a JSON object, or that carries a string error field, stops the
            // run with the raw line.
            if (!answer || answer->kind != JsonValue::Kind::Object ||
                (*answer)["error"].kind == JsonValue::Kind::String)
                throw std::runtime_error("kalvinor-cli: " + lines[i]);
            int programBest = -1;
            const JsonValue* fastest = nullptr;
            for (const auto& c : (*answer)["connections"].items) {
                // A connection's length is its riding plus waiting minutes; the smallest over all
                // connections becomes programBest, and fastest points at that connection inside
                // answer, which lives until the end of this iteration.
                const int m = static_cast<int>(c["riding_min"].number + c["waiting_min"].number);
                if (programBest < 0 || m < programBest) programBest = m, fastest = &c;
                // The day of each leg: a time not later than the one before is the next day.
                int offset = 0, previous = -1;
                for (const auto& l : c["legs"].items) {
                    const int dep = parseHm(l["dep"].text), arr = parseHm(l["arr"].text);
                    // Legs carry clock times only, so days are counted. Example: after an arrival
                    // at 23:50, a leg leaving at 00:20 is not later than it, so offset rises by
                    // one and that leg falls on the next day.
                    if (previous >= 0 && dep <= previous) ++offset;
                    const int legDay = q.day->day + offset;
                    // A leg arriving at or before its own departure crosses midnight, so every
                    // later leg moves one day further.
                    if (arr <= dep) ++offset;
                    previous = arr;
                    const std::string& train = l["train"].text;
                    // Legs without a train name are not checked or counted.
                    if (train.empty()) continue;
                    // Transfer records: the replacement coaches ("T Auto…") carry
                    // their trip; the changes by other means run daily.
                    const bool coach = train.rfind("T Auto", 0) == 0;
                    // Other names beginning with T are skipped, so legsChecked counts only trains
                    // and replacement coaches.
                    if (train[0] == 'T' && !coach) continue;
                    ++legsChecked;
                    // Trains are found by exact name; a name missing from the feed is reported as
                    // a wrong-day leg and not checked further.
                    const auto t = tt.tripByName.find(train);
                    const std::string where = std::string(q.pair->from) + " - " + q.pair->to + " " +
                                              isoDate(q.day->day) + ": " + train + " " +
                                              l["from"].text + " " + l["dep"].text;
                    if (t == tt.tripByName.end()) {
                        wrongDays.push_back(where + " (train not in the feed)");
                        continue;
                    }
                    const FeedTrip& trip = tt.trips[t->second];
                    // runsOn is asked about the run's start day, not the leg's day, because a run
                    // that started the day before can still be on its way after midnight.
                    const int start = runStartDay(tt, trip, l["from"].text, dep, legDay);
                    if (start < 0)
                        wrongDays.push_back(where + " (train does not call there)");
                    else if (!tt.runsOn(trip, start))
                        wrongDays.push_back(where + " (its run of " + isoDate(start) +
                                            " does not exist)");
                }
            }
            // -1 when the feed has no journey; such pair-days count neither as references nor as
            // misses, and ok stays true.
            const int ref = q.reference.minutes();
            // A journey of n legs has n - 1 changes; capping at 2 keeps the index inside the three
            // counters.
            const std::size_t changes = q.reference.legs.empty()
                                            ? 0
                                            : std::min<std::size_t>(q.reference.legs.size() - 1, 2);
            bool ok = true;
            if (ref >= 0) {
                ++withReference;
                ++refByChanges[changes];
                // A hit needs some program result no more than 10 minutes longer than the
                // reference; a shorter program result also counts.
                ok = programBest >= 0 && programBest <= ref + 10;
                if (ok) ++within, ++withinByChanges[changes];
                if (programBest < 0) ++noResult;
            }
            // Without --all, only misses are listed.
            if (all || !ok) {
                std::string line = std::string(ok ? "  ok   " : "  MISS ") + q.pair->from + " - " +
                                   q.pair->to + " " + isoDate(q.day->day) + ": reference " +
                                   duration(ref);
                if (ref >= 0) line += " (" + describe(tt, q.reference) + ")";
                line += "; program " + duration(programBest);
                if (fastest) line += " (" + describe(*fastest) + ")";
                // only_from and only_to are shown only when the answer has them as non-empty text.
                const std::string& onlyFrom = (*answer)["only_from"].text;
                const std::string& onlyTo = (*answer)["only_to"].text;
                if (!onlyFrom.empty()) line += " [only from " + onlyFrom + "]";
                if (!onlyTo.empty()) line += " [only to " + onlyTo + "]";
                report.push_back(line);
            }
        }

        // Formats a count as a share with one decimal, e.g. 7 of 8 gives 87.5 %; a zero total
        // prints 0.0 % instead of dividing by zero.
        auto share = [](int a, int b) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d of %d (%.1f %%)", a, b, b ? 100.0 * a / b : 0.0);
            return std::string(buf);
        };
        std::printf("pair-days: %zu pairs x 3 days (%s weekday, %s Saturday, %s public holiday)\n",
                    fidelityPairs().size(), isoDate(days[0].day).c_str(),
                    isoDate(days[1].day).c_str(), isoDate(days[2].day).c_str());
        for (const auto& line : report)
            std::printf("%s\n", line.c_str());
        std::printf("reference (fastest journey of the feed, up to 2 changes of at least 5 min, "
                    "replacement coaches included): %d pair-days with a journey (direct %d, 1 "
                    "change %d, 2 changes %d)\n",
                    withReference, refByChanges[0], refByChanges[1], refByChanges[2]);
        std::printf(
            "within 10 minutes of the reference: %s; direct %s, 1 change %s, 2 changes %s\n",
            share(within, withReference).c_str(),
            share(withinByChanges[0], refByChanges[0]).c_str(),
            share(withinByChanges[1], refByChanges[1]).c_str(),
            share(withinByChanges[2], refByChanges[2]).c_str());
        std::printf("pair-days without a result where the reference has one: %d\n", noResult);
        for (const auto& w : wrongDays)
            std::printf("  wrong day: %s\n", w.c_str());
        // The total covers the legs of every connection in every answer, not only the fastest
        // ones.
        std::printf("legs on a day their train does not run: %zu of %d legs checked\n",
                    wrongDays.size(), legsChecked);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kalvinor-fidelity-check: %s\n", e.what());
        return 1;
    }
    return 0;
}
