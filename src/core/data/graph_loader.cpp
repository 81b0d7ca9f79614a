#include "core/data/graph_loader.h"

#include <string>

namespace kalvinor {

void Read_DOD(Network& retea, Bytes file, LoadWarnings& avertismente) {
    static constexpr const char* kFisier = "GARAA.DAT";

    std::fill(retea.Noduri.begin(), retea.Noduri.end(), TNod{});
    retea.Muchii.clear();
    retea.NrNoduri = 0;
    const std::size_t nrInregistrari = file.size() / TTronson::kSize;
    retea.Muchii.reserve(2 * nrInregistrari);
    std::vector<bool> vazut(kMaxGari + 1, false);

    auto inregistreaza = [&](std::uint16_t nod, std::uint16_t gara) {
        if (vazut[nod]) return;
        vazut[nod] = true;
        retea.Noduri[nod].CodGara = gara;
        retea.Noduri[nod].Vecini = kFaraMuchie;
        if (nod > retea.NrNoduri) retea.NrNoduri = nod;
    };
    auto adaugaMuchie = [&](std::uint16_t la, std::uint16_t vecin, std::uint16_t km,
                            std::uint16_t segment) {
        TMuchie m;
        m.Nod = vecin;
        m.Km = km;
        m.Segment = segment;
        m.Urm = retea.Noduri[la].Vecini;
        retea.Noduri[la].Vecini = static_cast<std::int32_t>(retea.Muchii.size());
        retea.Muchii.push_back(m);
    };

    for (std::size_t r = 0; r < nrInregistrari; ++r) {
        TTronson t = decodeTTronson(file.subspan(r * TTronson::kSize, TTronson::kSize));
        const std::string inregistrare = std::string(kFisier) + " record " + std::to_string(r) +
                                         ": nodes " + std::to_string(t.NodA) + "-" +
                                         std::to_string(t.NodB);
        if (t.NodA < 1 || t.NodA > retea.NrGari || t.NodB < 1 || t.NodB > retea.NrGari) {
            avertismente.add(inregistrare + " outside 1.." + std::to_string(retea.NrGari) +
                             " (the stations loaded), record refused");
            continue;
        }
        // The search takes node numbers for station numbers.
        if (t.GaraA != t.NodA || t.GaraB != t.NodB) {
            avertismente.add(inregistrare + " carry stations " + std::to_string(t.GaraA) + "-" +
                             std::to_string(t.GaraB) + ", record refused");
            continue;
        }
        t.Segment = avertismente.checked(kFisier, r, "Segment", t.Segment, kMaxNrSegment);
        inregistreaza(t.NodA, t.GaraA);
        inregistreaza(t.NodB, t.GaraB);
        adaugaMuchie(t.NodA, t.NodB, t.Km, t.Segment);
        adaugaMuchie(t.NodB, t.NodA, t.Km, t.Segment);
    }
}

} // namespace kalvinor
