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

// Square caps: at 1 to 3 pixels they look as round ones and cost a third less.
QPen penCuloare(const QColor& c, int latime) {
    QPen p(c);
    p.setWidth(latime);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

bool esteNul(float x, float y) {
    return x == 0.0f && y == 0.0f;
}

bool areCapete(const SegmentDesen& g) {
    return g.X1 != 0 && g.Y1 != 0 && g.X2 != 0 && g.Y2 != 0;
}

// The last segment slot drawn: 400, or fewer when the table is smaller.
int ultimulSegment(const Network& r) {
    return std::min<int>(kSegmenteDesenate, static_cast<int>(r.Segmente.size()) - 1);
}

// One closed filled polygon through the start points of the outline table,
// drawn only with two points or more.
void poligonContur(Canvas& c, const std::array<LinieBaza, kMaxLiniiHarta + 1>& linii,
                   const TransformareHarta& t, const QPen& pen, const QColor& umplere) {
    QPolygon puncte;
    puncte.reserve(static_cast<int>(linii.size()));
    for (std::size_t k = 1; k < linii.size(); ++k) {
        const LinieBaza& l = linii[k];
        if (esteNul(l.X1, l.Y1) || esteNul(l.X2, l.Y2)) continue;
        puncte.append(t(l.X1, l.Y1));
    }
    if (puncte.size() < 2) return;
    c.setPen(pen);
    c.setBrush(QBrush(umplere));
    c.poligon(puncte);
}

QColor culoareLinie(const StilHarta& stil, const SegmentDesen& g) {
    return qculoare(culoareSegment(stil.ModelGrafic, g.Culoare));
}

int grosimeLinie(const StilHarta& stil, const Screen& e, const SegmentDesen& g) {
    if (stil.grosime == GrosimeLinii::Redusa) return g.Grosime < 2 ? g.Grosime : g.Grosime - 1;
    return roundHalfEven(g.Grosime * static_cast<double>(e.ScaraY));
}

bool capVizibil(const StilHarta& stil, const Screen& e, const QPoint& p) {
    return !stil.testVizibilitate || vizibil(e, p.x(), p.y());
}

// The main map's dots: a small one at every visible segment end (with the
// segment's number when asked), then the larger ones by Bulina.
void puncteHarta(Canvas& c, const DateHarta& d, const TransformareHarta& t, const StilHarta& stil) {
    const Screen& e = *d.ecran;
    const Network& r = *d.retea;
    const int capat = ultimulSegment(r);
    const int raza = razaPunct(e);
    const QFont fontNumere = fontCelula(numeFont(e), 12, 5, 550);
    c.setBrush(QBrush(culoareTabel(kAlb)));
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!capVizibil(stil, e, p2)) continue;
        c.setPen(stil.penita(culoareLinie(stil, g), 1));
        c.cerc(p2.x(), p2.y(), raza);
        if (stil.numereSegmente) {
            const QFont pastrat = c.font();
            c.setFont(fontNumere);
            c.culoareText = Qt::black;
            c.fundalOpac = false;
            c.text(t.x(std::min(g.X1, g.X2) + roundHalfEven(std::abs(g.X2 - g.X1) / 2.0)),
                   t.y(std::min(g.Y1, g.Y2) + roundHalfEven(std::abs(g.Y2 - g.Y1) / 2.0)),
                   QString::number(k));
            c.setFont(pastrat);
        }
    }
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const TipBulina tip = tipBulina(g.Bulina);
        if (tip == TipBulina::Niciuna) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!capVizibil(stil, e, p2)) continue;
        const QColor pen = tip == TipBulina::Mica ? culoareLinie(stil, g) : culoareTabel(kNegru);
        c.setPen(stil.penita(pen, 1));
        c.setBrush(QBrush(culoareTabel(tip == TipBulina::Rosie ? kRosu : kAlb)));
        c.cerc(p2.x(), p2.y(), razaBulina(e, stil.FactorMarire, tip));
    }
}

// Radius of a miniature dot by its dot code; 0 = no dot.
int razaPunctMiniatura(int bulina) {
    if (bulina == 1 || bulina == 2) return 1;
    if (bulina == 3 || bulina == 4) return 3;
    if (bulina >= 5 && bulina <= 7) return 4;
    return 0;
}

void puncteMiniatura(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                     const StilHarta& stil) {
    const Screen& e = *d.ecran;
    const Network& r = *d.retea;
    const int capat = ultimulSegment(r);
    c.setBrush(QBrush(culoareTabel(kAlb)));
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (!areCapete(g)) continue;
        const int raza = razaPunctMiniatura(g.Bulina);
        if (raza == 0) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!capVizibil(stil, e, p2)) continue;
        c.setPen(stil.penita(culoareLinie(stil, g), 1));
        c.cerc(p2.x(), p2.y(), raza);
    }
}

} // namespace

QPen StilHarta::penita(const QColor& culoare, int latime) const {
    QPen p(culoare);
    p.setWidth(std::max(latimeMinima, latime));
    p.setCapStyle(capete);
    p.setJoinStyle(imbinari);
    return p;
}

void deseneazaConturTara(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                         const StilHarta& stil) {
    if (d.harta) poligonContur(c, d.harta->LiniiContur, t, stil.penContur, stil.umplereContur);
}

void deseneazaMare(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                   const StilHarta& stil) {
    if (d.harta) poligonContur(c, d.harta->LiniiMare, t, stil.penMare, stil.umplereMare);
}

void deseneazaSegmente(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                       const StilHarta& stil) {
    if (!d.retea || !d.ecran) return;
    const Screen& e = *d.ecran;
    const Network& r = *d.retea;
    const int capat = ultimulSegment(r);
    for (int k = 1; k <= capat; ++k) {
        const SegmentDesen& g = r.Segmente[k];
        if (!areCapete(g)) continue;
        const QPoint p1 = t(g.X1, g.Y1), p2 = t(g.X2, g.Y2);
        if (!capVizibil(stil, e, p1) && !capVizibil(stil, e, p2)) continue;
        c.setPen(stil.penita(culoareLinie(stil, g), grosimeLinie(stil, e, g)));
        c.linie(p1.x(), p1.y(), p2.x(), p2.y());
    }
}

void deseneazaPuncte(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                     const StilHarta& stil) {
    if (!d.retea || !d.ecran) return;
    if (stil.puncte == RegulaPuncte::Miniatura)
        puncteMiniatura(c, d, t, stil);
    else
        puncteHarta(c, d, t, stil);
}

void deseneazaEtichete(Canvas& c, const DateHarta& d, const TransformareHarta& t,
                       const StilHarta& stil) {
    if (!d.etichete || !d.harta) return;
    const bool harta = stil.etichete == RegulaEtichete::Harta;
    // The main map's labels stand R(6 Z) − 6 pixels below their position.
    const int coborare = harta ? roundHalfEven(6 * t.scara) - 6 : 0;
    c.fundalOpac = false;
    if (!harta) c.setFont(stil.fontEtichetaAldina);
    for (std::size_t k = 1; k <= kNrEtichete; ++k) {
        const EtichetaHarta& et = (*d.etichete)[k];
        if (et.gara == 0) continue; // a label that names no station draws nothing
        if (!harta && !et.principala) continue;
        const TEticheta& poz = d.harta->Etichete[k];
        const int x0 = t.x(poz.XEticheta), y0 = t.y(poz.YEticheta) + coborare;
        QString nume = QString::fromStdU16String(et.nume);
        if (stil.numereEtichete) nume += QStringLiteral("-") + QString::number(k);
        if (!harta) {
            if (stil.ModelGrafic == 4) {
                c.culoareText = culoareTabel(kAlb);
                c.text(x0, y0, nume);
                c.culoareText = culoareTabel(kNegru);
            } else {
                c.culoareText = culoareTabel(kAlbastru);
            }
            c.text(x0, y0, nume);
        } else if (et.principala) {
            nume = nume.toUpper();
            c.setFont(stil.fontEtichetaAldina);
            c.culoareText = culoareTabel(kNegru);
            c.text(x0 + 1, y0, nume);
            c.culoareText = culoareTabel(kRosu);
            c.text(x0, y0, nume);
        } else if (stil.ModelGrafic == 4) {
            c.setFont(stil.fontEticheta);
            c.culoareText = culoareTabel(kNegru);
            c.text(x0, y0, nume);
        } else {
            c.setFont(stil.fontEtichetaAldina);
            c.culoareText = culoareTabel(kAlbastru);
            c.text(x0, y0, nume);
        }
    }
}

namespace {

void deseneazaCaroiaj(Canvas& c, const MapScene& s, const TransformareHarta& t) {
    const Screen& e = *s.ecran;
    const int cw = (s.client.width() - 30) / 10, ch = (s.client.height() - 30) / 10;
    c.setPen(penCuloare(culoareTabel(kAlbastru), 1));
    for (int k = 1; k <= 10; ++k) {
        const int x = t.x(k * cw), y = t.y(k * ch);
        c.linie(x, 0, x, e.InaltimeEcran);
        c.linie(0, y, e.LatimeEcran, y);
    }
    c.culoareText = Qt::black;
    c.fundalOpac = false;
    for (int rand = 1; rand <= 10; ++rand)
        for (int col = 1; col <= 10; ++col)
            c.text(t.x((col - 1) * cw), t.y((rand - 1) * ch),
                   QString::number((rand - 1) * 10 + col));
    if (s.ViaOrigine > 0 && s.ViaDestinatie > 0) {
        auto celula = [&](int n) {
            const int col = (n - 1) % 10, rand = (n - 1) / 10;
            return QRect(QPoint(t.x(col * cw), t.y(rand * ch)),
                         QSize(roundHalfEven(cw * t.scara), roundHalfEven(ch * t.scara)));
        };
        c.umple(celula(s.ViaOrigine), culoareTabel(kAlb));
        c.umple(celula(s.ViaDestinatie), culoareTabel(kOliv));
    }
}

} // namespace

StilHarta stilHarta(const MapScene& s, int zoom) {
    StilHarta stil;
    stil.ModelGrafic = s.ModelGrafic;
    stil.penContur = penCuloare(qculoare(penitaContur(s.ModelGrafic)), 2);
    stil.umplereContur = qculoare(umplereContur(s.ModelGrafic));
    stil.penMare = penCuloare(qculoare(kCuloareMare), 2);
    stil.umplereMare = qculoare(kCuloareMare);
    if (s.ecran) {
        const QString familie = numeFont(*s.ecran);
        const int inaltime = inaltimeFontEticheta(*s.ecran, zoom);
        stil.fontEticheta = fontCelula(familie, inaltime, 0, 400);
        stil.fontEtichetaAldina = fontCelula(familie, inaltime, 0, 700);
    }
    stil.FactorMarire = zoom;
    stil.numereSegmente = s.ArataNrSegmente && (s.ModHarta == 1 || s.ModHarta == 10);
    stil.numereEtichete = s.ArataNrSegmente && s.ModHarta == 3;
    return stil;
}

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
    const TransformareHarta t{static_cast<double>(zoom), s.DeplasareX, s.DeplasareY};
    const StilHarta stil = stilHarta(s, zoom);

    c.fundalOpac = false;
    c.umple(s.client, culoareTabel(kArgintiu));

    deseneazaConturTara(c, s, t, stil);
    deseneazaMare(c, s, t, stil);
    if (s.ArataCaroiaj) deseneazaCaroiaj(c, s, t);
    deseneazaSegmente(c, s, t, stil);
    deseneazaPuncte(c, s, t, stil);
    deseneazaEtichete(c, s, t, stil);

    if (s.selectie && s.selectie->GaraPlecare != 0) {
        const SelectieHarta& sel = *s.selectie;
        Afis_origine(c, s, sel.XPlecare, sel.YPlecare, sel.GaraPlecare);
        for (int k = 1; k <= sel.NrViiManuale && k <= kMaxViiManuale; ++k)
            Afis_origine(c, s, sel.XVii[k], sel.YVii[k], sel.ViiManuale[k]);
    }
    painter.restore();
}

} // namespace kalvinor
