#pragma once
// FISGARIS.DAT into the segment tables: coordinates scaled to base pixels, station
// codes translated to station numbers.

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/data/network.h"
#include "core/data/screen.h"

namespace kalvinor {

// file holds whole 195-byte records. Records numbered 0 or above 399 are skipped.
// A station field that is no station code is taken as a station number (files
// written from the in-memory tables hold numbers); one that names no loaded station
// (outside 0..NrGari) is cleared.
void loadSegments(Network& network, const Screen& screen, Bytes file, LoadWarnings& warnings);

} // namespace kalvinor
