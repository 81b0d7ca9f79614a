#include "core/results/panel_page.h"

#include <algorithm>

namespace kalvinor {

namespace {

constexpr std::size_t kLiniiPagina = 14;

// The text after the colour digit, and the colour (0 when the first character is no digit).
std::pair<int, std::u16string_view> culoareSiText(std::u16string_view linie) {
    if (linie.empty()) return {0, linie};
    const char16_t c = linie[0];
    return {(c >= u'0' && c <= u'9') ? c - u'0' : 0, linie.substr(1)};
}

// Columns of a timetable line, or nothing for any other line.
std::vector<ColoanaPanou> coloaneOrar(std::u16string_view text, bool Engleza) {
    const std::u16string_view sosire = Engleza ? u"arr." : u"sos.";
    const std::u16string_view plecare = Engleza ? u"dep." : u"pl.";
    const std::size_t s = text.find(sosire), p = text.find(plecare);
    if (s == std::u16string_view::npos && p == std::u16string_view::npos) return {};
    const std::size_t eticheta = s != std::u16string_view::npos ? s : p;
    std::vector<ColoanaPanou> coloane{{540, std::u16string(text.substr(0, eticheta))},
                                      {720, std::u16string(text.substr(eticheta, 10))}};
    if (s != std::u16string_view::npos && p != std::u16string_view::npos) {
        const std::size_t liniuta = text.find(u'-');
        // " -  pl. HH:MM" is 12 characters; the English label "dep." is one longer,
        // and 12 would cut the last digit of the time.
        const std::size_t lungime = Engleza ? 13 : 12;
        if (liniuta != std::u16string_view::npos)
            coloane.push_back({795, std::u16string(text.substr(liniuta, lungime))});
    }
    return coloane;
}

} // namespace

std::vector<RandPanou> randuriPaginaPanou(const std::vector<std::u16string>& linii,
                                          int PaginaDreapta, int NrPaginiDreapta, bool Engleza) {
    std::vector<RandPanou> randuri;
    if (PaginaDreapta < 1) return randuri;
    const bool primaPagina = PaginaDreapta == 1;
    const std::size_t inceput = static_cast<std::size_t>(PaginaDreapta - 1) * kLiniiPagina;
    const std::size_t sfarsit = std::min(
        linii.size(), primaPagina && NrPaginiDreapta <= 1 ? linii.size() : inceput + kLiniiPagina);
    for (std::size_t i = inceput; i < sfarsit; ++i) {
        const int j = static_cast<int>(i - inceput);
        const auto [culoare, text] = culoareSiText(linii[i]);
        RandPanou rand;
        rand.culoare = culoare;
        rand.coloane = coloaneOrar(text, Engleza);
        if (!rand.coloane.empty()) {
            rand.y = (primaPagina ? 345 : 342) + 20 * j;
        } else if (primaPagina && !text.empty() && text[0] == u'_') {
            rand.separator = true;
            rand.y = 350 + 20 * j;
        } else {
            rand.y = (primaPagina && j == 0 ? 345 : 342) + 20 * j;
            rand.coloane.push_back({540, std::u16string(text)});
        }
        randuri.push_back(std::move(rand));
    }
    return randuri;
}

int paginaAnterioara(int pagina, int nrPagini) {
    return pagina <= 1 ? std::max(nrPagini, 1) : pagina - 1;
}

int paginaUrmatoare(int pagina, int nrPagini) {
    return pagina < nrPagini ? pagina + 1 : 1;
}

} // namespace kalvinor
