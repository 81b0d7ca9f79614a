#pragma once
// A generated timetable of national size for the search benchmark: about 2,000
// stations on lines between 45 towns, 2,500 trains (regional trains calling
// everywhere, long-distance trains with up to 105 stops), map segments and via
// alternatives between the towns' zones. Deterministic for a seed.

#include "core/app/startup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kalvinor::bench {

struct NationalTimetable {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    TDate day = 0; // a date every train's period covers (a Wednesday)
    // Origin-destination pairs by name, with some connection likely between them.
    std::vector<std::pair<std::string, std::string>> relations;
};

NationalTimetable generateNationalTimetable(unsigned seed, int relationCount);

} // namespace kalvinor::bench
