#pragma once
// The candidate trains of one connection-builder run, as the literal search
// keeps them. Candidate slot j and slot j of Legaturi belong together:
// connection j is started by candidate j.

#include "core/routing/connection_builder.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvinor {

struct CandidateList {
    std::array<std::uint16_t, kMaxCandidate + 1> TrenuriCandidate{}; // indices into Trenuri
    std::int16_t NrCandidate = 0;
};

} // namespace kalvinor
