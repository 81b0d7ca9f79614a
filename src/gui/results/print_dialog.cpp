/*
 * Builds the print dialog's label, edit field and two bevel buttons in a fixed-size layout. Three
 * triggers all emit one printRequested signal with the typed text: the print button, Enter in the
 * field, and a Control+P or Control+F1 key release. Fonts, captions, width and position are set
 * again on every show the program asks for, through FormShow. A hide the program asks for emits
 * closed. Key releases reach shortcut both from the dialog and, through the event filter, from the
 * edit field.
 */
#include "gui/results/print_dialog.h"

#include "core/dialogs/dialog_texts.h"
#include "core/results/print_texts.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/results/design_units.h"
#include "gui/widgets/bevel_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QString qtext(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TForm2::TForm2(const Screen& screen, bool english, QWidget* parent)
    : QDialog(parent), screen_(screen), English_(english) {
    // Non-modal, so the connections window stays usable while the dialog is open.
    setModal(false);
    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    // The filter lets the key shortcut fire while the edit field has the focus (see eventFilter).
    Edit1->installEventFilter(this);
    Button1 = new BevelButton(this);
    Button1->setColour(qColour(kOkButtonColour));
    Button2 = new BevelButton(this);
    Button2->setColour(qColour(kCancelButtonColour));
    for (BevelButton* b : {Button1, Button2})
        b->setMinimumHeight(34);
    connect(Button1, &BevelButton::clicked, this, [this] { emit printRequested(Edit1->text()); });
    connect(Button2, &BevelButton::clicked, this, &QDialog::close);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { emit printRequested(Edit1->text()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1, 1);
    buttons->addSpacing(12);
    buttons->addWidget(Button2, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(16, 14, 16, 14);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addWidget(Label1);
    all->addWidget(Edit1);
    all->addSpacing(8);
    all->addLayout(buttons);
}

void TForm2::showEvent(QShowEvent* e) {
    // Spontaneous shows come from the window system, such as a restored window; only shows the
    // program asks for rerun FormShow.
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}

void TForm2::FormShow() {
    const bool wide = screen_.LatimeEcran >= 900;
    QFont font(wide ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
    // Screens at least 900 wide get the smaller sizes, and large fonts shrink them again. For
    // example, a 1024-wide screen without large fonts gives 9 points, and ScaraY 1.25 makes that
    // 11.25, rounded to 11.
    const int size = screen_.FonturiMari ? (wide ? 7 : 9) : (wide ? 9 : 11);
    font.setPointSize(std::max(1, roundHalfEven(size * double(screen_.ScaraY))));
    font.setBold(true);
    Button1->setFont(font);
    Button2->setFont(font);
    showTexts();
    Button1->popUp();
    Button2->popUp();
    Edit1->setMinimumWidth(px(screen_, 330));
    move(pp(screen_, 520, 340));
    Edit1->setFocus();
}

void TForm2::setEnglish(bool english) {
    English_ = english;
    // A hidden dialog picks up the new language from FormShow when it is next shown.
    if (isVisible()) showTexts();
}

void TForm2::showTexts() {
    const PrintDialogTexts& t = printDialogTexts(English_);
    setWindowTitle(qtext(t.caption));
    Label1->setText(qtext(t.prompt));
    Button1->setCaption(qtext(t.print));
    Button2->setCaption(qtext(t.cancel));
}

void TForm2::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) emit closed();
}

bool TForm2::shortcut(QKeyEvent* e) {
    // Only a fresh key release counts. Presses, auto-repeats and other keys return false, so
    // normal key handling goes on.
    if (e->type() != QEvent::KeyRelease || e->isAutoRepeat()) return false;
    if (!(e->modifiers() & Qt::ControlModifier)) return false;
    if (e->key() != Qt::Key_P && e->key() != Qt::Key_F1) return false;
    emit printRequested(Edit1->text());
    return true;
}

void TForm2::keyReleaseEvent(QKeyEvent* e) {
    if (!shortcut(e)) QDialog::keyReleaseEvent(e);
}

bool TForm2::eventFilter(QObject* obj, QEvent* e) {
    // Returning true keeps the field from handling a release that has already fired the shortcut.
    if (obj == Edit1 && e->type() == QEvent::KeyRelease && shortcut(static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(obj, e);
}

} // namespace kalvinor
