/*
 * A self-painted button widget. Three flags drive how it looks: pressed_ is set by a left press
 * and cleared on release or when the enabled state changes; flat_ is set by a click when
 * flatAfterRelease_ is on and cleared only by popUp. paintEvent reads these flags to draw the
 * bevel raised, sunk or absent, and shrinks the caption with captionFont to fit. mousePressed
 * follows every left press, while mouseReleased and clicked need a press the widget saw, and
 * clicked also needs the release inside.
 */
#include "gui/widgets/bevel_button.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace kalvinor {

BevelButton::BevelButton(QWidget* parent) : QWidget(parent) {
    // With no focus the button never takes keyboard focus from the widget that holds it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void BevelButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void BevelButton::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void BevelButton::popUp() {
    // A button already raised returns early and does not repaint.
    if (!pressed_ && !flat_) return;
    pressed_ = false;
    flat_ = false;
    update();
}

void BevelButton::changeEvent(QEvent* e) {
    // Qt sends no mouse events to a disabled widget. Without this, a button disabled while held
    // would stay sunk with no release to clear it.
    if (e->type() == QEvent::EnabledChange) {
        pressed_ = false;
        update();
    }
    QWidget::changeEvent(e);
}

namespace {

// The face is the rectangle inset 3 px on each side, inside the frame and the two-pixel bevel.
QRect face(const QRect& r) {
    return r.adjusted(3, 3, -3, -3);
}

} // namespace

QFont BevelButton::captionFont() const {
    QFont f = font();
    const QRect area = face(rect());
    if (caption_.isEmpty() || area.isEmpty()) return f;
    // The search starts at the widget font's pixel size and steps down one pixel until the
    // caption, plus 6 px, fits the face's width and height. If nothing fits, the last size tried
    // is 7 px.
    int pixels = QFontInfo(f).pixelSize();
    for (; pixels > 6; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics m(f);
        // A few pixels to spare: bold glyphs reach past their advance.
        if (m.horizontalAdvance(caption_) + 6 <= area.width() && m.height() <= area.height()) break;
    }
    return f;
}

void BevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A disabled button keeps its hue, washed out.
    const QColor drawnFace =
        isEnabled()
            ? colour_
            : QColor::fromHsv(colour_.hsvHue(), colour_.hsvSaturation() / 3, colour_.value());
    p.fillRect(r, drawnFace);
    if (!flat_ || pressed_) {
        // Two-pixel bevel: light over the top and left, dark under the bottom and
        // right, swapped while pressed.
        const QColor light = drawnFace.lighter(165);
        const QColor shadow = drawnFace.darker(200);
        const QColor top = pressed_ ? shadow : light;
        const QColor bottom = pressed_ ? light : shadow;
        for (int k = 0; k < 2; ++k) {
            // k = 0 gives the outer ring and k = 1 the ring one pixel inside. The frame drawn
            // afterwards lies over the outermost edge.
            const QRect b = r.adjusted(k, k, -1 - k, -1 - k);
            p.setPen(top);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(bottom);
            p.drawLine(b.bottomLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomRight());
        }
    }
    p.setPen(QColor(30, 30, 30));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(captionFont());
    p.setPen(isEnabled() ? Qt::black : QColor(110, 110, 110));
    QRect text = face(r);
    // The caption moves one pixel right and down while pressed, following the sunk bevel.
    if (pressed_) text.translate(1, 1);
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void BevelButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    // repaint() paints synchronously, so the sunk look is already on screen before the slots of
    // mousePressed run.
    repaint();
    emit mousePressed();
}

void BevelButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const bool pressedWas = pressed_;
    pressed_ = false;
    // The release comes to this widget even when the pointer has left it, so its position decides
    // between a click and a cancelled press.
    const bool over = rect().contains(e->position().toPoint());
    if (pressedWas && over && flatAfterRelease_) flat_ = true;
    update();
    // A release with no press seen, for instance after an enable change cleared pressed_, emits
    // nothing.
    if (!pressedWas) return;
    emit mouseReleased();
    if (over) emit clicked();
}

QSize BevelButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The width is the caption plus four average characters plus 6 px for the face inset; the
    // height is two lines plus 6 px.
    return {fm.horizontalAdvance(caption_) + 4 * fm.averageCharWidth() + 6, fm.height() * 2 + 6};
}

} // namespace kalvinor
