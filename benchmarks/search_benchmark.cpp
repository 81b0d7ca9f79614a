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

struct Interogare {
    std::uint16_t plecare = 0, sosire = 0;
    std::int32_t zonaPlecare = 1, zonaSosire = 1;
    TDate zi = 0;
};

// A timetable with its queries, and the tables one search works on.
struct Scenariu {
    std::unique_ptr<LoadedData> data;
    std::vector<Interogare> interogari;
    CautareLegaturi cautare;
    std::unique_ptr<RouteState> drum = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> tabela = std::make_unique<ConnectionTable>();
    CandidateList candidate;
    StareCautare stare;
    TOptiuni optiuni;

    // Sets the relation as the relation dialog does, once, outside the timing.
    void adauga(const std::string& deLa, const std::string& panaLa, TDate zi) {
        *drum = RouteState{};
        deschideRelatia(*drum, stare.DialogRelatie);
        const NumeRelatie nume{dinOctetiLatin1(deLa), u"", dinOctetiLatin1(panaLa)};
        if (!calculeazaRelatia(data->retea, *drum, candidate, nume, 1024, 768).valida) return;
        interogari.push_back(
            {drum->GaraPlecare, drum->GaraSosire, drum->ZonaPlecare, drum->ZonaSosire, zi});
    }

    std::int32_t cauta(const Interogare& i) {
        *drum = RouteState{};
        drum->GaraPlecare = i.plecare;
        drum->GaraSosire = i.sosire;
        drum->ZonaPlecare = i.zonaPlecare;
        drum->ZonaSosire = i.zonaSosire;
        stare = StareCautare{};
        stare.DialogRelatie = true;
        optiuni = optiuniLaPornire(i.zi);
        return cautare.CalculLegaturi(
            {data->retea, data->mers, optiuni, *drum, candidate, *tabela, stare});
    }
};

double procentila(std::vector<double> v, double p) {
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

void timpiPeInterogare(benchmark::State& state, Scenariu& sc) {
    CsaYardstick csa;
    for (auto _ : state) {
        std::vector<double> cautare, scanare, cautareCpu, scanareCpu;
        double legaturi = 0;
        TDate ziPregatita = -1;
        for (const Interogare& i : sc.interogari) {
            if (i.zi != ziPregatita) {
                csa.pregateste(sc.data->mers,
                               i.zi); // once per day, like any CSA's sorted connections
                ziPregatita = i.zi;
            }
            const double c0 = cpuMs();
            auto t0 = std::chrono::steady_clock::now();
            legaturi += sc.cauta(i);
            auto t1 = std::chrono::steady_clock::now();
            const double c1 = cpuMs();
            benchmark::DoNotOptimize(csa.sosireaCeaMaiDevreme(i.plecare, i.sosire));
            auto t2 = std::chrono::steady_clock::now();
            const double c2 = cpuMs();
            cautare.push_back(msDe(t1 - t0));
            scanare.push_back(msDe(t2 - t1));
            cautareCpu.push_back(c1 - c0);
            scanareCpu.push_back(c2 - c1);
        }
        const double m = procentila(cautare, 0.5), p99 = procentila(cautare, 0.99);
        const double mc = procentila(scanare, 0.5), p99c = procentila(scanare, 0.99);
        state.counters["queries"] = static_cast<double>(cautare.size());
        state.counters["connections_per_query"] = legaturi / static_cast<double>(cautare.size());
        state.counters["search_median_ms"] = m;
        state.counters["search_p99_ms"] = p99;
        state.counters["csa_median_ms"] = mc;
        state.counters["csa_p99_ms"] = p99c;
        state.counters["ratio_median"] = m / mc;
        state.counters["ratio_p99"] = p99 / p99c;
        // The same on the thread's CPU time.
        const double mCpu = procentila(cautareCpu, 0.5), p99Cpu = procentila(cautareCpu, 0.99);
        const double mcCpu = procentila(scanareCpu, 0.5), p99cCpu = procentila(scanareCpu, 0.99);
        state.counters["cpu_search_median_ms"] = mCpu;
        state.counters["cpu_search_p99_ms"] = p99Cpu;
        state.counters["cpu_csa_median_ms"] = mcCpu;
        state.counters["cpu_csa_p99_ms"] = p99cCpu;
        state.counters["cpu_ratio_median"] = mCpu / mcCpu;
        state.counters["cpu_ratio_p99"] = p99Cpu / p99cCpu;
        state.counters["elementary_connections"] = static_cast<double>(csa.nrConexiuni());
    }
}

long rezidentKb() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, rezident = 0;
    statm >> total >> rezident;
    return rezident * 4;
}

void memorie(benchmark::State& state, Scenariu& sc) {
    for (auto _ : state) {
        const std::size_t n = sc.interogari.size();
        for (std::size_t k = 0; k < 2 * n; ++k)
            sc.cauta(sc.interogari[k % n]); // storage grows to its size
        const std::size_t heap0 = mallinfo2().uordblks;
        const long rss0 = rezidentKb();
        for (std::size_t k = 0; k < 10000; ++k)
            sc.cauta(sc.interogari[k % n]);
        state.counters["searches"] = 10000;
        state.counters["heap_growth_bytes"] =
            static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap0);
        state.counters["rss_growth_kb"] = static_cast<double>(rezidentKb() - rss0);
    }
}

std::filesystem::path dateleLivrate() {
    if (const char* d = std::getenv("KALVINOR_DATA_DIR")) return d;
    return KALVINOR_BUNDLED_DATA_DIR;
}

} // namespace
} // namespace kalvinor::bench

int main(int argc, char** argv) {
    using namespace kalvinor;
    using namespace kalvinor::bench;
    benchmark::Initialize(&argc, argv);

    static Scenariu national;
    {
        MersNational m = genereazaMersNational(20260304, 200);
        national.data = std::move(m.data);
        for (const TDate zi : {m.zi, m.zi + 4}) // a Wednesday and a Sunday
            for (const auto& [a, b] : m.relatii)
                national.adauga(a, b, zi);
    }
    benchmark::RegisterBenchmark("CalculLegaturi/national",
                                 [](benchmark::State& s) { timpiPeInterogare(s, national); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CalculLegaturi/national/10000_searches",
                                 [](benchmark::State& s) { memorie(s, national); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    static Scenariu livrat;
    const std::filesystem::path cale = dateleLivrate();
    if (std::filesystem::exists(cale / "TREN1.DAT")) {
        livrat.data = std::make_unique<LoadedData>();
        StartupOptions so;
        so.CaleDate = cale;
        const TDate zi = dateFromYmd(2026, 3, 4);
        so.today = [zi] { return zi; };
        if (!runStartup(*livrat.data, so).error) {
            const char* orase[] = {"Bucuresti Nord", "Brasov",    "Cluj Napoca", "Iasi",
                                   "Timisoara Nord", "Constanta", "Craiova",     "Arad",
                                   "Oradea",         "Suceava",   "Sibiu",       "Galati",
                                   "Ploiesti Sud",   "Deva",      "Bacau",       "Targu Mures",
                                   "Pitesti",        "Baia Mare", "Satu Mare",   "Buzau"};
            for (const TDate d : {zi, zi + 4})
                for (const char* a : orase)
                    for (const char* b : orase)
                        if (a != b) livrat.adauga(a, b, d);
            benchmark::RegisterBenchmark("CalculLegaturi/bundled",
                                         [](benchmark::State& s) { timpiPeInterogare(s, livrat); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    } else {
        std::fprintf(stderr, "no bundled data in %s: its benchmark is skipped\n",
                     cale.string().c_str());
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
