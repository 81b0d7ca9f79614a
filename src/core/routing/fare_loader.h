#pragma once
// PRETURI.DAT into the fare table, every fare checked.

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/routing/fare_record.h"

namespace kalvinor {

// The most a fare or supplement of the table can be, in lei.
inline constexpr double kMaxFare = 1000000.0;

// file is the 2780-byte record. A fare that is no number, is negative or above
// kMaxFare is cleared to 0 and reported.
TPreturi loadFares(Bytes file, LoadWarnings& warnings);

} // namespace kalvinor
