/*
 * Shows a fixed-size, stay-on-top password prompt with a padlock picture, a masked entry, OK and
 * "Renuntare". OK comes from the button or from Enter released in the entry, and both go through
 * okClicked. okClicked hashes nothing itself: it passes the entry's UTF-8 bytes and the hash
 * returned by the storedHash_ callback to passwordMatches. A refusal emits passwordRefused and
 * refusalShown with the wrong-password text, clears the entry and keeps the dialog open. A match
 * sets accepted_, emits passwordAccepted and accepts the dialog.
 */
#include "gui/maintenance/password_dialog.h"

#include "core/maintenance/admin_password.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace kalvinor {

namespace {

// A key over a padlock.
QPixmap picture() {
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 5, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // The shackle is the upper half of an ellipse (angles in sixteenths of a degree, so 180 * 16
    // is a half turn), and the two short lines extend its legs down into the body.
    g.drawArc(QRectF(16, 6, 32, 36), 0, 180 * 16);
    g.drawLine(QPointF(16, 24), QPointF(16, 30));
    g.drawLine(QPointF(48, 24), QPointF(48, 30));
    g.setPen(QPen(QColor(120, 80, 0), 2));
    g.setBrush(QColor(230, 180, 40));
    g.drawRoundedRect(QRectF(8, 28, 48, 32), 5, 5);
    g.setBrush(QColor(60, 40, 0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QPointF(32, 40), 4.5, 4.5);
    g.drawPolygon(QPolygonF({{30, 42}, {34, 42}, {36, 52}, {28, 52}}));
    return p;
}

} // namespace

PasswordDialog::PasswordDialog(std::function<std::string()> storedHash, QWidget* parent)
    : QDialog(parent), storedHash_(std::move(storedHash)) {
    setWindowTitle(QStringLiteral("Introduceti parola"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* image = new QLabel(this);
    image->setPixmap(picture());
    auto* label = new QLabel(QStringLiteral("Parola:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));
    // The entry accepts at most kPasswordMaxLength characters; longer typing is cut off by the
    // line edit itself.
    edit_->setMaxLength(static_cast<int>(kPasswordMaxLength));
    edit_->setEchoMode(QLineEdit::Password);
    edit_->setMinimumWidth(180);
    label->setBuddy(edit_);
    edit_->installEventFilter(this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    // Both buttons are kept from being the dialog's default, so Enter pressed in the entry does
    // not click a button; only the filter's handling of the release runs OK, once.
    ok_->setAutoDefault(false);
    close_ = new QPushButton(QStringLiteral("Renuntare"), this);
    close_->setObjectName(QStringLiteral("ClosePas"));
    close_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 14);
    grid->setHorizontalSpacing(14);
    grid->addWidget(image, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(label, 0, 1, Qt::AlignBottom);
    grid->addWidget(edit_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The dialog takes the size its layout asks for and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &PasswordDialog::okClicked);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each showing starts unaccepted with an empty entry. It is then centred on its screen, e.g. a
    // 300x150 dialog on a 1920x1080 screen at 0,0 moves to 810,465. If screen() is null, the
    // dialog stays where it is.
    accepted_ = false;
    edit_->clear();
    if (const QScreen* screen = this->screen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    raise();
    activateWindow();
    edit_->setFocus();
}

// Enter released in the entry acts as OK.
bool PasswordDialog::eventFilter(QObject* watched, QEvent* e) {
    // The filter reacts to the release, not the press, and returns true so the entry never sees
    // the Enter release.
    if (watched == edit_ && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void PasswordDialog::okClicked() {
    const QByteArray entry = edit_->text().toUtf8();
    // The stored hash is fetched at every OK rather than once, so a password changed in the
    // settings while the dialog exists is the one checked.
    if (!passwordMatches(storedHash_(), std::string_view(entry.constData(), entry.size()))) {
        emit passwordRefused();
        emit refusalShown(
            QString::fromLatin1(kWrongPassword.data(), static_cast<int>(kWrongPassword.size())));
        edit_->clear();
        return;
    }
    accepted_ = true;
    emit passwordAccepted();
    accept();
}

void PasswordDialog::done(int result) {
    // A close or cancel without a match wipes the typed text. After an accepted password the text
    // stays until the next showEvent clears it.
    if (!accepted_) edit_->clear();
    QDialog::done(result);
}

} // namespace kalvinor
