#include "gui/dialogs/relation_dialog.h"

#include "core/dialogs/dialog_texts.h"
#include "core/dialogs/station_name_match.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/dialogs/panel_button.h"
#include "gui/dialogs/station_combo_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kalvinor {

TForm3::TForm3(Network& retea, RouteState& drum, CandidateList& candidate, bool& DialogRelatie,
               const Screen& ecran, const bool& Engleza, QWidget* parent)
    : QDialog(parent), retea_(retea), drum_(drum), candidate_(candidate),
      DialogRelatie_(DialogRelatie), ecran_(ecran), Engleza_(Engleza) {
    setModal(true);

    QStringList nume;
    for (const std::uint16_t gara : gariPentruLista(retea_))
        nume << qText(retea_.NumeGari[gara]);

    auto* grila = new QGridLayout;
    StationComboBox** casete[] = {&ComboBox1, &ComboBox2, &ComboBox3};
    QLabel** etichete[] = {&Label1, &Label2, &Label3};
    QFont etichetaFont = font();
    etichetaFont.setBold(true);
    for (int k = 0; k < 3; ++k) {
        *etichete[k] = new QLabel(this);
        (*etichete[k])->setFont(etichetaFont);
        *casete[k] = new StationComboBox(this);
        (*casete[k])->setNames(nume);
        (*casete[k])->setMinimumWidth(300);
        (*etichete[k])->setBuddy(*casete[k]);
        grila->addWidget(*etichete[k], k, 0, Qt::AlignRight);
        grila->addWidget(*casete[k], k, 1);
    }
    grila->setColumnStretch(1, 1);
    grila->setVerticalSpacing(12);

    Button1 = new PanelButton(this);
    Button1->setColour(qColour(kCuloareButonOk));
    Button2 = new PanelButton(this);
    Button2->setColour(qColour(kCuloareButonRenuntare));
    connect(Button1, &PanelButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &PanelButton::clicked, this, &QDialog::reject);

    for (PanelButton* b : {Button1, Button2})
        b->setMinimumHeight(38);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(Button1, 3);
    butoane->addSpacing(16);
    butoane->addWidget(Button2, 2);
    auto* tot = new QVBoxLayout(this);
    tot->setContentsMargins(20, 20, 20, 16);
    tot->setSizeConstraint(QLayout::SetFixedSize); // a dialog of fixed size, as always
    tot->addLayout(grila);
    tot->addSpacing(16);
    tot->addLayout(butoane);
}

void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TForm3::FormShow() {
    const QFont font = qButtonFont(fontButoaneRelatie(ecran_));
    Button1->setFont(font);
    Button2->setFont(font);
    Button1->setFrameShadow(QFrame::Raised);
    Button2->setFrameShadow(QFrame::Raised);

    const TexteRelatie& t = texteRelatie(Engleza_);
    setWindowTitle(qText(t.fereastra));
    Label1->setText(qText(t.origine));
    Label2->setText(qText(t.via));
    Label3->setText(qText(t.destinatie));
    Button2->setCaption(qText(t.renuntare));
    Button1->setCaption(qText(t.calculeaza));

    ComboBox1->setEditText(qText(numeGaraPlecare(retea_, drum_)));
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    deschideRelatia(drum_, DialogRelatie_);
    ComboBox1->setFocus();
}

void TForm3::Button1Click() {
    const NumeRelatie nume{u16Text(ComboBox1->currentText()), u16Text(ComboBox2->currentText()),
                           u16Text(ComboBox3->currentText())};
    const RezultatRelatie rezultat = calculeazaRelatia(retea_, drum_, candidate_, nume,
                                                       ecran_.LatimeEcran, ecran_.InaltimeEcran);
    if (!rezultat.valida) {
        QMessageBox box(QMessageBox::Warning, qText(kTitluMesajAtentionare),
                        qText(kMesajGariIncorecte), QMessageBox::Ok, this);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
        return;
    }
    ultimaRelatie_ = rezultat;
    hide();
    emit relatieGata();
}

void TForm3::done(int result) {
    inchideRelatia(drum_, candidate_, DialogRelatie_);
    QDialog::done(result);
    emit relatieInchisa();
}

} // namespace kalvinor
