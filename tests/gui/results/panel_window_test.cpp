// The right half inside the connections window on the bundled timetable:
// clicks on a connection's number and on a train box change the panel and the
// sketch, the train list opens from the menu and describes the train chosen,
// and closing stops the animation.

#define QTEST_QPA_MOUSE_HANDLING
#include "bundled_data_copy.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/map/map_controller.h"
#include "core/routing/station_lookup.h"
#include "gui/map/map_widget.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/panel_wiring.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/shell/main_window.h"

#include <QRadioButton>
#include <QtTest>

using namespace kalvinor;

namespace {

// Returned by the today callbacks of both the startup and the panel wiring, so every run sees the
// same timetable day whatever the system clock says.
const TDate kDay = dateFromYmd(2026, 1, 15); // a Thursday of the bundled timetable

// An empty string when the panel holds no lines, so the contains() checks below fail instead of
// reading front() of an empty vector.
QString firstLine(const RightPanel& p) {
    return p.information().lines.empty() ? QString()
                                         : QString::fromStdU16String(p.information().lines.front());
}

} // namespace

// Each test builds a fresh main window, query controller and panel wiring in init and tears them
// down in cleanup, so no selection or open window carries over from one test to the next.
class PanelWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> controller;
    std::unique_ptr<PanelWindowWiring> panel;

    // The connections window belongs to the controller, so this and p() are usable only between
    // init and cleanup.
    TForm4& f() { return controller->connections(); }
    RightPanel& p() { return panel->panel(); }
    // Renders the sketch widget into an image; tests stop the animation before each grab, so two
    // grabs differ only when what is drawn differs.
    QImage sketch() { return p().sketchWidget()->grab().toImage(); }
    // A map point (zoom 1) where the hover finds station g.
    QPoint stationPoint(std::uint16_t g) {
        const Network& n = data->network;
        MapController& c = w->map()->controller();
        // Walks every segment that lists g among its stations and tries 201 evenly spaced points
        // from (X1,Y1) to (X2,Y2). Each point goes through the controller's hover, and the first
        // point where the hover reports g is returned.
        for (int s = 1; s <= n.NrSegmente; ++s) {
            bool has = false;
            // Any one match among the segment's stations is enough.
            for (auto v : n.GariSegment[static_cast<std::size_t>(s)])
                has = has || v == g;
            if (!has) continue;
            const auto& seg = n.Segmente[static_cast<std::size_t>(s)];
            for (int k = 0; k <= 200; ++k) {
                // Integer arithmetic: k 0 gives the segment's first end, k 200 its second and k
                // 100 its midpoint.
                const QPoint p(seg.X1 + (seg.X2 - seg.X1) * k / 200,
                               seg.Y1 + (seg.Y2 - seg.Y1) * k / 200);
                c.mouseMove(p.x(), p.y());
                if (c.mouseState().GaraSubMouse == g) return p;
            }
        }
        // A null point when no tried point hovers over g; callers check for it before clicking.
        return {};
    }
    // Design units to screen pixels with the screen's ScaraX and ScaraY, rounding halves to even:
    // x 35 at a factor of 1.5 is 52.5, which gives 52.
    QPoint pixels(double x, double y) {
        const Screen& e = data->screen;
        return {roundHalfEven(x * double(e.ScaraX)), roundHalfEven(y * double(e.ScaraY))};
    }

  private slots:
    // A QSKIP here skips only the current test function. The Messenger callbacks do nothing, so no
    // warning, error or info box can block the run waiting for a click.
    void init() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        copy = test::copyOfBundledData();
        QVERIFY(copy);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy->path().toStdString();
        o.today = [] { return kDay; };
        Messenger m;
        m.warning = [](QWidget*, const QString&) {};
        m.error = [](QWidget*, const QString&) {};
        m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        // The order matters: the controller needs the shown window and the data, the wiring needs
        // the controller's connections window, and connectMenu then hooks the panel into the
        // window's menu.
        controller = std::make_unique<QueryController>(*w, *data);
        panel = std::make_unique<PanelWindowWiring>(f(), [] { return kDay; });
        panel->connectMenu(*w);
    }
    // The connections window is closed while the controller that owns it still exists. The rest
    // goes in reverse order of creation, so each object is destroyed before the objects it was
    // built from.
    void cleanup() {
        if (controller && f().isVisible()) f().close();
        panel.reset();
        controller.reset();
        w.reset();
        data.reset();
        copy.reset();
    }

    void numberAndTrainBoxClicksChangeThePanelAndTheSketch() {
        QVERIFY(controller->queryFromName(QStringLiteral("Constanta"), QString(),
                                          QStringLiteral("Timisoara Nord")));
        f().openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        // Polls until the search has finished; repaint then paints synchronously before the shown
        // page is read.
        QTRY_VERIFY(f().computed());
        f().repaint();
        // On show: the best connection, with its route, and the animation running.
        const int best = f().query().table.LegaturaOptima;
        QVERIFY(firstLine(p()).contains(QStringLiteral(" ESTE Nr. %1 ").arg(best)));
        QVERIFY(p().sketch().NrSegmenteDrum > 0);
        QVERIFY(p().Timer1().isActive());

        const ListPage page = f().shownPage();
        // The loop keeps overwriting, so it picks the last zone whose connection is neither empty
        // (0) nor the best one.
        int other = 0;
        for (const ConnectionZone& z : page.ZoneLegaturi)
            if (z.connection != 0 && z.connection != best) other = z.connection;
        QVERIFY(other != 0);
        // Indexes the zones by connection number minus one, which relies on zone k-1 holding
        // connection k.
        const ConnectionZone& zone = page.ZoneLegaturi[static_cast<std::size_t>(other - 1)];
        p().stopAnimation();
        const QImage before = sketch();
        // Design x 35, 12 units below the zone's top, is where the click lands on the connection's
        // number. The panel must then describe that connection on page 1 with a connection sketch
        // (not a train) and restart the animation.
        QTest::mouseClick(&f(), Qt::LeftButton, {}, pixels(35, zone.y + 12));
        QVERIFY(firstLine(p()).contains(QStringLiteral("DESPRE LEGATURA Nr. %1").arg(other)));
        QCOMPARE(p().PaginaDreapta(), 1);
        QVERIFY(!p().sketch().train);
        QVERIFY(p().Timer1().isActive());
        p().stopAnimation();
        const QImage connection = sketch();

        // A train box of that connection: the train's description and its own path.
        const TrainZone* train = nullptr;
        // The !train test keeps the first train box of that connection.
        for (const TrainZone& z : page.ZoneTrenuri)
            if (z.connection == other && !train) train = &z;
        QVERIFY(train);
        // Design x 305, 11 units below the box's top, lands inside the train box.
        QTest::mouseClick(&f(), Qt::LeftButton, {}, pixels(305, train->y + 11));
        QVERIFY(firstLine(p()).contains(
            QStringLiteral("DESPRE TRENUL %1").arg(QString::fromStdString(train->train))));
        QVERIFY(p().sketch().train);
        QVERIFY(p().information().TrenSchita != 0);
        p().stopAnimation();
        QVERIFY(sketch() != connection);
        QVERIFY(connection != before || other == best);

        // Closing stops the animation.
        p().startAnimation();
        f().close();
        QVERIFY(!p().Timer1().isActive());
    }

    // The train list drops the map's query with the window's: after it, no
    // origin is left on the map and the next left click picks a new origin.
    void trainListClearsTheMapsOrigin() {
        MapController& c = w->map()->controller();
        // Moving before clicking sets the hover at the point, so the click acts on the station
        // found there.
        const auto clickOn = [&](std::uint16_t g) {
            const QPoint p = stationPoint(g);
            QVERIFY(!p.isNull());
            QTest::mouseMove(w->map(), p);
            QTest::mouseClick(w->map(), Qt::LeftButton, {}, p);
        };
        const std::uint16_t bucuresti = findStation(data->network, "Bucuresti Nord");
        const std::uint16_t cluj = findStation(data->network, "Cluj Napoca");
        clickOn(bucuresti);
        QCOMPARE(c.selection().GaraPlecare, int(bucuresti));
        // Opening the train list is the step under test: closing it afterwards must leave
        // GaraPlecare at 0.
        w->action(BarGlyph::Trenuri)->trigger();
        QTRY_VERIFY(panel->list().TntListBox3()->isVisible());
        f().close();
        QCOMPARE(c.selection().GaraPlecare, 0);
        clickOn(cluj);
        QCOMPARE(c.selection().GaraPlecare, int(cluj));
        // The new click starts a fresh query with no manual vias carried over from the dropped
        // one.
        QCOMPARE(c.selection().NrViiManuale, 0);
    }

    void trainListFromTheMenuDescribesTheChosenTrain() {
        w->trainsAboutMenu()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(panel->list().TntListBox3()->isVisible());
        // From the menu the window opens in information mode with an empty panel until a train is
        // chosen.
        QVERIFY(f().ModInformatii);
        QVERIFY(p().information().lines.empty());
        QListWidget* list = panel->list().TntListBox3();
        // Radio button 1 changes the list's order, so the current item must then be an IR train.
        QTest::mouseClick(panel->list().RadioButton(1), Qt::LeftButton);
        QVERIFY(list->currentItem()->text().startsWith(QStringLiteral("IR")));
        QTest::keyClick(list, Qt::Key_Return);
        // The train's name is the item's text before its first colon.
        const QString name = list->currentItem()->text().section(QLatin1Char(':'), 0, 0);
        QVERIFY(firstLine(p()).contains(QStringLiteral("DESPRE TRENUL ") + name));
        QVERIFY(p().sketch().train);
        QVERIFY(p().sketch().NrSegmenteDrum > 0);
        QCOMPARE(p().information().CodCuloare, 4); // Interregio: red
        f().close();
        QVERIFY(!list->isVisible());
    }
};

QTEST_MAIN(PanelWindowTest)
#include "panel_window_test.moc"
