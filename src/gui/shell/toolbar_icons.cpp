#include "gui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace kalvinor {

namespace {

constexpr int kLatura = 40; // drawn at 40 px, scaled down by the toolbar

const QColor kBleumarin(0, 0, 128), kRosuGlif(200, 0, 0);

void lupa(QPainter& g, bool plus) {
    g.setPen(QPen(kBleumarin, 4));
    g.setBrush(QColor(220, 235, 255));
    g.drawEllipse(QRectF(5, 5, 22, 22));
    g.setPen(QPen(QColor(90, 60, 20), 6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(26, 26), QPointF(35, 35));
    g.setPen(QPen(kBleumarin, 3.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10.5, 16), QPointF(21.5, 16));
    if (plus) g.drawLine(QPointF(16, 10.5), QPointF(16, 21.5));
}

void relatie(QPainter& g) {
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    QPainterPath drum(QPointF(7, 31));
    drum.cubicTo(QPointF(12, 12), QPointF(26, 30), QPointF(33, 9));
    g.drawPath(drum);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(kRosuGlif);
    g.drawEllipse(QPointF(7, 31), 5, 5);
    g.setBrush(QColor(255, 220, 0));
    g.drawEllipse(QPointF(19.5, 21), 3.5, 3.5);
    g.setBrush(QColor(40, 90, 230));
    g.drawEllipse(QPointF(33, 9), 5, 5);
}

void optiuni(QPainter& g) {
    // Three sliders.
    for (int k = 0; k < 3; ++k) {
        const qreal y = 9 + k * 11;
        g.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(5, y), QPointF(35, y));
        const qreal x = k == 0 ? 26 : (k == 1 ? 12 : 21);
        g.setPen(QPen(Qt::black, 1.5));
        g.setBrush(k == 1 ? kRosuGlif : kBleumarin);
        g.drawRoundedRect(QRectF(x - 4, y - 5, 8, 10), 2, 2);
    }
}

void tren(QPainter& g) {
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(30, 90, 200));
    g.drawRoundedRect(QRectF(8, 3, 24, 28), 6, 6);
    g.setBrush(QColor(210, 235, 255));
    g.drawRect(QRectF(12, 7, 16, 10));
    g.setBrush(QColor(255, 230, 80));
    g.drawEllipse(QPointF(14, 24), 2.5, 2.5);
    g.drawEllipse(QPointF(26, 24), 2.5, 2.5);
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(12, 32), QPointF(7, 38));
    g.drawLine(QPointF(28, 32), QPointF(33, 38));
    g.drawLine(QPointF(9, 36), QPointF(31, 36));
}

void ajutor(QPainter& g) {
    g.setPen(QPen(kBleumarin, 2));
    g.setBrush(QColor(255, 255, 200));
    g.drawEllipse(QRectF(3, 3, 34, 34));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(28);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kBleumarin);
    g.drawText(QRectF(3, 3, 34, 35), Qt::AlignCenter, QStringLiteral("?"));
}

void steag(QPainter& g, bool engleza) {
    const QRectF r(2, 8, 36, 24);
    if (engleza) {
        g.fillRect(r, QColor(1, 33, 105));
        g.setClipRect(r);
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
        g.fillRect(QRectF(2, 8, 12, 24), QColor(0, 43, 127));
        g.fillRect(QRectF(14, 8, 12, 24), QColor(252, 209, 22));
        g.fillRect(QRectF(26, 8, 12, 24), QColor(206, 17, 38));
    }
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
}

void iesire(QPainter& g) {
    // An open door with an arrow leaving through it.
    g.setPen(QPen(QColor(90, 60, 20), 2));
    g.setBrush(QColor(190, 140, 80));
    g.drawRect(QRectF(4, 4, 20, 32));
    g.setBrush(QColor(120, 80, 40));
    g.drawPolygon(QPolygonF({{4, 4}, {15, 8}, {15, 39}, {4, 36}}));
    g.setPen(QPen(kRosuGlif, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawLine(QPointF(19, 20), QPointF(36, 20));
    g.drawPolyline(QPolygonF({{30, 13}, {37, 20}, {30, 27}}));
}

} // namespace

QIcon iconBara(GlifBara glif) {
    QPixmap p(kLatura, kLatura);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (glif) {
    case GlifBara::Relatie:
        relatie(g);
        break;
    case GlifBara::Optiuni:
        optiuni(g);
        break;
    case GlifBara::Marire:
        lupa(g, true);
        break;
    case GlifBara::Micsorare:
        lupa(g, false);
        break;
    case GlifBara::Trenuri:
        tren(g);
        break;
    case GlifBara::Ajutor:
        ajutor(g);
        break;
    case GlifBara::Engleza:
        steag(g, true);
        break;
    case GlifBara::Romana:
        steag(g, false);
        break;
    case GlifBara::Iesire:
        iesire(g);
        break;
    }
    g.end();
    return QIcon(p);
}

} // namespace kalvinor
