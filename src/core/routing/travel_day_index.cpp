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
    timetable_ = &mers;
    date_ = optiuni.DataCalatoriei;
    std::array<MascaZiData, kLastDay - kFirstDay + 1> masks{};
    for (int day = kFirstDay; day <= kLastDay; ++day)
        masks[static_cast<std::size_t>(day - kFirstDay)] =
            day == 0 ? masca : calculMascaZi(date_ + day);
    nrOpriri_.assign(nrTrenuri + 1, 0);
    runDays_.assign(nrTrenuri + 1, 0);
    stopDays_.resize(kStatiiPeTren);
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
        std::uint8_t days = 0;
        for (int day = kFirstDay; day <= kLastDay; ++day)
            if (circulaLaData(tren, date_ + day, masks[static_cast<std::size_t>(day - kFirstDay)]))
                days |= static_cast<std::uint8_t>(1u << (day - kFirstDay));
        runDays_[t] = days;
        bool overnightFromTheDayBefore = false;
        if ((days & 1u) != 0 && n > 0) {
            stopDays(tren, static_cast<int>(n), stopDays_);
            overnightFromTheDayBefore = stopDays_[n - 1] > 0;
        }
        if ((days & ~1u) == 0 && !overnightFromTheDayBefore) continue;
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

bool TravelDayIndex::runsOnDay(int t, int day) const {
    if (day >= kFirstDay && day <= kLastDay)
        return (runDays_[static_cast<std::size_t>(t)] & (1u << (day - kFirstDay))) != 0;
    const TDate date = date_ + day;
    return circulaLaData(timetable_->Trenuri[static_cast<std::size_t>(t)], date,
                         calculMascaZi(date));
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
