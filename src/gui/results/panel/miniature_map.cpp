#include "gui/results/panel/miniature_map.h"

#include "core/map/map_colours.h"
#include "gui/map/gdi_canvas.h"
#include "gui/map/map_renderer.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace kalvinor {

namespace {

QPen penita(const QColor& c, int latime) {
    QPen p(c);
    p.setWidth(std::max(1, latime));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// "size n" of the original fonts, em height in pixels.
QFont fontMarime(const Screen& e, double marime, int greutate) {
    QFont f(numeFont(e));
    f.setPixelSize(std::max(1, roundHalfEven(pixeliFont(e, marime))));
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

TransformareHarta transformareMiniatura(const Screen& e, double xOffset, double yOffset,
                                        double scara) {
    return {scara, roundHalfEven(xOffset * e.ScaraX), roundHalfEven(yOffset * e.ScaraY)};
}

QRect cadruSchita(const Screen& e) {
    return pr(e, 515, 5, 1019, 327);
}

QRect interiorSchita(const Screen& e) {
    return pr(e, 521, e.ScaraY > 1.1f ? 10 : 11, 1013, 322);
}

StilHarta stilMiniatura(const Screen& e, int modelGrafic) {
    StilHarta stil;
    stil.ModelGrafic = modelGrafic;
    stil.capete = Qt::RoundCap;
    stil.imbinari = Qt::RoundJoin;
    stil.latimeMinima = 1;
    stil.penContur = stil.penita(qculoare(penitaContur(modelGrafic)), 1);
    stil.umplereContur = qculoare(umplereConturMiniatura(modelGrafic));
    stil.penMare = stil.penita(qculoare(kCuloareMareMiniatura), 2);
    stil.umplereMare = qculoare(kCuloareMareMiniatura);
    stil.grosime = GrosimeLinii::Redusa;
    stil.testVizibilitate = false;
    stil.puncte = RegulaPuncte::Miniatura;
    stil.etichete = RegulaEtichete::OraseMari;
    stil.fontEticheta = stil.fontEtichetaAldina = fontEticheteMiniatura(e);
    return stil;
}

void deseneazaMiniatura(QPainter& p, const ScenaMiniatura& s, const TransformareHarta& t) {
    if (!s.retea || !s.harta || !s.ecran) return;
    const Screen& e = *s.ecran;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, e);

    deseneazaContur(p, cadruSchita(e), std::max(2, px(e, 6)));
    p.fillRect(interiorSchita(e), culoareTabel(kArgintiu));

    const StilHarta stil = stilMiniatura(e, s.ModelGrafic);
    deseneazaConturTara(c, s, t, stil);
    deseneazaMare(c, s, t, stil);
    deseneazaSegmente(c, s, t, stil);
    deseneazaPuncte(c, s, t, stil);
    deseneazaEtichete(c, s, t, stil);
    p.restore();
}

void Aftraseu(Canvas& c, const DateSchita& date, const TransformareHarta& t, int a, int m, int w,
              int culoare) {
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

void deseneazaMarcajGara(Canvas& c, const TransformareHarta& t, const MarcajGara& marcaj) {
    const Screen& e = c.ecran();
    const QPoint centru = t(marcaj.x, marcaj.y);
    const int tx = roundHalfEven(marcaj.x * t.scara) + px(e, 538);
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
    const TransformareHarta t = transformareMiniatura(*scena.ecran, 531, -1, 0.44);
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
