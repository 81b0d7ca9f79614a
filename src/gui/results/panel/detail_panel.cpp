#include "gui/results/panel/detail_panel.h"

#include "core/map/map_colours.h"
#include "core/results/panel_page.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QPainter>

namespace kalvinor {

namespace {

constexpr int kGrosimeCadru = 12; // design units of the moulding

int grosime(const Screen& e) {
    return std::max(2, px(e, kGrosimeCadru));
}

} // namespace

QFont fontPanou(const Screen& ecran) {
    return fontCelula(numeFont(ecran), py(ecran, 18), 0, 700);
}

QRect cadruDreapta(const Screen& e) {
    return pr(e, 515, 330, 1020, 694);
}

QRect interiorDreapta(const Screen& e, bool BaraDreapta) {
    return pr(e, 527, 342, 1006, BaraDreapta ? 632 : 680);
}

QRect butonPaginaDreapta(const Screen& e, bool urmator) {
    const int x = urmator ? 785 : 555;
    return QRect(pp(e, x, 645), QSize(px(e, 200), py(e, 35)));
}

void DrawDreapta(QPainter& p, const Screen& e, const StareDreapta& stare) {
    p.save();
    p.fillRect(
        QRect(QPoint(e.LatimeEcran - 30, 330), QPoint(e.LatimeEcran - 1, e.InaltimeEcran - 100)),
        culoareTabel(kArgintiu));
    const QRect cadru = cadruDreapta(e);
    deseneazaContur(p, cadru, grosime(e));
    if (stare.BaraDreapta) {
        // The compartment of the two page buttons below the text.
        const QRect compartiment(QPoint(px(e, 527), py(e, 632)),
                                 QPoint(px(e, 1006) - 1, py(e, 682) - 1));
        p.fillRect(compartiment, QColor(206, 214, 226));
        deseneazaBaraContur(p, QRect(compartiment.left(), compartiment.top(), compartiment.width(),
                                     std::max(3, py(e, 7))));
    }
    p.fillRect(interiorDreapta(e, stare.BaraDreapta), culoareCrem());
    p.restore();
    if (stare.ScrieDreapta) Afis_leg(p, e, stare);
}

void Afis_leg(QPainter& p, const Screen& e, const StareDreapta& stare) {
    if (!stare.linii) return;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, e);
    c.setFont(fontPanou(e));
    c.fundalOpac = false;
    QPen rigla(culoareTabel(kNegru));
    rigla.setWidth(2);
    for (const RandPanou& rand : randuriPaginaPanou(*stare.linii, stare.PaginaDreapta,
                                                    stare.NrPaginiDreapta, stare.Engleza)) {
        if (rand.separator) {
            c.setPen(rigla);
            c.linie(px(e, 540), py(e, rand.y), px(e, 1005), py(e, rand.y));
            continue;
        }
        c.culoareText = culoareTabel(rand.culoare);
        for (const ColoanaPanou& col : rand.coloane)
            c.text(px(e, col.x), py(e, rand.y), QString::fromStdU16String(col.text));
    }
    // The right edge piece again, so that long lines do not cover the frame.
    const QRect margine = pr(e, 999, 350, 1020, 625);
    p.setClipRect(margine);
    p.fillRect(margine, culoareCrem());
    deseneazaContur(p, cadruDreapta(e), grosime(e));
    p.restore();
}

} // namespace kalvinor
