#include "gui/map/gdi_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvinor {

QString numeFont(const Screen& ecran) {
    return ecran.LatimeEcran >= 900 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
}

namespace {

// Cell height and average character width per pixel of em, measured once per face.
struct MetriciFamilie {
    double celula = 1.15;
    double latimeMedie = 0.5;
};

const MetriciFamilie& metrici(const QString& familie) {
    static QHash<QString, MetriciFamilie> cache;
    auto it = cache.find(familie);
    if (it == cache.end()) {
        QFont f(familie);
        f.setPixelSize(1000);
        const QFontMetricsF m(f);
        MetriciFamilie v;
        if (m.ascent() + m.descent() > 0) v.celula = (m.ascent() + m.descent()) / 1000.0;
        if (m.averageCharWidth() > 0) v.latimeMedie = m.averageCharWidth() / 1000.0;
        it = cache.insert(familie, v);
    }
    return *it;
}

} // namespace

QFont fontCelula(const QString& familie, int inaltime, int latime, int greutate, bool subliniat) {
    QFont f(familie);
    const MetriciFamilie& m = metrici(familie);
    const int em = std::max(1, static_cast<int>(std::lround(std::abs(inaltime) / m.celula)));
    f.setPixelSize(em);
    f.setWeight(static_cast<QFont::Weight>(std::clamp(greutate <= 0 ? 400 : greutate, 1, 1000)));
    f.setUnderline(subliniat);
    if (latime > 0) {
        const double natural = m.latimeMedie * em;
        if (natural > 0)
            f.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * latime / natural)), 1, 4000));
    }
    return f;
}

Canvas::Canvas(QPainter& painter, const Screen& ecran)
    : painter_(painter), ecran_(ecran), font_(fontCelula(numeFont(ecran), 16)), metrici_(font_),
      pen_(Qt::black), brush_(Qt::white) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void Canvas::setFont(const QFont& f) {
    if (f == font_) return;
    font_ = f;
    metrici_ = QFontMetrics(f);
}

void Canvas::setPen(const QPen& p) {
    pen_ = p;
    painter_.setPen(p);
}
void Canvas::setBrush(const QBrush& b) {
    brush_ = b;
    painter_.setBrush(b);
}

void Canvas::linie(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
}

// The box excludes its right and bottom edges. An integer rectangle with a
// one-pixel pen takes the painter's fast midpoint path.
void Canvas::elipsa(int stanga, int sus, int dreapta, int jos) {
    painter_.drawEllipse(QRect(stanga, sus, dreapta - stanga - 1, jos - sus - 1));
}

void Canvas::dreptunghi(int stanga, int sus, int dreapta, int jos) {
    painter_.drawRect(QRect(stanga, sus, dreapta - stanga - 1, jos - sus - 1));
}

void Canvas::poligon(const QPolygon& puncte) {
    painter_.drawPolygon(puncte);
}

void Canvas::umple(const QRect& r, const QColor& c) {
    painter_.fillRect(r, c);
}

QSize Canvas::masoara(const QString& s) const {
    if (s.isEmpty()) return {0, 0};
    return {metrici_.horizontalAdvance(s), metrici_.height()};
}

void Canvas::text(int x, int y, const QString& s) {
    if (s.isEmpty()) return;
    const QFontMetrics& m = metrici_;
    if (escapement != 0) {
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-escapement / 10.0);
        x = y = 0;
    }
    if (fundalOpac)
        painter_.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), culoareFundal);
    painter_.setFont(font_);
    painter_.setPen(culoareText);
    painter_.drawText(x, y + m.ascent(), s);
    if (escapement != 0)
        painter_.restore();
    else
        painter_.setPen(pen_);
}

void FontPeniPens(Canvas& c, const CerereFontPeniPens& r) {
    if (r.font) {
        c.pastrate.font = c.font();
        c.pastrate.areFont = true;
        c.setFont(fontCelula(numeFont(c.ecran()), r.inaltimeFont, r.latimeFont, r.greutateFont,
                             r.subliniat));
        c.escapement = r.escapement;
    }
    if (r.pen) {
        c.pastrate.pen = c.pen();
        c.pastrate.arePen = true;
        QPen p(culoareTabel(r.culoarePen));
        p.setStyle(r.stilPen);
        p.setWidth(r.latimePen);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        c.setPen(p);
    }
    if (r.brush) {
        c.pastrate.brush = c.brush();
        c.pastrate.areBrush = true;
        c.setBrush(QBrush(culoareTabel(r.culoareBrush)));
    }
}

void DelFontPeniPens(Canvas& c, bool font, bool brush, bool pen) {
    if (font && c.pastrate.areFont) {
        c.setFont(c.pastrate.font);
        c.escapement = 0;
        c.pastrate.areFont = false;
    }
    if (brush && c.pastrate.areBrush) {
        c.setBrush(c.pastrate.brush);
        c.pastrate.areBrush = false;
    }
    if (pen && c.pastrate.arePen) {
        c.setPen(c.pastrate.pen);
        c.pastrate.arePen = false;
    }
}

void WideCanvasTextOut(Canvas& c, int x, const QString& text, int y) {
    c.text(x, y, text);
}

QSize WideCanvasTextExtent(const Canvas& c, const QString& text) {
    return c.masoara(text);
}
int WideCanvasTextWidth(const Canvas& c, const QString& text) {
    return c.masoara(text).width();
}
int WideCanvasTextHeight(const Canvas& c, const QString& text) {
    return c.masoara(text).height();
}

QSize WideDCTextExtent(const QFont& font, const QString& text) {
    if (text.isEmpty()) return {0, 0};
    const QFontMetrics m(font);
    return {m.horizontalAdvance(text), m.height()};
}

} // namespace kalvinor
