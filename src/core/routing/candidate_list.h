#pragma once
// The candidate trains of one connection-builder run. Candidate slot j and
// slot j of Legaturi belong together: connection j is started by candidate j.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvinor {

inline constexpr std::size_t kMaxCandidate = 800; // slots 0..800

struct CandidateList {
    std::array<std::uint16_t, kMaxCandidate + 1> TrenuriCandidate{}; // indices into Trenuri
    std::int16_t NrCandidate = 0;
};

} // namespace kalvinor
