#pragma once
// The data files as bytes, encoded with the core's record encoders, and the
// whole-or-nothing writing of the data directory.

#include "core/data/segment_record.h"
#include "core/data/train_record.h"
#include "core/map/map_records.h"
#include "core/routing/fare_record.h"
#include "gen_dataset/dataset_model.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kalvinor::gen {

using FileBytes = std::vector<std::uint8_t>;
using DatasetFiles = std::map<std::string, FileBytes>;

FileBytes encodeStations(const GenNetwork& net);
FileBytes encodeSegments(const GenNetwork& net);       // FISGARIS.DAT
FileBytes encodeEditedSegments(const GenNetwork& net); // GARA.DAT
FileBytes encodeLinks(const GenNetwork& net);          // GARAA.DAT
void encodeCells(const CellIndex& cells, FileBytes& seg, FileBytes& nrgseg);
FileBytes encodeVias(const ViaTable& vias);
FileBytes encodeViasWithCodes(const ViaTable& vias, const GenNetwork& net);
FileBytes encodeLabels(const std::array<TEticheta, kLabelsCount>& labels);
FileBytes encodeLines(const std::vector<TLinieHarta>& lines);
FileBytes encodeFares(const TPreturi& p);

struct TrainFile {
    std::string headerName; // Nume of the header record
    int from = 0, to = 0;   // validity
};
TTren toRecord(const GenTrain& t, const std::vector<int>& messages, int dayShift);
TTren headerRecord(const TrainFile& f);
TTrenS withCodes(const TTren& t, const GenNetwork& net);
// TREN1.DAT and TREN1S.DAT: the header, then the trains in order.
void encodeTrains(const std::vector<GenTrain>& trains,
                  const std::vector<std::vector<int>>& messages, int dayShift, const TrainFile& f,
                  const GenNetwork& net, FileBytes& train, FileBytes& trainS);
FileBytes encodeMessages(const std::vector<std::string>& texts);

// Puts every file in place together (all or none, through the atomic writer);
// throws naming the file on failure.
void writeDataDirectory(const std::filesystem::path& dir, const DatasetFiles& files);

} // namespace kalvinor::gen
