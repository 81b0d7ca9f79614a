#pragma once
// The master spreadsheet of the bundled network (GARI-SIRUES-CODURI-NOU.xlsx):
// a header row "#N" per segment, then one row per station on it (code, name
// without and with diacritics, the km of the link that ends there, 0 for the
// first), and one closing header row, as the station-code rebuild reads it.

#include "gen_dataset/dataset_model.h"

#include <cstdint>
#include <vector>

namespace kalvinor::gen {

inline constexpr const char* kMasterSheetFile = "GARI-SIRUES-CODURI-NOU.xlsx";

std::vector<std::uint8_t> encodeMasterSheet(const GenNetwork& net);

} // namespace kalvinor::gen
