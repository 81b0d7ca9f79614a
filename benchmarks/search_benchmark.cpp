// CalculLegaturi over fixed origin-destination pairs and dates, on the bundled
// timetable (when present) and on a generated national-size one, with a plain
// earliest-arrival connection scan over the same timetable as the yardstick.
// Each benchmark runs every query once and reports, per query, the median and
// the 99th percentile of both and their ratio, in wall-clock and in CPU time; the memory benchmark
// runs 10,000 searches and reports how much the heap and the resident size grew.

#include "core/data/calendar.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "core/routing/station_lookup.h"
#include "csa_yardstick.h"
#include "national_timetable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::bench {
namespace {

// A relation resolved once to station numbers and zones, with its date, so the timing skips the
// name lookup.
struct Query {
    std::uint16_t departure = 0, arrival = 0;
    std::int32_t departureZone = 1, arrivalZone = 1;
    TDate day = 0;
};

// A timetable with its queries, and the tables one search works on.
struct Scenario {
    // data is owned here; route, table and state are reused by every search of the scenario.
    std::unique_ptr<LoadedData> data;
    std::vector<Query> queries;
    ConnectionSearch search;
    std::unique_ptr<RouteState> route = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    SearchResultState state;
    TOptiuni options;

    // Sets the relation as the relation dialog does, once, outside the timing.
    void add(const std::string& from, const std::string& to, TDate day) {
        *route = RouteState{};
        // Resolves the names as the relation dialog does, with Latin-1 bytes widened to UTF-16 and
        // an empty via. A relation that computeRelation rejects is dropped silently, so there may
        // be fewer queries than pairs.
        openRelation(*route, state.DialogRelatie);
        const RelationName name{fromBytesLatin1(from), u"", fromBytesLatin1(to)};
        if (!computeRelation(data->network, *route, name, data->screen).valid) return;
        queries.push_back(
            {route->GaraPlecare, route->GaraSosire, route->ZonaPlecare, route->ZonaSosire, day});
    }

    std::int32_t find(const Query& i) {
        *route = RouteState{};
        // Rebuilds the route from the query alone and starts from fresh result state, so each
        // search begins the same way whatever ran before it.
        route->GaraPlecare = i.departure;
        route->GaraSosire = i.arrival;
        route->ZonaPlecare = i.departureZone;
        route->ZonaSosire = i.arrivalZone;
        state = SearchResultState{};
        state.DialogRelatie = true;
        // The options are those of start-up on the query's date.
        options = optionsAtStartup(i.day);
        // Its return is summed into connections_per_query.
        return search.CalculLegaturi(
            {data->network, data->timetable, data->Preturi, options, *route, *table, state});
    }
};

// Nearest rank on a sorted copy, at index round(p·(n−1)) capped at n−1: with 400 values, 0.99 ×
// 399 + 0.5 = 395.51, truncated to index 395.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(
        v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

double msDe(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of this thread in ms: on a shared machine it leaves out the time the
// other processes take from the query.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One benchmark iteration runs every query once, the search and then the scan, and turns the
// per-query times into counters.
void timesPerQuery(benchmark::State& state, Scenario& sc) {
    CsaYardstick csa;
    for (auto _ : state) {
        std::vector<double> search, scan, cpuSearch, cpuScan;
        double connections = 0;
        TDate preparedDay = -1;
        for (const Query& i : sc.queries) {
            // Queries were added all for one date and then all for the other, so prepare runs once
            // per date and stays outside the timings.
            if (i.day != preparedDay) {
                csa.prepare(sc.data->timetable,
                            i.day); // once per day, like any CSA's sorted connections
                preparedDay = i.day;
            }
            // The readings t1 and c1 end the search's intervals and start the scan's.
            const double c0 = cpuMs();
            auto t0 = std::chrono::steady_clock::now();
            connections += sc.find(i);
            auto t1 = std::chrono::steady_clock::now();
            const double c1 = cpuMs();
            // The scan starts at minute 0 of the day from the same station numbers; DoNotOptimize
            // keeps its result from being discarded.
            benchmark::DoNotOptimize(csa.earliestArrival(i.departure, i.arrival));
            auto t2 = std::chrono::steady_clock::now();
            const double c2 = cpuMs();
            search.push_back(msDe(t1 - t0));
            scan.push_back(msDe(t2 - t1));
            cpuSearch.push_back(c1 - c0);
            cpuScan.push_back(c2 - c1);
        }
        const double m = percentile(search, 0.5), p99 = percentile(search, 0.99);
        const double mc = percentile(scan, 0.5), p99c = percentile(scan, 0.99);
        state.counters["queries"] = static_cast<double>(search.size());
        state.counters["connections_per_query"] = connections / static_cast<double>(search.size());
        state.counters["search_median_ms"] = m;
        state.counters["search_p99_ms"] = p99;
        state.counters["csa_median_ms"] = mc;
        state.counters["csa_p99_ms"] = p99c;
        // A ratio above 1 means the search is slower than the scan at that rank.
        state.counters["ratio_median"] = m / mc;
        state.counters["ratio_p99"] = p99 / p99c;
        // The same on the thread's CPU time.
        const double mCpu = percentile(cpuSearch, 0.5), p99Cpu = percentile(cpuSearch, 0.99);
        const double mcCpu = percentile(cpuScan, 0.5), p99cCpu = percentile(cpuScan, 0.99);
        state.counters["cpu_search_median_ms"] = mCpu;
        state.counters["cpu_search_p99_ms"] = p99Cpu;
        state.counters["cpu_csa_median_ms"] = mcCpu;
        state.counters["cpu_csa_p99_ms"] = p99cCpu;
        state.counters["cpu_ratio_median"] = mCpu / mcCpu;
        state.counters["cpu_ratio_p99"] = p99Cpu / p99cCpu;
        // Counts the connections of the last prepared date.
        state.counters["elementary_connections"] = static_cast<double>(csa.connectionCount());
    }
}

// Reads the resident pages, the second field of statm, and counts 4 kB per page.
long kbResident() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * 4;
}

void memory(benchmark::State& state, Scenario& sc) {
    for (auto _ : state) {
        const std::size_t n = sc.queries.size();
        // Two warm-up passes over all queries come before the baseline readings.
        for (std::size_t k = 0; k < 2 * n; ++k)
            sc.find(sc.queries[k % n]); // storage grows to its size
        // uordblks is glibc's count of bytes in allocated chunks. Its growth over 10,000 searches
        // cycling through the queries is reported with the growth of the resident size.
        const std::size_t heap0 = mallinfo2().uordblks;
        const long rss0 = kbResident();
        for (std::size_t k = 0; k < 10000; ++k)
            sc.find(sc.queries[k % n]);
        state.counters["searches"] = 10000;
        state.counters["heap_growth_bytes"] =
            static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap0);
        state.counters["rss_growth_kb"] = static_cast<double>(kbResident() - rss0);
    }
}

std::filesystem::path bundledData() {
    // Any set KALVINOR_DATA_DIR is used, even an empty one; otherwise the
    // KALVINOR_BUNDLED_DATA_DIR path is used.
    if (const char* d = std::getenv("KALVINOR_DATA_DIR")) return d;
    return KALVINOR_BUNDLED_DATA_DIR;
}

} // namespace
} // namespace kalvinor::bench

int main(int argc, char** argv) {
    using namespace kalvinor;
    using namespace kalvinor::bench;
    benchmark::Initialize(&argc, argv);

    // Static so the capture-free lambdas can reach it and it outlives RunSpecifiedBenchmarks.
    static Scenario national;
    {
        // A fixed seed and 200 relations, each added for two dates, give at most 400 queries; only
        // the data moves into the scenario.
        NationalTimetable m = generateNationalTimetable(20260304, 200);
        national.data = std::move(m.data);
        for (const TDate day : {m.day, m.day + 4}) // a Wednesday and a Sunday
            for (const auto& [a, b] : m.relations)
                national.add(a, b, day);
    }
    // Iterations(1) because one iteration already covers every query.
    benchmark::RegisterBenchmark("CalculLegaturi/national",
                                 [](benchmark::State& s) { timesPerQuery(s, national); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    // Uses the same national scenario and its storage.
    benchmark::RegisterBenchmark("CalculLegaturi/national/10000_searches",
                                 [](benchmark::State& s) { memory(s, national); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    static Scenario shipped;
    const std::filesystem::path path = bundledData();
    // The bundled benchmark is registered only when TREN1.DAT exists and start-up succeeds; a
    // failed start-up skips it without a message.
    if (std::filesystem::exists(path / "TREN1.DAT")) {
        shipped.data = std::make_unique<LoadedData>();
        StartupOptions so;
        so.CaleDate = path;
        const TDate day = dateFromYmd(2026, 3, 4);
        // Start-up sees the query date as today, so the result does not depend on the day the
        // benchmark runs.
        so.today = [day] { return day; };
        if (!runStartup(*shipped.data, so).error) {
            // The 20 towns give 380 ordered pairs per date, 760 candidate queries.
            const char* towns[] = {"Bucuresti Nord", "Brasov",    "Cluj Napoca", "Iasi",
                                   "Timisoara Nord", "Constanta", "Craiova",     "Arad",
                                   "Oradea",         "Suceava",   "Sibiu",       "Galati",
                                   "Ploiesti Sud",   "Deva",      "Bacau",       "Targu Mures",
                                   "Pitesti",        "Baia Mare", "Satu Mare",   "Buzau"};
            // The inner test a != b compares pointers, which differ for distinct entries of the
            // array; each ordered pair is added for both dates.
            for (const TDate d : {day, day + 4})
                for (const char* a : towns)
                    for (const char* b : towns)
                        if (a != b) shipped.add(a, b, d);
            benchmark::RegisterBenchmark("CalculLegaturi/bundled",
                                         [](benchmark::State& s) { timesPerQuery(s, shipped); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    } else {
        std::fprintf(stderr, "no bundled data in %s: its benchmark is skipped\n",
                     path.string().c_str());
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
