#include "gui/results/panel/panel_wiring.h"

#include "gui/results/busy_pictures.h"
#include "gui/results/color_button.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"
#include "gui/shell/toolbar_icons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>

namespace kalvinor {

PanelWindowWiring::PanelWindowWiring(TForm4& f, std::function<TDate()> today)
    : f_(f), today_(std::move(today)) {
    PlannerSession& q = f.query();
    panel_ = new RightPanel(&f, f.data(), q.table, q.route, f.TntColorButton1, f.TntColorButton2);
    panel_->setEndsProvider([&q] {
        return SketchEnds{q.ends.XPlecare, q.ends.YPlecare, q.ends.XSosire, q.ends.YSosire};
    });
    list_ = new TrainListMode(&f, f.data());
    // The window paints its left half; the right half paints itself.
    f.DrawDreapta = [](QPainter&) {};
    for (QWidget* w :
         {static_cast<QWidget*>(f.ColorButton5), static_cast<QWidget*>(f.ColorButton6),
          static_cast<QWidget*>(f.TntColorButton7), static_cast<QWidget*>(f.TntColorButton8),
          static_cast<QWidget*>(f.RichEdit1), static_cast<QWidget*>(f.Image2),
          static_cast<QWidget*>(f.Image3), static_cast<QWidget*>(f.Image5)})
        w->raise();

    auto prepare = [this] {
        panel_->setEnglish(f_.Engleza());
        panel_->setModelGrafic(f_.query().options.ModelGrafic);
        panel_->setModInformatii(f_.ModInformatii);
        panel_->applyScreen();
    };
    connect(&f, &TForm4::connectionsComputed, this, [this, prepare] {
        prepare();
        const ConnectionTable& t = f_.query().table;
        if (f_.ModInformatii || t.NrLegaturi == 0)
            panel_->clearText();
        else
            panel_->showConnection(t.LegaturaCurenta);
        if (!f_.ModInformatii) list_->hideList();
    });
    connect(&f, &TForm4::connectionSelected, this, [this, prepare](int n) {
        prepare();
        panel_->showConnection(n);
    });
    connect(&f, &TForm4::trainSelected, this, [this, prepare](int n, const QString& train) {
        prepare();
        panel_->setConnection(n);
        panel_->showTrain(train.toStdString());
    });
    connect(&f, &TForm4::informationMode, this, [this, prepare](bool ModGara) {
        prepare();
        panel_->clearText();
        if (ModGara)
            list_->hideList(); // the station board comes with its own controls
        else
            list_->show(f_.Engleza(), today_ ? today_() : 0);
    });
    connect(&f, &TForm4::windowClosed, this, [this] {
        panel_->stopAnimation();
        panel_->setScrieDreapta(true);
        panel_->setModInformatii(false);
        list_->hideList();
    });
    connect(list_, &TrainListMode::chosenTrain, this, [this](const std::string& name) {
        if (panel_->showTrain(name)) f_.update();
    });
    connect(list_, &TrainListMode::activity, &f, &TForm4::activity);
    connect(panel_, &RightPanel::activity, &f, &TForm4::activity);
    connect(panel_, &RightPanel::idleStopped, this, [this] {
        if (f_.idleTimer) f_.idleTimer(false);
    });
}

void PanelWindowWiring::openTrainList() {
    RouteState& d = f_.query().route;
    d.GaraPlecare = 0;
    d.GaraSosire = 0;
    d.DrumGari[0] = 0;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    d.NrSegmenteDrum = 0;
    panel_->clearText();
    panel_->resumeAnimation();
    list_->RadioButton(0)->setChecked(true);
    f_.openWindow(true, false);
}

void PanelWindowWiring::connectMenu(MainWindow& main) {
    for (QAction* a : {main.trainsAboutMenu(), main.action(BarGlyph::Trenuri)}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &PanelWindowWiring::openTrainList);
    }
}

void selectConnection(TForm4& f, int n) {
    ConnectionTable& t = f.query().table;
    if (n < 1 || n > t.NrLegaturi) return;
    t.LegaturaCurenta = n;
    emit f.connectionSelected(n);
    QCoreApplication::processEvents();
}

std::optional<QString> showTrainList(PanelWindowWiring& p, const std::optional<QString>& train) {
    p.openTrainList();
    QElapsedTimer clock;
    clock.start();
    QListWidget* list = p.list().TntListBox3();
    while (!list->isVisible() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!list->isVisible()) return QStringLiteral("the train list did not open");
    if (train) {
        int found = -1;
        for (int i = 0; i < list->count() && found < 0; ++i)
            if (list->item(i)->text().startsWith(*train + QStringLiteral(":"))) found = i;
        if (found < 0) return QStringLiteral("no train \"%1\" in the list").arg(*train);
        // The type button of the train's group, as if the user had jumped there first.
        const int group = train->startsWith(QLatin1String("IR")) ? 1
                          : train->startsWith(QLatin1Char('I'))  ? 2
                          : train->startsWith(QLatin1Char('E'))  ? 3
                                                                 : 0;
        p.list().RadioButton(group)->setChecked(true);
        list->scrollToItem(list->item(found), QAbstractItemView::PositionAtTop);
        list->setCurrentRow(found);
    }
    p.list().chooseItem();
    QCoreApplication::processEvents();
    return std::nullopt;
}

} // namespace kalvinor
