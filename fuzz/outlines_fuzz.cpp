// MAREAR.DAT and CONTURCFR.DAT into the map outlines with the country's extent.
#include "fuzz_support.h"

#include "core/data/screen.h"
#include "core/map/map_loader.h"

#include <cmath>

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes in = fuzz::input(data, size);
    // The same input, cut to whole TLinieHarta records, feeds both loaders.
    const Bytes file = in.first(in.size() - in.size() % TLinieHarta::kSize);
    static MapGeometry map;
    fuzz::Warnings w;
    const Screen screen = screenFromMetrics(3840, 2160);
    // loadSea and then loadOutline write into one static map that carries over between runs.
    loadSea(map, screen, file, w.w);
    loadOutline(map, screen, file, w.w);
    // kMaxMapLines is cast to int to match OutlineLineCount; lines are counted from 1, and only
    // each line's X1 is checked for finiteness.
    if (map.OutlineLineCount > static_cast<int>(kMaxMapLines)) __builtin_trap();
    for (int k = 1; k <= map.OutlineLineCount; ++k)
        if (!std::isfinite(map.LiniiContur[static_cast<std::size_t>(k)].X1)) __builtin_trap();
    return 0;
}
