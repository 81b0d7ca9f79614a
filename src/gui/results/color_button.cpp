/*
 * Paints a flat colour panel with a two-pixel bevel and a centred caption. A pressed flag,
 * apasat_, lowers the bevel and shifts the caption. The left button's press sets the flag; the
 * release, ridica, or a change of the enabled state clears it. The press emits mouseApasat, and
 * the release emits mouseEliberat only after a press.
 */
#include "gui/results/color_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalvinor {

ColorButton::ColorButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ColorButton::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColorButton::ridica() {
    if (!apasat_) return;
    apasat_ = false;
    update();
}

// Enabling or disabling drops a press, so a button disabled while held never reappears looking
// pressed.
void ColorButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        apasat_ = false;
        update();
    }
    QWidget::changeEvent(e);
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A disabled button keeps its hue, washed out.
    const QColor fataDesenata =
        isEnabled()
            ? colour_
            : QColor::fromHsv(colour_.hsvHue(), colour_.hsvSaturation() / 3, colour_.value());
    p.fillRect(r, fataDesenata);
    // Two-pixel bevel: light over the top and left, dark under the bottom and
    // right, swapped while pressed.
    const QColor lumina = fataDesenata.lighter(165);
    const QColor umbra = fataDesenata.darker(200);
    const QColor sus = apasat_ ? umbra : lumina;
    const QColor jos = apasat_ ? lumina : umbra;
    // Two nested rings: k = 0 is the outer one and k = 1 lies one pixel inside it.
    for (int k = 0; k < 2; ++k) {
        const QRect b = r.adjusted(k, k, -1 - k, -1 - k);
        p.setPen(sus);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(jos);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.setPen(QColor(30, 30, 30));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(font());
    p.setPen(isEnabled() ? Qt::black : QColor(110, 110, 110));
    QRect text = r.adjusted(3, 3, -3, -3);
    if (apasat_) text.translate(1, 1);
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void ColorButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    apasat_ = true;
    // repaint, not update: the pressed look is on screen before the signal's handlers run, even if
    // they take long.
    repaint();
    emit mouseApasat();
}

void ColorButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const bool eraApasat = apasat_;
    apasat_ = false;
    update();
    // The release emits only when a press on this button came first, so a press begun elsewhere
    // and released here emits nothing.
    if (eraApasat) emit mouseEliberat();
}

} // namespace kalvinor
