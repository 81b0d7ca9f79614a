#pragma once
// "Schimbare parola": the administrator replaces the password, giving the old one.

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace kalvinor {

class ChangePasswordDialog : public QDialog {
    Q_OBJECT
  public:
    // store: keeps the new hash; false when it could not be written.
    ChangePasswordDialog(std::function<std::string()> storedHash,
                         std::function<bool(const std::string&)> store, QWidget* parent = nullptr);

    QLineEdit* oldPassword() const { return old_; }
    QLineEdit* newPassword() const { return new_; }
    QLineEdit* repeated() const { return repeated_; }
    QPushButton* okButton() const { return ok_; }

  signals:
    void refusalShown(const QString& text); // shown in a warning box
    void passwordChanged();

  private:
    void okClicked();

    std::function<std::string()> storedHash_;
    std::function<bool(const std::string&)> store_;
    QLineEdit* old_;
    QLineEdit* new_;
    QLineEdit* repeated_;
    QPushButton* ok_;
};

} // namespace kalvinor
