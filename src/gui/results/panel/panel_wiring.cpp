#include "gui/results/panel/panel_wiring.h"

#include "gui/dialogs/station_combo_box.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/color_button.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/station_board_mode.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"
#include "gui/shell/toolbar_icons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace kalvinor {

PanouFereastra::PanouFereastra(TForm4& f, std::function<TDate()> azi)
    : f_(f), azi_(std::move(azi)) {
    StareInterogare& q = f.interogare();
    panou_ = new PanouDreapta(&f, f.date(), q.tabela, q.drum, f.TntColorButton1, f.TntColorButton2);
    panou_->setFurnizorCapete([&q] {
        return CapeteSchita{q.capete.XPlecare, q.capete.YPlecare, q.capete.XSosire,
                            q.capete.YSosire};
    });
    lista_ = new ModListaTrenuri(&f, f.date());
    gari_ = new StationBoardMode(&f, f.date(), *lista_);
    // The window paints its left half; the right half paints itself.
    f.DrawDreapta = [](QPainter&) {};
    for (QWidget* w :
         {static_cast<QWidget*>(f.ColorButton5), static_cast<QWidget*>(f.ColorButton6),
          static_cast<QWidget*>(f.TntColorButton7), static_cast<QWidget*>(f.TntColorButton8),
          static_cast<QWidget*>(f.RichEdit1), static_cast<QWidget*>(f.Image2),
          static_cast<QWidget*>(f.Image3), static_cast<QWidget*>(f.Image5)})
        w->raise();

    auto pregateste = [this] {
        panou_->setEngleza(f_.Engleza());
        panou_->setModelGrafic(f_.interogare().optiuni.ModelGrafic);
        panou_->setModInformatii(f_.ModInformatii);
        panou_->aplicaEcran();
    };
    connect(&f, &TForm4::legaturiCalculate, this, [this, pregateste] {
        pregateste();
        const ConnectionTable& t = f_.interogare().tabela;
        if (f_.ModInformatii || t.NrLegaturi == 0)
            panou_->golesteText();
        else
            panou_->afiseazaLegatura(t.LegaturaCurenta);
        if (!f_.ModInformatii) {
            lista_->ascunde();
            gari_->ascunde();
            panou_->setMarcajGara(std::nullopt);
        }
    });
    connect(&f, &TForm4::legaturaSelectata, this, [this, pregateste](int n) {
        pregateste();
        panou_->afiseazaLegatura(n);
    });
    connect(&f, &TForm4::trenSelectat, this, [this, pregateste](int n, const QString& tren) {
        pregateste();
        panou_->setLegatura(n);
        panou_->afiseazaTren(tren.toStdString());
    });
    connect(&f, &TForm4::modInformatii, this, [this, pregateste](bool ModGara) {
        pregateste();
        panou_->golesteText();
        if (ModGara) {
            gari_->arata(f_.Engleza()); // builds the board once
        } else {
            gari_->ascunde();
            panou_->setMarcajGara(std::nullopt);
            lista_->arata(f_.Engleza(), azi_ ? azi_() : 0);
        }
    });
    // Every new board: the sketch at rest without a route, an empty panel, the
    // marker on the board's station.
    connect(gari_, &StationBoardMode::boardRebuilt, this, [this] {
        panou_->golesteText();
        panou_->opresteAnimatia();
        const StationBoard& b = gari_->board();
        if (b.GaraPanou != 0 && b.XGaraPanou > 0 && b.YGaraPanou > 0)
            panou_->setMarcajGara(
                MarcajGara{b.XGaraPanou, b.YGaraPanou,
                           QString::fromStdU16String(f_.date().retea.NumeGariW[b.GaraPanou])});
        else
            panou_->setMarcajGara(std::nullopt);
        f_.update();
    });
    connect(gari_, &StationBoardMode::activitate, &f, &TForm4::activitate);
    connect(&f, &TForm4::tiparireLista, this, &PanouFereastra::tiparesteLista);
    connect(&f, &TForm4::fereastraInchisa, this, [this] {
        panou_->opresteAnimatia();
        panou_->setScrieDreapta(true);
        panou_->setModInformatii(false);
        panou_->setMarcajGara(std::nullopt);
        lista_->ascunde();
        gari_->ascunde();
    });
    connect(lista_, &ModListaTrenuri::trenAles, this, [this](const std::string& nume) {
        if (panou_->afiseazaTren(nume)) f_.update();
    });
    connect(lista_, &ModListaTrenuri::activitate, &f, &TForm4::activitate);
    connect(panou_, &PanouDreapta::activitate, &f, &TForm4::activitate);
    connect(panou_, &PanouDreapta::inactivitateOprita, this, [this] {
        if (f_.timerInactivitate) f_.timerInactivitate(false);
    });
}

void PanouFereastra::deschideListaTrenuri() {
    RouteState& d = f_.interogare().drum;
    d.GaraPlecare = 0;
    d.GaraSosire = 0;
    d.DrumGari[0] = 0;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    d.NrSegmenteDrum = 0;
    panou_->golesteText();
    panou_->reiaAnimatia();
    lista_->RadioButton(0)->setChecked(true);
    f_.deschide(true, false);
}

void PanouFereastra::deschidePanouGari() {
    RouteState& d = f_.interogare().drum;
    d.GaraPlecare = 0;
    d.GaraSosire = 0;
    d.DrumGari[0] = 0;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    d.NrSegmenteDrum = 0;
    panou_->golesteText();
    panou_->reiaAnimatia();
    gari_->RadioButton(BoardChoice::Both)->setChecked(true);
    f_.deschide(true, true);
}

void PanouFereastra::tiparesteLista() {
    QStringList elemente;
    QListWidget* lista = lista_->TntListBox3();
    for (int i = 0; i < lista->count(); ++i)
        elemente << lista->item(i)->text();
    QString titlu = lista_->Label1()->text();
    // On paper there is no station box: the title names the station.
    const std::uint16_t gara = gari_->board().GaraPanou;
    if (f_.ModGara && gara != 0)
        titlu += QStringLiteral(" ") + QString::fromStdU16String(f_.date().retea.NumeGariW[gara]);
    // The list's font in points on the printer: its pixels were laid out at 96 per inch.
    QFont font = lista->font();
    font.setPointSizeF(font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF());
    f_.tiparesteLista(titlu, elemente, font);
}

void PanouFereastra::conecteazaMeniul(MainWindow& principala) {
    for (QAction* a : {principala.meniuDespreTrenuri(), principala.actiune(GlifBara::Trenuri)}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &PanouFereastra::deschideListaTrenuri);
    }
    principala.meniuDespreGari()->setEnabled(true);
    connect(principala.meniuDespreGari(), &QAction::triggered, this,
            &PanouFereastra::deschidePanouGari);
}

void selecteazaLegatura(TForm4& f, int n) {
    ConnectionTable& t = f.interogare().tabela;
    if (n < 1 || n > t.NrLegaturi) return;
    t.LegaturaCurenta = n;
    emit f.legaturaSelectata(n);
    QCoreApplication::processEvents();
}

std::optional<QString> arataListaTrenuri(PanouFereastra& p, const std::optional<QString>& tren) {
    p.deschideListaTrenuri();
    QElapsedTimer ceas;
    ceas.start();
    QListWidget* lista = p.lista().TntListBox3();
    while (!lista->isVisible() && ceas.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!lista->isVisible()) return QStringLiteral("the train list did not open");
    if (tren) {
        int gasit = -1;
        for (int i = 0; i < lista->count() && gasit < 0; ++i)
            if (lista->item(i)->text().startsWith(*tren + QStringLiteral(":"))) gasit = i;
        if (gasit < 0) return QStringLiteral("no train \"%1\" in the list").arg(*tren);
        // The type button of the train's group, as if the user had jumped there first.
        const int grup = tren->startsWith(QLatin1String("IR")) ? 1
                         : tren->startsWith(QLatin1Char('I'))  ? 2
                         : tren->startsWith(QLatin1Char('E'))  ? 3
                                                               : 0;
        p.lista().RadioButton(grup)->setChecked(true);
        lista->scrollToItem(lista->item(gasit), QAbstractItemView::PositionAtTop);
        lista->setCurrentRow(gasit);
    }
    p.lista().alegeElementul();
    QCoreApplication::processEvents();
    return std::nullopt;
}

std::optional<QString> arataPanouGari(PanouFereastra& p, const QString& gara, BoardChoice alegere,
                                      std::optional<int> element) {
    p.deschidePanouGari();
    QElapsedTimer ceas;
    ceas.start();
    QListWidget* lista = p.lista().TntListBox3();
    while (!lista->isVisible() && ceas.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!lista->isVisible()) return QStringLiteral("the station board did not open");
    StationBoardMode& panou = p.panouGari();
    panou.TntComboBox1()->setEditText(gara);
    if (alegere == panou.choice())
        panou.TntComboBox1Select();
    else
        panou.RadioButton(alegere)->setChecked(true); // rebuilds the board
    const std::uint16_t g = findBoardStation(p.fereastra().date().retea, gara.toStdU16String());
    if (g == 0 || panou.board().GaraPanou != g)
        return QStringLiteral("no station \"%1\"").arg(gara);
    if (element) {
        if (*element < 1 || *element > lista->count())
            return QStringLiteral("the board lists %1 trains, not %2")
                .arg(lista->count())
                .arg(*element);
        lista->setCurrentRow(*element - 1);
        lista->scrollToItem(lista->currentItem(), QAbstractItemView::PositionAtCenter);
        p.lista().alegeElementul();
    }
    QCoreApplication::processEvents();
    return std::nullopt;
}

} // namespace kalvinor
