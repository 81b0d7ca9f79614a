#pragma once
// Helpers the fuzz targets share: the input as bytes, a fixed-size file taken
// from it, and the bundled data the loaders that need context load against.

#include "core/data/byte_io.h"
#include "core/data/data_file.h"
#include "core/data/load_warnings.h"
#include "core/data/network.h"
#include "core/data/station_record.h"
#include "core/data/station_tables.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kalvinor::fuzz {

inline Bytes input(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

// A single-record file: start-up refuses one shorter than `size` and reads the
// first `size` bytes of a longer one.
inline std::optional<Bytes> record(Bytes in, std::size_t size) {
    if (in.size() < size) return std::nullopt;
    return in.first(size);
}

// The bundled station tables, loaded once: the context of the loaders that
// check station numbers.
inline const Network& bundledStations() {
    static const Network* network = [] {
        auto* r = new Network;
        const FileContent f =
            readSingleRecordFile(KALVINOR_BUNDLED_DATA_DIR, "NUMGSIRUESN.DAT", kStationFileSize);
        if (f.failure) std::abort();
        Numele_garilor(*r, decodeStationFile(f.bytes));
        return r;
    }();
    return *network;
}

// Collects the warnings of one run (and drops them).
struct Warnings {
    std::vector<std::string> lines;
    LoadWarnings w{lines};
};

} // namespace kalvinor::fuzz
