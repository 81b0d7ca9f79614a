#include "gui/results/page_painter.h"

#include "core/results/page_texts.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/frame_art.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <type_traits>

namespace kalvinor {

namespace {

int px(double x, const Screen& e) {
    return roundHalfEven(x * e.ScaraX);
}
int py(double y, const Screen& e) {
    return roundHalfEven(y * e.ScaraY);
}

QString qtext(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QFont fontPagina(const Screen& ecran, const FontPagina& font) {
    return fontCelula(numeFont(ecran), py(font.inaltime, ecran), px(font.latime, ecran),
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
    const QRect r = rectDesign(e, b.x1, b.y1, b.x2, b.y2);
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
                    c.dreptunghi(px(el.x1, e), py(el.y1, e), px(el.x2, e) + el.pixeliInPlus,
                                 py(el.y2, e));
                } else if constexpr (std::is_same_v<T, LiniePagina>) {
                    QPen pen(culoareTabel(kNegru), el.grosime);
                    pen.setCapStyle(Qt::FlatCap);
                    c.setPen(pen);
                    c.linie(px(el.x1, e), py(el.y1, e), px(el.x2, e), py(el.y2, e));
                } else if constexpr (std::is_same_v<T, TextPagina>) {
                    c.setFont(fontPagina(e, el.font));
                    c.culoareText = culoareTabel(el.culoare);
                    c.fundalOpac = false;
                    WideCanvasTextOut(c, px(el.x, e) + el.pixeliDreapta, qtext(el.text),
                                      py(el.y, e));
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

QRect rectDesign(const Screen& e, int x1, int y1, int x2, int y2) {
    return QRect(QPoint(px(x1, e), py(y1, e)), QPoint(px(x2, e) - 1, py(y2, e) - 1));
}

QRect interiorStanga(const Screen& e, bool BaraStanga) {
    return rectDesign(e, 17, 17, 497, BaraStanga ? 672 : 727);
}

void deseneazaCadruStanga(QPainter& p, const Screen& e, bool BaraStanga) {
    const QRect exterior = rectDesign(e, 5, 5, 510, 739);
    const int grosime = px(12, e);
    deseneazaContur(p, exterior, grosime);
    if (BaraStanga) {
        // The page buttons' compartment under a moulding bar.
        const QRect compartiment = rectDesign(e, 17, 680, 497, 727);
        QLinearGradient g(0, compartiment.top(), 0, compartiment.bottom());
        g.setColorAt(0.0, QColor(200, 208, 220));
        g.setColorAt(1.0, QColor(160, 170, 188));
        p.fillRect(compartiment, g);
        deseneazaBaraContur(p, rectDesign(e, 17, 672, 497, 680));
    }
    p.fillRect(interiorStanga(e, BaraStanga), culoareCrem());
}

PaginaLegaturi DrawStanga(QPainter& p, const Screen& e, bool BaraStanga,
                          const ContextPagina& context, ConnectionTable& tabela, int Pagina) {
    deseneazaCadruStanga(p, e, BaraStanga);
    return Afis_pag(p, e, context, tabela, Pagina);
}

} // namespace kalvinor
