#include "gui/results/frame_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kalvinor {

namespace {

const QColor kSteelDark(22, 44, 86);     // outer and inner edge lines
const QColor kSteelLight(150, 182, 226); // lit side of the moulding
const QColor kSteelMiddle(70, 108, 168);
const QColor kSteelShadow(34, 60, 110); // shaded side
const QColor kGold(214, 178, 82);

// One side of the moulding as a trapezoid from the outer to the inner edge,
// shaded across its width.
void side(QPainter& p, const QPolygonF& shape, QPointF exterior, QPointF interior, bool lit) {
    QLinearGradient g(exterior, interior);
    if (lit) {
        g.setColorAt(0.0, kSteelMiddle);
        g.setColorAt(0.35, kSteelLight);
        g.setColorAt(1.0, kSteelMiddle);
    } else {
        g.setColorAt(0.0, kSteelShadow);
        g.setColorAt(0.5, kSteelMiddle);
        g.setColorAt(1.0, kSteelShadow);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(shape);
}

} // namespace

void drawOutline(QPainter& p, const QRect& exterior, int thickness) {
    if (exterior.width() < 2 || exterior.height() < 2) return;
    const int t = std::clamp(thickness, 2, std::min(exterior.width(), exterior.height()) / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF e(exterior);
    const QRectF i = e.adjusted(t, t, -t, -t);
    side(p, QPolygonF({e.topLeft(), e.topRight(), i.topRight(), i.topLeft()}), QPointF(0, e.top()),
         QPointF(0, i.top()), true);
    side(p, QPolygonF({e.topLeft(), i.topLeft(), i.bottomLeft(), e.bottomLeft()}),
         QPointF(e.left(), 0), QPointF(i.left(), 0), true);
    side(p, QPolygonF({e.bottomLeft(), i.bottomLeft(), i.bottomRight(), e.bottomRight()}),
         QPointF(0, e.bottom()), QPointF(0, i.bottom()), false);
    side(p, QPolygonF({e.topRight(), e.bottomRight(), i.bottomRight(), i.topRight()}),
         QPointF(e.right(), 0), QPointF(i.right(), 0), false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSteelDark, 1));
    p.drawRect(exterior.adjusted(0, 0, -1, -1));
    // The mitres of the corners, as a carved frame shows them.
    p.setPen(QPen(kSteelDark.lighter(130), 1));
    p.drawLine(e.topLeft(), i.topLeft());
    p.drawLine(e.bottomRight() - QPointF(1, 1), i.bottomRight());
    p.drawLine(QPointF(e.right() - 1, e.top()), i.topRight());
    p.drawLine(QPointF(e.left(), e.bottom() - 1), i.bottomLeft());
    // A gold fillet one pixel inside the moulding, then the dark inner edge.
    const QRect interior = exterior.adjusted(t, t, -t, -t);
    p.setPen(QPen(kGold, 1));
    p.drawRect(interior.adjusted(-2, -2, 1, 1));
    p.setPen(QPen(kSteelDark, 1));
    p.drawRect(interior.adjusted(-1, -1, 0, 0));
    p.restore();
}

void drawBarOutline(QPainter& p, const QRect& r) {
    if (r.height() < 1 || r.width() < 1) return;
    p.save();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, kSteelShadow);
    g.setColorAt(0.4, kSteelLight);
    g.setColorAt(1.0, kSteelShadow);
    p.fillRect(r, g);
    p.setPen(QPen(kSteelDark, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.restore();
}

namespace {

// The parchment middle of the bands, lit from above with a soft gloss.
void bandMiddle(QPainter& p, const QRectF& r, qreal radius) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(255, 252, 232));
    g.setColorAt(0.45, QColor(249, 236, 184));
    g.setColorAt(1.0, QColor(226, 204, 132));
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(120, 92, 30), 1.2));
    p.setBrush(g);
    p.drawPath(shape);
    QRectF gloss = r.adjusted(radius * 0.6, 2, -radius * 0.6, -r.height() * 0.55);
    if (gloss.width() > 0 && gloss.height() > 0) {
        QLinearGradient l(0, gloss.top(), 0, gloss.bottom());
        l.setColorAt(0.0, QColor(255, 255, 255, 150));
        l.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(l);
        p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
    }
}

// A steel end piece of a band: a narrow bar with a gold rivet.
void end(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, kSteelShadow);
    g.setColorAt(0.5, kSteelLight);
    g.setColorAt(1.0, kSteelShadow);
    p.setPen(QPen(kSteelDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    const qreal d = r.width() * 0.8;
    QRadialGradient nit(r.center() - QPointF(d * 0.15, d * 0.15), d);
    nit.setColorAt(0.0, QColor(255, 240, 170));
    nit.setColorAt(1.0, kGold.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(nit);
    p.drawEllipse(r.center(), d / 2, d / 2);
}

void band(QPainter& p, const QRect& r) {
    if (r.width() < 8 || r.height() < 4) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    bandMiddle(p, f, std::min<qreal>(8.0, f.height() * 0.3));
    // The end pieces stand just outside the band, so the text that starts a
    // few units in stays clear of them.
    const qreal w = std::clamp<qreal>(f.height() * 0.14, 3.0, 6.0);
    const qreal inset = std::max<qreal>(1.5, w * 0.4);
    end(p, QRectF(f.left() - w + 1.5, f.top() + inset, w, f.height() - 2 * inset));
    end(p, QRectF(f.right() - 1.5, f.top() + inset, w, f.height() - 2 * inset));
    p.restore();
}

} // namespace

void drawHeaderBand(QPainter& p, const QRect& r) {
    band(p, r);
}

void drawMessageBand(QPainter& p, const QRect& r) {
    band(p, r);
}

} // namespace kalvinor
