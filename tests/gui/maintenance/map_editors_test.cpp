// The segment editor and the graphic corrections on a copy of the bundled data,
// driven through the main window's map with the mouse: segment ends clicked and
// saved, a node dragged and put back, a label placed; each time the map is
// looked at where the change should show.

#include "../results/bundled_data_copy.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/maintenance/segment_network.h"
#include "gui/maintenance/graphic_corrections_window.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/segment_editor_window.h"
#include "gui/map/map_widget.h"
#include "gui/shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Every warn text goes into messages and every ask text into questions; ask always answers true,
// so any confirmation an editor asks for goes ahead.
struct Recorder : EditorDialogs {
    QStringList messages, questions;
    void warn(const std::string& t) override { messages << QString::fromStdString(t); }
    bool ask(const std::string& t) override {
        questions << QString::fromStdString(t);
        return true;
    }
};

// pixelsNear matches this colour exactly, so a count is non-zero only where the edited segment is
// drawn in pure magenta. A blended edge pixel does not count.
const QColor kHighlight(255, 0, 255); // the segment an editor works on

} // namespace

// Each test slot gets its own copy of the bundled data, main window and unlocked maintenance
// controller from init. cleanup destroys them before the next slot.
class MapEditorsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    // Owns the temporary copy of the data files. cleanup resets it last, after the controller and
    // window that read and write those files.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    // Built in init with hooks into w and its map. It is therefore reset before w in cleanup.
    std::unique_ptr<MaintenanceController> maintenance;
    Recorder dialogs;

    // The map widget of the current main window. All mouse events and grabs in the tests go to it.
    MapWidget* map() { return w->map(); }
    // Renders the widget afresh on each call. Take it after the action whose effect is checked.
    QImage mapImage() { return map()->grab().toImage(); }
    // Returns a copy, so a value taken before an action keeps the old ends and thickness for later
    // comparison.
    DrawingSegment segment(int s) { return data->network.Segmente[static_cast<std::size_t>(s)]; }
    // Picks a corrections menu entry by its position in the action list. A reordered menu opens a
    // different editor here.
    void menu(int item) { w->correctionsMenu()->actions()[item]->trigger(); }
    // Pixels of `colour` within `radius` of p.
    static int pixelsNear(const QImage& img, QPoint p, const QColor& colour, int radius = 2) {
        int n = 0;
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy)
                if (img.pixelColor(p + QPoint(dx, dy)) == colour) ++n;
        return n;
    }
    // Pixels of a rectangle that are not the map's background colour at that spot.
    static int changedPixels(const QImage& before, const QImage& after, const QRect& r) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (before.pixel(x, y) != after.pixel(x, y)) ++n;
        return n;
    }

  private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        // Points the configuration directory at the temporary one for the whole run, so anything
        // the program keeps there stays out of the user's own.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init() {
        if (!bundledDataExists()) QSKIP("no bundled data");
        dir = copyOfBundledData();
        QVERIFY(dir);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir->path().toStdString();
        // A fixed day keeps startup independent of the clock.
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        // A fixed 1024 × 768 screen fixes the map scale, so the pixel positions used below land on
        // the same spots every run.
        o.screenWidth = 1024;
        o.screenHeight = 768;
        Messenger m;
        m.warning = m.error = m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        // Waiting for exposure makes grabs and synthetic mouse events reach a shown, laid-out map.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        MaintenanceHooks hooks;
        hooks.window = w.get();
        hooks.trainCorrections = w->trainCorrectionsAction();
        hooks.corrections = w->correctionsMenu();
        hooks.map = w->map();
        maintenance = std::make_unique<MaintenanceController>(*data, hooks, &dialogs);
        QVERIFY(maintenance->unlockWith(QStringLiteral("7069")));
        // Only what each test's own actions produce is left to compare.
        dialogs.messages.clear();
    }

    void cleanup() {
        maintenance.reset();
        w.reset();
        data.reset();
        dir.reset();
    }

    void segmentModeClicksSetTheEndsAndTheSaveKeepsThem() {
        menu(3); // "&Segmente"
        SegmentEditorWindow* e = maintenance->segmentEditorWindow();
        QVERIFY(e->isVisible());
        QCOMPARE(map()->controller().ModHarta, MapMode::SegmentPlacement);
        e->chooseSegment(279);
        QCOMPARE(e->windowTitle(), QStringLiteral("MODIFICARI PE SEGMENTUL 279"));
        QVERIFY(dialogs.messages.isEmpty());

        // middle is the midpoint of the two ends: ((600+700)/2, (300+330)/2) = (650, 315).
        const QPoint start(600, 300), end(700, 330), middle(650, 315);
        QCOMPARE(pixelsNear(mapImage(), middle, kHighlight), 0);
        // The left click at start and the right click at end together give the segment its first
        // and second ends, read back after the right click. In between, Edit(7) still reads 0 , 0.
        QTest::mouseClick(map(), Qt::LeftButton, {}, start);
        QCOMPARE(e->Edit(7)->text(), QStringLiteral("0 , 0"));
        QTest::mouseClick(map(), Qt::RightButton, {}, end);
        const DrawingSegment s = segment(279);
        QCOMPARE((QList<int>{s.X1, s.Y1, s.X2, s.Y2}), (QList<int>{600, 300, 700, 330}));
        QVERIFY(pixelsNear(mapImage(), middle, kHighlight) > 0); // drawn there at once

        // A thicker pen through the arrows and OK: the map follows.
        const int before = pixelsNear(mapImage(), middle, kHighlight, 4);
        // The up arrow raises the thickness by one, and OK applies it. A thicker line gives more
        // highlight pixels inside radius 4.
        e->UpDown(1, true)->click();
        e->Button(6)->click(); // "OK"
        QCOMPARE(segment(279).Grosime, s.Grosime + 1);
        QVERIFY(pixelsNear(mapImage(), middle, kHighlight, 4) > before);

        e->Button(1)->click(); // "&Salvare Segment"
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral(" Gata s-a terminat !")});
        const auto file = readDataFile(dir->path().toStdString(), "FISGARIS.DAT").bytes;
        // The decoded list is indexed from 0 while Segmente is read with the segment number, so
        // segment 279 is entry 278. Ends are stored as screen pixels divided by the scale and
        // rounded half to even: with a scale of 1.25, x 600 is stored as 480.
        const TSegment saved = decodeSegments(file)[278];
        const Screen& sc = data->screen;
        QCOMPARE(int(saved.X1), roundHalfEven(600 / static_cast<double>(sc.ScaraX)));
        QCOMPARE(int(saved.Y2), roundHalfEven(330 / static_cast<double>(sc.ScaraY)));
        // The hover finds the segment's stations where it now lies.
        QTest::mouseMove(map(), QPoint(608, 302));
        QVERIFY(map()->nameLabel()->isVisible());

        // Closing the editor puts the map back to Normal mode, clears the highlighted segment and
        // removes its drawing.
        e->close();
        QCOMPARE(map()->controller().ModHarta, MapMode::Normal);
        QCOMPARE(map()->controller().aids.highlightedSegment, 0);
        QCOMPARE(pixelsNear(mapImage(), middle, kHighlight), 0);
    }

    void draggingANodeMovesTheSegmentsMeetingThere() {
        menu(4); // "&Grafica Retea"
        GraphicCorrectionsWindow* g = maintenance->graphicCorrectionsWindow();
        QVERIFY(g->isVisible());
        // The first radio button switches the map to node correction.
        g->RadioButton1()->click();
        QCOMPARE(map()->controller().ModHarta, MapMode::NetworkCorrection);
        QCOMPARE(g->windowTitle(), QStringLiteral("Corectie Retea"));

        const DrawingSegment s279 = segment(279), s280 = segment(280);
        QCOMPARE((QList<int>{s279.X2, s279.Y2}), (QList<int>{s280.X1, s280.Y1})); // the node
        // The press lands one pixel right of and above the node, so the grab works without hitting
        // its exact pixel.
        const QPoint node(s279.X2 + 1, s279.Y2 - 1), target(330, 200);
        // The moved ends are told to the program (hover index, planner), once per drag.
        int told = 0;
        // The subscription lives until the slot returns and counts Segments notifications only.
        const auto subscription = data->changeListeners.subscribe([&told](ChangedData what) {
            if (what == ChangedData::Segments) ++told;
        });
        QTest::mousePress(map(), Qt::LeftButton, {}, node);
        QCOMPARE(g->Edit1()->text(), QStringLiteral("279-280"));
        QCOMPARE(g->MaskEdit1()->text(), QStringLiteral("279"));
        // An intermediate move before the target; told stays 1, so notification comes once per
        // drag, not once per move.
        QTest::mouseMove(map(), QPoint(320, 220));
        QTest::mouseMove(map(), target);
        QTest::mouseRelease(map(), Qt::LeftButton, {}, target);
        QCOMPARE((QList<int>{segment(279).X2, segment(279).Y2}), (QList<int>{330, 200}));
        QCOMPARE((QList<int>{segment(280).X1, segment(280).Y1}), (QList<int>{330, 200}));
        // The far ends of both segments stay where they were.
        QCOMPARE((QList<int>{segment(279).X1, segment(280).X2}), (QList<int>{s279.X1, s280.X2}));
        QCOMPARE(told, 1);
        // Segment 279 stands out on its way to the new node.
        const QPoint onTheWay((s279.X1 + 330) / 2, (s279.Y1 + 200) / 2);
        QVERIFY(pixelsNear(mapImage(), onTheWay, kHighlight) > 0);

        // Refacere puts both segments back exactly and notifies once more, so told reaches 2.
        g->Button(4)->click(); // "Refacere"
        QCOMPARE(segment(279), s279);
        QCOMPARE(segment(280), s280);
        QCOMPARE(told, 2);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aLabelPlacedAtZoomOneMovesAndIsDrawnThere() {
        menu(4);
        GraphicCorrectionsWindow* g = maintenance->graphicCorrectionsWindow();
        g->RadioButton2()->click();
        QCOMPARE(map()->controller().ModHarta, MapMode::LabelCorrection);
        // Takes the first label from index 1 whose text is not empty.
        int k = 1;
        while (data->map.Etichete[static_cast<std::size_t>(k)].TextEticheta.empty())
            ++k;
        const TEticheta old = data->map.Etichete[static_cast<std::size_t>(k)];
        g->MaskEdit1()->clear();
        // Typing the number selects that label, and Edit1 then shows its text.
        QTest::keyClicks(g->MaskEdit1(), QString::number(k));
        QCOMPARE(g->Edit1()->text(), QString::fromLatin1(old.TextEticheta.str().c_str()));

        const QImage before = mapImage();
        const QPoint spot(60, 110); // grey, outside the country
        QTest::mouseClick(map(), Qt::LeftButton, {}, spot);
        const TEticheta& now = data->map.Etichete[static_cast<std::size_t>(k)];
        // At zoom one the label takes the clicked screen position unchanged.
        QCOMPARE((QList<int>{now.XEticheta, now.YEticheta}), (QList<int>{60, 110}));
        const QImage after = mapImage();
        // At least 20 of the 960 pixels at the new spot change, and at least 10 of the 480 at the
        // old place change as the label is erased there.
        QVERIFY(changedPixels(before, after, QRect(spot, QSize(60, 16))) > 20);
        QVERIFY(changedPixels(before, after, QRect(old.XEticheta, old.YEticheta, 40, 12)) > 10);
    }
};

QTEST_MAIN(MapEditorsTest)
#include "map_editors_test.moc"
