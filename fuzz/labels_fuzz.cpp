// COOTEXD1DIA.DAT into the map labels, and the labels resolved to stations.
#include "fuzz_support.h"

#include "core/data/screen.h"
#include "core/map/map_labels.h"
#include "core/map/map_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::record(fuzz::input(data, size), kLabelFileSize);
    if (!file) return 0;
    static MapGeometry map;
    fuzz::Warnings w;
    loadLabels(map, screenFromMetrics(1920, 1080), *file, w.w);
    resolveLabels(fuzz::bundledStations(), map);
    return 0;
}
