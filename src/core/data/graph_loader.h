#pragma once
// GARAA.DAT into the link graph (Read_DOD).

#include "core/data/byte_io.h"
#include "core/data/load_warnings.h"
#include "core/data/network.h"

namespace kalvinor {

// file holds whole 12-byte records. Each record adds an edge at the head of both
// end nodes' lists, so every list holds its links in reverse file order. A node is
// registered (station set, NrNoduri raised) the first time it is seen, whatever
// its number; a known node keeps its station. Records whose nodes name no loaded
// station (outside 1..NrGari) or carry stations other than their own numbers are
// refused; segments above 399 are cleared.
void Read_DOD(Network& network, Bytes file, LoadWarnings& warnings);

} // namespace kalvinor
