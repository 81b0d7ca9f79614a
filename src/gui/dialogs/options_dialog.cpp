#include "gui/dialogs/options_dialog.h"

#include "core/dialogs/dialog_texts.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/dialogs/panel_button.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QGroupBox* grupCu(QWidget* control, QWidget* parent) {
    auto* grup = new QGroupBox(parent);
    auto* l = new QVBoxLayout(grup);
    l->addWidget(control);
    return grup;
}

QComboBox* listaEditabila(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // what is typed stays as typed; "OK" keeps its digits
    return c;
}

QTimeEdit* ceas(QWidget* parent) {
    auto* t = new QTimeEdit(parent);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

void umpleLista(QComboBox* c, int dela, int panaLa, int pas, int randuri) {
    c->clear();
    for (int v = dela; v <= panaLa; v += pas)
        c->addItem(QString::number(v));
    c->setMaxVisibleItems(randuri);
}

} // namespace

TForm5::TForm5(TOptiuni& optiuni, const Screen& ecran, const bool& Engleza, QWidget* parent)
    : QDialog(parent), optiuni_(optiuni), ecran_(ecran), Engleza_(Engleza) {
    setModal(true);

    grupRang_ = new QGroupBox(this);
    auto* rangLayout = new QVBoxLayout(grupRang_);
    for (auto& r : radio_) {
        r = new QRadioButton(grupRang_);
        rangLayout->addWidget(r);
    }
    radio_[4]->setChecked(true); // all ranks until a choice is made

    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker2 = ceas(this);
    DateTimePicker3 = ceas(this);
    DateTimePicker4 = ceas(this);
    grupData_ = grupCu(DateTimePicker1, this);
    grupPlecare_ = grupCu(DateTimePicker2, this);
    grupSosire_ = grupCu(DateTimePicker4, this);
    grupAsteptare_ = grupCu(DateTimePicker3, this);

    ComboBox1 = listaEditabila(this);
    ComboBox2 = listaEditabila(this);
    ComboBox3 = listaEditabila(this);
    grupSchimbari_ = grupCu(ComboBox1, this);
    grupAfisate_ = grupCu(ComboBox2, this);
    grupModel_ = grupCu(ComboBox3, this);

    Button1 = new PanelButton(this);
    Button1->setColour(qColour(kCuloareButonOk));
    Button1->setFlatAfterRelease(true);
    Button2 = new PanelButton(this);
    Button2->setColour(qColour(kCuloareButonRenuntare));
    connect(Button1, &PanelButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &PanelButton::clicked, this, &QDialog::reject);

    auto* dreapta = new QVBoxLayout;
    dreapta->addWidget(grupData_);
    dreapta->addWidget(grupPlecare_);
    dreapta->addWidget(grupSosire_);
    auto* sus = new QHBoxLayout;
    sus->addWidget(grupRang_, 1);
    sus->addLayout(dreapta, 1);
    auto* mijloc = new QHBoxLayout;
    for (QGroupBox* g : {grupAsteptare_, grupSchimbari_, grupAfisate_, grupModel_})
        mijloc->addWidget(g, 1);
    for (PanelButton* b : {Button1, Button2})
        b->setMinimumHeight(34);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(Button1, 2);
    jos->addSpacing(24);
    jos->addWidget(Button2, 2);
    jos->addStretch(1);
    auto* tot = new QVBoxLayout(this);
    tot->setSizeConstraint(QLayout::SetFixedSize); // a dialog of fixed size, as always
    tot->addLayout(sus);
    tot->addLayout(mijloc);
    tot->addSpacing(6);
    tot->addLayout(jos);

    aplicaLimba();
}

void TForm5::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TForm5::FormShow() {
    const QFont font = qButtonFont(fontButoaneOptiuni(ecran_));
    Button1->setFont(font);
    Button2->setFont(font);
    Button1->setFrameShadow(QFrame::Raised);
    Button2->setFrameShadow(QFrame::Raised);
    umpleLista(ComboBox1, 0, 6, 1, kRanduriSchimbari);
    umpleLista(ComboBox2, 5, 50, 5, 10);
    umpleLista(ComboBox3, 0, 4, 1, 5);
    aplicaLimba();
    arataControale(controaleDinOptiuni(optiuni_, controale().rang));
}

void TForm5::aplicaLimba() {
    const TexteOptiuni& t = texteOptiuni(Engleza_);
    setWindowTitle(qText(t.fereastra));
    grupRang_->setTitle(qText(t.grupRang));
    for (std::size_t k = 0; k < radio_.size(); ++k)
        radio_[k]->setText(qText(t.rang[k]));
    grupData_->setTitle(qText(t.grupData));
    grupPlecare_->setTitle(qText(t.grupPlecare));
    grupSosire_->setTitle(qText(t.grupSosire));
    grupAsteptare_->setTitle(qText(t.grupAsteptare));
    grupSchimbari_->setTitle(qText(t.grupSchimbari));
    grupAfisate_->setTitle(qText(t.grupAfisate));
    grupModel_->setTitle(qText(t.grupModel));
    Button1->setCaption(qText(t.ok));
    Button2->setCaption(qText(t.renuntare));
    // Month names in the language of the interface.
    DateTimePicker1->setLocale(Engleza_ ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::Romanian, QLocale::Romania));
}

ControaleOptiuni TForm5::controale() const {
    ControaleOptiuni c;
    for (std::size_t k = 0; k < radio_.size(); ++k)
        if (radio_[k]->isChecked()) c.rang = static_cast<AlegereRang>(k);
    c.DataCalatoriei = tDateFromQDate(DateTimePicker1->date());
    c.PlecareDupa = minutesFromQTime(DateTimePicker2->time());
    c.AsteptareMaxima = minutesFromQTime(DateTimePicker3->time());
    c.SosireInainte = minutesFromQTime(DateTimePicker4->time());
    c.textSchimbari = ComboBox1->currentText().toStdString();
    c.textLegaturi = ComboBox2->currentText().toStdString();
    c.textModel = ComboBox3->currentText().toStdString();
    return c;
}

void TForm5::arataControale(const ControaleOptiuni& c) {
    radio_[static_cast<std::size_t>(c.rang)]->setChecked(true);
    DateTimePicker1->setDate(qDateFromTDate(c.DataCalatoriei));
    DateTimePicker2->setTime(qTimeFromMinutes(c.PlecareDupa));
    DateTimePicker3->setTime(qTimeFromMinutes(c.AsteptareMaxima));
    DateTimePicker4->setTime(qTimeFromMinutes(c.SosireInainte));
    ComboBox1->setEditText(QString::fromStdString(c.textSchimbari));
    ComboBox2->setEditText(QString::fromStdString(c.textLegaturi));
    ComboBox3->setEditText(QString::fromStdString(c.textModel));
}

void TForm5::Button1Click() {
    aplicaControale(optiuni_, controale());
    emit optiuniAplicate();
    accept();
}

void TForm5::ResetareOptiuni(TDate azi) {
    reseteazaOptiunile(optiuni_, azi);
    arataControale(controaleDinOptiuni(optiuni_, controale().rang));
}

} // namespace kalvinor
