#include "core/map/map_labels.h"

#include "core/data/station_names.h"

#include <unordered_map>

namespace kalvinor {

bool textMajuscule(std::string_view text) {
    for (char c : text)
        if (c >= 'a' && c <= 'z') return false;
    return true;
}

std::array<EtichetaHarta, kNrEtichete + 1> rezolvaEtichete(const Network& retea,
                                                           const MapGeometry& harta) {
    std::unordered_map<std::string, int> primaGara;
    for (int i = 1; i <= static_cast<int>(kMaxGari) && i < static_cast<int>(retea.NumeGari.size());
         ++i)
        primaGara.try_emplace(majusculeAscii(FaraExtensie(retea.NumeGari[i])), i);

    std::array<EtichetaHarta, kNrEtichete + 1> rezultat{};
    for (std::size_t k = 1; k <= kNrEtichete; ++k) {
        const TEticheta& e = harta.Etichete[k];
        if (e.TextEticheta.empty()) continue;
        auto it = primaGara.find(majusculeAscii(e.TextEticheta.view()));
        if (it == primaGara.end()) continue;
        rezultat[k].gara = it->second;
        rezultat[k].nume = FaraExtensiedia(retea.NumeGariW[it->second]);
        rezultat[k].principala = textMajuscule(e.TextEticheta.view());
    }
    return rezultat;
}

} // namespace kalvinor
