#pragma once
// The files of the graphic corrections: the network's geometry written back into
// FISGARIS.DAT and GARA.DAT, and the labels into COOTEXD1DIA.DAT.

#include "core/data/byte_io.h"
#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_geometry.h"

#include <cstdint>
#include <vector>

namespace kalvinor {

// FISGARIS.DAT with the end points (in design units) and the style bytes of the
// segment tables; every record is kept, with its number, stations and km as
// read. A segment left incomplete is written as it is.
std::vector<std::uint8_t> segmentFileWithGeometry(Bytes segmentFile, const Network& network,
                                                  const Screen& screen);
// GARA.DAT the same way: the record of the n-th segment (the n-th record not
// numbered 0) takes segment n's geometry and style; names and km stay.
std::vector<std::uint8_t> editedFileWithGeometry(Bytes editedFile, const Network& network,
                                                 const Screen& screen);

// COOTEXD1DIA.DAT of the labels in memory (positions back in design units);
// `labelFile` is the file as it is, whose unchanged positions stay exact.
std::vector<std::uint8_t> labelFileOf(const MapGeometry& map, const Screen& screen,
                                      Bytes labelFile);

} // namespace kalvinor
