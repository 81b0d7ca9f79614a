#include "core/data/segment_loader.h"

#include <string>
#include <unordered_map>

namespace kalvinor {

void incarcaSegmente(Network& retea, const Screen& ecran, Bytes file, LoadWarnings& avertismente) {
    static constexpr const char* kFisier = "FISGARIS.DAT";

    std::unordered_map<std::int32_t, std::uint16_t> nrDupaCod;
    for (std::size_t k = retea.NrGari; k >= 1; --k) // first match wins
        nrDupaCod[retea.GariSirues[k].CodSirues] =
            static_cast<std::uint16_t>(retea.GariSirues[k].NrGara);

    retea.NrSegmente = 0;
    const std::size_t nrInregistrari = file.size() / TSegment::kSize;
    for (std::size_t r = 0; r < nrInregistrari; ++r) {
        const TSegment s = decodeTSegment(file.subspan(r * TSegment::kSize, TSegment::kSize));
        if (s.Nr == 0) continue; // an empty record
        if (s.Nr > kMaxSegmente) {
            avertismente.add(std::string(kFisier) + " record " + std::to_string(r) +
                             ": Nr = " + std::to_string(s.Nr) + " outside 0..399, record skipped");
            continue;
        }

        SegmentDesen& d = retea.Segmente[s.Nr];
        d.X1 = roundHalfEven16(s.X1 * static_cast<double>(ecran.ScaraX));
        d.Y1 = roundHalfEven16(s.Y1 * static_cast<double>(ecran.ScaraY));
        d.X2 = roundHalfEven16(s.X2 * static_cast<double>(ecran.ScaraX));
        d.Y2 = roundHalfEven16(s.Y2 * static_cast<double>(ecran.ScaraY));
        d.Grosime = s.Grosime;
        d.Culoare = s.Culoare;
        d.Sens = s.Sens;
        d.Bulina = s.Bulina;

        retea.NrGariSegment[s.Nr] =
            avertismente.limited(kFisier, r, "NrGariPeSegment", s.NrGariPeSegment,
                                 static_cast<std::uint8_t>(kGariPeSegment));

        for (std::size_t k = 0; k < kGariPeSegment; ++k) {
            std::int32_t v = s.CoduriGariSegment[k];
            // 0 is "no station" whatever codes the station file holds.
            if (v != 0) {
                if (const auto it = nrDupaCod.find(v); it != nrDupaCod.end()) v = it->second;
            }
            if (v < 0 || v > retea.NrGari)
                v = avertismente.checked(kFisier, r, fieldAt("CoduriGariSegment", k + 1), v,
                                         retea.NrGari);
            retea.GariSegment[s.Nr][k + 1] = static_cast<std::uint16_t>(v);
        }
        ++retea.NrSegmente;
    }
    retea.PrimSegmentLiber = static_cast<std::int16_t>(retea.NrSegmente + 1);
}

} // namespace kalvinor
