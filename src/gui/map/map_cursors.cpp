#include "gui/map/map_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

namespace kalvinor {

namespace {

// A thick arrow pointing up in a 32 × 32 box, turned by `grade` degrees clockwise.
QCursor sageataBloc(qreal grade) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPolygonF sageata({{16, 2}, {29, 15}, {21, 15}, {21, 29}, {11, 29}, {11, 15}, {3, 15}});
    QTransform t;
    t.translate(16, 16);
    t.rotate(grade);
    t.translate(-16, -16);
    g.setPen(QPen(Qt::white, 2));
    g.setBrush(Qt::black);
    g.drawPolygon(t.map(sageata));
    g.end();
    return QCursor(p, 0, 0);
}

} // namespace

QCursor cursorHarta(CursorHarta c) {
    static const QCursor sus = sageataBloc(0), dreapta = sageataBloc(90), jos = sageataBloc(180),
                         stanga = sageataBloc(270);
    switch (c) {
    case CursorHarta::Sus:
        return sus;
    case CursorHarta::Jos:
        return jos;
    case CursorHarta::Dreapta:
        return dreapta;
    case CursorHarta::Stanga:
        return stanga;
    case CursorHarta::Sageata:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace kalvinor
