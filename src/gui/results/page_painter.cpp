#include "gui/results/page_painter.h"

#include "core/results/page_texts.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <type_traits>

namespace kalvinor {

namespace {

QString qtext(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QFont fontPagina(const Screen& ecran, const FontPagina& font) {
    return fontCelula(numeFont(ecran), py(ecran, font.inaltime), px(ecran, font.latime),
                      std::min(font.greutate, 900));
}

ContextPagina contextPagina(const LoadedData& date, const StareInterogare& q, bool Engleza) {
    ContextPagina c;
    c.retea = &date.retea;
    c.preturi = &date.Preturi;
    c.GaraSosire = q.drum.GaraSosire;
    c.Engleza = Engleza;
    c.LatimeEcran = date.ecran.LatimeEcran;
    c.ScaraX = date.ecran.ScaraX;
    c.dataCalatoriei = textDataScurta(q.optiuni.DataCalatoriei);
    c.dataInValabilitate = inPerioadaValabilitate(q.optiuni.DataCalatoriei, date.mers.ValabilDeLa,
                                                  date.mers.ValabilPanaLa);
    c.DoarDeLa = q.stare.DoarDeLa;
    c.DoarPanaLa = q.stare.DoarPanaLa;
    const QFont rand = fontPagina(date.ecran, kFontRand);
    c.latimeInFontRand = [rand](std::u16string_view t) {
        return QFontMetrics(rand).horizontalAdvance(
            QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())));
    };
    return c;
}

void Careu(QPainter& p, const Screen& e, const BandaPagina& b) {
    const QRect r = pr(e, b.x1, b.y1, b.x2, b.y2);
    if (b.mod == 1)
        deseneazaBandaAntet(p, r);
    else
        deseneazaBandaMesaj(p, r);
}

void deseneazaPagina(QPainter& p, const Screen& e, const PaginaLegaturi& pagina) {
    Canvas c(p, e);
    for (const ElementPagina& element : pagina.elemente) {
        std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, DreptunghiPagina>) {
                    c.setPen(QPen(culoareTabel(el.chenar), 1));
                    c.setBrush(QBrush(culoareTabel(el.umplere)));
                    c.dreptunghi(px(e, el.x1), py(e, el.y1), px(e, el.x2) + el.pixeliInPlus,
                                 py(e, el.y2));
                } else if constexpr (std::is_same_v<T, LiniePagina>) {
                    QPen pen(culoareTabel(kNegru), el.grosime);
                    pen.setCapStyle(Qt::FlatCap);
                    c.setPen(pen);
                    c.linie(px(e, el.x1), py(e, el.y1), px(e, el.x2), py(e, el.y2));
                } else if constexpr (std::is_same_v<T, TextPagina>) {
                    c.setFont(fontPagina(e, el.font));
                    c.culoareText = culoareTabel(el.culoare);
                    c.fundalOpac = false;
                    WideCanvasTextOut(c, px(e, el.x) + el.pixeliDreapta, qtext(el.text),
                                      py(e, el.y));
                } else {
                    Careu(p, e, el);
                }
            },
            element);
    }
}

PaginaLegaturi Afis_pag(QPainter& p, const Screen& e, const ContextPagina& context,
                        ConnectionTable& tabela, int Pagina) {
    PaginaLegaturi pagina = alcatuiestePagina(context, tabela, Pagina);
    deseneazaPagina(p, e, pagina);
    return pagina;
}

QRect interiorStanga(const Screen& e, bool BaraStanga) {
    return pr(e, 17, 17, 497, BaraStanga ? 672 : 727);
}

void deseneazaCadruStanga(QPainter& p, const Screen& e, bool BaraStanga) {
    const QRect exterior = pr(e, 5, 5, 510, 739);
    const int grosime = px(e, 12);
    deseneazaContur(p, exterior, grosime);
    if (BaraStanga) {
        // The page buttons' compartment under a moulding bar.
        const QRect compartiment = pr(e, 17, 680, 497, 727);
        QLinearGradient g(0, compartiment.top(), 0, compartiment.bottom());
        g.setColorAt(0.0, QColor(200, 208, 220));
        g.setColorAt(1.0, QColor(160, 170, 188));
        p.fillRect(compartiment, g);
        deseneazaBaraContur(p, pr(e, 17, 672, 497, 680));
    }
    p.fillRect(interiorStanga(e, BaraStanga), culoareCrem());
}

PaginaLegaturi DrawStanga(QPainter& p, const Screen& e, bool BaraStanga,
                          const ContextPagina& context, ConnectionTable& tabela, int Pagina) {
    deseneazaCadruStanga(p, e, BaraStanga);
    return Afis_pag(p, e, context, tabela, Pagina);
}

} // namespace kalvinor
