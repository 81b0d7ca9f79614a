#pragma once
// Writes a complete but tiny data directory for command-line tests: five
// stations on a small graph, one station off the graph, a fare table, and
// empty or zero-filled map, via, train and message files.
//
//   Arad(1) --10-- Brad(2) --20-- Cluj Napoca(3) --30-- Deva(4)      Faget(6): no links
//      seg 1          seg 1                 seg 2
//                     |  7 km, seg 3
//                   Ezeris(5)

#include <filesystem>

namespace kalvinor::test {

// Valid from 2026-01-01 to 2026-12-31: pass --today inside it.
void writeTinyDataDir(const std::filesystem::path& dir);

} // namespace kalvinor::test
