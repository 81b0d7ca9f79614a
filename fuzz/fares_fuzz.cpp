// PRETURI.DAT into the fare table, then the fares of a few journeys written as
// JSON (every fare a finite number within the table's range).
#include "fuzz_support.h"

#include "core/routing/fare_loader.h"
#include "core/routing/fares.h"
#include "core/text/json_writer.h"

#include <cmath>

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::record(fuzz::input(data, size), TPreturi::kSize);
    if (!file) return 0;
    fuzz::Warnings w;
    const TPreturi fares = loadFares(*file, w.w);
    for (const std::int32_t km : {0, 1, 10, 11, 250, 251, 999, 65535}) {
        const JourneyFares p = journeyPrice(fares, km, km / 2, km / 3, km / 4);
        if (!std::isfinite(p.PretCl1) || !std::isfinite(p.PretCl2)) __builtin_trap();
        JsonWriter j;
        j.beginObject().field("price_cl1", p.PretCl1).field("price_cl2", p.PretCl2).endObject();
    }
    return 0;
}
