// FISGARIS.DAT into the segment tables, against the bundled stations.
#include "fuzz_support.h"

#include "core/data/screen.h"
#include "core/data/segment_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Network network = fuzz::bundledStations();
    const Bytes in = fuzz::input(data, size);
    fuzz::Warnings w;
    // Start-up refuses a partial record; a screen size from the input's first byte.
    const Screen screen = screenFromMetrics(800 + (size ? data[0] : 0) * 8, 600);
    loadSegments(network, screen, in.first(in.size() - in.size() % TSegment::kSize), w.w);
    for (std::size_t s = 1; s <= kMaxSegments; ++s)
        for (std::size_t k = 1; k <= kStationsPerSegment; ++k)
            if (network.GariSegment[s][k] > network.NrGari) __builtin_trap();
    return 0;
}
