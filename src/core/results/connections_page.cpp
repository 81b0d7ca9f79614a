#include "core/results/connections_page.h"

#include "core/data/screen.h"
#include "core/results/page_texts.h"
#include "core/results/train_category.h"
#include "core/results/unicode_text.h"
#include "core/routing/fares.h"
#include "core/routing/journey_times.h"

#include <algorithm>

namespace kalvinor {

namespace {

constexpr int kX0 = 20; // left edge of the rows
constexpr int kPrimulRand = 85;
constexpr int kPasRand = 24;

class ConstructorPagina {
  public:
    ConstructorPagina(const ContextPagina& context, ConnectionTable& tabela)
        : ctx_(context), tabela_(tabela) {}

    PaginaLegaturi construieste(int Pagina);

  private:
    void antet();
    void banda(int mod, int y, std::u16string text);
    void legatura(std::size_t c, std::size_t indexZona, int& y);
    void casetaTren(const std::string& nume, int n, int y);
    void sumar(std::size_t c, std::int32_t distanta, int& y);
    void subsol(int Pagina, int y);

    void text(int x, int y, std::u16string t, int culoare, FontPagina font, int pixeli = 0) {
        pagina_.elemente.push_back(TextPagina{x, y, std::move(t), culoare, font, pixeli});
    }
    std::u16string numeGara(std::uint32_t gara) const {
        return gara < ctx_.retea->NumeGariW.size() ? ctx_.retea->NumeGariW[gara] : std::u16string();
    }

    const ContextPagina& ctx_;
    ConnectionTable& tabela_;
    PaginaLegaturi pagina_;
    int culoare_ = kNegru;     // current text colour of the rows
    std::size_t zonaTren_ = 0; // next free train zone
};

PaginaLegaturi ConstructorPagina::construieste(int Pagina) {
    antet();
    pagina_.elemente.push_back(LiniePagina{18, 70, 496, 70, 2});
    int y = kPrimulRand;

    const int nrLegaturi = std::clamp<int>(tabela_.NrLegaturi, 0, static_cast<int>(kNrLegaturi));
    if (Pagina >= 1 && Pagina <= tabela_.NrPagini &&
        static_cast<std::size_t>(Pagina) < tabela_.LegPePagina.size()) {
        int ultima = -1;
        for (int p = 1; p <= Pagina; ++p)
            ultima += tabela_.LegPePagina[static_cast<std::size_t>(p)];
        const int prima = ultima + 1 - tabela_.LegPePagina[static_cast<std::size_t>(Pagina)];
        for (int c = std::max(prima, 0); c <= ultima && c < nrLegaturi; ++c)
            legatura(static_cast<std::size_t>(c), static_cast<std::size_t>(c - prima), y);
    }
    pagina_.yFinal = y;
    subsol(Pagina, y);
    return std::move(pagina_);
}

void ConstructorPagina::antet() {
    const bool en = ctx_.Engleza;
    const FontPagina font = en ? kFontAntetEn : kFontAntet;
    pagina_.elemente.push_back(DreptunghiPagina{16, 16, 497, 72, 0, kArgintiu, kArgintiu});
    pagina_.elemente.push_back(BandaPagina{1, 18, 20, 495, 66});
    text(32, 27, textAntetLista(en), kNegru, font, 1);
    text(32, 27, textAntetLista(en), kNegru, font);
    const int xNumar = en ? 165 : 147;
    text(xNumar, 27, textAntetNumar(tabela_.NrLegaturi, en), kRosu, font, 1);
    text(xNumar, 27, textAntetNumar(tabela_.NrLegaturi, en), kRosu, font);
    text(307, 27, textAntetData(ctx_.dataCalatoriei, en), kNegru, font);
}

void ConstructorPagina::banda(int mod, int y, std::u16string t) {
    const bool mesaj = mod == 2;
    pagina_.elemente.push_back(BandaPagina{mod, mesaj ? 31 : 102, y, mesaj ? 479 : 409, y + 30});
    text(mesaj ? 36 : 113, y + 3, std::move(t), kNegru, kFontBanda);
}

void ConstructorPagina::legatura(std::size_t c, std::size_t indexZona, int& y) {
    const TLegatura& leg = tabela_.Legaturi[c];
    if (!leg.LegValida) return;
    const int n = static_cast<int>(c) + 1;
    const bool en = ctx_.Engleza;
    culoare_ = kNegru;
    std::int32_t distanta = 0;
    for (std::size_t s = 1; s <= kPozitiiLegatura && leg.LegGari[s] != 0; ++s) {
        distanta += leg.LegKm[s];
        const std::u16string ora = oraText(leg.LegOre[s]);
        const std::uint16_t gara = leg.LegGari[s];
        bool ultimul = false;
        if (s % 2 == 1) {
            if (s == 1) {
                pagina_.elemente.push_back(
                    DreptunghiPagina{kX0, y, kX0 + 30, y + 23, 0, kGalben, kNegru});
                if (indexZona < kZoneLegaturi)
                    pagina_.ZoneLegaturi[indexZona] = {static_cast<std::uint16_t>(n),
                                                       static_cast<std::int16_t>(y)};
                text(kX0 + deplasareNumarLegatura(n), y, textNumarLegatura(n), kNegru, kFontRand);
            }
            culoare_ = culoareTrenPagina(leg.LegTrenuri[s]).value_or(culoare_);
            if (s == 1) text(kX0 + 35, y, laMajuscule(numeGara(gara)), culoare_, kFontRand);
            casetaTren(leg.LegTrenuri[s], n, y);
            text(kX0 + 390, y, en ? u"dep. " : u"pl. ", culoare_, kFontRand);
        } else {
            if (esteGaraCheie(*ctx_.retea, gara, ctx_.GaraSosire)) {
                if (s == 2 && leg.LegVii[1] != 0 && leg.LegVii[2] != 0) {
                    text(kX0 + 50, y, (en ? u"Route :" : u"Via :") + numeGara(leg.LegVii[2]),
                         kNegru, kFontRand);
                    y += kPasRand;
                }
                culoare_ = culoareTrenPagina(leg.LegTrenuri[s]).value_or(culoare_);
                text(kX0 + 35, y, laMajuscule(numeGara(gara)), culoare_, kFontRand);
                ultimul = gara == ctx_.GaraSosire;
            } else {
                text(kX0 + 35, y, numeGara(gara), culoare_, kFontRand);
            }
            text(kX0 + 390, y, en ? u"arr. " : u"sos. ", culoare_, kFontRand);
        }
        text(kX0 + 425, y, ora, culoare_, kFontRand);
        y += kPasRand;
        if (ultimul) break;
    }
    sumar(c, distanta, y);
}

void ConstructorPagina::casetaTren(const std::string& nume, int n, int y) {
    const std::u16string aratat = numeAfisatTren(nume);
    const int latime = ctx_.latimeInFontRand ? ctx_.latimeInFontRand(aratat) : 0;
    const int spatiu = SpatiuText(ctx_.LatimeEcran);
    pagina_.elemente.push_back(
        DreptunghiPagina{kX0 + 278, y, kX0 + 278, y + 23, latime + spatiu, kGalben, kNegru});
    text(kX0 + 282, y, aratat, culoare_, kFontRand);
    if (zonaTren_ >= kZoneTrenuri) return; // drawn but not clickable
    ZonaTren& zona = pagina_.ZoneTrenuri[zonaTren_++];
    zona.legatura = static_cast<std::uint16_t>(n);
    zona.tren = nume.substr(0, 15);
    zona.y = static_cast<std::int16_t>(y);
    const float sx = ctx_.ScaraX > 0 ? ctx_.ScaraX : 1.0f;
    zona.xDreapta =
        static_cast<std::int16_t>((aratat.size() < 7 || aratat == u"Transfer")
                                      ? kX0 + 278 + roundHalfEven((latime + spatiu) / double(sx))
                                      : kX0 + 388);
}

void ConstructorPagina::sumar(std::size_t c, std::int32_t distanta, int& y) {
    const bool en = ctx_.Engleza;
    const TimpiLegaturaRezultat timpi = TimpiLegatura(tabela_.Legaturi[c]);
    if (ctx_.preturi) Calcul_Pret(tabela_, *ctx_.preturi, distanta, static_cast<int>(c));
    const int x0 = kX0;
    pagina_.elemente.push_back(DreptunghiPagina{x0, y, x0 + 245, y + 33, 0, kAcva, kNegru});
    text(x0 + 5, y, textPretClasa2(tabela_.PretCl2[c], en), kNegru, kFontSumar);
    text(x0 + 5, y + 15, textPretClasa1(tabela_.PretCl1[c], en), kNegru, kFontSumar);
    pagina_.elemente.push_back(DreptunghiPagina{x0 + 250, y, x0 + 475, y + 33, 0, kAcva, kNegru});
    text(x0 + 255, y, textDistanta(distanta, en), kNegru, kFontSumar);
    text(x0 + 255, y + 15, textDurata(timpi.TimpMers + timpi.TimpAsteptare, en), kNegru,
         kFontSumar);
    y += 38;
    pagina_.elemente.push_back(LiniePagina{18, y, 496, y, 2});
    y += 13;
}

void ConstructorPagina::subsol(int Pagina, int y) {
    const bool en = ctx_.Engleza;
    if (Pagina < tabela_.NrPagini) {
        banda(3, y, textSubsol(Pagina, true, en));
    } else if (tabela_.NrLegaturi > 0) {
        banda(3, y, textSubsol(Pagina, false, en));
    } else if (!ctx_.dataInValabilitate) {
        banda(2, 100, textInAfaraValabilitatii(en));
    } else if (en) {
        banda(2, 100, textFaraLegaturi(true));
    } else if (!ctx_.DoarDeLa.empty()) {
        text(36, 103, textDoarDeLa(ctx_.DoarDeLa), kRosu, kFontMesajRosu);
    } else if (!ctx_.DoarPanaLa.empty()) {
        text(36, 103, textDoarPanaLa(ctx_.DoarPanaLa), kRosu, kFontMesajRosu);
    } else {
        banda(2, 100, textFaraLegaturi(false));
    }
}

} // namespace

PaginaLegaturi alcatuiestePagina(const ContextPagina& context, ConnectionTable& tabela,
                                 int Pagina) {
    return ConstructorPagina(context, tabela).construieste(Pagina);
}

} // namespace kalvinor
