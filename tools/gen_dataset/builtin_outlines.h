#pragma once
// The map outlines built into the importer, for a feed without the source
// folder's geo/ tables: the same rings the bundled data is drawn from.

#include "gen_dataset/source_data.h"

#include <vector>

namespace kalvinor::gen {

const std::vector<GeoPoint>& builtinBorder();
const std::vector<GeoPoint>& builtinSeaCoast();

} // namespace kalvinor::gen
