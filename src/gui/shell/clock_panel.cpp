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

QPixmap fundalCeas(QSize marime) {
    QPixmap p(marime.expandedTo(QSize(4, 4)));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, p.height());
    grad.setColorAt(0, QColor(40, 60, 120));
    grad.setColorAt(1, QColor(10, 20, 60));
    g.setPen(QPen(QColor(200, 200, 200), 2));
    g.setBrush(grad);
    const qreal raza = p.height() / 4.0;
    g.drawRoundedRect(QRectF(1, 1, p.width() - 2, p.height() - 2), raza, raza);
    return p;
}

} // namespace

ClockPanel::ClockPanel(QWidget* parinte, const Screen& ecran, std::function<bool()> vizibil)
    : QObject(parinte), imagine_(new QLabel(parinte)), camp_(new QLineEdit(parinte)),
      vizibil_(std::move(vizibil)) {
    imagine_->hide();
    imagine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    camp_->setReadOnly(true);
    camp_->setFrame(false);
    camp_->setAlignment(Qt::AlignCenter);
    camp_->setFocusPolicy(Qt::NoFocus);
    camp_->setAttribute(Qt::WA_TransparentForMouseEvents);
    camp_->setTextMargins(0, 0, 0, 0);
    camp_->setContentsMargins(0, 0, 0, 0);
    QPalette pal = camp_->palette();
    pal.setColor(QPalette::Base, QColor(10, 20, 60));
    pal.setColor(QPalette::Text, QColor(255, 255, 160));
    camp_->setPalette(pal);
    QFont f(numeFont(ecran)); // step 10: the face by screen width
    f.setBold(true);
    camp_->setFont(f);
    camp_->hide();

    timerCeas_.setInterval(1000);
    connect(&timerCeas_, &QTimer::timeout, this, &ClockPanel::ReactualizareCeas);
    timerCeas_.start();
    timerAfisare_.setInterval(300);
    connect(&timerAfisare_, &QTimer::timeout, this, &ClockPanel::afiseaza);
    timerAfisare_.start();
    ReactualizareCeas();
}

void ClockPanel::aseaza(const Screen& e) {
    const double sx = e.ScaraX, sy = e.ScaraY;
    const QRect poza(roundHalfEven(840 * sx), roundHalfEven(35 * sy), roundHalfEven(100 * sx),
                     roundHalfEven(30 * sy));
    imagine_->setGeometry(poza);
    imagine_->setPixmap(fundalCeas(poza.size()));
    QFont f = camp_->font();
    f.setPointSize(std::max(1, roundHalfEven((sx + sy) * 12 / 2)));
    camp_->setFont(f);
    // A face wider than the original's would clip the time: the field then
    // grows to the text, still centred on the picture.
    const int text = QFontMetrics(f).horizontalAdvance(QStringLiteral("00:00:00")) + 4;
    const int latime = std::max(roundHalfEven((sx + sy) * 64 / 2), text);
    camp_->setGeometry(poza.left() + (poza.width() - latime) / 2,
                       poza.top() + roundHalfEven(4 * sy), latime, roundHalfEven(20 * sy));
    asezat_ = true;
    imagine_->show();
    camp_->show();
    camp_->raise();
}

void ClockPanel::ReactualizareCeas() {
    camp_->setText(ora().toString(QStringLiteral("HH:mm:ss")));
}

void ClockPanel::setAfisareActiva(bool activa) {
    if (activa && !timerAfisare_.isActive()) timerAfisare_.start();
    if (!activa) timerAfisare_.stop();
}

void ClockPanel::afiseaza() {
    const bool v = asezat_ && vizibil_();
    imagine_->setVisible(v);
    camp_->setVisible(v);
}

} // namespace kalvinor
