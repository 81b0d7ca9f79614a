// NUMGSIRUESN.DAT into the station tables (Numele_garilor).
#include "fuzz_support.h"

#include "core/data/main_stations.h"

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::record(fuzz::input(data, size), kStationFileSize);
    if (!file) return 0;
    // The network is static and reused, so station tables from earlier runs stay under the new
    // load.
    static Network network;
    fuzz::Warnings w;
    // Here the warnings are passed by pointer; computeMainStations then runs on the tables just
    // filled.
    Numele_garilor(network, decodeStationFile(*file), &w.w);
    computeMainStations(network);
    if (network.NrGari > kMaxStations) __builtin_trap();
    return 0;
}
