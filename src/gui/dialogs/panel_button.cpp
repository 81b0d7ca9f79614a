/*
 * A coloured QFrame that acts as a push button. A left press sinks the bevel, and a left release
 * puts it back (raised, or plain when flatAfterRelease_ is set), emitting clicked() only if the
 * pointer is still inside. setColour feeds the palette roles the frame draws its fill and bevel
 * with, and paintEvent draws the caption over the frame.
 */
#include "gui/dialogs/panel_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace kalvinor {

PanelButton::PanelButton(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // Pushes the default light grey into the palette, so a panel never given a colour still gets
    // matching bevel shades.
    setColour(colour_);
}

void PanelButton::setCaption(const QString& caption) {
    caption_ = caption;
    updateGeometry();
    update();
}

void PanelButton::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Light, colour.lighter(160));
    p.setColor(QPalette::Dark, colour.darker(170));
    setPalette(p);
}

QSize PanelButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(caption_) + 4 * fm.averageCharWidth() + 2 * frameWidth(),
            fm.height() * 2 + 2 * frameWidth()};
}

void PanelButton::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    QRect text = contentsRect();
    // The one-pixel shift moves the caption along with the sunken bevel.
    if (frameShadow() == QFrame::Sunken) text.translate(1, 1);
    painter.drawText(text, Qt::AlignCenter, caption_);
}

void PanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFrameShadow(QFrame::Sunken);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFrameShadow(flatAfterRelease_ ? QFrame::Plain : QFrame::Raised);
    if (rect().contains(event->position().toPoint())) emit clicked();
}

} // namespace kalvinor
