/*
 * Builds the modal options dialog: rank radio buttons, a date picker, three time pickers, three
 * editable number lists and OK/Cancel buttons. Each show that is not spontaneous refills the
 * lists, reapplies the language and loads the controls from the TOptiuni the dialog holds by
 * reference. OK reads the controls back and checks them with controlsRefusal. On a refusal it
 * shows a warning and stays open; otherwise it writes them with applyControls, emits
 * appliedOptions and closes. Cancel closes without touching the options.
 */
#include "gui/dialogs/options_dialog.h"

#include "core/dialogs/dialog_texts.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/widgets/bevel_button.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QGroupBox* groupWith(QWidget* control, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* l = new QVBoxLayout(group);
    l->addWidget(control);
    return group;
}

QComboBox* editableList(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // Typed text is never added as a new item, so the list keeps only what fillList built.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // what is typed stays as typed; "OK" keeps its digits
    return c;
}

QTimeEdit* clock(QWidget* parent) {
    auto* t = new QTimeEdit(parent);
    // Seconds are shown, but minutesFromQTime drops them when the time is read back.
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

// Adds from..to inclusive in steps of step; for example, 5, 50, 5 gives the ten items 5, 10, …,
// 50. rows caps how many show in the popup.
void fillList(QComboBox* c, int from, int to, int step, int rows) {
    c->clear();
    for (int v = from; v <= to; v += step)
        c->addItem(QString::number(v));
    c->setMaxVisibleItems(rows);
}

} // namespace

TForm5::TForm5(TOptiuni& options, const Screen& screen, bool english, QWidget* parent)
    : QDialog(parent), options_(options), screen_(screen), English_(english) {
    setModal(true);

    rankGroup_ = new QGroupBox(this);
    auto* rankLayout = new QVBoxLayout(rankGroup_);
    for (auto& r : radio_) {
        r = new QRadioButton(rankGroup_);
        rankLayout->addWidget(r);
    }
    radio_[4]->setChecked(true); // all ranks until a choice is made

    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker2 = clock(this);
    DateTimePicker3 = clock(this);
    DateTimePicker4 = clock(this);
    dateGroup_ = groupWith(DateTimePicker1, this);
    departureGroup_ = groupWith(DateTimePicker2, this);
    arrivalGroup_ = groupWith(DateTimePicker4, this);
    // Picker 3 is the wait time and picker 4 the arrival time, matching controls() and
    // showControls(). The groups follow that meaning, not the numbering.
    waitGroup_ = groupWith(DateTimePicker3, this);

    ComboBox1 = editableList(this);
    ComboBox2 = editableList(this);
    ComboBox3 = editableList(this);
    changesGroup_ = groupWith(ComboBox1, this);
    shownGroup_ = groupWith(ComboBox2, this);
    modelGroup_ = groupWith(ComboBox3, this);

    Button1 = new BevelButton(this);
    Button1->setColour(qColour(kOkButtonColour));
    Button1->setFlatAfterRelease(true);
    Button2 = new BevelButton(this);
    Button2->setColour(qColour(kCancelButtonColour));
    connect(Button1, &BevelButton::clicked, this, &TForm5::Button1Click);
    // Cancel only rejects; options_ is left as it was.
    connect(Button2, &BevelButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(dateGroup_);
    right->addWidget(departureGroup_);
    right->addWidget(arrivalGroup_);
    auto* top = new QHBoxLayout;
    top->addWidget(rankGroup_, 1);
    top->addLayout(right, 1);
    auto* middle = new QHBoxLayout;
    for (QGroupBox* g : {waitGroup_, changesGroup_, shownGroup_, modelGroup_})
        middle->addWidget(g, 1);
    for (BevelButton* b : {Button1, Button2})
        b->setMinimumHeight(34);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1, 2);
    bottom->addSpacing(24);
    bottom->addWidget(Button2, 2);
    bottom->addStretch(1);
    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize); // a dialog of fixed size, as always
    all->addLayout(top);
    all->addLayout(middle);
    all->addSpacing(6);
    all->addLayout(bottom);

    // Sets the texts once so the dialog has them before its first show; FormShow sets them again
    // on each show.
    applyLanguage();
}

void TForm5::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised dialog.
    // Only shows started by the program reload the controls, so edits in progress survive.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TForm5::FormShow() {
    const QFont font = qButtonFont(optionsButtonsFont(screen_));
    Button1->setFont(font);
    Button2->setFont(font);
    Button1->popUp();
    Button2->popUp();
    // The lists are rebuilt on every show. Their edit texts are set afterwards by showControls, so
    // the option values are what the lists finally show.
    fillList(ComboBox1, 0, 6, 1, kChangeRows);
    fillList(ComboBox2, 5, 50, 5, 10);
    fillList(ComboBox3, 0, 4, 1, 5);
    applyLanguage();
    // controls() is evaluated first, so the rank checked now is passed along before showControls
    // changes the radio buttons.
    showControls(controlsFromOptions(options_, controls().rank));
}

void TForm5::applyLanguage() {
    const OptionsTexts& t = optionsTexts(English_);
    setWindowTitle(qText(t.window));
    rankGroup_->setTitle(qText(t.rankGroup));
    for (std::size_t k = 0; k < radio_.size(); ++k)
        radio_[k]->setText(qText(t.rank[k]));
    dateGroup_->setTitle(qText(t.dateGroup));
    departureGroup_->setTitle(qText(t.departureGroup));
    arrivalGroup_->setTitle(qText(t.arrivalGroup));
    waitGroup_->setTitle(qText(t.waitGroup));
    changesGroup_->setTitle(qText(t.changesGroup));
    shownGroup_->setTitle(qText(t.shownGroup));
    modelGroup_->setTitle(qText(t.modelGroup));
    Button1->setCaption(qText(t.ok));
    Button2->setCaption(qText(t.cancel));
    // Month names in the language of the interface.
    DateTimePicker1->setLocale(English_ ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::Romanian, QLocale::Romania));
}

OptionsControls TForm5::controls() const {
    OptionsControls c;
    for (std::size_t k = 0; k < radio_.size(); ++k)
        if (radio_[k]->isChecked()) c.rank = static_cast<RankChoice>(k);
    c.DataCalatoriei = tDateFromQDate(DateTimePicker1->date());
    c.PlecareDupa = minutesFromQTime(DateTimePicker2->time());
    c.AsteptareMaxima = minutesFromQTime(DateTimePicker3->time());
    c.SosireInainte = minutesFromQTime(DateTimePicker4->time());
    // The list texts are passed as typed; controlsRefusal judges whether they are acceptable
    // numbers.
    c.changesText = ComboBox1->currentText().toStdString();
    c.connectionsText = ComboBox2->currentText().toStdString();
    c.textModel = ComboBox3->currentText().toStdString();
    return c;
}

void TForm5::showControls(const OptionsControls& c) {
    radio_[static_cast<std::size_t>(c.rank)]->setChecked(true);
    DateTimePicker1->setDate(qDateFromTDate(c.DataCalatoriei));
    DateTimePicker2->setTime(qTimeFromMinutes(c.PlecareDupa));
    DateTimePicker3->setTime(qTimeFromMinutes(c.AsteptareMaxima));
    DateTimePicker4->setTime(qTimeFromMinutes(c.SosireInainte));
    ComboBox1->setEditText(QString::fromStdString(c.changesText));
    ComboBox2->setEditText(QString::fromStdString(c.connectionsText));
    ComboBox3->setEditText(QString::fromStdString(c.textModel));
}

void TForm5::Button1Click() {
    const OptionsControls c = controls();
    if (const auto refusal = controlsRefusal(c)) {
        // The dialog stays open and nothing is applied.
        Button1->popUp();
        QMessageBox box(QMessageBox::Warning, qText(kWarningMessageTitle), qText(*refusal),
                        QMessageBox::Ok, this);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        ComboBox2->setFocus();
        return;
    }
    // The options are written before appliedOptions is emitted, so receivers see the new values.
    applyControls(options_, c);
    emit appliedOptions();
    accept();
}

void TForm5::resetToStartValues(TDate today) {
    // Resets the shared options object itself, not just the controls, then shows the result. The
    // rank checked beforehand is passed along, as in FormShow.
    resetOptions(options_, today);
    showControls(controlsFromOptions(options_, controls().rank));
}

} // namespace kalvinor
