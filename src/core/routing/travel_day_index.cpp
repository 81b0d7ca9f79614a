#include "core/routing/travel_day_index.h"

#include "core/routing/search_rules.h"

#include <algorithm>
#include <array>

namespace kalvinor {

namespace {

std::uint32_t hashNume(std::string_view nume) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (const char c : nume)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

} // namespace

void TravelDayIndex::construieste(const Timetable& mers, const Network& retea,
                                  const TOptiuni& optiuni, MascaZiData masca,
                                  std::uint16_t garaPlecare, std::uint16_t garaSosire) {
    const std::size_t nrTrenuri = mers.NrTrenuri > 0 ? static_cast<std::size_t>(mers.NrTrenuri) : 0;
    mers_ = &mers;
    data_ = optiuni.DataCalatoriei;
    std::array<MascaZiData, kUltimaZi - kPrimaZi + 1> masti{};
    for (int zi = kPrimaZi; zi <= kUltimaZi; ++zi)
        masti[static_cast<std::size_t>(zi - kPrimaZi)] =
            zi == 0 ? masca : calculMascaZi(data_ + zi);
    nrOpriri_.assign(nrTrenuri + 1, 0);
    zileRulare_.assign(nrTrenuri + 1, 0);
    zileOpriri_.resize(kStatiiPeTren);
    stare_.assign(nrTrenuri + 1, 0);
    laPlecare_.assign(nrTrenuri + 1, 0);
    laSosire_.assign(nrTrenuri + 1, 0);
    inceput_.assign(kMaxGari + 2, 0);

    // One pass over the trains: the calls of the running ones, counted by station.
    std::vector<Apel>& apeluri = apeluri_;
    apeluri.clear();
    for (std::size_t t = 1; t <= nrTrenuri; ++t) {
        const TTren& tren = mers.Trenuri[t];
        std::size_t n = 0;
        while (n < kStatiiPeTren && tren.Gari[n] != 0)
            ++n;
        nrOpriri_[t] = static_cast<std::uint8_t>(n);
        std::uint8_t zile = 0;
        for (int zi = kPrimaZi; zi <= kUltimaZi; ++zi)
            if (circulaLaData(tren, data_ + zi, masti[static_cast<std::size_t>(zi - kPrimaZi)]))
                zile |= static_cast<std::uint8_t>(1u << (zi - kPrimaZi));
        zileRulare_[t] = zile;
        bool deIeriPrinNoapte = false;
        if ((zile & 1u) != 0 && n > 0) {
            zileleOpririlor(tren, static_cast<int>(n), zileOpriri_);
            deIeriPrinNoapte = zileOpriri_[n - 1] > 0;
        }
        if ((zile & ~1u) == 0 && !deIeriPrinNoapte) continue;
        stare_[t] = kCircula | (treceFiltrulDeRang(tren.Nume.view(), optiuni) ? kRang : 0);
        for (std::size_t i = n; i-- > 0;) {
            const std::uint16_t g = tren.Gari[i];
            if (g == garaPlecare) laPlecare_[t] = static_cast<std::uint8_t>(i + 1);
            if (g == garaSosire) laSosire_[t] = static_cast<std::uint8_t>(i + 1);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t g = tren.Gari[i];
            if (g > kMaxGari) continue;
            ++inceput_[g + 1];
            apeluri.push_back(
                {g, {static_cast<std::uint16_t>(t), static_cast<std::uint8_t>(i + 1)}});
        }
    }
    for (std::size_t g = 1; g < inceput_.size(); ++g)
        inceput_[g] += inceput_[g - 1];
    // Placed in train then stop order, so every station's calls come sorted.
    opriri_.resize(inceput_.back());
    std::vector<std::uint32_t>& urmator = scrieri_;
    urmator.assign(inceput_.begin(), inceput_.end() - 1);
    for (const Apel& a : apeluri)
        opriri_[urmator[a.gara]++] = a.oprire;
    calculeazaReguliGari(retea, reguliGari_);
    numeleTrenurilor(mers);
}

bool TravelDayIndex::circulaPeZi(int t, int zi) const {
    if (zi >= kPrimaZi && zi <= kUltimaZi)
        return (zileRulare_[static_cast<std::size_t>(t)] & (1u << (zi - kPrimaZi))) != 0;
    const TDate data = data_ + zi;
    return circulaLaData(mers_->Trenuri[static_cast<std::size_t>(t)], data, calculMascaZi(data));
}

void TravelDayIndex::numeleTrenurilor(const Timetable& mers) {
    const std::size_t nrTrenuri = mers.NrTrenuri > 0 ? static_cast<std::size_t>(mers.NrTrenuri) : 0;
    std::size_t capacitate = 16;
    while (capacitate < 2 * nrTrenuri + 2)
        capacitate *= 2;
    tabelaNume_.assign(capacitate, 0);
    primulCuNumele_.assign(nrTrenuri + 1, 0);
    for (std::size_t t = 1; t <= nrTrenuri; ++t) {
        const std::string_view nume = mers.Trenuri[t].Nume.view();
        std::size_t i = hashNume(nume) & (capacitate - 1);
        while (true) {
            const std::uint32_t intrare = tabelaNume_[i];
            if (intrare == 0) {
                tabelaNume_[i] = static_cast<std::uint32_t>(t);
                primulCuNumele_[t] = static_cast<std::uint16_t>(t);
                break;
            }
            if (mers.Trenuri[intrare].Nume.view() == nume) {
                primulCuNumele_[t] = static_cast<std::uint16_t>(intrare);
                break;
            }
            i = (i + 1) & (capacitate - 1);
        }
    }
}

} // namespace kalvinor
