#include "core/map/map_labels.h"

#include <cctype>
#include <unordered_map>

namespace kalvinor {

namespace {

// The name without its station-kind suffix (" Hm", " hcv", " hc", " h", or a final " H").
template <typename Str>
Str faraSufix(Str nume) {
    using Ch = typename Str::value_type;
    auto cauta = [&](const char* sufix) {
        Str s;
        for (const char* c = sufix; *c; ++c) s.push_back(static_cast<Ch>(*c));
        return std::pair{nume.find(s), s.size()};
    };
    for (const char* sufix : {" Hm", " hcv", " hc", " h"}) {
        auto [poz, lung] = cauta(sufix);
        if (poz != Str::npos) return nume.erase(poz, lung);
    }
    auto [poz, lung] = cauta(" H");
    if (poz != Str::npos && poz + lung == nume.size()) nume.erase(poz, lung);
    return nume;
}

std::string majuscule(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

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
        primaGara.try_emplace(majuscule(faraSufix(retea.NumeGari[i])), i);

    std::array<EtichetaHarta, kNrEtichete + 1> rezultat{};
    for (std::size_t k = 1; k <= kNrEtichete; ++k) {
        const TEticheta& e = harta.Etichete[k];
        if (e.TextEticheta.empty()) continue;
        auto it = primaGara.find(majuscule(e.TextEticheta.view()));
        if (it == primaGara.end()) continue;
        rezultat[k].gara = it->second;
        rezultat[k].nume = faraSufix(retea.NumeGariW[it->second]);
        rezultat[k].principala = textMajuscule(e.TextEticheta.view());
    }
    return rezultat;
}

} // namespace kalvinor
