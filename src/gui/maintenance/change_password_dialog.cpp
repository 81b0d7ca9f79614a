/*
 * Runs a dialog with three masked password entries, where OK checks and stores a new administrator
 * password. The dialog reaches the current hash and the storage only through the two std::function
 * members given to its constructor. On OK, the stored hash and the three entries go to
 * changePassword as UTF-8. A refusal or a failed store emits refusalShown with the text and keeps
 * the dialog open. Success emits passwordChanged and accepts the dialog.
 */
#include "gui/maintenance/change_password_dialog.h"

#include "core/maintenance/admin_password.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kalvinor {

namespace {

QLineEdit* passwordEntry(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    // The length is capped at kPasswordMaxLength characters; the cast is needed because
    // setMaxLength takes an int.
    e->setMaxLength(static_cast<int>(kPasswordMaxLength));
    e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(180);
    return e;
}

QString latin1(std::string_view s) {
    // Messages from the core are read as single-byte Latin-1 text.
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

} // namespace

ChangePasswordDialog::ChangePasswordDialog(std::function<std::string()> storedHash,
                                           std::function<bool(const std::string&)> store,
                                           QWidget* parent)
    : QDialog(parent), storedHash_(std::move(storedHash)), store_(std::move(store)) {
    setWindowTitle(QStringLiteral("Schimbare parola"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    old_ = passwordEntry(this);
    new_ = passwordEntry(this);
    repeated_ = passwordEntry(this);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(18, 18, 18, 14);
    form->addRow(QStringLiteral("Parola veche:"), old_);
    form->addRow(QStringLiteral("Parola noua:"), new_);
    form->addRow(QStringLiteral("Confirmare parola noua:"), repeated_);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Renuntare"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::okClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ChangePasswordDialog::okClicked() {
    // The QByteArrays stay alive until the end of the method, because the string_views passed
    // below point into them.
    const QByteArray o = old_->text().toUtf8(), n = new_->text().toUtf8(),
                     r = repeated_->text().toUtf8();
    const PasswordChange change = changePassword(
        storedHash_(), std::string_view(o.constData(), o.size()),
        std::string_view(n.constData(), n.size()), std::string_view(r.constData(), r.size()));
    // After a refusal the entries stay as typed, so the user can correct them or cancel.
    if (change.error) {
        emit refusalShown(latin1(passwordChangeMessage(*change.error)));
        return;
    }
    // This point is reached only when change.error is empty. A store failure also leaves the
    // dialog open.
    if (!store_(*change.newHash)) {
        emit refusalShown(QStringLiteral("Parola noua nu a putut fi salvata in setari !"));
        return;
    }
    emit passwordChanged();
    accept();
}

} // namespace kalvinor
