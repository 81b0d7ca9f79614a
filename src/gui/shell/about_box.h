#pragma once
// The about box (TAutorBox): the author, a mail link for suggestions, the data's sources.

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

namespace kalvinor {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(bool english, QWidget* parent = nullptr);

    // The mail-to address the link opens: the author's address, subject "Sugestii", empty body.
    static QUrl mailAddress();
    // How the link is handed to the desktop (replaceable in tests).
    std::function<void(const QUrl&)> openUrl;
    QLabel* connection() const { return connection_; }
    QLabel* okButton() const { return ok_; }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    QLabel* connection_;
    QLabel* ok_;
};

} // namespace kalvinor
