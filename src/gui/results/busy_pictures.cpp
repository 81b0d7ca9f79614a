/*
 * Paints the waiting pictures with QPainter instead of loading images. Each widget has a fixed
 * size and is one of three kinds: the framed plate or a line of red wait text in Romanian or
 * English. The plate combines an outline from frame_art, a cream gradient, the hourglass and track
 * drawn by the two helpers below, and the program's name. plateCorner centres the plate in a
 * window. The widget lets mouse events through and starts hidden, so its owner only has to show
 * and raise it while a search runs.
 */
#include "gui/results/busy_pictures.h"

#include "gui/results/frame_art.h"

#include <QPainter>
#include <QPainterPath>

namespace kalvinor {

namespace {

// Plate size used by both the constructor and plateCorner. For a 1024×768 window the plate's
// corner is ((1024−380)/2, (768−150)/2−25) = (322, 284).
constexpr QSize kPlate{380, 150};
constexpr QSize kText{300, 40};

// The top and bottom tenths of r are wooden caps. The glass between them is two bulbs that reach
// 40% of r's width on each side of the centre and narrow to a 4-pixel neck at the middle. With the
// plate's QRectF(16, 42, 30, 62): top 48.2, bottom 97.8, middle 73, w 12.
void hourglass(QPainter& p, const QRectF& r) {
    const QColor wood(120, 72, 30);
    p.setPen(QPen(wood.darker(130), 1));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.1), 2, 2);
    p.drawRoundedRect(QRectF(r.left(), r.bottom() - r.height() * 0.1, r.width(), r.height() * 0.1),
                      2, 2);
    const qreal top = r.top() + r.height() * 0.1, bottom = r.bottom() - r.height() * 0.1;
    const qreal middle = (top + bottom) / 2, cx = r.center().x(), w = r.width() * 0.4;
    QPainterPath glass;
    glass.moveTo(cx - w, top);
    glass.cubicTo(cx - w, middle - 6, cx - 3, middle - 4, cx - 2, middle);
    glass.cubicTo(cx - 3, middle + 4, cx - w, middle + 6, cx - w, bottom);
    glass.lineTo(cx + w, bottom);
    glass.cubicTo(cx + w, middle + 6, cx + 3, middle + 4, cx + 2, middle);
    glass.cubicTo(cx + 3, middle - 4, cx + w, middle - 6, cx + w, top);
    glass.closeSubpath();
    p.setPen(QPen(QColor(90, 110, 140), 1.2));
    p.setBrush(QColor(225, 240, 255, 200));
    p.drawPath(glass);
    // Sand: a little left above, a heap below and the falling thread.
    const QColor sand(232, 186, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    QPainterPath sandTop;
    // The upper sand's flat surface lies 45% of the way from the neck up to the top of the glass,
    // and its point touches the neck.
    sandTop.moveTo(cx - w * 0.55, middle - (middle - top) * 0.45);
    sandTop.lineTo(cx + w * 0.55, middle - (middle - top) * 0.45);
    sandTop.lineTo(cx, middle - 1);
    sandTop.closeSubpath();
    p.drawPath(sandTop);
    QPainterPath heap;
    heap.moveTo(cx - w * 0.9, bottom);
    // The control point sits at 90% of the lower bulb's height, so the curve's crest reaches half
    // of that, about 45% of the bulb.
    heap.quadTo(cx, bottom - (bottom - middle) * 0.9, cx + w * 0.9, bottom);
    heap.closeSubpath();
    p.drawPath(heap);
    p.setPen(QPen(sand, 1.5));
    p.drawLine(QPointF(cx, middle), QPointF(cx, bottom - (bottom - middle) * 0.5));
}

// Sleepers are drawn every 12 pixels, starting 4 in from the left, across the full height of r.
// The two rails are drawn afterwards, 2 pixels inside the top and bottom edges, so they lie over
// the sleepers.
void path(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(110, 80, 50), 3));
    for (qreal x = r.left() + 4; x < r.right(); x += 12)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    p.setPen(QPen(QColor(90, 96, 110), 2));
    p.drawLine(QPointF(r.left(), r.top() + 2), QPointF(r.right(), r.top() + 2));
    p.drawLine(QPointF(r.left(), r.bottom() - 2), QPointF(r.right(), r.bottom() - 2));
}

} // namespace

WaitImage::WaitImage(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setFixedSize(kind == Kind::Plate ? kPlate : kText);
    // Clicks go through the picture to the window beneath, so a press while waiting still reaches
    // that window's handlers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QPoint WaitImage::plateCorner(int width, int height) {
    return {(width - kPlate.width()) / 2, (height - kPlate.height()) / 2 - 25};
}

void WaitImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The plate's interior is inset by the same 8 pixels that drawOutline is given. The hourglass,
    // the track and the name are placed in plate coordinates, with the hourglass left of the name,
    // which starts at x 55.
    if (kind_ == Kind::Plate) {
        drawOutline(p, rect(), 8);
        const QRect interior = rect().adjusted(8, 8, -8, -8);
        QLinearGradient g(0, interior.top(), 0, interior.bottom());
        g.setColorAt(0.0, QColor(255, 252, 238));
        g.setColorAt(1.0, QColor(240, 230, 200));
        p.fillRect(interior, g);
        hourglass(p, QRectF(16, 42, 30, 62));
        path(p, QRectF(20, interior.bottom() - 24, interior.width() - 24, 12));
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(22, 44, 86));
        p.drawText(QRect(55, 16, width() - 70, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("KALVINOR"));
        return;
    }
    // Only the text kinds reach this point. RomanianText selects the Romanian words; any other
    // kind gets the English ones.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(200, 0, 0));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               kind_ == Kind::RomanianText ? QString::fromUtf8("Vă rugăm așteptați ...")
                                           : QStringLiteral("Please wait ..."));
}

} // namespace kalvinor
