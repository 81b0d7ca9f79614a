#pragma once
// VII.DAT into TabelaVii, and SEG.DAT / NRGSEG.DAT into the map-cell index.

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/data/network.h"

namespace kalvinor {

// file is the whole 400000-byte VII.DAT; record z - 1 is origin zone z. Stations
// above NrGari (no station loaded) are cleared.
void loadVias(Network& network, Bytes file, LoadWarnings& warnings);

// seg is SEG.DAT (6000 bytes), nrgseg NRGSEG.DAT (100 bytes). A count above 30
// is limited to 30 and a segment number outside 0..399 is cleared.
void loadMapCells(Network& network, Bytes seg, Bytes nrgseg, LoadWarnings& warnings);

} // namespace kalvinor
