// GARAA.DAT into the link graph (Read_DOD), against the bundled stations.
#include "fuzz_support.h"

#include "core/data/graph_loader.h"

using namespace kalvinor;

// The static network below is a copy of the bundled stations, so each run loads the link graph on
// top of what earlier runs left in it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Network network = fuzz::bundledStations();
    const Bytes in = fuzz::input(data, size);
    fuzz::Warnings w;
    // Trailing bytes short of a whole TTronson record are cut off, so an input of two and a half
    // records loads as two.
    Read_DOD(network, in.first(in.size() - in.size() % TTronson::kSize), w.w);
    if (network.NrNoduri > network.NrGari) __builtin_trap();
    for (const TMuchie& m : network.Edges)
        if (m.Nod < 1 || m.Nod > network.NrNoduri || m.Segment > kMaxNrSegment) __builtin_trap();
    return 0;
}
