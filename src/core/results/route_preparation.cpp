#include "core/results/route_preparation.h"

#include "core/results/train_category.h"
#include "core/routing/route_distance.h"

#include <algorithm>

namespace kalvinor {

void pregatesteTraseu(Network& retea, const Timetable& mers, const ConnectionTable& tabela,
                      RouteState& drum, CandidateList& candidate, std::uint16_t TrenSchita,
                      std::int32_t LegaturaCurenta, TraseuSchita& schita) {
    drum.DrumSegmente.fill(0);
    drum.Vii.fill(0);
    drum.NrViiManuale = 0;
    drum.NrSegmenteDrum = 0;
    schita.CuloriDrum.fill(0);

    if (TrenSchita != 0) {
        if (TrenSchita > mers.NrTrenuri || TrenSchita >= mers.Trenuri.size()) return;
        const TTren& tren = mers.Trenuri[TrenSchita];
        std::uint16_t d = 0;
        for (std::uint16_t segment : tren.SegmenteTraseu) {
            if (segment == 0) break;
            drum.DrumSegmente[++d] = segment;
        }
        drum.NrSegmenteDrum = d;
        return;
    }

    if (LegaturaCurenta < 1 || LegaturaCurenta > tabela.NrLegaturi ||
        static_cast<std::size_t>(LegaturaCurenta) > tabela.Legaturi.size())
        return;
    const TLegatura& legatura = tabela.Legaturi[static_cast<std::size_t>(LegaturaCurenta - 1)];
    for (std::size_t i = 1; i <= kLegViiMax && i <= kMaxDrum && legatura.LegVii[i] != 0; ++i)
        drum.Vii[i] = legatura.LegVii[i];
    drum.DrumGari[0] = drum.GaraPlecare;
    drum.DrumKm[0] = 0;
    drum.DistantaTotala = 0;
    Calcul_Dist_Pret(retea, drum, candidate, drum.GaraPlecare, drum.GaraSosire);
    coloreazaTraseu(retea, legatura, drum, schita);
}

void coloreazaTraseu(const Network& retea, const TLegatura& legatura, const RouteState& drum,
                     TraseuSchita& schita) {
    schita.CuloriDrum.fill(0);
    // Colour and station of every filled slot; slots past the last stay 0.
    std::array<std::uint16_t, kPozitiiLegatura + 1> culori{}, gari{};
    for (std::size_t k = 1; k <= kPozitiiLegatura && legatura.LegGari[k] != 0; ++k) {
        culori[k] = static_cast<std::uint16_t>(codCuloareSchita(legatura.LegTrenuri[k]));
        gari[k] = legatura.LegGari[k];
    }
    std::size_t k = 2; // the first train's arrival
    const std::size_t d = std::min<std::size_t>(drum.NrSegmenteDrum, kCuloriDrum);
    for (std::size_t i = 1; i <= d; ++i) {
        schita.CuloriDrum[i] = culori[k];
        const std::uint16_t segment = drum.DrumSegmente[i];
        if (gari[k] == 0 || segment == 0 || segment >= retea.GariSegment.size()) continue;
        const auto& gariSegment = retea.GariSegment[segment];
        const bool areGara =
            std::find(gariSegment.begin() + 1, gariSegment.end(), gari[k]) != gariSegment.end();
        if (areGara && k < 11) k += 2;
    }
}

} // namespace kalvinor
