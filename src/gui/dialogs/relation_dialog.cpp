/*
 * Builds the relation dialog's three labelled station boxes and two buttons and ties them to the
 * route query kept by the core. Each programmatic show refreshes fonts and texts in the chosen
 * language, puts the departure station in the origin box and opens the query. Button1Click passes
 * the typed names to computeRelation; on success it stores the result, hides the dialog and emits
 * relationReady. Every way of closing goes through done, which resets the query before the base
 * class closes the dialog.
 */
#include "gui/dialogs/relation_dialog.h"

#include "core/dialogs/dialog_texts.h"
#include "core/dialogs/station_name_match.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/dialogs/station_combo_box.h"
#include "gui/widgets/bevel_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kalvinor {

TForm3::TForm3(const Network& network, RouteState& route, bool& DialogRelatie, const Screen& screen,
               bool english, QWidget* parent)
    : QDialog(parent), network_(network), route_(route), DialogRelatie_(DialogRelatie),
      screen_(screen), English_(english) {
    setModal(true);

    // One name list is built once and handed to all three boxes; each box builds its own model
    // from it.
    QStringList name;
    for (const std::uint16_t station : stationsForList(network_))
        name << qText(network_.NumeGari[station]);

    auto* grid = new QGridLayout;
    // Pointers to the member pointers let one loop create and store all three label and box pairs.
    StationComboBox** boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    QFont labelFont = font();
    labelFont.setBold(true);
    for (int k = 0; k < 3; ++k) {
        *labels[k] = new QLabel(this);
        (*labels[k])->setFont(labelFont);
        *boxes[k] = new StationComboBox(this);
        (*boxes[k])->setNames(name);
        (*boxes[k])->setMinimumWidth(300);
        (*labels[k])->setBuddy(*boxes[k]);
        grid->addWidget(*labels[k], k, 0, Qt::AlignRight);
        grid->addWidget(*boxes[k], k, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(12);

    Button1 = new BevelButton(this);
    Button1->setColour(qColour(kOkButtonColour));
    Button2 = new BevelButton(this);
    Button2->setColour(qColour(kCancelButtonColour));
    connect(Button1, &BevelButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &BevelButton::clicked, this, &QDialog::reject);

    for (BevelButton* b : {Button1, Button2})
        b->setMinimumHeight(38);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1, 3);
    buttons->addSpacing(16);
    buttons->addWidget(Button2, 2);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(20, 20, 20, 16);
    all->setSizeConstraint(QLayout::SetFixedSize); // a dialog of fixed size, as always
    all->addLayout(grid);
    all->addSpacing(16);
    all->addLayout(buttons);
}

void TForm3::showEvent(QShowEvent* event) {
    // Only shows started by code (show, open, exec) reset the dialog. A show caused by the window
    // system, such as restoring from minimised, keeps what the user typed.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TForm3::FormShow() {
    const QFont font = qButtonFont(relationButtonsFont(screen_));
    Button1->setFont(font);
    Button2->setFont(font);
    Button1->popUp();
    Button2->popUp();

    const RelationTexts& t = relationTexts(English_);
    setWindowTitle(qText(t.window));
    Label1->setText(qText(t.origin));
    Label2->setText(qText(t.via));
    Label3->setText(qText(t.destination));
    Button2->setCaption(qText(t.cancel));
    Button1->setCaption(qText(t.compute));

    ComboBox1->setEditText(qText(departureStationName(network_, route_)));
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    openRelation(route_, DialogRelatie_);
    ComboBox1->setFocus();
}

void TForm3::Button1Click() {
    const RelationName name{u16Text(ComboBox1->currentText()), u16Text(ComboBox2->currentText()),
                            u16Text(ComboBox3->currentText())};
    const RelationResult result = computeRelation(network_, route_, name, screen_);
    // Wrong names leave the dialog open with the typed text in place so it can be corrected; the
    // warning box stays on top.
    if (!result.valid) {
        QMessageBox box(QMessageBox::Warning, qText(kWarningMessageTitle),
                        qText(kWrongStationsMessage), QMessageBox::Ok, this);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    lastRelation_ = result;
    // hide() does not go through done(), so the query stays set for the connections window.
    hide();
    emit relationReady();
}

void TForm3::done(int result) {
    // Runs for accept, reject, Escape and the close button alike, so the query is reset however
    // the dialog ends; relationClosed comes after the base class has closed it.
    closeRelation(route_, DialogRelatie_);
    QDialog::done(result);
    emit relationClosed();
}

} // namespace kalvinor
