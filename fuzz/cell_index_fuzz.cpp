// SEG.DAT and NRGSEG.DAT into the map-cell index: the input's first 6000 bytes
// are SEG.DAT, the next 100 NRGSEG.DAT (the bundled one when the input is shorter).
#include "fuzz_support.h"

#include "core/data/via_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes in = fuzz::input(data, size);
    if (in.size() < kSegFileSize) return 0;
    static const FileContent bundled =
        readSingleRecordFile(KALVINOR_BUNDLED_DATA_DIR, "NRGSEG.DAT", kNrgSegFileSize);
    const Bytes nrgseg = in.size() >= kSegFileSize + kNrgSegFileSize
                             ? in.subspan(kSegFileSize, kNrgSegFileSize)
                             : Bytes(bundled.bytes);
    static Network network;
    fuzz::Warnings w;
    loadMapCells(network, in.first(kSegFileSize), nrgseg, w.w);
    for (std::size_t n = 1; n <= kCells; ++n) {
        if (network.cells.NrSegmenteCelula[n] > kSegmentsPerCell) __builtin_trap();
        for (std::size_t k = 1; k <= kSegmentsPerCell; ++k)
            if (network.cells.SegmenteCelula[n][k] < 0 ||
                network.cells.SegmenteCelula[n][k] > kMaxNrSegment)
                __builtin_trap();
    }
    return 0;
}
