#include "gui/results/panel/miniature_map.h"

#include "core/map/map_colours.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/panel/design_units.h"
#include "gui/results/panel/panel_frame.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace kalvinor {

namespace {

constexpr int kSegmenteDesenate = 400;

QPen penita(const QColor& c, int latime) {
    QPen p(c);
    p.setWidth(std::max(1, latime));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QColor umplereMiniatura(int model) {
    switch (model) {
    case 2:
        return QColor(249, 251, 151);
    case 3:
        return QColor(230, 230, 230);
    case 4:
        return culoareTabel(kArgintiu);
    default:
        return QColor(255, 255, 204);
    }
}

void contur(Canvas& c, const std::array<LinieBaza, kMaxLiniiHarta + 1>& linii,
            const TransformareMiniatura& t, const QPen& pen, const QColor& umplere) {
    QPolygon puncte;
    for (std::size_t k = 1; k < linii.size(); ++k) {
        const LinieBaza& l = linii[k];
        if ((l.X1 == 0 && l.Y1 == 0) || (l.X2 == 0 && l.Y2 == 0)) continue;
        puncte.append(t(l.X1, l.Y1));
    }
    if (puncte.size() < 2) return;
    c.setPen(pen);
    c.setBrush(QBrush(umplere));
    c.poligon(puncte);
}

// Radius of a station dot by its dot code; 0 = no dot.
int razaPunctMiniatura(int bulina) {
    if (bulina == 1 || bulina == 2) return 1;
    if (bulina == 3 || bulina == 4) return 3;
    if (bulina >= 5 && bulina <= 7) return 4;
    return 0;
}

// "size n" of the original fonts: points at 96 pixels per inch, em height in pixels.
QFont fontMarime(const Screen& e, double marime, int greutate) {
    QFont f(numeFont(e));
    f.setPixelSize(std::max(1, roundHalfEven(roundHalfEven(marime * e.ScaraY) * 96.0 / 72.0)));
    f.setWeight(static_cast<QFont::Weight>(greutate));
    return f;
}

QFont fontEticheteMiniatura(const Screen& e) {
    return fontMarime(e, e.FonturiMari ? 8 : 9, 700);
}

void etichetaCapat(Canvas& c, const DateSchita& date, const QPoint& p, std::uint16_t gara,
                   bool start) {
    const Screen& e = c.ecran();
    const std::u16string nume =
        date.retea && gara < date.retea->NumeGariW.size() ? date.retea->NumeGariW[gara] : u"";
    const QString text =
        QStringLiteral(" ") + QString::fromStdU16String(nume) + QStringLiteral(" ");
    const QPen pastrat = c.pen();
    c.setFont(fontEticheteMiniatura(e));
    c.fundalOpac = false;
    const QSize m = c.masoara(text);
    const int tx = xTextEticheta(p.x(), m.width(), e.LatimeEcran);
    const int x = tx - 5;
    c.setPen(penita(culoareTabel(kNegru), 1));
    c.setBrush(QBrush(culoareTabel(start ? kGalben : kRosu)));
    c.dreptunghi(x - 2, p.y() - 1, x + m.width() + 10, p.y() + m.height());
    c.culoareText = culoareTabel(start ? kRosu : kAlb);
    c.text(tx, p.y(), text);
    c.setPen(pastrat);
}

} // namespace

TransformareMiniatura::TransformareMiniatura(const Screen& e, double xOffset, double yOffset,
                                             double scara)
    : s(scara), ox(roundHalfEven(xOffset * e.ScaraX)), oy(roundHalfEven(yOffset * e.ScaraY)) {}

QRect cadruSchita(const Screen& e) {
    return pr(e, 515, 5, 1019, 327);
}

QRect interiorSchita(const Screen& e) {
    return pr(e, 521, e.ScaraY > 1.1f ? 10 : 11, 1013, 322);
}

void deseneazaMiniatura(QPainter& p, const ScenaMiniatura& s, const TransformareMiniatura& t) {
    if (!s.retea || !s.harta || !s.ecran) return;
    const Screen& e = *s.ecran;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, e);

    deseneazaCadruPanou(p, cadruSchita(e), std::max(2, px(e, 6)));
    p.fillRect(interiorSchita(e), culoareTabel(kArgintiu));

    contur(c, s.harta->LiniiContur, t,
           penita(s.ModelGrafic == 4 ? culoareTabel(kNegru) : culoareTabel(kMaro), 1),
           umplereMiniatura(s.ModelGrafic));
    contur(c, s.harta->LiniiMare, t, penita(QColor(0, 204, 255), 2), QColor(0, 204, 255));

    const Network& r = *s.retea;
    const int capat = std::min<int>(kSegmenteDesenate, static_cast<int>(r.Segmente.size()) - 1);
    auto culoareLinie = [&](const SegmentDesen& g) {
        return qculoare(culoareSegment(s.ModelGrafic, g.Culoare));
    };
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X1 == 0 || g.Y1 == 0 || g.X2 == 0 || g.Y2 == 0) continue;
        c.setPen(penita(culoareLinie(g), g.Grosime < 2 ? g.Grosime : g.Grosime - 1));
        const QPoint a = t(g.X1, g.Y1), b = t(g.X2, g.Y2);
        c.linie(a.x(), a.y(), b.x(), b.y());
    }
    c.setBrush(QBrush(culoareTabel(kAlb)));
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X1 == 0 || g.Y1 == 0 || g.X2 == 0 || g.Y2 == 0) continue;
        const int raza = razaPunctMiniatura(g.Bulina);
        if (raza == 0) continue;
        c.setPen(penita(culoareLinie(g), 1));
        const QPoint b = t(g.X2, g.Y2);
        c.cerc(b.x(), b.y(), raza);
    }

    if (s.etichete) {
        c.setFont(fontEticheteMiniatura(e));
        c.fundalOpac = false;
        for (std::size_t k = 1; k <= kNrEtichete; ++k) {
            const EtichetaHarta& et = (*s.etichete)[k];
            if (et.gara == 0 || !et.principala)
                continue; // only the main towns, written in capitals
            const TEticheta& poz = s.harta->Etichete[k];
            const QPoint a = t(poz.XEticheta, poz.YEticheta);
            const QString nume = QString::fromStdU16String(et.nume);
            if (s.ModelGrafic == 4) {
                c.culoareText = culoareTabel(kAlb);
                c.text(a.x(), a.y(), nume);
                c.culoareText = culoareTabel(kNegru);
            } else {
                c.culoareText = culoareTabel(kAlbastru);
            }
            c.text(a.x(), a.y(), nume);
        }
    }
    p.restore();
}

void Aftraseu(Canvas& c, const DateSchita& date, const TransformareMiniatura& t, int a, int m,
              int w, int culoare) {
    for (const ElementSchita& el : planAftraseu(date, a, m, culoare)) {
        const QPoint p1 = t(el.a.x, el.a.y);
        if (el.tip == ElementSchita::Tip::Eticheta) {
            etichetaCapat(c, date, p1, el.gara, el.start);
            continue;
        }
        const QPoint p2 = t(el.b.x, el.b.y);
        c.setPen(penita(culoareTabel(el.culoare), w));
        c.linie(p1.x(), p1.y(), p2.x(), p2.y());
    }
}

void deseneazaMarcajGara(Canvas& c, const TransformareMiniatura& t, const MarcajGara& marcaj) {
    const Screen& e = c.ecran();
    const QPoint centru = t(marcaj.x, marcaj.y);
    const int tx = roundHalfEven(marcaj.x * t.s) + px(e, 538);
    c.setPen(penita(culoareTabel(kNegru), 1));
    c.setBrush(QBrush(culoareTabel(kRosu)));
    c.elipsa(centru.x() - 5, centru.y() - 5, centru.x() + 5, centru.y() + 5);
    c.setFont(fontEticheteMiniatura(e));
    const QSize m = c.masoara(marcaj.nume);
    c.setBrush(QBrush(culoareTabel(kAlb)));
    c.dreptunghi(tx - 2, centru.y() - 1, tx + m.width() + 12, centru.y() + m.height() + 1);
    c.fundalOpac = true;
    c.culoareFundal = culoareTabel(kAlb);
    c.culoareText = culoareTabel(kNegru);
    c.text(tx, centru.y(), marcaj.nume);
    c.fundalOpac = false;
}

void Ecran(QPainter& p, const ScenaMiniatura& scena, const DesenSchita& desen) {
    if (!scena.ecran) return;
    const TransformareMiniatura t(*scena.ecran, 531, -1, 0.44);
    deseneazaMiniatura(p, scena, t);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, *scena.ecran);
    if (desen.date) {
        const int d = desen.date->NrSegmenteDrum;
        Aftraseu(c, *desen.date, t, d, d, 4, desen.CodCuloare);
        Aftraseu(c, *desen.date, t, 1, d, 2, kGalben);
        if (desen.animatie) {
            if (desen.animatie->albDesenat) Aftraseu(c, *desen.date, t, 1, d, 2, kAlb);
            const int pas = desen.animatie->pasColorat;
            if (pas > 0) Aftraseu(c, *desen.date, t, pas, pas, 4, desen.CodCuloare);
        }
    }
    if (desen.marcaj && desen.marcaj->x > 0 && desen.marcaj->y > 0)
        deseneazaMarcajGara(c, t, *desen.marcaj);
    p.restore();
}

} // namespace kalvinor
