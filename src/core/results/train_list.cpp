#include "core/results/train_list.h"

#include "core/results/train_category.h"
#include "core/results/unicode_text.h"

#include <algorithm>
#include <cmath>

namespace kalvinor {

namespace {

constexpr double kZiuaGrupelorNoi = 40888; // 11 December 2011

bool incepeCu(std::u16string_view text, std::u16string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::u16string relationText(const TTren& tren, const Network& retea, bool faraDiacritice) {
    std::u16string text;
    for (std::size_t r = 0; r < tren.Relatie.size(); ++r) {
        const std::uint16_t gara = tren.Relatie[r];
        if (gara == 0) continue;
        if (gara < retea.NumeGariW.size())
            text += faraDiacritice ? dinOctetiLatin1(retea.NumeGari[gara]) : retea.NumeGariW[gara];
        if (r + 1 < tren.Relatie.size() && tren.Relatie[r + 1] != 0) text += u'-';
    }
    return text;
}

bool listBoxLess(std::u16string_view a, std::u16string_view b) {
    return laMajuscule(a) < laMajuscule(b);
}

std::vector<std::u16string> elementeListaTrenuri(const Timetable& mers, const Network& retea,
                                                 bool faraDiacritice) {
    std::vector<std::u16string> elemente;
    const int nrTrenuri = std::min<int>(mers.NrTrenuri, static_cast<int>(mers.Trenuri.size()) - 1);
    for (int i = 1; i <= nrTrenuri; ++i) {
        const TTren& tren = mers.Trenuri[static_cast<std::size_t>(i)];
        if (tren.Stare == 0 || tren.Nume.empty() || esteTransbordare(tren.Nume.view())) continue;
        elemente.push_back(dinOctetiLatin1(tren.Nume.view()) + u": " +
                           relationText(tren, retea, faraDiacritice));
    }
    std::stable_sort(
        elemente.begin(), elemente.end(),
        [](const std::u16string& a, const std::u16string& b) { return listBoxLess(a, b); });
    return elemente;
}

PozitiiSalt pozitiiSalt(const std::vector<std::u16string>& elemente) {
    PozitiiSalt p;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const std::u16string_view e = elemente[i];
        if (!p.Regio && incepeCu(e, u"R")) p.Regio = i;
        if (!p.Interregio && incepeCu(e, u"IR")) p.Interregio = i;
        if (!p.Intercity && e.size() >= 2 && e[0] == u'I' && e[1] != u'R') p.Intercity = i;
        if (!p.EuroCity && incepeCu(e, u"E")) p.EuroCity = i;
    }
    return p;
}

std::string numeTrenDinElement(std::u16string_view element) {
    const std::size_t egal = element.find(u'=');
    if (egal != std::u16string_view::npos) element.remove_prefix(egal + 1);
    element = element.substr(0, element.find(u':'));
    std::string nume;
    for (char16_t c : element)
        nume += c < 0x100 ? static_cast<char>(c) : '?';
    return nume;
}

std::u16string_view textAfisatElement(std::u16string_view element) {
    const std::size_t egal = element.find(u'=');
    return egal == std::u16string_view::npos ? element : element.substr(egal + 1);
}

std::optional<int> culoareElement(std::u16string_view element) {
    const std::u16string_view text = textAfisatElement(element);
    if (text.empty()) return std::nullopt;
    switch (text[0]) {
    case u'A':
        return kRosu;
    case u'E':
        return kVerde;
    case u'I':
        return (text.size() >= 2 && text[1] != u'C') ? kRosu : kVerde;
    case u'P':
    case u'R':
        return kAlbastru;
    case u'T':
        return kNegru;
    default:
        return std::nullopt;
    }
}

std::array<std::u16string, 4> captiiButoaneTip(TDate azi, bool Engleza) {
    if (std::floor(azi) >= kZiuaGrupelorNoi)
        return {u"Regio", u"Interregio", u"Intercity", u"Eurocity"};
    if (Engleza) return {u"Personal", u"Accelerat", u"Rapid", u"Intercity"};
    return {u"Tren Personal", u"Tren Accelerat", u"Tren Rapid", u"Tren Intercity"};
}

} // namespace kalvinor
