#include "core/routing/connection_table.h"

#include <array>
#include <charconv>

namespace kalvinor {

void golestePozitii(TLegatura& legatura) {
    legatura.LegGari.fill(0);
    legatura.LegOre.fill(0);
    legatura.LegKm.fill(0);
    for (auto& nume : legatura.LegTrenuri)
        nume.clear();
}

void golesteLegatura(TLegatura& legatura, std::size_t nrVii) {
    golestePozitii(legatura);
    legatura.LegValida = false;
    legatura.LegDirecta = false;
    legatura.LegPrimaEtapa = false;
    legatura.LegPozitieAtinsa = 0;
    for (std::size_t i = 0; i < nrVii && i < legatura.LegVii.size(); ++i)
        legatura.LegVii[i] = 0;
    legatura.LegTrenDirect.clear();
}

bool esteGaraBucurestiInchidere(std::string_view numeGara) {
    static constexpr std::array<std::string_view, 5> kGari = {"Bucuresti Basarab", "Bucuresti Obor",
                                                              "Bucuresti Progresu", "Titan Sud Hm",
                                                              "Bucuresti Baneasa"};
    for (const auto gara : kGari)
        if (numeGara == gara) return true;
    return false;
}

bool areLinieDeInchidere(const TLegatura& legatura, std::uint16_t destinatie,
                         const Network& retea) {
    for (std::size_t p = 2; p <= 14; p += 2) {
        const std::uint16_t gara = legatura.LegGari[p];
        if (gara == destinatie) return true;
        if (gara != 0 && gara < retea.NumeGari.size() &&
            esteGaraBucurestiInchidere(retea.NumeGari[gara]))
            return true;
    }
    return false;
}

void scrieInregistrare(std::vector<std::string>& registru, const TLegatura& legatura, bool inchisa,
                       int alternativa) {
    registru.push_back("%" + std::to_string(legatura.LegVii[1]) + "-" +
                       std::to_string(legatura.LegVii[2]) + "-" +
                       std::to_string(legatura.LegVii[3]));
    for (std::size_t p = 1; p <= kPozitiiLegatura && legatura.LegGari[p] != 0; ++p)
        registru.push_back("#" + std::to_string(legatura.LegGari[p]) + "-" +
                           legatura.LegTrenuri[p] + "-" + std::to_string(legatura.LegOre[p]) + "-" +
                           std::to_string(legatura.LegKm[p]));
    if (inchisa) registru.push_back("*" + std::to_string(alternativa));
}

namespace {

// The digits of a field as a number; 1 when there are none or the value does
// not fit `maxim` (a damaged line never yields an index outside the tables).
std::uint16_t numarDinCifre(std::string_view camp, std::uint32_t maxim) {
    std::string cifre;
    for (const char c : camp)
        if (c >= '0' && c <= '9') cifre += c;
    std::uint32_t valoare = 0;
    const auto [ptr, ec] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valoare);
    if (cifre.empty() || ec != std::errc{} || ptr != cifre.data() + cifre.size() || valoare > maxim)
        return 1;
    return static_cast<std::uint16_t>(valoare);
}

struct CampuriPozitie {
    std::string_view gara, tren, ora;
};

// "#station-train-time-km": the station is the first field and the time the
// one before the last, so a train name that itself holds "-" stays whole.
CampuriPozitie desparteLinie(std::string_view rest) {
    std::vector<std::size_t> liniute;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '-') liniute.push_back(i);
    const auto camp = [&](std::size_t de, std::size_t la) { return rest.substr(de, la - de); };
    CampuriPozitie c;
    if (liniute.empty()) {
        c.gara = rest;
    } else if (liniute.size() == 1) {
        c.gara = camp(0, liniute[0]);
        c.tren = rest.substr(liniute[0] + 1);
    } else if (liniute.size() == 2) {
        c.gara = camp(0, liniute[0]);
        c.tren = camp(liniute[0] + 1, liniute[1]);
        c.ora = rest.substr(liniute[1] + 1);
    } else {
        const std::size_t n = liniute.size();
        c.gara = camp(0, liniute[0]);
        c.tren = camp(liniute[0] + 1, liniute[n - 2]);
        c.ora = camp(liniute[n - 2] + 1, liniute[n - 1]);
    }
    return c;
}

} // namespace

CitireRegistru citesteRegistruLegaturi(const std::vector<std::string>& registru,
                                       ConnectionTable& tabela) {
    CitireRegistru rezultat;
    std::size_t p = 1;
    for (const std::string& linie : registru) {
        if (linie.empty()) continue;
        const auto slot = static_cast<std::size_t>(rezultat.numar);
        const bool inTabela = slot < kNrLegaturi;
        switch (linie[0]) {
        case '*':
            ++rezultat.numar;
            if (rezultat.numar > 800)
                rezultat.avertismente.push_back("Eroare legaturi calculate >800 ! " +
                                                std::to_string(rezultat.numar));
            break;
        case '%':
            if (inTabela) golestePozitii(tabela.Legaturi[slot]);
            p = 1;
            break;
        case '#': {
            if (inTabela && p <= kPozitiiLegatura) {
                const CampuriPozitie c = desparteLinie(std::string_view(linie).substr(1));
                TLegatura& legatura = tabela.Legaturi[slot];
                legatura.LegGari[p] = numarDinCifre(c.gara, kMaxGari);
                legatura.LegTrenuri[p] = std::string(c.tren.substr(0, kLungimeNumeTren));
                legatura.LegOre[p] = numarDinCifre(c.ora, 0xFFFF);
                legatura.LegValida = true;
            }
            ++p;
            break;
        }
        default:
            break;
        }
    }
    tabela.NrLegaturi =
        static_cast<std::int16_t>(rezultat.numar < static_cast<std::int32_t>(kNrLegaturi)
                                      ? rezultat.numar
                                      : static_cast<std::int32_t>(kNrLegaturi));
    return rezultat;
}

} // namespace kalvinor
