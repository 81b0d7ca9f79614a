// kalvinor-cli import-gtfs on a feed cut from the bundled sources (made by
// cut_feed.py for the run), on broken copies of it, and on the bundled sources
// themselves. Without the sources these tests are skipped, except under CI.

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/wait.h>

namespace kalvinor::test {
namespace {

namespace fs = std::filesystem;

// Root of the bundled sources, fixed at build time; cutFeed and the last test both look for the
// "gtfs-ro-2025-2026" feed under it.
const fs::path kSources = KALVINOR_SOURCE_DATA_DIR;

// The trips of the bundled feed east of 28 degrees E, as a folder and as a .zip,
// made once per test process; empty paths when the sources are not there.
struct CutFeed {
    // Both paths stay empty when the sources are absent or the cut fails; REQUIRE_CUT_FEED checks
    // only dir.
    fs::path dir, zip;
};

// Both statics are set up on the first call and then shared by every test in the process, so the
// Python cut runs once. tmp is declared first, so its folder exists before the lambda writes into
// it and still exists when later tests read the cut.
const CutFeed& cutFeed() {
    static TempDir tmp("import-gtfs-feed");
    // The lambda runs once, inside the static's initialisation, so a second call returns the
    // stored result without running the script again.
    static const CutFeed feed = [] {
        const fs::path source = kSources / "gtfs-ro-2025-2026";
        // A feed without stop_times.txt counts as absent sources: an empty CutFeed makes the tests
        // skip, or fail under CI.
        if (!fs::exists(source / "stop_times.txt")) return CutFeed{};
        const CutFeed made{tmp.path() / "feed_cut", tmp.path() / "feed_cut.zip"};
        // Source, target folder and target .zip each go to the script as a single-quoted shell
        // argument, so spaces in the paths do not split them.
        const std::string command = "/usr/bin/python3 '" + std::string(KALVINOR_CUT_FEED) + "' '" +
                                    source.string() + "' '" + made.dir.string() + "' '" +
                                    made.zip.string() + "'";
        // Any nonzero exit from the shell or the script gives empty paths, so a failed cut is
        // handled the same way as missing sources.
        return std::system(command.c_str()) == 0 ? made : CutFeed{};
    }();
    return feed;
}

// Skips (or fails under CI) a test when the cut feed cannot be made.
#define REQUIRE_CUT_FEED()                                                                         \
    do {                                                                                           \
        if (cutFeed().dir.empty()) {                                                               \
            if (std::getenv("CI")) FAIL() << "no feed cut from the sources at " << kSources;       \
            GTEST_SKIP() << "no sources at " << kSources;                                          \
        }                                                                                          \
    } while (0)

// status stays -1 unless the process exits normally; out holds stdout and err holds stderr.
struct CliResult {
    int status = -1;
    std::string out, err;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string, so
// comparing it with an existing file fails.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// args go into the shell command unquoted, so callers wrap paths with q. popen captures only
// stdout, so stderr is redirected to a file in scratch and read back after the process ends.
CliResult cli(const std::string& args, const fs::path& scratch) {
    const fs::path err = scratch / "stderr.txt";
    const std::string command =
        std::string(KALVINOR_CLI) + " " + args + " 2>'" + err.string() + "'";
    CliResult r;
    FILE* p = ::popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    // All of stdout is read before pclose, so the child never blocks on a full pipe; fread
    // returning 0 means end of output.
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    // WEXITSTATUS is used only when the process ended by exit; a signal leaves -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readFile(err);
    // The capture file is removed so it does not stay among the scratch folder's files.
    fs::remove(err);
    return r;
}

// Wraps a path in single quotes so the shell passes it to the program as one argument.
std::string q(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Bare file names of the folder's direct entries, in a sorted set, so two folders or an expected
// list compare with ==.
std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(dir))
        s.insert(e.path().filename().string());
    return s;
}

// Runs the whole chain: import the cut folder, check the exact summary and the progress on stderr,
// load the result with info and connections, then import the .zip and compare the two outputs file
// by file.
TEST(ImportGtfs, CutFeedGivesADataDirectoryThatLoadsWithoutWarnings) {
    REQUIRE_CUT_FEED();
    TempDir tmp("import-gtfs-cut");
    const fs::path out = tmp.path() / "data";
    // out does not exist yet; import-gtfs has to create it.
    const CliResult r = cli("import-gtfs " + q(cutFeed().dir) + " --out " + q(out), tmp.path());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // The three summary lines must appear together and in this order; 7542 of 7542 encoded exactly
    // gives 100.00 %.
    EXPECT_NE(r.out.find("valid 2025-12-14 to 2026-12-12\n"
                         "trains 68, replacement coaches 16, transfers 0, stations 40\n"
                         "running days encoded exactly: 7542 of 7542 (100.00 %)"),
              std::string::npos)
        << r.out;
    // Progress goes to stderr, which keeps stdout limited to the summary.
    EXPECT_NE(r.err.find("import-gtfs: journeys and vias...\n"), std::string::npos) << r.err;

    // 2026-03-04 lies inside the window the summary reports, 2025-12-14 to 2026-12-12.
    const CliResult info = cli("info --data " + q(out) + " --today 2026-03-04 --json", tmp.path());
    EXPECT_EQ(info.status, 0) << info.out << info.err;
    // The trailing comma pins the whole number: "stations":40, does not match 400 or 4000.
    for (const char* field : {"\"stations\":40,", "\"warnings\":[]", "\"error\":null"})
        EXPECT_NE(info.out.find(field), std::string::npos) << field << "\n" << info.out;
    const CliResult trip =
        cli("connections --data " + q(out) +
                " --today 2026-03-04 --from Constanta --to Mangalia --date 2026-03-10",
            tmp.path());
    // The padding is part of the match, so a change in column layout also fails this check.
    EXPECT_NE(trip.out.find("Constanta                 R 8383        dep. 10:00"),
              std::string::npos)
        << trip.out;

    // The same feed in a .zip archive gives the same files.
    const fs::path fromZip = tmp.path() / "zip";
    // Each file of the folder import is compared byte for byte with the zip import; a file missing
    // from fromZip reads as empty and shows as a difference.
    ASSERT_EQ(cli("import-gtfs " + q(cutFeed().zip) + " --out " + q(fromZip), tmp.path()).status,
              0);
    for (const auto& name : names(out)) {
        // rfind with position 0 only tests for a leading dot, so hidden files are skipped.
        if (name.rfind(".", 0) != 0) {
            EXPECT_EQ(readFile(out / name), readFile(fromZip / name)) << name;
        }
    }
}

// --next places the feed's trains on the directory's own stations: the same feed
// gives the current timetable again as the next one; a trip calling at a stop the
// directory lacks is left out and reported.
TEST(ImportGtfs, NextTimetableOnTheDirectorysStations) {
    REQUIRE_CUT_FEED();
    TempDir tmp("import-gtfs-next");
    const fs::path out = tmp.path() / "data";
    ASSERT_EQ(cli("import-gtfs " + q(cutFeed().dir) + " --out " + q(out), tmp.path()).status, 0);
    // Whatever the first import left as TREN1N.DAT (empty if none); --next must keep it as
    // TREN1N.DAT.bak.
    const std::string previous = readFile(out / "TREN1N.DAT");
    CliResult r =
        cli("import-gtfs " + q(cutFeed().dir) + " --out " + q(out) + " --next", tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // The next timetable built from the same feed must equal the current one byte for byte.
    EXPECT_EQ(readFile(out / "TREN1N.DAT"), readFile(out / "TREN1.DAT"));
    EXPECT_EQ(readFile(out / "MESAJE1N.DAT"), readFile(out / "MESAJE1.DAT"));
    EXPECT_EQ(readFile(out / "TREN1N.DAT.bak"), previous);
    // The feed starts 2025-12-14, before the current timetable ends on 2026-12-12. This is only a
    // warning, and the status stays 0.
    EXPECT_NE(r.err.find("warning: the feed starts on 2025-12-14, before the current timetable "
                         "ends on 2026-12-12"),
              std::string::npos)
        << r.err;

    const fs::path feed = tmp.path() / "feed";
    fs::copy(cutFeed().dir, feed);
    // Stop 99999 is added to the feed only, not to the data directory's stations, so under --next
    // the trip that reaches it cannot be placed.
    std::ofstream(feed / "stops.txt", std::ios::app) << "99999,Nicaieri,45.0,28.5\n";
    std::ofstream(feed / "trips.txt", std::ios::app) << "10,2,99998,R\n";
    std::ofstream(feed / "stop_times.txt", std::ios::app)
        << "99998,,10:00:00,80892,1\n99998,10:30:00,,99999,2\n";
    r = cli("import-gtfs " + q(feed) + " --out " + q(out) + " --next", tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // The appended trip is counted, and the rest of the feed still imports with status 0.
    EXPECT_NE(r.out.find("trips left out: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("left out, a stop that is no station (99999): R 99998"), std::string::npos)
        << r.err;
}

// A trip calling at a stop the feed does not list is left out, counted in the
// summary and named in a warning; the rest of the feed is imported.
TEST(ImportGtfs, TripAtAnUnknownStopIsLeftOutAndCounted) {
    REQUIRE_CUT_FEED();
    TempDir tmp("import-gtfs-unknown-stop");
    const fs::path feed = tmp.path() / "feed";
    fs::copy(cutFeed().dir, feed);
    std::ofstream(feed / "trips.txt", std::ios::app) << "10,2,99998,R\n";
    std::ofstream(feed / "stop_times.txt", std::ios::app)
        << "99998,,10:00:00,80892,1\n99998,10:30:00,,12345678,2\n";
    const fs::path out = tmp.path() / "data";
    CliResult r = cli("import-gtfs " + q(feed) + " --out " + q(out), tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Still 68 trains, the count for the unmodified cut: the extra trip adds nothing and nothing
    // else is lost.
    EXPECT_NE(r.out.find("trains 68,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("trips left out: 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("left out, a stop that is no station (12345678): R 99998"),
              std::string::npos)
        << r.err;
    // A second import into the same out folder succeeds, and the JSON summary carries the same
    // count.
    r = cli("import-gtfs " + q(feed) + " --out " + q(out) + " --json", tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // As before, the trailing comma pins the count at exactly 1.
    EXPECT_NE(r.out.find("\"trips_left_out\":1,"), std::string::npos) << r.out;
}

// A feed that cannot be used gives a message naming what is wrong, status 1, and
// leaves the output folder as it was.
TEST(ImportGtfs, ABrokenFeedWritesNothing) {
    REQUIRE_CUT_FEED();
    TempDir tmp("import-gtfs-broken");
    // name becomes the case's subfolder and labels its failures; make returns the path handed to
    // import-gtfs; message is a substring expected on stderr.
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make; // the feed, built in a folder
        const char* message;
    };
    // Each case gets its own fresh copy inside its own folder, so edits never leak between cases.
    const auto copy = [&](const fs::path& dir) {
        fs::copy(cutFeed().dir, dir / "feed");
        return dir / "feed";
    };
    // Replaces only the first occurrence of from.
    const auto edit = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = readFile(file);
        text.replace(text.find(from), from.size(), to);
        std::ofstream(file, std::ios::binary) << text;
    };
    const Case cases[] = {
        {"no stop times",
         [&](const fs::path& d) {
             const auto f = copy(d);
             fs::remove(f / "stop_times.txt");
             return f;
         },
         "stop_times.txt: missing from the feed"},
        {"a time that is no time",
         [&](const fs::path& d) {
             const auto f = copy(d);
             edit(f / "stop_times.txt", ",10:00:00,", ",10h00,");
             return f;
         },
         "stop_times.txt: not a time: '10h00'"},
        {"a calendar of ten years",
         [&](const fs::path& d) {
             const auto f = copy(d);
             // The calendar's end moves from 2026-12-12 to 2035-12-12, about ten years after the
             // 2025-12-14 start and over the two-year limit.
             edit(f / "calendar.txt", "20261212", "20351212");
             return f;
         },
         "a timetable covers at most two years"},
        {"a cut archive",
         [&](const fs::path& d) {
             const std::string bytes = readFile(cutFeed().zip);
             // Keeps only the first half of the archive's bytes, dropping its end, where a zip
             // keeps its central directory.
             std::ofstream(d / "feed.zip", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
             return d / "feed.zip";
         },
         "feed.zip: not a .zip archive"},
        {"no such feed", [&](const fs::path& d) { return d / "nowhere"; },
         "nowhere: no such folder or .zip file"},
    };
    for (const Case& c : cases) {
        const fs::path dir = tmp.path() / c.name;
        // Giving the output folder an existing file shows that a failed import neither deletes nor
        // adds files.
        fs::create_directories(dir / "out");
        std::ofstream(dir / "out" / "keep.txt") << "kept";
        const fs::path feed = c.make(dir);
        const CliResult r = cli("import-gtfs " + q(feed) + " --out " + q(dir / "out"), tmp.path());
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
        // Only keep.txt may remain, so no partial output was left behind.
        EXPECT_EQ(names(dir / "out"), std::set<std::string>{"keep.txt"}) << c.name;
        EXPECT_FALSE(fs::exists(dir / "new")) << c.name;
        // The same failure with a new output folder must not create that folder.
        EXPECT_EQ(cli("import-gtfs " + q(feed) + " --out " + q(dir / "new"), tmp.path()).status, 1);
        EXPECT_FALSE(fs::exists(dir / "new")) << c.name;
    }
    // Misuse exits with 2, distinct from 1 for an unusable feed: no feed, no --out, two feeds,
    // --next together with --sources, an unknown option.
    for (const char* args :
         {"import-gtfs", "import-gtfs FEED", "import-gtfs A B --out X",
          "import-gtfs FEED --out X --next --sources Y", "import-gtfs FEED --out X --colour red"})
        EXPECT_EQ(cli(args, tmp.path()).status, 2) << args;
}

// With the generator's own inputs the import gives the bundled data directory's
// files byte for byte.
TEST(ImportGtfs, BundledSourcesGiveTheBundledFiles) {
    // This test needs only the feed folder, not the Python cut, so it checks for the sources
    // itself.
    const fs::path sources = kSources;
    if (!fs::exists(sources / "gtfs-ro-2025-2026")) {
        if (std::getenv("CI")) FAIL() << "no sources at " << sources;
        GTEST_SKIP() << "no sources at " << sources;
    }
    TempDir tmp("import-gtfs-bundled");
    const fs::path out = tmp.path() / "data";
    // --sources passes the generator's inputs, which the import needs to reproduce the bundled
    // files exactly.
    const CliResult r = cli("import-gtfs " + q(sources / "gtfs-ro-2025-2026") + " --out " + q(out) +
                                " --sources " + q(sources),
                            tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Only names present in out are compared, each with the bundled file of the same name; hidden
    // files are skipped.
    for (const auto& name : names(out)) {
        if (name.rfind(".", 0) != 0) {
            EXPECT_TRUE(readFile(out / name) ==
                        readFile(fs::path(KALVINOR_BUNDLED_DATA_DIR) / name))
                << name;
        }
    }
}

} // namespace
} // namespace kalvinor::test
