/*
 * Loads the via table and the map-cell index from their raw files. It then walks every 1-based
 * entry and, through LoadWarnings, writes back a replacement for each value out of range, so later
 * lookups see only stations and segments that exist.
 */
#include "core/data/via_loader.h"

#include <string>

namespace kalvinor {

void loadVias(Network& network, Bytes file, LoadWarnings& warnings) {
    network.TabelaVii = decodeVii(file);
    // Every origin zone, destination zone and alternative is visited 1-based; the record reported
    // is z - 1, the origin zone's record in VII.DAT.
    for (int z = 1; z <= static_cast<int>(kZone); ++z)
        for (int d = 1; d <= static_cast<int>(kZone); ++d)
            for (int a = 1; a <= static_cast<int>(kAlternativeVia); ++a) {
                TVia& via = network.TabelaVii.at(z, d, a);
                for (std::size_t k = 0; k < via.Gari.size(); ++k) {
                    // Station numbers up to NrGari, 0 included, are kept untouched.
                    if (via.Gari[k] <= network.NrGari) continue;
                    const auto field = [&] {
                        return "TabelaVii[" + std::to_string(z) + "][" + std::to_string(d) + "][" +
                               std::to_string(a) + "] via " + std::to_string(k + 1);
                    };
                    via.Gari[k] = warnings.checked("VII.DAT", static_cast<std::size_t>(z - 1),
                                                   field, via.Gari[k], network.NrGari);
                }
            }
}

void loadMapCells(Network& network, Bytes seg, Bytes nrgseg, LoadWarnings& warnings) {
    network.cells = decodeCellIndex(seg, nrgseg);
    for (std::size_t n = 1; n <= kCells; ++n) {
        auto& nr = network.cells.NrSegmenteCelula[n];
        if (nr > kSegmentsPerCell)
            nr = warnings.limited("NRGSEG.DAT", 0, "NrSegmenteCelula[" + std::to_string(n) + "]",
                                  nr, static_cast<std::uint8_t>(kSegmentsPerCell));
        // The count check and the entry check are separate: all kSegmentsPerCell entries of a cell
        // are checked, even those past its count.
        for (std::size_t k = 1; k <= kSegmentsPerCell; ++k) {
            auto& s = network.cells.SegmenteCelula[n][k];
            if (s >= 0 && s <= kMaxNrSegment) continue;
            const auto field = [&] {
                return "SegmenteCelula[" + std::to_string(n) + "][" + std::to_string(k) + "]";
            };
            s = warnings.checked("SEG.DAT", 0, field, s, kMaxNrSegment);
        }
    }
}

} // namespace kalvinor
