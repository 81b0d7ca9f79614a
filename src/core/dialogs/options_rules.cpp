#include "core/dialogs/options_rules.h"

#include "core/data/calendar.h"

#include <algorithm>

namespace kalvinor {

ControaleOptiuni controaleDinOptiuni(const TOptiuni& optiuni, AlegereRang rang) {
    ControaleOptiuni c;
    c.rang = rang;
    c.DataCalatoriei = optiuni.DataCalatoriei;
    c.PlecareDupa = optiuni.PlecareDupa;
    c.SosireInainte = optiuni.SosireInainte;
    c.AsteptareMaxima = optiuni.AsteptareMaxima;
    c.textSchimbari = std::to_string(optiuni.NrMaximSchimbari);
    c.textLegaturi = std::to_string(optiuni.NrLegaturiAfisate);
    c.textModel = std::to_string(optiuni.ModelGrafic);
    return c;
}

std::string pastreazaCifre(std::string_view text) {
    std::string cifre;
    for (char c : text)
        if (c >= '0' && c <= '9') cifre.push_back(c);
    return cifre;
}

std::optional<std::uint32_t> valoareCifre(std::string_view cifre, std::uint32_t plafon) {
    if (cifre.empty()) return std::nullopt;
    std::uint64_t valoare = 0;
    for (char c : cifre) {
        valoare = valoare * 10 + static_cast<std::uint64_t>(c - '0');
        if (valoare >= plafon) return plafon;
    }
    return static_cast<std::uint32_t>(valoare);
}

namespace {

// The low byte of a digit string's value, exact however long the string is.
std::uint8_t octetInferior(std::string_view cifre) {
    unsigned rest = 0;
    for (char c : cifre)
        rest = (rest * 10 + static_cast<unsigned>(c - '0')) % 256;
    return static_cast<std::uint8_t>(rest);
}

} // namespace

void aplicaControale(TOptiuni& optiuni, const ControaleOptiuni& controale) {
    aplicaAlegereRang(optiuni, controale.rang);

    // Changes: a value outside 0..6 falls back to 2; no digits keeps the old value.
    if (const auto v = valoareCifre(pastreazaCifre(controale.textSchimbari)))
        optiuni.NrMaximSchimbari = *v <= 6 ? static_cast<std::int16_t>(*v) : 2;

    // Connections listed: one byte, so "300" keeps 44; no digits gives 25.
    const std::string cifreLegaturi = pastreazaCifre(controale.textLegaturi);
    optiuni.NrLegaturiAfisate = cifreLegaturi.empty() ? 25 : octetInferior(cifreLegaturi);

    // Graphic model 1..4; 0 or anything larger (however many digits) becomes 1.
    if (const auto v = valoareCifre(pastreazaCifre(controale.textModel)))
        optiuni.ModelGrafic = static_cast<std::uint16_t>(std::min<std::uint32_t>(*v, 5));
    if (optiuni.ModelGrafic == 0 || optiuni.ModelGrafic > 4) optiuni.ModelGrafic = 1;

    optiuni.DataCalatoriei = static_cast<TDate>(ziIntreaga(controale.DataCalatoriei));
    optiuni.AsteptareMaxima = static_cast<std::uint16_t>(controale.AsteptareMaxima);
    optiuni.PlecareDupa = controale.PlecareDupa;
    optiuni.SosireInainte = controale.SosireInainte;
}

void reseteazaOptiunile(TOptiuni& optiuni, TDate azi) {
    const TOptiuni implicite = optiuniLaPornire(azi);
    optiuni.DataCalatoriei = implicite.DataCalatoriei;
    optiuni.NrMaximSchimbari = implicite.NrMaximSchimbari;
    optiuni.AsteptareMaxima = implicite.AsteptareMaxima;
    optiuni.PlecareDupa = implicite.PlecareDupa;
    optiuni.SosireInainte = implicite.SosireInainte;
    optiuni.NrLegaturiAfisate = implicite.NrLegaturiAfisate;
    optiuni.ModelGrafic = implicite.ModelGrafic;
}

OraMinut oraMinutDinMinute(std::int32_t minute) {
    const std::int32_t m = std::clamp<std::int32_t>(minute, 0, 1439);
    return {m / 60, m % 60};
}

} // namespace kalvinor
