#pragma once
// The files of a train-editor save: TREN1.DAT, TREN1S.DAT (the same trains with
// station codes) and MESAJE1.DAT, written together under the data-folder lock.

#include "core/data/network.h"
#include "core/data/train_record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor {

// A station number becomes the CodSirues of the station entry with that number,
// or stays itself when no entry has it; 0 stays 0.
TTrenS withStationCodes(const TTren& train, const Network& network);

std::vector<std::uint8_t> encodeTrainFile(const std::vector<TTren>& records);
std::vector<std::uint8_t> encodeTrainCodeFile(const std::vector<TTren>& records,
                                              const Network& network);
std::vector<std::uint8_t> encodeMessageFile(const std::vector<TMesaj>& messages); // [1..800]

struct TrainFileSet {
    std::vector<std::uint8_t> train;                   // TREN1.DAT
    std::vector<std::uint8_t> trainS;                  // TREN1S.DAT
    std::optional<std::vector<std::uint8_t>> messages; // MESAJE1.DAT, when it changed
};

// Puts the files in place all together, keeping each previous one as NAME.bak;
// nothing changes on failure, whose description is returned.
std::optional<std::string> writeTrainFiles(const std::filesystem::path& folder,
                                           const TrainFileSet& files);

} // namespace kalvinor
