#pragma once
// TForm2, the small print dialog of the connections window ("Tiparire legaturi"
// / "Print"): the numbers of the connections to print are typed as a list of
// numbers and ranges; its print button and Control+P / Control+F1 (on key
// release) ask the connections window to print them. It opens beside the
// window without blocking it and stays open after printing.

#include "core/data/screen.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kalvinor {

class BevelButton;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    // `screen` belongs to the application and outlives the dialog.
    TForm2(const Screen& screen, bool english, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    BevelButton* Button1 = nullptr; // print
    BevelButton* Button2 = nullptr; // cancel

    // Position, fonts, captions and colours for the screen and the language.
    void FormShow();
    // The language of the captions; an open dialog changes them at once.
    void setEnglish(bool english);

  signals:
    // The print button or the key shortcut, with the selection typed.
    void printRequested(const QString& selection);
    // FormClose: the dialog was closed or hidden (TiparireDeschisa := false).
    void closed();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    bool shortcut(QKeyEvent* e);
    void showTexts();

    const Screen& screen_;
    bool English_;
};

} // namespace kalvinor
