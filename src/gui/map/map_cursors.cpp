/*
 * Builds the map's edge cursors as black block arrows with a white two-pixel rim on a transparent
 * 32 × 32 pixmap, and maps each MapCursor to one of them or to the standard arrow.
 */
#include "gui/map/map_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

namespace kalvinor {

namespace {

// A thick arrow pointing up in a 32 × 32 box, turned by `grade` degrees clockwise.
QCursor blockArrow(qreal grade) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow({{16, 2}, {29, 15}, {21, 15}, {21, 29}, {11, 29}, {11, 15}, {3, 15}});
    // Moving the box centre (16, 16) to the origin, rotating and moving back turns the arrow about
    // its centre, so 90 degrees carries the tip from (16, 2) to (30, 16), pointing right.
    QTransform t;
    t.translate(16, 16);
    t.rotate(grade);
    t.translate(-16, -16);
    g.setPen(QPen(Qt::white, 2));
    g.setBrush(Qt::black);
    g.drawPolygon(t.map(arrow));
    g.end();
    return QCursor(p, 0, 0);
}

} // namespace

QCursor mapCursor(MapCursor c) {
    // Function-local statics: the four pixmaps are drawn once, on the first call, and every later
    // call returns copies of them.
    static const QCursor top = blockArrow(0), right = blockArrow(90), bottom = blockArrow(180),
                         left = blockArrow(270);
    switch (c) {
    case MapCursor::Top:
        return top;
    case MapCursor::Bottom:
        return bottom;
    case MapCursor::Right:
        return right;
    case MapCursor::Left:
        return left;
    case MapCursor::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace kalvinor
