#pragma once
// The loaded timetable: trains, messages and the validity of the timetable.

#include "core/data/train_record.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kalvinor {

inline constexpr std::size_t kMaxTrains = 2500; // header record included

struct Timetable {
    // Trenuri[1..NrTrenuri]; Trenuri[1] is the header record (validity in Perioade[0]).
    std::vector<TTren> Trenuri = std::vector<TTren>(kMaxTrains + 1);
    std::int16_t NrTrenuri = 0;
    // Mesaje[1..800]; slot 0 unused.
    std::vector<TMesaj> Mesaje = std::vector<TMesaj>(kMessagesCount + 1);
    TDate ValabilDeLa = 0; // whole days
    TDate ValabilPanaLa = 0;
    std::array<std::uint8_t, 401> SegmentCuTrenuri{}; // [1..400]
};

} // namespace kalvinor
