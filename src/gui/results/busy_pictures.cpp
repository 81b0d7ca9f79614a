#include "gui/results/busy_pictures.h"

#include "gui/results/frame_art.h"

#include <QPainter>
#include <QPainterPath>

namespace kalvinor {

namespace {

constexpr QSize kPlaca{380, 150};
constexpr QSize kText{300, 40};

void clepsidra(QPainter& p, const QRectF& r) {
    const QColor lemn(120, 72, 30);
    p.setPen(QPen(lemn.darker(130), 1));
    p.setBrush(lemn);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.1), 2, 2);
    p.drawRoundedRect(QRectF(r.left(), r.bottom() - r.height() * 0.1, r.width(), r.height() * 0.1),
                      2, 2);
    const qreal sus = r.top() + r.height() * 0.1, jos = r.bottom() - r.height() * 0.1;
    const qreal mijloc = (sus + jos) / 2, cx = r.center().x(), w = r.width() * 0.4;
    QPainterPath sticla;
    sticla.moveTo(cx - w, sus);
    sticla.cubicTo(cx - w, mijloc - 6, cx - 3, mijloc - 4, cx - 2, mijloc);
    sticla.cubicTo(cx - 3, mijloc + 4, cx - w, mijloc + 6, cx - w, jos);
    sticla.lineTo(cx + w, jos);
    sticla.cubicTo(cx + w, mijloc + 6, cx + 3, mijloc + 4, cx + 2, mijloc);
    sticla.cubicTo(cx + 3, mijloc - 4, cx + w, mijloc - 6, cx + w, sus);
    sticla.closeSubpath();
    p.setPen(QPen(QColor(90, 110, 140), 1.2));
    p.setBrush(QColor(225, 240, 255, 200));
    p.drawPath(sticla);
    // Sand: a little left above, a heap below and the falling thread.
    const QColor nisip(232, 186, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(nisip);
    QPainterPath susNisip;
    susNisip.moveTo(cx - w * 0.55, mijloc - (mijloc - sus) * 0.45);
    susNisip.lineTo(cx + w * 0.55, mijloc - (mijloc - sus) * 0.45);
    susNisip.lineTo(cx, mijloc - 1);
    susNisip.closeSubpath();
    p.drawPath(susNisip);
    QPainterPath gramada;
    gramada.moveTo(cx - w * 0.9, jos);
    gramada.quadTo(cx, jos - (jos - mijloc) * 0.9, cx + w * 0.9, jos);
    gramada.closeSubpath();
    p.drawPath(gramada);
    p.setPen(QPen(nisip, 1.5));
    p.drawLine(QPointF(cx, mijloc), QPointF(cx, jos - (jos - mijloc) * 0.5));
}

void cale(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(110, 80, 50), 3));
    for (qreal x = r.left() + 4; x < r.right(); x += 12)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    p.setPen(QPen(QColor(90, 96, 110), 2));
    p.drawLine(QPointF(r.left(), r.top() + 2), QPointF(r.right(), r.top() + 2));
    p.drawLine(QPointF(r.left(), r.bottom() - 2), QPointF(r.right(), r.bottom() - 2));
}

} // namespace

ImagineAsteptare::ImagineAsteptare(Fel fel, QWidget* parent) : QWidget(parent), fel_(fel) {
    setFixedSize(fel == Fel::Placa ? kPlaca : kText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QPoint ImagineAsteptare::coltPlaca(int latime, int inaltime) {
    return {(latime - kPlaca.width()) / 2, (inaltime - kPlaca.height()) / 2 - 25};
}

void ImagineAsteptare::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (fel_ == Fel::Placa) {
        deseneazaContur(p, rect(), 8);
        const QRect interior = rect().adjusted(8, 8, -8, -8);
        QLinearGradient g(0, interior.top(), 0, interior.bottom());
        g.setColorAt(0.0, QColor(255, 252, 238));
        g.setColorAt(1.0, QColor(240, 230, 200));
        p.fillRect(interior, g);
        clepsidra(p, QRectF(16, 42, 30, 62));
        cale(p, QRectF(20, interior.bottom() - 24, interior.width() - 24, 12));
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(22, 44, 86));
        p.drawText(QRect(55, 16, width() - 70, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("KALVINOR"));
        return;
    }
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(200, 0, 0));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               fel_ == Fel::TextRomana ? QString::fromUtf8("Vă rugăm așteptați ...")
                                       : QStringLiteral("Please wait ..."));
}

} // namespace kalvinor
