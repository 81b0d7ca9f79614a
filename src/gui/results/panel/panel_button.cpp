/*
 * A bevelled button face painted by hand. A left press sets apasat_, repaints and emits mouseDown;
 * a left release raises the face again through ridica and emits mouseUp, and other buttons do
 * nothing. paintEvent fills the colour, draws a two-pixel bevel whose light and dark sides swap
 * while pressed, and shifts the caption one pixel down and right.
 */
#include "gui/results/panel/panel_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace kalvinor {

ButonPanou::ButonPanou(const QColor& culoare, QWidget* parinte) : QWidget(parinte), culoare_(culoare) {
    setCursor(Qt::PointingHandCursor);
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ButonPanou::setText(const QString& text) {
    text_ = text;
    update();
}

void ButonPanou::ridica() {
    apasat_ = false;
    update();
}

void ButonPanou::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, culoare_);
    // Outer and inner bevel: light above and left when raised, the other way round when pressed.
    const QColor lumina = culoare_.lighter(150), umbra = culoare_.darker(170);
    for (int k = 0; k < 2; ++k) {
        // k = 0 is the outer ring, k = 1 the ring one pixel inside it; the extra -1 makes the
        // corners the last pixels inside.
        const QRect b = r.adjusted(k, k, -1 - k, -1 - k);
        p.setPen(apasat_ ? umbra : lumina);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(apasat_ ? lumina : umbra);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(r.translated(apasat_ ? 1 : 0, apasat_ ? 1 : 0), Qt::AlignCenter, text_);
}

void ButonPanou::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    apasat_ = true;
    update();
    emit mouseDown();
}

void ButonPanou::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The face is raised before mouseUp goes out.
    ridica();
    emit mouseUp();
}

} // namespace kalvinor
