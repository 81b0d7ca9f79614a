#include "core/routing/search_rules.h"

#include <algorithm>
#include <array>

namespace kalvinor {

bool circulaLaData(const TTren& tren, TDate data, MascaZiData masca) {
    const std::int32_t zi = ziIntreaga(data);
    bool inPerioada = false;
    for (const TPerioada& p : tren.Perioade)
        if (p != TPerioada{} && ziIntreaga(p.DeLa) <= zi && zi <= ziIntreaga(p.PanaLa)) {
            inPerioada = true;
            break;
        }
    if (!inPerioada) return false;
    if ((tren.Zile & masca.MascaZi) != 0 && (tren.Zile & masca.EsteSarbatoare) == 0) return false;
    return tren.Stare != 0;
}

void stopDays(const TTren& tren, int n, std::span<std::uint8_t> days) {
    int day = 0, previous = -1;
    const auto pass = [&](int minute, bool arrival) {
        if (minute == 0) return;
        if (previous >= 0 && (minute < previous || (arrival && minute == previous))) ++day;
        previous = minute;
    };
    for (int i = 1; i <= n && static_cast<std::size_t>(i) <= days.size(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (i > 1) pass(tren.Sosiri[k], true);
        pass(tren.Plecari[k], false);
        days[k] = static_cast<std::uint8_t>(std::min(day, 255));
    }
}

bool treceFiltrulDeRang(std::string_view nume, const TOptiuni& o) {
    if (nume.empty()) return false;
    switch (nume[0]) {
    case 'R':
        return o.OptRegio;
    case 'I':
        return o.OptInterregio || o.OptInterregioNoapte ||
               (nume.size() > 1 && nume[1] == 'C' && o.OptIntercity);
    case 'E':
        return o.OptIntercity;
    case 'T':
        return true;
    default:
        return false;
    }
}

bool esteGaraBucurestiCinci(std::string_view nume) {
    static constexpr std::array<std::string_view, 5> kGari = {"Bucuresti Basarab", "Bucuresti Obor",
                                                              "Bucuresti Progresu", "Titan Sud Hm",
                                                              "Bucuresti Baneasa"};
    for (const auto g : kGari)
        if (nume == g) return true;
    return false;
}

bool esteGaraBucurestiPatru(std::string_view nume) {
    static constexpr std::array<std::string_view, 4> kGari = {
        "Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab", "Bucuresti Nord"};
    for (const auto g : kGari)
        if (nume == g) return true;
    return false;
}

bool esteBordeiHc(std::string_view nume) {
    return nume == "Bordei hc";
}
bool esteCraiova(std::string_view nume) {
    return nume == "Craiova";
}

void calculeazaReguliGari(const Network& retea, std::vector<std::uint8_t>& reguli) {
    reguli.assign(kMaxGari + 1, 0);
    for (std::size_t g = 1; g <= kMaxGari && g < retea.NumeGari.size(); ++g) {
        const std::string_view nume = retea.NumeGari[g];
        if (nume.empty()) continue;
        std::uint8_t r = 0;
        if (esteGaraBucurestiCinci(nume)) r |= kGaraCinci;
        if (esteGaraBucurestiPatru(nume)) r |= kGaraPatru;
        if (esteBordeiHc(nume)) r |= kGaraBordei;
        if (esteCraiova(nume)) r |= kGaraCraiova;
        reguli[g] = r;
    }
}

} // namespace kalvinor
