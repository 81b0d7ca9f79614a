#include "core/data/via_loader.h"

#include <string>

namespace kalvinor {

void incarcaVii(Network& retea, Bytes file, LoadWarnings& avertismente) {
    retea.TabelaVii = decodeVii(file);
    for (int z = 1; z <= static_cast<int>(kZone); ++z)
        for (int d = 1; d <= static_cast<int>(kZone); ++d)
            for (int a = 1; a <= static_cast<int>(kAlternativeVia); ++a) {
                TVia& via = retea.TabelaVii.at(z, d, a);
                for (std::size_t k = 0; k < via.Gari.size(); ++k) {
                    if (via.Gari[k] <= retea.NrGari) continue;
                    const auto camp = [&] {
                        return "TabelaVii[" + std::to_string(z) + "][" + std::to_string(d) + "][" +
                               std::to_string(a) + "] via " + std::to_string(k + 1);
                    };
                    via.Gari[k] = avertismente.checked("VII.DAT", static_cast<std::size_t>(z - 1),
                                                       camp, via.Gari[k], retea.NrGari);
                }
            }
}

void incarcaCeluleHarta(Network& retea, Bytes seg, Bytes nrgseg, LoadWarnings& avertismente) {
    retea.celule = decodeCellIndex(seg, nrgseg);
    for (std::size_t n = 1; n <= kCelule; ++n) {
        auto& nr = retea.celule.NrSegmenteCelula[n];
        if (nr > kSegmentePeCelula)
            nr =
                avertismente.limited("NRGSEG.DAT", 0, "NrSegmenteCelula[" + std::to_string(n) + "]",
                                     nr, static_cast<std::uint8_t>(kSegmentePeCelula));
        for (std::size_t k = 1; k <= kSegmentePeCelula; ++k) {
            auto& s = retea.celule.SegmenteCelula[n][k];
            if (s >= 0 && s <= kMaxNrSegment) continue;
            const auto camp = [&] {
                return "SegmenteCelula[" + std::to_string(n) + "][" + std::to_string(k) + "]";
            };
            s = avertismente.checked("SEG.DAT", 0, camp, s, kMaxNrSegment);
        }
    }
}

} // namespace kalvinor
