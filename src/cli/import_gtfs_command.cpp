// kalvinor-cli import-gtfs FEED --out DIR [--next] [--sources DIR] [--json]: a
// GTFS feed of the trains (a folder or a .zip file) turned into a data directory,
// or with --next into the next timetable (TREN1N.DAT, MESAJE1N.DAT) of an
// existing one. Everything is built in memory first and put in place together
// under the data folder's lock, so a feed that cannot be used writes nothing.
// Progress and warnings on stderr, the summary on stdout.
// Exit status 0 when imported, 1 when the feed or the folder could not be used
// (nothing written), 2 on a malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/data/calendar.h"
#include "core/data/timetable.h"
#include "core/data/train_record.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"
#include "core/text/json_writer.h"
#include "gen_dataset/day_numbers.h"
#include "gen_dataset/feed_files.h"
#include "gen_dataset/feed_network.h"
#include "gen_dataset/generator.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kalvinor::cli {

namespace {

// Printed after the reason on every malformed command line, just before the exit with status 2.
constexpr const char* kUsage =
    "usage: kalvinor-cli import-gtfs FEED --out DIR [--next] [--sources DIR] [--json]\n"
    "  FEED           a GTFS feed of the trains: a folder or a .zip file\n"
    "  --out DIR      the data directory to write (created when missing)\n"
    "  --next         write only the next timetable (TREN1N.DAT, MESAJE1N.DAT) of the\n"
    "                 existing data directory DIR, on its stations and network\n"
    "  --sources DIR  take the stations, links and map outlines from the dataset\n"
    "                 generator's source folder (derived/, geo/) instead of the feed\n";

// What print reports after a successful import. from and to are day numbers that isoDay turns into
// dates. stations is filled only by the full import. warnings holds the feed's warnings followed
// by the generator's, plus the overlap warning of --next.
struct Summary {
    int from = 0, to = 0;
    std::size_t stations = 0, transfers = 0, leftOut = 0;
    gen::RunningDaysSummary trains, coaches;
    std::vector<std::string> warnings;
};

// Turns a day number into YYYY-MM-DD through gen::ymdFromDay, zero-padding month and day; the
// 16-byte buffer holds those 10 characters and the terminator.
std::string isoDay(int day) {
    const gen::Ymd d = gen::ymdFromDay(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.an, d.month, d.day);
    return buf;
}

// The current timetable's last day, when DIR has a train file.
std::optional<int> currentValidityEnd(const std::filesystem::path& dir) {
    // A missing file or one shorter than a TTren header makes the read fail and gives nullopt, so
    // no overlap warning is raised for a directory without trains.
    std::ifstream in(dir / "TREN1.DAT", std::ios::binary);
    std::vector<std::uint8_t> header(TTren::kSize);
    if (!in.read(reinterpret_cast<char*>(header.data()),
                 static_cast<std::streamsize>(header.size())))
        return std::nullopt;
    // The end of the first period, the same field the full import reads back as valid_to.
    return static_cast<int>(wholeDay(decodeTTren(header).Perioade[0].PanaLa));
}

void print(const Summary& s, const std::filesystem::path& feed, const std::filesystem::path& out,
           bool next, bool json) {
    // Running days are summed over trains and replacement coaches; wrong counts those the encoding
    // cannot say, so for 1000 days with 25 wrong the exact count is 975, printed as 97.50 %.
    const std::size_t days = s.trains.totalDays + s.coaches.totalDays;
    const std::size_t wrong = s.trains.wrongDays + s.coaches.wrongDays;
    if (json) {
        JsonWriter j;
        j.beginObject();
        j.field("data", out.string());
        j.field("next", next);
        j.field("valid_from", isoDay(s.from));
        j.field("valid_to", isoDay(s.to));
        j.field("trains", static_cast<std::int64_t>(s.trains.records));
        j.field("replacement_coaches", static_cast<std::int64_t>(s.coaches.records));
        j.field("transfers", static_cast<std::int64_t>(s.transfers));
        if (!next) j.field("stations", static_cast<std::int64_t>(s.stations));
        j.field("trips_left_out", static_cast<std::int64_t>(s.leftOut));
        j.field("running_days", static_cast<std::int64_t>(days));
        j.field("running_days_exact", static_cast<std::int64_t>(days - wrong));
        j.field("records_with_wrong_days",
                static_cast<std::int64_t>(s.trains.wrongTrains + s.coaches.wrongTrains));
        j.key("warnings").beginArray();
        for (const auto& w : s.warnings)
            j.value(w);
        j.endArray();
        // A successful run writes "error" as null, so a JSON reader checks the same key as in the
        // failure object written by runImportGtfs.
        j.key("error").null();
        j.endObject();
        std::puts(j.str().c_str());
        return;
    }
    std::printf("imported %s into %s%s\n", feed.string().c_str(), out.string().c_str(),
                next ? " as the next timetable (TREN1N.DAT, MESAJE1N.DAT)" : "");
    std::printf("valid %s to %s\n", isoDay(s.from).c_str(), isoDay(s.to).c_str());
    std::printf("trains %zu, replacement coaches %zu, transfers %zu", s.trains.records,
                s.coaches.records, s.transfers);
    if (!next) std::printf(", stations %zu", s.stations);
    std::printf("\n");
    // With no running days at all the percentage is printed as 100 rather than dividing by zero.
    std::printf("running days encoded exactly: %zu of %zu (%.2f %%); records with a day the "
                "encoding cannot say: %zu (named in their messages)\n",
                days - wrong, days, days ? 100.0 * static_cast<double>(days - wrong) / days : 100.0,
                s.trains.wrongTrains + s.coaches.wrongTrains);
    // The line is printed only when some trips were left out.
    if (s.leftOut) std::printf("trips left out: %zu\n", s.leftOut);
    std::printf("warnings: %zu\n", s.warnings.size());
}

} // namespace

// Checks the command line, builds every file in memory, then writes them all under the folder's
// lock. Any exception before or during the commit ends in exit status 1.
int runImportGtfs(const Args& args) {
    std::string error;
    const auto options = parseCliOptions(args, error, {"next"}, false);
    if (options) {
        // Each of the three accepted names present adds one; any other name in values makes the
        // counts differ. For example, "--out D --foo x" gives known 1 against 2 values, which is
        // reported as "unknown option".
        std::size_t known = 0;
        for (const char* name : {"out", "sources", "next"})
            known += options->has(name) ? 1 : 0;
        // The checks run in this order, so only the first problem found is reported.
        if (known != options->values.size())
            error = "unknown option";
        else if (options->positional.size() != 1)
            error = options->positional.empty() ? "no feed given" : "more than one feed given";
        else if (!options->has("out") || options->get("out")->empty())
            error = "--out DIR is needed";
        else if (options->has("next") && options->has("sources"))
            error = "--next takes the stations from DIR: --sources does not apply";
    }
    // Parser errors and the checks above share one message and exit status 2.
    if (!options || !error.empty()) {
        std::fprintf(stderr, "kalvinor-cli import-gtfs: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const std::filesystem::path feedPath = options->positional.front();
    const std::filesystem::path out = *options->get("out");
    const bool next = options->has("next");
    // Also passed to the generators, so their steps appear on stderr in the same form.
    const auto progress = [](std::string_view step) {
        std::fprintf(stderr, "import-gtfs: %.*s...\n", static_cast<int>(step.size()), step.data());
    };

    // Declared outside the try so they are still there to print after the write succeeds.
    Summary summary;
    gen::DatasetFiles files;
    try {
        progress("reading the feed");
        gen::SourceData src;
        // The feed is read into src the same way whether it is a folder or a .zip file.
        gen::loadFeed(gen::FeedFiles(feedPath), src);
        // Collects warnings from deriveNetworkFromFeed; only the full import uses it.
        gen::GenReport feedReport;
        if (next) {
            // Takes the stations and network from the existing directory out, so the feed only
            // supplies trips.
            const auto result = gen::generateNextTimetable(src, out, progress);
            files = result.files;
            summary.from = result.from;
            summary.to = result.to;
            summary.transfers = result.transfers;
            summary.leftOut = result.leftOut;
            summary.trains = result.trains;
            summary.coaches = result.coaches;
            summary.warnings = result.report.warnings;
            // Warns when the feed's first day is on or before the current timetable's last day.
            // For example, a current end of day N and a feed starting on N-3 raise the warning.
            if (const auto end = currentValidityEnd(out); end && result.from <= *end)
                summary.warnings.push_back("the feed starts on " + isoDay(result.from) +
                                           ", before the current timetable ends on " +
                                           isoDay(*end) +
                                           ": the program takes it over only after that day");
        } else {
            // With --sources, stations, links and outlines come from its derived/ and geo/
            // subfolders; otherwise they are derived from the feed itself.
            if (const auto sources = options->get("sources")) {
                gen::loadDerivedTables(std::filesystem::path(*sources) / "derived", src);
                gen::loadOutlines(std::filesystem::path(*sources) / "geo", src);
            } else {
                gen::deriveNetworkFromFeed(src, feedReport);
            }
            const auto result = gen::generateDataset(src, progress);
            files = result.files;
            summary.stations = result.stations;
            summary.transfers = result.transfers;
            summary.leftOut = result.leftOut;
            summary.trains = result.trains;
            summary.coaches = result.coaches;
            summary.warnings = feedReport.warnings;
            summary.warnings.insert(summary.warnings.end(), result.report.warnings.begin(),
                                    result.report.warnings.end());
            // The validity dates are read back from the generated TREN1.DAT header. files.at
            // throws std::out_of_range if no such file was produced, which ends in the catch with
            // exit status 1.
            const TTren header = decodeTTren(std::span(files.at("TREN1.DAT")).first(TTren::kSize));
            summary.from = static_cast<int>(wholeDay(header.Perioade[0].DeLa));
            summary.to = static_cast<int>(wholeDay(header.Perioade[0].PanaLa));
        }

        // Nothing has been written before this point, so every failure above leaves the directory
        // as it was.
        progress("writing " + out.string());
        std::error_code ec;
        // --next needs an existing directory; a failed status query counts as no directory.
        if (next && !std::filesystem::is_directory(out, ec))
            throw std::runtime_error(out.string() + ": no such data directory");
        // An existing directory is not an error here; only a real failure sets ec.
        std::filesystem::create_directories(out, ec);
        if (ec) throw std::runtime_error(out.string() + ": " + ec.message());
        std::string lockError;
        // Waits up to 5 seconds for the lock, which is held until the end of the try, past the
        // commit.
        const auto lock = DataFolderLock::acquire(out, std::chrono::seconds(5), lockError);
        if (!lock) throw std::runtime_error(out.string() + ": " + lockError);
        // All files are added first and put in place together by commit, with backups kept as
        // requested before the commit.
        AtomicFileSet set(out);
        set.keepBackups();
        // The bytes are moved into the set; files is not read again afterwards.
        for (auto& [name, bytes] : files)
            set.add(name, std::move(bytes));
        if (const auto failure = set.commit())
            throw std::runtime_error((out / failure->file).string() + ": " + failure->message);
    } catch (const std::exception& e) {
        // In JSON mode stdout gets an object holding only the error, besides the message on
        // stderr.
        if (options->json) {
            JsonWriter j;
            j.beginObject();
            j.key("error").value(std::string(e.what()));
            j.endObject();
            std::puts(j.str().c_str());
        }
        std::fprintf(stderr, "kalvinor-cli import-gtfs: %s\n", e.what());
        return 1;
    }
    // Warnings are shown only after a successful write; a failed import prints just its error.
    for (const auto& w : summary.warnings)
        std::fprintf(stderr, "import-gtfs: warning: %s\n", w.c_str());
    print(summary, feedPath, out, next, options->json);
    return 0;
}

} // namespace kalvinor::cli
