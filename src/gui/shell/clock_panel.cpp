/*
 * A clock overlay made of two widgets that ignore the mouse: a rounded gradient picture and a
 * read-only, centred line edit on top of it. Both stay hidden until place sizes them for the
 * screen. A one-second timer rewrites the time from the replaceable hour function. A 300 ms timer
 * shows both widgets only when they are placed and the visibility rule agrees. The constructor
 * writes the time at once, so the field is not empty during the first second.
 */
#include "gui/shell/clock_panel.h"

#include "gui/map/gdi_canvas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace kalvinor {

namespace {

QPixmap clockBackground(QSize size) {
    // At least 4 by 4, so the rectangle inside the 1-pixel border and its corner radius stay
    // positive.
    QPixmap p(size.expandedTo(QSize(4, 4)));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degree(0, 0, 0, p.height());
    degree.setColorAt(0, QColor(40, 60, 120));
    degree.setColorAt(1, QColor(10, 20, 60));
    g.setPen(QPen(QColor(200, 200, 200), 2));
    g.setBrush(degree);
    // The corner radius is a quarter of the height: a 30-pixel picture gets 7.5.
    const qreal radius = p.height() / 4.0;
    g.drawRoundedRect(QRectF(1, 1, p.width() - 2, p.height() - 2), radius, radius);
    return p;
}

} // namespace

ClockPanel::ClockPanel(QWidget* parent, const Screen& screen, std::function<bool()> visible)
    : QObject(parent), image_(new QLabel(parent)), field_(new QLineEdit(parent)),
      visible_(std::move(visible)) {
    image_->hide();
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    field_->setReadOnly(true);
    field_->setFrame(false);
    field_->setAlignment(Qt::AlignCenter);
    field_->setFocusPolicy(Qt::NoFocus);
    field_->setAttribute(Qt::WA_TransparentForMouseEvents);
    field_->setTextMargins(0, 0, 0, 0);
    field_->setContentsMargins(0, 0, 0, 0);
    QPalette pale = field_->palette();
    pale.setColor(QPalette::Base, QColor(10, 20, 60));
    pale.setColor(QPalette::Text, QColor(255, 255, 160));
    field_->setPalette(pale);
    QFont f(fontName(screen)); // the face follows the screen width
    f.setBold(true);
    field_->setFont(f);
    field_->hide();

    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, &ClockPanel::ReactualizareCeas);
    clockTimer_.start();
    displayTimer_.setInterval(300);
    connect(&displayTimer_, &QTimer::timeout, this, &ClockPanel::showTime);
    displayTimer_.start();
    ReactualizareCeas();
}

void ClockPanel::place(const Screen& e) {
    const double sx = e.ScaraX, sy = e.ScaraY;
    // Design rectangle (840, 35, 100, 30) scaled per axis: ScaraX 1.5 and ScaraY 1.2 give x 1260,
    // y 42, size 150 by 36.
    const QRect picture(roundHalfEven(840 * sx), roundHalfEven(35 * sy), roundHalfEven(100 * sx),
                        roundHalfEven(30 * sy));
    image_->setGeometry(picture);
    image_->setPixmap(clockBackground(picture.size()));
    QFont f = field_->font();
    // 12 points times the mean of the two scales: (1.5 + 1.2) * 12 / 2 = 16.2, rounded to 16.
    f.setPointSize(std::max(1, roundHalfEven((sx + sy) * 12 / 2)));
    field_->setFont(f);
    // The field is 64 design units wide; a face too wide for that would clip
    // the time, so the field grows to the text, still centred on the picture.
    const int text = QFontMetrics(f).horizontalAdvance(QStringLiteral("00:00:00")) + 4;
    // For example, 64 units at mean scale 1.35 gives 86. If "00:00:00" measures 96, the field is
    // 96 wide, placed (150 - 96) / 2 = 27 pixels into the picture.
    const int width = std::max(roundHalfEven((sx + sy) * 64 / 2), text);
    field_->setGeometry(picture.left() + (picture.width() - width) / 2,
                        picture.top() + roundHalfEven(4 * sy), width, roundHalfEven(20 * sy));
    placed_ = true;
    image_->show();
    field_->show();
    // Raising the field keeps the time above the picture, which shares the same parent.
    field_->raise();
}

void ClockPanel::ReactualizareCeas() {
    field_->setText(hour().toString(QStringLiteral("HH:mm:ss")));
}

void ClockPanel::setActiveDisplay(bool active) {
    if (active && !displayTimer_.isActive()) displayTimer_.start();
    // A stopped display timer leaves both widgets as its last tick set them, until showTime is
    // called.
    if (!active) displayTimer_.stop();
}

void ClockPanel::showTime() {
    // Until place has run, the widgets stay hidden whatever the rule says.
    const bool v = placed_ && visible_();
    image_->setVisible(v);
    field_->setVisible(v);
}

} // namespace kalvinor
