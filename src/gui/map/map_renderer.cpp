#include "gui/map/map_renderer.h"

#include "core/map/map_colours.h"
#include "core/map/map_style.h"
#include "gui/map/gdi_canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace kalvinor {

namespace {

constexpr int kSegmenteDesenate = 400; // segment slots 1..400

struct Transformare {
    int z, dx, dy;
    int x(int baza) const { return z * baza + dx; }
    int y(int baza) const { return z * baza + dy; }
};

QPen penCuloare(const QColor& c, int latime) {
    QPen p(c);
    p.setWidth(latime);
    // Square caps: at 1 to 3 pixels they look as round ones and cost a third less.
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

bool esteNul(float x, float y) {
    return x == 0.0f && y == 0.0f;
}

// One closed filled polygon through the start points of the outline table,
// drawn only with two points or more.
void deseneazaContur(Canvas& c, const std::array<LinieBaza, kMaxLiniiHarta + 1>& linii, int z,
                     int dx, int dy, const QPen& pen, const QColor& umplere) {
    QPolygon puncte;
    puncte.reserve(static_cast<int>(linii.size()));
    for (std::size_t k = 1; k < linii.size(); ++k) {
        const LinieBaza& l = linii[k];
        if (esteNul(l.X1, l.Y1) || esteNul(l.X2, l.Y2)) continue;
        puncte.append(QPoint(roundHalfEven(static_cast<double>(l.X1) * z) + dx,
                             roundHalfEven(static_cast<double>(l.Y1) * z) + dy));
    }
    if (puncte.size() < 2) return;
    c.setPen(pen);
    c.setBrush(QBrush(umplere));
    c.poligon(puncte);
}

void deseneazaCaroiaj(Canvas& c, const MapScene& s, const Transformare& t) {
    const Screen& e = *s.ecran;
    const int cw = (s.client.width() - 30) / 10, ch = (s.client.height() - 30) / 10;
    c.setPen(penCuloare(culoareTabel(kAlbastru), 1));
    for (int k = 1; k <= 10; ++k) {
        const int x = k * cw * t.z + t.dx, y = k * ch * t.z + t.dy;
        c.linie(x, 0, x, e.InaltimeEcran);
        c.linie(0, y, e.LatimeEcran, y);
    }
    c.culoareText = Qt::black;
    c.fundalOpac = false;
    for (int rand = 1; rand <= 10; ++rand)
        for (int col = 1; col <= 10; ++col)
            c.text((col - 1) * cw * t.z + t.dx, (rand - 1) * ch * t.z + t.dy,
                   QString::number((rand - 1) * 10 + col));
    if (s.ViaOrigine > 0 && s.ViaDestinatie > 0) {
        auto celula = [&](int n) {
            const int col = (n - 1) % 10, rand = (n - 1) / 10;
            return QRect(col * cw * t.z + t.dx, rand * ch * t.z + t.dy, cw * t.z, ch * t.z);
        };
        c.umple(celula(s.ViaOrigine), culoareTabel(kAlb));
        c.umple(celula(s.ViaDestinatie), culoareTabel(kOliv));
    }
}

void deseneazaSegmente(Canvas& c, const MapScene& s, const Transformare& t) {
    const Screen& e = *s.ecran;
    const Network& r = *s.retea;
    const int capat = std::min<int>(kSegmenteDesenate, static_cast<int>(r.Segmente.size()) - 1);
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X1 == 0 || g.Y1 == 0 || g.X2 == 0 || g.Y2 == 0) continue;
        const int x1 = t.x(g.X1), y1 = t.y(g.Y1), x2 = t.x(g.X2), y2 = t.y(g.Y2);
        if (!vizibil(e, x1, y1) && !vizibil(e, x2, y2)) continue;
        c.setPen(penCuloare(qculoare(culoareSegment(s.ModelGrafic, g.Culoare)),
                            roundHalfEven(g.Grosime * static_cast<double>(e.ScaraY))));
        c.linie(x1, y1, x2, y2);
    }
}

void deseneazaPuncte(Canvas& c, const MapScene& s, const Transformare& t) {
    const Screen& e = *s.ecran;
    const Network& r = *s.retea;
    const int capat = std::min<int>(kSegmenteDesenate, static_cast<int>(r.Segmente.size()) - 1);
    const int raza = razaPunct(e);
    const bool numere = s.ArataNrSegmente && (s.ModHarta == 1 || s.ModHarta == 10);
    const QFont fontNumere = fontCelula(numeFont(e), 12, 5, 550);
    c.setBrush(QBrush(culoareTabel(kAlb)));
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const int x2 = t.x(g.X2), y2 = t.y(g.Y2);
        if (!vizibil(e, x2, y2)) continue;
        c.setPen(penCuloare(qculoare(culoareSegment(s.ModelGrafic, g.Culoare)), 1));
        c.cerc(x2, y2, raza);
        if (numere) {
            const QFont pastrat = c.font();
            c.setFont(fontNumere);
            c.culoareText = Qt::black;
            c.fundalOpac = false;
            c.text(t.z * (std::min(g.X1, g.X2) + roundHalfEven(std::abs(g.X2 - g.X1) / 2.0)) + t.dx,
                   t.z * (std::min(g.Y1, g.Y2) + roundHalfEven(std::abs(g.Y2 - g.Y1) / 2.0)) + t.dy,
                   QString::number(k));
            c.setFont(pastrat);
        }
    }
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const TipBulina tip = tipBulina(g.Bulina);
        if (tip == TipBulina::Niciuna) continue;
        const int x2 = t.x(g.X2), y2 = t.y(g.Y2);
        if (!vizibil(e, x2, y2)) continue;
        const QColor pen = tip == TipBulina::Mica
                               ? qculoare(culoareSegment(s.ModelGrafic, g.Culoare))
                               : culoareTabel(kNegru);
        c.setPen(penCuloare(pen, 1));
        c.setBrush(QBrush(culoareTabel(tip == TipBulina::Rosie ? kRosu : kAlb)));
        c.cerc(x2, y2, razaBulina(e, t.z, tip));
    }
}

void deseneazaEtichete(Canvas& c, const MapScene& s, const Transformare& t) {
    if (!s.etichete) return;
    const Screen& e = *s.ecran;
    const QString familie = numeFont(e);
    const int inaltime = inaltimeFontEticheta(e, t.z);
    const QFont normal = fontCelula(familie, inaltime, 0, 400);
    const QFont aldin = fontCelula(familie, inaltime, 0, 700);
    const bool numere = s.ArataNrSegmente && s.ModHarta == 3;
    c.fundalOpac = false;
    for (std::size_t k = 1; k <= kNrEtichete; ++k) {
        const EtichetaHarta& et = (*s.etichete)[k];
        if (et.gara == 0) continue; // a label that names no station draws nothing
        const TEticheta& poz = s.harta->Etichete[k];
        const int x0 = t.z * poz.XEticheta + t.dx;
        const int y0 = t.z * poz.YEticheta + t.dy + t.z * 6 - 6;
        QString nume = QString::fromStdU16String(et.nume);
        if (numere) nume += QStringLiteral("-") + QString::number(k);
        if (et.principala) {
            nume = nume.toUpper();
            c.setFont(aldin);
            c.culoareText = culoareTabel(kNegru);
            c.text(x0 + 1, y0, nume);
            c.culoareText = culoareTabel(kRosu);
            c.text(x0, y0, nume);
        } else if (s.ModelGrafic == 4) {
            c.setFont(normal);
            c.culoareText = culoareTabel(kNegru);
            c.text(x0, y0, nume);
        } else {
            c.setFont(aldin);
            c.culoareText = culoareTabel(kAlbastru);
            c.text(x0, y0, nume);
        }
    }
}

} // namespace

void Afis_origine(Canvas& c, const MapScene& s, int x, int y, int gara) {
    const Screen& e = *s.ecran;
    const int z = s.FactorMarire;
    const int x0 = x * z + s.DeplasareX, y0 = y * z + s.DeplasareY;
    const SelectieHarta* sel = s.selectie;

    const QFont fontPastrat = c.font();
    const QColor textPastrat = c.culoareText, fundalPastrat = c.culoareFundal;
    const bool opacPastrat = c.fundalOpac;
    const QPen penPastrat = c.pen();
    c.setFont(fontCelula(numeFont(e), inaltimeFontMarker(e, z), 0, 700));
    c.setPen(penCuloare(culoareTabel(kNegru), 1));

    if (sel && gara == sel->GaraPlecare) {
        c.setBrush(QBrush(culoareTabel(kRosu)));
        c.culoareFundal = culoareTabel(kRosu);
        c.culoareText = culoareTabel(kAlb);
    } else if (!sel || gara != sel->GaraSosire) {
        c.setBrush(QBrush(culoareTabel(kGalben)));
        c.culoareFundal = culoareTabel(kGalben);
        c.culoareText = culoareTabel(kNegru);
    } else {
        // The destination: white box, blue text.
        c.setBrush(QBrush(culoareTabel(kAlb)));
        c.culoareFundal = culoareTabel(kAlb);
        c.culoareText = culoareTabel(kAlbastru);
    }
    c.elipsa(x0 - 4, y0 - 4, x0 + 4, y0 + 4);

    c.fundalOpac = true;
    const std::u16string& numeW = gara >= 1 && gara < static_cast<int>(s.retea->NumeGariW.size())
                                      ? s.retea->NumeGariW[gara]
                                      : std::u16string();
    const QString text =
        QStringLiteral(" ") + QString::fromStdU16String(numeW) + QStringLiteral(" ");
    const QSize m = c.masoara(text);
    c.dreptunghi(x0 + 4, y0 - 1, x0 + 13 + m.width(), y0 + m.height() + 1);
    c.text(x0 + 6, y0, text);

    c.setPen(penPastrat);
    c.setFont(fontPastrat);
    c.culoareText = textPastrat;
    c.culoareFundal = fundalPastrat;
    c.fundalOpac = opacPastrat;
}

void deseneazaHarta(QPainter& painter, const MapScene& s, int zoom) {
    if (!s.retea || !s.harta || !s.ecran) return;
    painter.save();
    // Shapes are drawn aliased, as the original's device context drew them (and
    // at a fraction of the cost); text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(painter, *s.ecran);
    const Transformare t{zoom, s.DeplasareX, s.DeplasareY};

    c.fundalOpac = false;
    c.umple(s.client, culoareTabel(kArgintiu));

    deseneazaContur(c, s.harta->LiniiContur, t.z, t.dx, t.dy,
                    penCuloare(qculoare(penitaContur(s.ModelGrafic)), 2),
                    qculoare(umplereContur(s.ModelGrafic)));
    deseneazaContur(c, s.harta->LiniiMare, t.z, t.dx, t.dy, penCuloare(qculoare(kCuloareMare), 2),
                    qculoare(kCuloareMare));

    if (s.ArataCaroiaj) deseneazaCaroiaj(c, s, t);
    deseneazaSegmente(c, s, t);
    deseneazaPuncte(c, s, t);
    deseneazaEtichete(c, s, t);

    if (s.selectie && s.selectie->GaraPlecare != 0) {
        const SelectieHarta& sel = *s.selectie;
        Afis_origine(c, s, sel.XPlecare, sel.YPlecare, sel.GaraPlecare);
        for (int k = 1; k <= sel.NrViiManuale && k <= kMaxViiManuale; ++k)
            Afis_origine(c, s, sel.XVii[k], sel.YVii[k], sel.ViiManuale[k]);
    }
    painter.restore();
}

} // namespace kalvinor
