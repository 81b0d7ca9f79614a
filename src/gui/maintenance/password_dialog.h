#pragma once
// The administrator's password dialog (TPass), opened by F1 on the main window.

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace kalvinor {

class PasswordDialog : public QDialog {
    Q_OBJECT
  public:
    // storedHash: the hash from the settings, read at each OK (empty: the default).
    explicit PasswordDialog(std::function<std::string()> storedHash, QWidget* parent = nullptr);

    QLineEdit* Edit1() const { return edit_; }
    QPushButton* OK() const { return ok_; }
    QPushButton* ClosePas() const { return close_; }

  signals:
    void passwordAccepted(); // the right password: prepare the editors, show "Corectii"
    void passwordRefused();  // a wrong one: "Corectii" hidden
    void refusalShown(const QString& text); // "Parola gresita !", shown in a plain message box

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int result) override;

  private:
    void okClicked();

    std::function<std::string()> storedHash_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* close_;
    bool accepted_ = false;
};

} // namespace kalvinor
