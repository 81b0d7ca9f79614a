// VII.DAT into the via table, against the bundled stations.
#include "fuzz_support.h"

#include "core/data/via_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An input shorter than kZone records of kViiRecordSize bytes is skipped, and a longer one is
    // cut to that size.
    const auto file = fuzz::record(fuzz::input(data, size), kZone * kViiRecordSize);
    if (!file) return 0;
    static Network network = fuzz::bundledStations();
    fuzz::Warnings w;
    loadVias(network, *file, w.w);
    // Every station number of every via must stay within NrGari of the bundled stations.
    for (const TVia& via : network.TabelaVii.vias)
        for (const std::uint16_t g : via.Gari)
            if (g > network.NrGari) __builtin_trap();
    return 0;
}
