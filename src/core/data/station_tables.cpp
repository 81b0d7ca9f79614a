#include "core/data/station_tables.h"

#include <algorithm>
#include <array>

namespace kalvinor {

namespace {

// NumeDia up to, not including, the first pair of spaces. A name that fills all
// 30 characters has no such pair and is taken whole (without a trailing space).
std::u16string numeCuDiacritice(const std::array<char16_t, 30>& numeDia) {
    for (std::size_t i = 0; i + 1 < numeDia.size(); ++i)
        if (numeDia[i] == u' ' && numeDia[i + 1] == u' ') return std::u16string(numeDia.data(), i);
    std::size_t n = numeDia.size();
    while (n > 0 && numeDia[n - 1] == u' ')
        --n;
    return std::u16string(numeDia.data(), n);
}

bool faraLitere(std::string_view nume) {
    for (const char c : nume)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

constexpr const char* kFisier = "NUMGSIRUESN.DAT";

std::string inregistrarea(std::size_t r) {
    return std::string(kFisier) + " record " + std::to_string(r) + ": ";
}

} // namespace

void Numele_garilor(Network& retea, const std::vector<TGara>& intrari, LoadWarnings* avertismente) {
    // Stale entries of an earlier load must not survive a shorter station list.
    std::fill(retea.GariSirues.begin(), retea.GariSirues.end(), TGara{});
    std::fill(retea.NumeGari.begin(), retea.NumeGari.end(), std::string{});
    std::fill(retea.NumeGariW.begin(), retea.NumeGariW.end(), std::u16string{});
    const auto avertizeaza = [&](std::string text) {
        if (avertismente) avertismente->add(std::move(text));
    };

    // The first entry (file order) carrying each station number; the quadratic
    // search of the numbering rule reduces to this table.
    std::array<const TGara*, kMaxGari + 1> primaCuNumarul{};
    std::array<std::size_t, kMaxGari + 1> inregistrare{};
    std::size_t nrIntrari = 0;
    for (std::size_t r = 0; r < intrari.size(); ++r) {
        const TGara& g = intrari[r];
        if (g.NumeSimplu.empty()) continue;
        ++nrIntrari;
        if (g.NumeSimplu.raw[0] > decltype(g.NumeSimplu)::capacity)
            avertizeaza(inregistrarea(r) + "NumeSimplu length " +
                        std::to_string(g.NumeSimplu.raw[0]) + " above 30, limited to 30");
        if (g.NrGara < 1 || g.NrGara > static_cast<std::int32_t>(kMaxGari)) {
            avertizeaza(inregistrarea(r) + "NrGara = " + std::to_string(g.NrGara) +
                        " outside 1..2500, entry not loaded");
            continue;
        }
        const auto nr = static_cast<std::size_t>(g.NrGara);
        if (primaCuNumarul[nr] != nullptr) {
            avertizeaza(inregistrarea(r) + "NrGara = " + std::to_string(nr) + " repeats record " +
                        std::to_string(inregistrare[nr]) + "'s, entry not loaded");
            continue;
        }
        primaCuNumarul[nr] = &g;
        inregistrare[nr] = r;
    }

    std::size_t i = 1;
    for (std::size_t pas = 0; pas < nrIntrari && i <= kMaxGari; ++pas) {
        const TGara* g = primaCuNumarul[i];
        if (g == nullptr) break; // the number stays missing for every later step
        retea.GariSirues[i] = *g;
        auto& lungime = retea.GariSirues[i].NumeSimplu.raw[0];
        lungime = std::min<std::uint8_t>(lungime, decltype(g->NumeSimplu)::capacity);
        retea.NumeGari[i] = std::string(g->NumeSimplu.view().substr(0, 25));
        retea.NumeGariW[i] = numeCuDiacritice(g->NumeDia);
        if (faraLitere(retea.NumeGari[i]))
            avertizeaza(inregistrarea(inregistrare[i]) + "station " + std::to_string(i) +
                        " has no name");
        if (retea.NumeGariW[i].empty()) {
            for (const char c : retea.NumeGari[i])
                retea.NumeGariW[i].push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
            avertizeaza(inregistrarea(inregistrare[i]) + "station " + std::to_string(i) +
                        " has no NumeDia, its NumeSimplu is shown");
        }
        ++i;
    }
    retea.NrGari = static_cast<std::uint16_t>(i - 1);
    std::size_t neincarcate = 0;
    for (std::size_t nr = i + 1; nr <= kMaxGari; ++nr)
        if (primaCuNumarul[nr] != nullptr) ++neincarcate;
    if (neincarcate > 0)
        avertizeaza(std::string(kFisier) + ": no station numbered " + std::to_string(i) + ", the " +
                    std::to_string(neincarcate) + " numbered above it not loaded");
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
