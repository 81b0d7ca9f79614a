/*
 * Paints each toolbar glyph in code. barIcon makes a transparent 40×40 pixmap with antialiasing,
 * dispatches on BarGlyph to one drawing helper, and wraps the result in a QIcon. Every helper
 * draws in the same 0..40 space on the shared painter and sets its own pen and brush first. Later
 * shapes paint over earlier ones, so the order of calls inside a helper decides what shows. Zoom
 * and ZoomOut share magnifier, and the two language glyphs share flag.
 */
#include "gui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace kalvinor {

namespace {

constexpr int kSide = 40; // drawn at 40 px, scaled down by the toolbar

const QColor kNavy(0, 0, 128), kGlyphRed(200, 0, 0);

// The lens rectangle at (5,5) of side 22 is centred on (16,16). The bar from 10.5 to 21.5 at y =
// 16 is centred in it, and the plus variant adds the same bar upright at x = 16. The handle runs
// on from (26,26) along the diagonal.
void magnifier(QPainter& g, bool plus) {
    g.setPen(QPen(kNavy, 4));
    g.setBrush(QColor(220, 235, 255));
    g.drawEllipse(QRectF(5, 5, 22, 22));
    g.setPen(QPen(QColor(90, 60, 20), 6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(26, 26), QPointF(35, 35));
    g.setPen(QPen(kNavy, 3.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10.5, 16), QPointF(21.5, 16));
    if (plus) g.drawLine(QPointF(16, 10.5), QPointF(16, 21.5));
}

void relation(QPainter& g) {
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    // The curve starts and ends at (7,31) and (33,9). The end dots are drawn there afterwards, so
    // they cover the curve's ends.
    QPainterPath route(QPointF(7, 31));
    route.cubicTo(QPointF(12, 12), QPointF(26, 30), QPointF(33, 9));
    g.drawPath(route);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(kGlyphRed);
    g.drawEllipse(QPointF(7, 31), 5, 5);
    g.setBrush(QColor(255, 220, 0));
    g.drawEllipse(QPointF(19.5, 21), 3.5, 3.5);
    g.setBrush(QColor(40, 90, 230));
    g.drawEllipse(QPointF(33, 9), 5, 5);
}

void options(QPainter& g) {
    // Three sliders.
    for (int k = 0; k < 3; ++k) {
        // The tracks lie at y = 9, 20 and 31. Each knob is 10 px tall and centred on its track, so
        // the lowest spans 26..36 and stays inside the 40 px side.
        const qreal y = 9 + k * 11;
        g.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(5, y), QPointF(35, y));
        // The knobs sit at x = 26, 12 and 21, so the three sliders look unequal. Only the middle
        // knob gets the red brush.
        const qreal x = k == 0 ? 26 : (k == 1 ? 12 : 21);
        g.setPen(QPen(Qt::black, 1.5));
        g.setBrush(k == 1 ? kGlyphRed : kNavy);
        g.drawRoundedRect(QRectF(x - 4, y - 5, 8, 10), 2, 2);
    }
}

void train(QPainter& g) {
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(30, 90, 200));
    g.drawRoundedRect(QRectF(8, 3, 24, 28), 6, 6);
    g.setBrush(QColor(210, 235, 255));
    g.drawRect(QRectF(12, 7, 16, 10));
    g.setBrush(QColor(255, 230, 80));
    g.drawEllipse(QPointF(14, 24), 2.5, 2.5);
    g.drawEllipse(QPointF(26, 24), 2.5, 2.5);
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // These two slanted lines and the crossbar at y = 36 are drawn below the body, which ends at y
    // = 31.
    g.drawLine(QPointF(12, 32), QPointF(7, 38));
    g.drawLine(QPointF(28, 32), QPointF(33, 38));
    g.drawLine(QPointF(9, 36), QPointF(31, 36));
}

void help(QPainter& g) {
    g.setPen(QPen(kNavy, 2));
    g.setBrush(QColor(255, 255, 200));
    g.drawEllipse(QRectF(3, 3, 34, 34));
    // The family is only requested; when it is not installed, Qt substitutes another font and the
    // "?" changes shape.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(28);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kNavy);
    g.drawText(QRectF(3, 3, 34, 35), Qt::AlignCenter, QStringLiteral("?"));
}

void flag(QPainter& g, bool english) {
    // The field is 36×24 at (2,8), inside the 40 px side. Both variants end with the same
    // one-pixel grey border around it.
    const QRectF r(2, 8, 36, 24);
    if (english) {
        g.fillRect(r, QColor(1, 33, 105));
        // The clip keeps the 7 px wide diagonals from spilling past the field's corners. Clipping
        // is switched off again before the border, so the border's outer half is not cut.
        g.setClipRect(r);
        // Each line is drawn wide in white, then narrower in red over it, leaving white edges. The
        // cross, at widths 9 and 5, comes after the diagonals and covers their middle.
        g.setPen(QPen(Qt::white, 7));
        g.drawLine(r.topLeft(), r.bottomRight());
        g.drawLine(r.bottomLeft(), r.topRight());
        g.setPen(QPen(QColor(200, 16, 46), 2.5));
        g.drawLine(r.topLeft(), r.bottomRight());
        g.drawLine(r.bottomLeft(), r.topRight());
        g.setPen(QPen(Qt::white, 9));
        g.drawLine(QPointF(20, 8), QPointF(20, 32));
        g.drawLine(QPointF(2, 20), QPointF(38, 20));
        g.setPen(QPen(QColor(200, 16, 46), 5));
        g.drawLine(QPointF(20, 8), QPointF(20, 32));
        g.drawLine(QPointF(2, 20), QPointF(38, 20));
        g.setClipping(false);
    } else {
        // Three 12 px bands fill x = 2..38 exactly, with no gap and no overlap.
        g.fillRect(QRectF(2, 8, 12, 24), QColor(0, 43, 127));
        g.fillRect(QRectF(14, 8, 12, 24), QColor(252, 209, 22));
        g.fillRect(QRectF(26, 8, 12, 24), QColor(206, 17, 38));
    }
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
}

void exit(QPainter& g) {
    // An open door with an arrow leaving through it.
    g.setPen(QPen(QColor(90, 60, 20), 2));
    g.setBrush(QColor(190, 140, 80));
    g.drawRect(QRectF(4, 4, 20, 32));
    g.setBrush(QColor(120, 80, 40));
    // The panel reaches y = 39, below the frame's bottom at 36. It is drawn after the frame, so it
    // overlaps it.
    g.drawPolygon(QPolygonF({{4, 4}, {15, 8}, {15, 39}, {4, 36}}));
    g.setPen(QPen(kGlyphRed, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawLine(QPointF(19, 20), QPointF(36, 20));
    g.drawPolyline(QPolygonF({{30, 13}, {37, 20}, {30, 27}}));
}

} // namespace

QIcon barIcon(BarGlyph glyph) {
    // The pixmap is filled with transparency first, because a new QPixmap's content is undefined.
    QPixmap p(kSide, kSide);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // There is no default case. An enumerator with no case here gives an icon that stays fully
    // transparent.
    switch (glyph) {
    case BarGlyph::Relatie:
        relation(g);
        break;
    case BarGlyph::Options:
        options(g);
        break;
    case BarGlyph::Zoom:
        magnifier(g, true);
        break;
    case BarGlyph::ZoomOut:
        magnifier(g, false);
        break;
    case BarGlyph::Trenuri:
        train(g);
        break;
    case BarGlyph::Help:
        help(g);
        break;
    case BarGlyph::Engleza:
        flag(g, true);
        break;
    case BarGlyph::Romanian:
        flag(g, false);
        break;
    case BarGlyph::Exit:
        exit(g);
        break;
    }
    // Painting must end before the pixmap is copied into the icon. The painter's destructor would
    // run only after the return expression.
    g.end();
    return QIcon(p);
}

} // namespace kalvinor
