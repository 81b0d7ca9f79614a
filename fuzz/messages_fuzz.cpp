// MESAJE1.DAT into the message table.
#include "fuzz_support.h"

#include "core/data/train_loader.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::record(fuzz::input(data, size), kMesajeFileSize);
    if (!file) return 0;
    // The timetable is static and reused, so each run loads over the previous run's messages.
    static Timetable timetable;
    fuzz::Warnings w;
    loadMessages(timetable, *file, w.w);
    // Messages are counted from 1; after loading, the first raw byte of each must not exceed
    // TMesaj::capacity.
    for (std::size_t k = 1; k <= kMessagesCount; ++k)
        if (timetable.Mesaje[k].raw[0] > TMesaj::capacity) __builtin_trap();
    return 0;
}
