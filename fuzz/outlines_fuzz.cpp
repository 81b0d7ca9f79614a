// MAREAR.DAT and CONTURCFR.DAT into the map outlines with the country's extent.
#include "fuzz_support.h"

#include "core/data/screen.h"
#include "core/map/map_loader.h"

#include <cmath>

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes in = fuzz::input(data, size);
    const Bytes file = in.first(in.size() - in.size() % TLinieHarta::kSize);
    static MapGeometry harta;
    fuzz::Warnings w;
    const Screen ecran = screenFromMetrics(3840, 2160);
    incarcaMare(harta, ecran, file, w.w);
    incarcaContur(harta, ecran, file, w.w);
    if (harta.NrLiniiContur > static_cast<int>(kMaxLiniiHarta)) __builtin_trap();
    for (int k = 1; k <= harta.NrLiniiContur; ++k)
        if (!std::isfinite(harta.LiniiContur[static_cast<std::size_t>(k)].X1)) __builtin_trap();
    return 0;
}
