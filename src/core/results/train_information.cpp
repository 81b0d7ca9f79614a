#include "core/results/train_information.h"

#include "core/results/interface_words.h"
#include "core/results/train_category.h"
#include "core/results/unicode_text.h"
#include "core/routing/journey_times.h"

#include <algorithm>

namespace kalvinor {

namespace {

constexpr std::u16string_view kLinieGoala = u"0  ";

std::u16string cifra(int d) {
    return std::u16string(1, static_cast<char16_t>(u'0' + d));
}

class Descriere {
  public:
    Descriere(const ContextInformatii& context, std::vector<std::u16string>& linii)
        : ctx_(context), linii_(linii) {}

    void trenInLegatura(const TTren& tren) {
        const CategorieTren cat = categorieTren(tren.Nume.view());
        titlu(tren, cat, true);
        traseu(tren, cat.cifra);
        linii_.emplace_back(kLinieGoala);
        mesaje(tren, cat.cifra);
        linii_.emplace_back(kSeparator);
    }

    void titlu(const TTren& tren, const CategorieTren& cat, bool inLegatura) {
        const std::u16string d = cifra(cat.cifra);
        const std::u16string nume = dinOctetiLatin1(tren.Nume.view());
        if (ctx_.Engleza) {
            if (esteTransbordare(tren.Nume.view()))
                linii_.push_back(d + u"Transfer on the route :");
            else
                linii_.push_back(d + u"The route of the " + std::u16string(cat.cuvant) + u"train " +
                                 nume + (inLegatura ? u"  is  :" : u" is :"));
        } else {
            if (esteTransbordare(tren.Nume.view()))
                linii_.push_back(d + u"Transbordare pe traseul :");
            else
                linii_.push_back(d + u"Trenul " + std::u16string(cat.cuvant) + u"  " + nume + u" " +
                                 std::u16string(Cuvinte[8]) + u" pe traseul :");
        }
    }

    // Route of the relation stations wrapped at LatimeText; adds every full line
    // and returns the last one, still open.
    std::u16string traseuDeschis(const TTren& tren, int cifraTren, bool transbordare) {
        const std::u16string d = cifra(cifraTren);
        std::u16string curent = laMajuscule(nume(tren.Relatie[0]));
        if (!transbordare && curent.find(u"NORD") != std::u16string::npos && tren.Plecari[0] == 0)
            curent = u"BUCURESTI BASARAB";
        for (std::size_t r = 1; r < tren.Relatie.size(); ++r) {
            if (tren.Relatie[r] == 0) continue;
            const std::u16string mare = laMajuscule(nume(tren.Relatie[r]));
            if (latime(d + curent + u"-" + mare) < ctx_.LatimeText) {
                curent += u"-" + mare;
            } else {
                linii_.push_back(d + curent + u"-");
                curent = transbordare ? nume(tren.Relatie[r]) : mare;
            }
        }
        return curent;
    }

    void traseu(const TTren& tren, int cifraTren) {
        linii_.push_back(cifra(cifraTren) + traseuDeschis(tren, cifraTren, false));
    }

    // Each message on one line, or split once where a prefix reaches the width.
    void mesaje(const TTren& tren, int cifraTren) {
        const std::u16string d = cifra(cifraTren);
        for (std::uint16_t m : tren.MesajeTren) {
            if (m == 0 || m >= ctx_.mers->Mesaje.size()) continue;
            const std::u16string text = dinOctetiLatin1(ctx_.mers->Mesaje[m].view());
            if (latime(d + text) < ctx_.LatimeText) {
                linii_.push_back(d + text);
                continue;
            }
            std::size_t i = 1;
            while (i < text.size() && latime(d + text.substr(0, i)) < ctx_.LatimeText)
                ++i;
            linii_.push_back(d + text.substr(0, i));
            if (i < text.size()) linii_.push_back(d + text.substr(i));
        }
    }

    std::u16string nume(std::uint32_t gara) const {
        const auto& nume = ctx_.retea->NumeGariW;
        return gara < nume.size() ? nume[gara] : std::u16string();
    }

  private:
    int latime(const std::u16string& text) const { return ctx_.latime ? ctx_.latime(text) : 0; }

    const ContextInformatii& ctx_;
    std::vector<std::u16string>& linii_;
};

void incheie(InformatiiPanou& panou) {
    panou.NrPaginiDreapta = numarPaginiDreapta(panou.linii.size());
    panou.BaraDreapta = panou.NrPaginiDreapta >= 2;
}

std::u16string antetInformatii(bool Engleza, std::u16string_view en, std::u16string_view roSpatii,
                               std::u16string_view ro) {
    if (Engleza) return std::u16string(en);
    return std::u16string(roSpatii) + std::u16string(Cuvinte[7]) + std::u16string(ro);
}

void transbordari(const ContextInformatii& ctx, std::string_view t, InformatiiPanou& panou,
                  Descriere& descriere) {
    const Timetable& mers = *ctx.mers;
    const int nrTrenuri = std::min<int>(mers.NrTrenuri, static_cast<int>(mers.Trenuri.size()) - 1);
    for (int i = 1; i <= nrTrenuri; ++i) {
        const TTren& tren = mers.Trenuri[static_cast<std::size_t>(i)];
        if (tren.Nume.view() != t) continue;
        panou.TrenSchita = static_cast<std::uint16_t>(i);
        panou.linii.push_back(
            ctx.Engleza ? u"0You have to transfer with a vehicle (Taxi, Pedestrian) between :"
                        : u"0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :");
        const std::u16string curent = descriere.traseuDeschis(tren, kNegru, true);
        // A transfer that ends after midnight ends on the next day.
        std::int32_t minute = std::int32_t{tren.Plecari[1]} - std::int32_t{tren.Plecari[0]};
        if (minute < 0) minute += 1440;
        std::u16string hh = numarText(minute / 60), mm = numarText(minute % 60);
        if (hh.size() < 2) hh.insert(hh.begin(), u'0');
        if (mm.size() < 2) mm.insert(mm.begin(), u'0');
        panou.linii.push_back(u"0" + curent + (ctx.Engleza ? u" in " : u" în circa ") + hh + u":" +
                              mm + (ctx.Engleza ? u" hours" : u" h"));
        panou.linii.emplace_back(kLinieGoala);
        panou.PrimaGaraTren = tren.Gari[0];
        panou.UltimaGaraTren = tren.Gari[1];
    }
}

void orar(const ContextInformatii& ctx, const TTren& tren, int d, InformatiiPanou& panou,
          const Descriere& descriere) {
    const bool en = ctx.Engleza;
    auto& linii = panou.linii;
    linii.push_back(
        en ? u"0     Station                                       Arrival            -   Departure"
           : u"0     Gara                                          Ora sosire       -   plecare");
    std::size_t k = 0;
    while (k < tren.Gari.size() && tren.Gari[k] != 0)
        ++k;
    // i is the 1-based stop number; the record's arrays are 0-based.
    auto G = [&](std::size_t i) { return tren.Gari[i - 1]; };
    auto S = [&](std::size_t i) { return oraText(tren.Sosiri[i - 1]); };
    auto P = [&](std::size_t i) { return tren.Plecari[i - 1]; };
    const std::u16string pl = en ? u"       dep. " : u"       pl. ";
    const std::u16string sos = en ? u"      arr. " : u"      sos. ";
    for (std::size_t i = 1; i <= k; ++i) {
        if (P(i) == 0 && i == 1) {
            // Shown from its second stop (index 1 exists: the arrays hold 105 stops).
            linii.push_back(u"7     " + descriere.nume(G(2)) + pl + oraText(P(2)));
            panou.PrimaGaraTren = G(2);
        } else if (P(i) == 0) {
            linii.pop_back();
            linii.push_back(u"7     " + descriere.nume(G(i - 1)) + sos + S(i - 1));
            panou.UltimaGaraTren = G(i - 1);
        } else if (i == 2 && P(1) == 0) {
            // Already the first row.
        } else if (i == 1) {
            linii.push_back(u"7     " + descriere.nume(G(1)) +
                            (en ? u"       dep." : u"       pl. ") + oraText(P(1)));
            panou.PrimaGaraTren = G(1);
        } else if (i == k) {
            linii.push_back(u"7     " + descriere.nume(G(k)) + sos + S(k));
            panou.UltimaGaraTren = G(k);
        } else {
            linii.push_back(cifra(d) + u"     " + descriere.nume(G(i)) +
                            (en ? u"    arr. " : u"    sos. ") + S(i) +
                            (en ? u" -  dep. " : u" -  pl. ") + oraText(P(i)));
            panou.UltimaGaraTren = G(i);
        }
    }
}

} // namespace

std::int32_t numarPaginiDreapta(std::size_t linii) {
    if (linii <= 16) return 1;
    return static_cast<std::int32_t>((linii + kLiniiPePagina - 1) / kLiniiPePagina);
}

std::int32_t TimpMinim(const ConnectionTable& tabela) {
    const std::int32_t n = tabela.LegaturaOptima;
    if (n < 1 || n > tabela.NrLegaturi || static_cast<std::size_t>(n) > tabela.Legaturi.size())
        return 0;
    const TimpiLegaturaRezultat t = TimpiLegatura(tabela.Legaturi[static_cast<std::size_t>(n - 1)]);
    return t.TimpMers + t.TimpAsteptare;
}

std::uint16_t cautaTren(const Timetable& mers, std::string_view nume) {
    const int nrTrenuri = std::min<int>(mers.NrTrenuri, static_cast<int>(mers.Trenuri.size()) - 1);
    for (int i = 1; i <= nrTrenuri; ++i)
        if (mers.Trenuri[static_cast<std::size_t>(i)].Nume.view() == nume)
            return static_cast<std::uint16_t>(i);
    return 0;
}

void Calcul_trenuri(const ContextInformatii& ctx, const ConnectionTable& tabela, std::int32_t n,
                    std::int32_t timpMinim, bool ModInformatii, InformatiiPanou& panou) {
    panou.linii.clear();
    Descriere descriere(ctx, panou.linii);
    if (!ModInformatii) {
        const bool optima = n == tabela.LegaturaOptima && n != 0;
        if (optima) {
            const std::u16string durata =
                u" (" + numarText(timpMinim / 60) + u" h " + numarText(timpMinim % 60) + u" min.)";
            panou.linii.push_back(
                ctx.Engleza
                    ? u"0                    THE BEST CONNECTION IS No " + numarText(n) + durata
                    : u"0                    " + std::u16string(Cuvinte[10]) +
                          std::u16string(Cuvinte[9]) + u" ESTE Nr. " + numarText(n) + durata);
        } else if (tabela.LegaturaOptima != 0) {
            panou.linii.push_back(
                ctx.Engleza ? u"0          INFORMATIONS ABOUT THE CONNECTION No " + numarText(n)
                            : u"0                   " + std::u16string(Cuvinte[7]) +
                                  u" DESPRE LEGATURA Nr. " + numarText(n));
        }
        if (optima || tabela.LegaturaOptima != 0) panou.linii.emplace_back(kSeparator);
    }
    // Connection n lives at index n - 1; a number outside the table describes no trains.
    if (n >= 1 && n <= tabela.NrLegaturi && static_cast<std::size_t>(n) <= tabela.Legaturi.size()) {
        const TLegatura& leg = tabela.Legaturi[static_cast<std::size_t>(n - 1)];
        for (std::size_t s = 1; s <= 13; s += 2) {
            if (leg.LegTrenuri[s].empty()) continue;
            const std::uint16_t t = cautaTren(*ctx.mers, leg.LegTrenuri[s]);
            if (t != 0) descriere.trenInLegatura(ctx.mers->Trenuri[t]);
        }
    }
    incheie(panou);
}

bool Calcul_tren(const ContextInformatii& ctx, std::string_view t, InformatiiPanou& panou) {
    const std::uint16_t index = cautaTren(*ctx.mers, t);
    if (index == 0) return false;
    panou.linii.clear();
    panou.CodCuloare = 0;
    Descriere descriere(ctx, panou.linii);
    const std::u16string nume = dinOctetiLatin1(t);
    if (esteTransbordare(t)) {
        panou.linii.push_back(
            antetInformatii(ctx.Engleza, u"0                        INFORMATIONS ABOUT TRANSFER",
                            u"0                         ", u" DESPRE TRANSFER"));
        panou.linii.emplace_back(kSeparator);
        transbordari(ctx, t, panou, descriere);
    } else {
        panou.linii.push_back(antetInformatii(
            ctx.Engleza, u"0                     INFORMATIONS ABOUT THE TRAIN " + nume,
            u"0                     ", u" DESPRE TRENUL " + nume));
        panou.linii.emplace_back(kSeparator);
        const TTren& tren = ctx.mers->Trenuri[index];
        panou.TrenSchita = index;
        const CategorieTren cat = categorieTren(tren.Nume.view());
        panou.CodCuloare = cat.cifra;
        descriere.titlu(tren, cat, false);
        descriere.traseu(tren, cat.cifra);
        panou.linii.emplace_back(kLinieGoala);
        descriere.mesaje(tren, cat.cifra);
        panou.linii.emplace_back(kSeparator);
        orar(ctx, tren, cat.cifra, panou, descriere);
    }
    incheie(panou);
    return true;
}

} // namespace kalvinor
