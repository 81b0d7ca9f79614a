/*
 * Connects the connections window TForm4 to its right panel and its two information modes. The
 * constructor creates RightPanel, TrainListMode and StationBoardMode on the window and routes the
 * window's signals to them; each handler first passes the current language, graphic model, mode
 * and screen to the panel through prepare, then shows a connection, a train, the board or the
 * list. openTrainList and openStationBoard clear the route and open the window in information
 * mode, and connectMenu ties them to the main window's menu and toolbar. The free functions drive
 * the same path from code, waiting up to 30 seconds for the list and returning an error text or
 * nothing.
 */
#include "gui/results/panel/panel_wiring.h"

#include "gui/dialogs/station_combo_box.h"
#include "gui/map/map_widget.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/station_board_mode.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"
#include "gui/shell/toolbar_icons.h"
#include "gui/widgets/bevel_button.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace kalvinor {

PanelWindowWiring::PanelWindowWiring(TForm4& f, std::function<TDate()> today)
    : f_(f), today_(std::move(today)) {
    PlannerSession& q = f.query();
    panel_ = new RightPanel(&f, f.data(), q.table, q.route, f.TntColorButton1, f.TntColorButton2);
    // The ends are read from the session at each call, so the sketch gets the search's ends as
    // they are when it draws.
    panel_->setEndsProvider([&q] {
        return SketchEnds{q.ends.XPlecare, q.ends.YPlecare, q.ends.XSosire, q.ends.YSosire};
    });
    list_ = new TrainListMode(&f, f.data());
    // The board is built on the train list mode; printList and the free functions reach the
    // board's rows through the list mode's TntListBox3.
    board_ = new StationBoardMode(&f, f.data(), *list_);
    // The window paints its left half; the right half paints itself, so the
    // window's empty right half is not drawn under it.
    connect(&f, &TForm4::DrawDreapta, this, [](QPainter&) {});
    // Raising puts the window's own controls above the panel, so they stay visible where they
    // overlap it.
    for (QWidget* w :
         {static_cast<QWidget*>(f.ColorButton5), static_cast<QWidget*>(f.ColorButton6),
          static_cast<QWidget*>(f.TntColorButton7), static_cast<QWidget*>(f.TntColorButton8),
          static_cast<QWidget*>(f.RichEdit1), static_cast<QWidget*>(f.Image2),
          static_cast<QWidget*>(f.Image3), static_cast<QWidget*>(f.Image5)})
        w->raise();

    // Run at the start of every handler so settings changed since the last one reach the panel
    // before it draws.
    auto prepare = [this] {
        panel_->setEnglish(f_.Engleza());
        panel_->setModelGrafic(f_.query().options.ModelGrafic);
        panel_->setModInformatii(f_.ModInformatii);
        panel_->applyScreen();
    };
    connect(&f, &TForm4::connectionsComputed, this, [this, prepare] {
        prepare();
        const ConnectionTable& t = f_.query().table;
        // In information mode, or with no connections, the text is cleared; otherwise the current
        // connection is shown.
        if (f_.ModInformatii || t.NrLegaturi == 0)
            panel_->clearText();
        else
            panel_->showConnection(t.LegaturaCurenta);
        // Outside information mode neither list nor the station marker remains on show.
        if (!f_.ModInformatii) {
            list_->hideList();
            board_->hideList();
            panel_->setStationMarker(std::nullopt);
        }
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
        if (ModGara) {
            board_->show(f_.Engleza()); // builds the board once
        } else {
            board_->hideList();
            panel_->setStationMarker(std::nullopt);
            // Without a date provider the list gets 0 as the date.
            list_->show(f_.Engleza(), today_ ? today_() : 0);
        }
    });
    // Every new board: the sketch at rest without a route, an empty panel, the
    // marker on the board's station.
    connect(board_, &StationBoardMode::boardRebuilt, this, [this] {
        panel_->clearText();
        panel_->stopAnimation();
        const StationBoard& b = board_->board();
        // The marker only for a nonzero station with positive coordinates; GaraPanou indexes
        // NumeGariW for its name.
        if (b.GaraPanou != 0 && b.XGaraPanou > 0 && b.YGaraPanou > 0)
            panel_->setStationMarker(
                StationMarker{b.XGaraPanou, b.YGaraPanou,
                              QString::fromStdU16String(f_.data().network.NumeGariW[b.GaraPanou])});
        else
            panel_->setStationMarker(std::nullopt);
        // The window repaints so the sketch shows the new marker and the cleared route.
        f_.update();
    });
    connect(board_, &StationBoardMode::activity, &f, &TForm4::activity);
    connect(&f, &TForm4::listPrintRequested, this, &PanelWindowWiring::printList);
    // Closing puts the panel back to its defaults: text shown, not in information mode, no marker,
    // no animation, both lists hidden.
    connect(&f, &TForm4::windowClosed, this, [this] {
        panel_->stopAnimation();
        panel_->setScrieDreapta(true);
        panel_->setModInformatii(false);
        panel_->setStationMarker(std::nullopt);
        list_->hideList();
        board_->hideList();
    });
    connect(list_, &TrainListMode::chosenTrain, this, [this](const std::string& name) {
        // The window repaints only when showTrain reports that it showed the train.
        if (panel_->showTrain(name)) f_.update();
    });
    connect(list_, &TrainListMode::activity, &f, &TForm4::activity);
    connect(panel_, &RightPanel::activity, &f, &TForm4::activity);
    connect(panel_, &RightPanel::idleStopped, &f, [&f] { emit f.idleTimerWanted(false); });
}

void PanelWindowWiring::openTrainList() {
    // The previous search's ends, route, distance and step count are zeroed before the window
    // opens.
    RouteState& d = f_.query().route;
    d.GaraPlecare = 0;
    d.GaraSosire = 0;
    d.DrumGari[0] = 0;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    d.NrSegmenteDrum = 0;
    panel_->clearText();
    panel_->resumeAnimation();
    // The list starts on type button 0; openWindow's second argument is false here and true for
    // the station board.
    list_->RadioButton(0)->setChecked(true);
    f_.openWindow(true, false);
}

void PanelWindowWiring::openStationBoard() {
    RouteState& d = f_.query().route;
    d.GaraPlecare = 0;
    d.GaraSosire = 0;
    d.DrumGari[0] = 0;
    d.DrumKm[0] = 0;
    d.DistantaTotala = 0;
    d.NrSegmenteDrum = 0;
    panel_->clearText();
    panel_->resumeAnimation();
    board_->RadioButton(BoardChoice::Both)->setChecked(true);
    f_.openWindow(true, true);
}

void PanelWindowWiring::printList() {
    QStringList items;
    QListWidget* list = list_->TntListBox3();
    // Every row's text in order, as shown.
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    QString title = list_->Label1()->text();
    // On paper there is no station box: the title names the station.
    const std::uint16_t station = board_->board().GaraPanou;
    // The station is named only in station-board mode and only when the board has a station.
    if (f_.ModGara && station != 0)
        title +=
            QStringLiteral(" ") + QString::fromStdU16String(f_.data().network.NumeGariW[station]);
    // The list's font in points on the printer: its pixels were laid out at 96 per inch.
    QFont font = list->font();
    // At 96 pixels per inch, 16 pixels become 16 × 72 / 96 = 12 points; a font without a pixel
    // size keeps its point size.
    font.setPointSizeF(font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF());
    f_.printList(title, items, font);
}

void PanelWindowWiring::connectMenu(MainWindow& main) {
    // The map's own query goes with the window's: no origin marker stays
    // behind, and the next left click picks a new origin rather than a via.
    const auto clearMap = [&main] {
        // Clears the map's selection and repaints it before the window opens.
        MapWidget* map = main.map();
        resetSelection(map->controller().selection());
        map->update();
    };
    // The menu item and the toolbar button share one handler and are both enabled here.
    for (QAction* a : {main.trainsAboutMenu(), main.action(BarGlyph::Trenuri)}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, clearMap] {
            clearMap();
            openTrainList();
        });
    }
    main.stationsAboutMenu()->setEnabled(true);
    connect(main.stationsAboutMenu(), &QAction::triggered, this, [this, clearMap] {
        clearMap();
        openStationBoard();
    });
}

void selectConnection(TForm4& f, int n) {
    ConnectionTable& t = f.query().table;
    // Numbers are 1-based; any outside 1..NrLegaturi are ignored without a signal.
    if (n < 1 || n > t.NrLegaturi) return;
    t.LegaturaCurenta = n;
    emit f.connectionSelected(n);
    // Lets the handlers' updates run before returning.
    QCoreApplication::processEvents();
}

std::optional<QString> showTrainList(PanelWindowWiring& p, const std::optional<QString>& train) {
    p.openTrainList();
    QElapsedTimer clock;
    clock.start();
    QListWidget* list = p.list().TntListBox3();
    // Polls in 50-millisecond slices until the list shows or 30000 milliseconds pass.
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
    // Acts on the current row; without a train that is whatever row is current.
    p.list().chooseItem();
    QCoreApplication::processEvents();
    return std::nullopt;
}

std::optional<QString> showStationBoard(PanelWindowWiring& p, const QString& station,
                                        BoardChoice choice, std::optional<int> element) {
    p.openStationBoard();
    QElapsedTimer clock;
    clock.start();
    QListWidget* list = p.list().TntListBox3();
    while (!list->isVisible() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!list->isVisible()) return QStringLiteral("the station board did not open");
    StationBoardMode& panel = p.stationBoard();
    panel.TntComboBox1()->setEditText(station);
    // With the choice already set the typed station is selected directly; otherwise checking the
    // other button rebuilds the board for it.
    if (choice == panel.choice())
        panel.TntComboBox1Select();
    else
        panel.RadioButton(choice)->setChecked(true); // rebuilds the board
    const std::uint16_t g = findBoardStation(p.window().data().network, station.toStdU16String());
    // findBoardStation's 0 means no such station, and the board must actually show the one found.
    if (g == 0 || panel.board().GaraPanou != g)
        return QStringLiteral("no station \"%1\"").arg(station);
    if (element) {
        // The element is 1-based: with 5 rows only 1..5 pass, and 5 selects row index 4.
        if (*element < 1 || *element > list->count())
            return QStringLiteral("the board lists %1 trains, not %2")
                .arg(list->count())
                .arg(*element);
        list->setCurrentRow(*element - 1);
        list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
        p.list().chooseItem();
    }
    QCoreApplication::processEvents();
    return std::nullopt;
}

} // namespace kalvinor
