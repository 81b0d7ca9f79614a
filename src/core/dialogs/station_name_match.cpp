#include "core/dialogs/station_name_match.h"

#include "core/results/unicode_text.h"
#include "core/routing/station_lookup.h"

#include <algorithm>

namespace kalvinor {

namespace {

char16_t literaFaraDiacritice(char16_t c) {
    switch (c) {
    case u'ă':
    case u'Ă':
    case u'â':
    case u'Â':
    case u'á':
    case u'Á':
    case u'à':
    case u'À':
    case u'ä':
    case u'Ä':
    case u'ã':
    case u'Ã':
    case u'å':
    case u'Å':
    case u'ą':
    case u'Ą':
        return u'A';
    case u'î':
    case u'Î':
    case u'í':
    case u'Í':
    case u'ì':
    case u'Ì':
    case u'ï':
    case u'Ï':
        return u'I';
    case u'ș':
    case u'Ș':
    case u'ş':
    case u'Ş':
    case u'ś':
    case u'Ś':
    case u'š':
    case u'Š':
        return u'S';
    case u'ț':
    case u'Ț':
    case u'ţ':
    case u'Ţ':
    case u'ť':
    case u'Ť':
        return u'T';
    case u'é':
    case u'É':
    case u'è':
    case u'È':
    case u'ë':
    case u'Ë':
    case u'ê':
    case u'Ê':
    case u'ę':
    case u'Ę':
    case u'ě':
    case u'Ě':
        return u'E';
    case u'ó':
    case u'Ó':
    case u'ò':
    case u'Ò':
    case u'ö':
    case u'Ö':
    case u'ő':
    case u'Ő':
    case u'ô':
    case u'Ô':
    case u'õ':
    case u'Õ':
        return u'O';
    case u'ú':
    case u'Ú':
    case u'ù':
    case u'Ù':
    case u'ü':
    case u'Ü':
    case u'ű':
    case u'Ű':
    case u'û':
    case u'Û':
    case u'ů':
    case u'Ů':
        return u'U';
    case u'ç':
    case u'Ç':
    case u'č':
    case u'Č':
    case u'ć':
    case u'Ć':
        return u'C';
    case u'ñ':
    case u'Ñ':
    case u'ń':
    case u'Ń':
    case u'ň':
    case u'Ň':
        return u'N';
    case u'ý':
    case u'Ý':
    case u'ÿ':
        return u'Y';
    case u'ž':
    case u'Ž':
    case u'ź':
    case u'Ź':
    case u'ż':
    case u'Ż':
        return u'Z';
    default:
        break;
    }
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    if (c == u'-') return u' '; // "Cluj-Napoca" is written both ways
    return c;
}

bool esteSeparator(char16_t c) {
    return c == u' ' || c == u'-' || c == u'.' || c == u'(';
}

std::u16string_view faraSpatiiMargine(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    return text;
}

bool esteAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

} // namespace

std::u16string pliazaNume(std::u16string_view text) {
    std::u16string rezultat(text);
    for (char16_t& c : rezultat)
        c = literaFaraDiacritice(c);
    return rezultat;
}

int potrivireNume(std::u16string_view numePliat, std::u16string_view textPliat) {
    if (textPliat.empty()) return 0;
    int celMaiBun = -1;
    for (std::size_t poz = numePliat.find(textPliat); poz != std::u16string_view::npos;
         poz = numePliat.find(textPliat, poz + 1)) {
        const int rang = poz == 0 ? 0 : esteSeparator(numePliat[poz - 1]) ? 1 : 2;
        if (celMaiBun < 0 || rang < celMaiBun) celMaiBun = rang;
        if (celMaiBun == 0) break;
    }
    return celMaiBun;
}

std::vector<std::uint16_t> gariPentruLista(const Network& retea) {
    struct Intrare {
        std::u16string cheie; // folded, for the order
        std::string nume;
        std::uint16_t gara;
    };
    std::vector<Intrare> intrari;
    const std::size_t ultima = std::min<std::size_t>(retea.NrGari, retea.NumeGari.size() - 1);
    for (std::size_t i = 1; i <= ultima; ++i) {
        const std::string& nume = retea.NumeGari[i];
        if (nume.find_first_not_of(' ') == std::string::npos) continue;
        intrari.push_back({pliazaNume(dinOctetiLatin1(nume)), nume, static_cast<std::uint16_t>(i)});
    }
    std::stable_sort(intrari.begin(), intrari.end(), [](const Intrare& a, const Intrare& b) {
        if (a.cheie != b.cheie) return a.cheie < b.cheie;
        return a.nume < b.nume;
    });
    std::vector<std::uint16_t> gari;
    for (std::size_t k = 0; k < intrari.size(); ++k)
        if (k == 0 || intrari[k].nume != intrari[k - 1].nume) gari.push_back(intrari[k].gara);
    return gari;
}

std::uint16_t gasesteGara(const Network& retea, std::u16string_view text) {
    text = faraSpatiiMargine(text);
    if (text.empty()) return 0;
    if (esteAscii(text)) {
        const std::string ascii(text.begin(), text.end());
        if (const std::uint16_t gara = cautaGara(retea, ascii)) return gara;
    }
    const std::u16string cautat = pliazaNume(text);
    const std::size_t ultima = std::min<std::size_t>(retea.NrGari, retea.NumeGari.size() - 1);
    for (std::size_t i = 1; i <= ultima; ++i)
        if (pliazaNume(dinOctetiLatin1(retea.NumeGari[i])) == cautat)
            return static_cast<std::uint16_t>(i);
    return 0;
}

} // namespace kalvinor
