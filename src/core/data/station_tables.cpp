#include "core/data/station_tables.h"

#include <array>

namespace kalvinor {

namespace {

// NumeDia up to, not including, the first pair of spaces; empty when the 30
// characters hold no such pair.
std::u16string numeCuDiacritice(const std::array<char16_t, 30>& numeDia) {
    for (std::size_t i = 0; i + 1 < numeDia.size(); ++i)
        if (numeDia[i] == u' ' && numeDia[i + 1] == u' ') return std::u16string(numeDia.data(), i);
    return {};
}

} // namespace

void Numele_garilor(Network& retea, const std::vector<TGara>& intrari) {
    // Stale entries of an earlier load must not survive a shorter station list.
    std::fill(retea.GariSirues.begin(), retea.GariSirues.end(), TGara{});
    std::fill(retea.NumeGari.begin(), retea.NumeGari.end(), std::string{});
    std::fill(retea.NumeGariW.begin(), retea.NumeGariW.end(), std::u16string{});

    // The first entry (file order) carrying each station number; the quadratic
    // search of the numbering rule reduces to this table.
    std::array<const TGara*, kMaxGari + 1> primaCuNumarul{};
    std::size_t nrIntrari = 0;
    for (const TGara& g : intrari) {
        if (g.NumeSimplu.empty()) continue;
        ++nrIntrari;
        if (g.NrGara >= 1 && g.NrGara <= static_cast<std::int32_t>(kMaxGari) &&
            primaCuNumarul[static_cast<std::size_t>(g.NrGara)] == nullptr)
            primaCuNumarul[static_cast<std::size_t>(g.NrGara)] = &g;
    }

    std::size_t i = 1;
    for (std::size_t pas = 0; pas < nrIntrari && i <= kMaxGari; ++pas) {
        const TGara* g = primaCuNumarul[i];
        if (g == nullptr) break; // the number stays missing for every later step
        retea.GariSirues[i] = *g;
        retea.NumeGari[i] = std::string(g->NumeSimplu.view().substr(0, 25));
        retea.NumeGariW[i] = numeCuDiacritice(g->NumeDia);
        ++i;
    }
    retea.NrGari = static_cast<std::uint16_t>(i - 1);
}

std::optional<std::uint16_t> nrGaraDinCod(const Network& retea, std::int32_t cod) {
    for (std::size_t k = 1; k <= retea.NrGari; ++k)
        if (retea.GariSirues[k].CodSirues == cod)
            return static_cast<std::uint16_t>(retea.GariSirues[k].NrGara);
    return std::nullopt;
}

std::optional<std::int32_t> codDinNrGara(const Network& retea, std::uint16_t nrGara) {
    for (std::size_t k = 1; k <= retea.NrGari; ++k)
        if (retea.GariSirues[k].NrGara == nrGara) return retea.GariSirues[k].CodSirues;
    return std::nullopt;
}

} // namespace kalvinor
