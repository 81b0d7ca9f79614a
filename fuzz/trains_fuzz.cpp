// TREN1.DAT into the train table, against the bundled stations.
#include "fuzz_support.h"

#include "core/data/train_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < TTren::kSize) return 0; // start-up refuses a file without its header
    static Timetable timetable;
    fuzz::Warnings w;
    loadTrains(timetable, fuzz::input(data, size), w.w, fuzz::bundledStations().NrGari);
    for (int i = 1; i <= timetable.NrTrenuri; ++i) {
        const TTren& t = timetable.Trenuri[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < kStopsPerTrain; ++k)
            if (t.Sosiri[k] > kLastMinute || t.Plecari[k] > kLastMinute ||
                t.Gari[k] > fuzz::bundledStations().NrGari)
                __builtin_trap();
    }
    return 0;
}
