#pragma once
// The about box (TAutorBox): the author, a mail link for suggestions, the data's sources.

#include <QDialog>
#include <QUrl>

#include <functional>
#include <utility>

class QLabel;

namespace kalvinor {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(bool english, QWidget* parent = nullptr);

    // The mail-to address the link opens: the author's address, subject "Sugestii", empty body.
    static QUrl mailAddress();
    // How the link is handed to the desktop: the desktop's mail program unless
    // tests put their own here.
    using UrlOpener = std::function<void(const QUrl&)>;
    void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }
    QLabel* connection() const { return connection_; }
    QLabel* okButton() const { return ok_; }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    QLabel* connection_;
    QLabel* ok_;
    UrlOpener openUrl_;
};

} // namespace kalvinor
