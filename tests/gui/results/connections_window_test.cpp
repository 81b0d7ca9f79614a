// The connections window on the bundled timetable, under the offscreen
// platform: opened from the map and from the relation dialog, paging with
// wrap-around by buttons and keys, selecting by number and by train box, the
// return journey, help, closing with its reset and the idle close.

#define QTEST_QPA_MOUSE_HANDLING
#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/map/map_controller.h"
#include "core/routing/station_lookup.h"
#include "gui/app/command_line.h"
#include "gui/dialogs/options_dialog.h"
#include "gui/dialogs/relation_dialog.h"
#include "gui/dialogs/station_combo_box.h"
#include "gui/map/map_widget.h"
#include "gui/results/app_wiring.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/connections_window.h"
#include "gui/results/print_dialog.h"
#include "gui/results/scripted_query.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/bevel_button.h"

#include "bundled_data_copy.h"

#include <QLineEdit>
#include <QtTest>

#include <algorithm>

using namespace kalvinor;

namespace {

const TDate kTuesday = dateFromYmd(2027, 1, 12); // a Tuesday inside the bundled validity

} // namespace

class ConnectionsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> controller;
    QStringList warnings;

    TForm4& f() { return controller->connections(); }
    PlannerSession& q() { return controller->query(); }
    MapController& map() { return w->map()->controller(); }
    std::uint16_t station(const char* name) { return findStation(data->network, name); }

    // A map point (zoom 1) where the hover finds station g.
    QPoint stationPoint(std::uint16_t g) {
        const Network& n = data->network;
        for (int s = 1; s <= n.NrSegmente; ++s) {
            bool are = false;
            for (auto v : n.GariSegment[static_cast<std::size_t>(s)])
                are = are || v == g;
            if (!are) continue;
            const auto& seg = n.Segmente[static_cast<std::size_t>(s)];
            for (int k = 0; k <= 200; ++k) {
                const QPoint p(seg.X1 + (seg.X2 - seg.X1) * k / 200,
                               seg.Y1 + (seg.Y2 - seg.Y1) * k / 200);
                map().mouseMove(p.x(), p.y());
                if (map().mouseState().GaraSubMouse == g) return p;
            }
        }
        return {};
    }
    void mapClick(Qt::MouseButton b, QPoint p) {
        QTest::mouseMove(w->map(), p + QPoint(1, 0));
        QTest::mouseMove(w->map(), p);
        QTest::mouseClick(w->map(), b, {}, p);
    }
    // The query by names, then the window, waiting for its search.
    void open(const char* from, const char* to) {
        QVERIFY(
            controller->queryFromName(QString::fromUtf8(from), QString(), QString::fromUtf8(to)));
        f().openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(f().computed());
        f().repaint(); // the page and its zones
    }
    QPoint zoneCentre(const ConnectionZone& z) {
        const Screen& e = data->screen;
        return {roundHalfEven(35 * double(e.ScaraX)), roundHalfEven((z.y + 12) * double(e.ScaraY))};
    }

    // The main window and the query's windows on a screen of width × height pixels.
    void start(int width, int height) {
        if (controller && f().isVisible()) f().close();
        controller.reset();
        w.reset();
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy->path().toStdString();
        o.today = [] { return kTuesday; };
        o.screenWidth = width;
        o.screenHeight = height;
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { warnings << t; };
        m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        controller = std::make_unique<QueryController>(*w, *data);
        warnings.clear();
    }
    // A dark pixel: caption text, not a button's face.
    static bool dark(const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 150; }

  private slots:
    void init() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        if (!copy) copy = test::copyOfBundledData();
        QVERIFY(copy);
        start(1024, 768);
    }
    void cleanup() {
        if (controller && f().isVisible()) f().close();
        controller.reset();
        w.reset();
        data.reset();
    }

    void mapQueryOpensTheWindowWithTheConnections() {
        const std::uint16_t departure = station("Bucuresti Nord"), arrival = station("Cluj Napoca");
        QVERIFY(departure != 0 && arrival != 0);
        const QPoint a = stationPoint(departure), b = stationPoint(arrival);
        QVERIFY(!a.isNull() && !b.isNull());
        QSignalSpy calculate(&f(), &TForm4::connectionsComputed);
        mapClick(Qt::LeftButton, a);
        QCOMPARE(map().selection().GaraPlecare, int(departure));
        mapClick(Qt::RightButton, b);
        QVERIFY(f().isVisible());
        QTRY_VERIFY(f().computed());
        QCOMPARE(calculate.size(), 1);
        QCOMPARE(q().route.GaraPlecare, departure);
        QCOMPARE(q().route.GaraSosire, arrival);
        QVERIFY(q().table.NrLegaturi > 0);
        const TLegatura& first = q().table.Legaturi[0];
        QCOMPARE(first.LegGari[1], departure);
        QVERIFY(q().table.LegaturaCurenta >= 1);
        f().repaint();
        QCOMPARE(f().shownPage().ZoneLegaturi[0].connection, 1);
        QVERIFY(warnings.isEmpty());

        // Esc closes; the map keeps the origin alone.
        QTest::keyClick(&f(), Qt::Key_Escape);
        QTRY_VERIFY(!f().isVisible());
        QCOMPARE(map().selection().GaraSosire, 0);
        QCOMPARE(map().selection().GaraPlecare, int(departure));
        QCOMPARE(q().route.GaraSosire, 0);
        QCOMPARE(q().route.GaraPlecare, departure);
    }

    void relationDialogOpensTheWindowAndComesBack() {
        TForm3& d = controller->relation();
        d.open();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.ComboBox1->setEditText(QStringLiteral("Constanta"));
        d.ComboBox3->setEditText(QStringLiteral("Timisoara Nord"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QVERIFY(f().isVisible());
        QTRY_VERIFY(f().computed());
        QCOMPARE(q().route.GaraPlecare, station("Constanta"));
        QCOMPARE(q().route.GaraSosire, station("Timisoara Nord"));
        QVERIFY(q().table.NrLegaturi > 0);
        QVERIFY(q().state.DialogRelatie);
        QTest::mouseClick(f().TntColorButton8, Qt::LeftButton); // RENUNTARE
        QTRY_VERIFY(!f().isVisible());
        QVERIFY(d.isVisible()); // shown again while the dialog made the query
        QCOMPARE(q().route.GaraSosire, 0);
        d.close();
        QVERIFY(!q().state.DialogRelatie);
    }

    void pageButtonsAndKeysWrap() {
        open("Bucuresti Nord", "Cluj Napoca");
        const int n = q().table.NrPagini;
        if (n < 2) QSKIP("the query fits on one page");
        QVERIFY(f().TntColorButton3->isVisible());
        QCOMPARE(int(q().state.PaginaCurenta), 1);
        QTest::mousePress(f().TntColorButton3, Qt::LeftButton);
        QVERIFY(f().TntColorButton3->pressed());   // the pressed look until the release
        QCOMPARE(int(q().state.PaginaCurenta), n); // page 1 → the last
        QTest::mouseRelease(f().TntColorButton3, Qt::LeftButton);
        QVERIFY(!f().TntColorButton3->pressed());
        QTest::mouseClick(f().TntColorButton4, Qt::RightButton);
        QCOMPARE(int(q().state.PaginaCurenta), n); // the buttons act on the left button only
        QTest::mouseClick(f().TntColorButton4, Qt::LeftButton);
        QCOMPARE(int(q().state.PaginaCurenta), 1); // the last → page 1
        QTest::keyClick(&f(), Qt::Key_PageUp);
        QCOMPARE(int(q().state.PaginaCurenta), 2);
        QTest::keyClick(&f(), Qt::Key_Down);
        QCOMPARE(int(q().state.PaginaCurenta), 1);
        QTest::keyClick(&f(), Qt::Key_PageDown);
        QCOMPARE(int(q().state.PaginaCurenta), n);
        QTest::keyClick(&f(), Qt::Key_Up);
        QCOMPARE(int(q().state.PaginaCurenta), 1);
        // The page drawn is the page on show: its first number follows page 1's.
        QTest::keyClick(&f(), Qt::Key_PageUp);
        f().repaint();
        QCOMPARE(int(f().shownPage().ZoneLegaturi[0].connection), q().table.LegPePagina[1] + 1);
    }

    void onePageHasNoPageButtons() {
        q().options.NrLegaturiAfisate = 2; // the two fastest fit on one page
        open("Bucuresti Nord", "Cluj Napoca");
        QCOMPARE(int(q().table.NrPagini), 1);
        QVERIFY(!q().table.BaraStanga);
        QVERIFY(!f().TntColorButton3->isVisible());
        QVERIFY(!f().TntColorButton4->isVisible());
        QTest::keyClick(&f(), Qt::Key_PageUp); // wraps onto itself
        QCOMPARE(int(q().state.PaginaCurenta), 1);
    }

    void menuAndToolbarOpenTheDialogs() {
        QVERIFY(w->selectionMenu()->isEnabled());
        QVERIFY(w->optionsMenu()->isEnabled());
        w->action(BarGlyph::Relatie)->trigger();
        QTRY_VERIFY(controller->relation().isVisible());
        controller->relation().close();
        w->optionsMenu()->trigger();
        QTRY_VERIFY(controller->options().isVisible());
        controller->options().close();
    }

    void relationDialogOffersTheOriginClickedOnTheMap() {
        const std::uint16_t brasov = station("Brasov");
        const QPoint p = stationPoint(brasov);
        QVERIFY(!p.isNull());
        mapClick(Qt::LeftButton, p);
        QCOMPARE(int(map().selection().GaraPlecare), int(brasov));
        w->action(BarGlyph::Relatie)->trigger();
        QTRY_VERIFY(controller->relation().isVisible());
        QVERIFY(controller->relation().ComboBox1->currentText().contains(QStringLiteral("Bra")));
        controller->relation().close();
    }

    void clickingANumberOrATrainSelects() {
        open("Bucuresti Nord", "Cluj Napoca");
        const ListPage page = f().shownPage();
        int lastIndex = 0;
        for (const ConnectionZone& z : page.ZoneLegaturi)
            if (z.connection) lastIndex = z.connection;
        QVERIFY(lastIndex >= 1);
        const ConnectionZone zone = page.ZoneLegaturi[static_cast<std::size_t>(lastIndex - 1)];
        QSignalSpy connections(&f(), &TForm4::connectionSelected);
        QSignalSpy trains(&f(), &TForm4::trainSelected);
        // On the zone's top border: nothing.
        const Screen& e = data->screen;
        QTest::mouseClick(
            &f(), Qt::LeftButton, {},
            QPoint(roundHalfEven(35 * double(e.ScaraX)), roundHalfEven(zone.y * double(e.ScaraY))));
        QCOMPARE(connections.size(), 0);
        QTest::mouseClick(&f(), Qt::LeftButton, {}, zoneCentre(zone));
        QCOMPARE(connections.size(), 1);
        QCOMPARE(connections.at(0).at(0).toInt(), int(zone.connection));
        QCOMPARE(q().table.LegaturaCurenta, int(zone.connection));
        // The right button does not select (it opens the number's context menu).
        QTest::mouseClick(&f(), Qt::RightButton, {}, zoneCentre(page.ZoneLegaturi[0]));
        QCOMPARE(connections.size(), 1);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();

        const TrainZone train = page.ZoneTrenuri[0];
        QVERIFY(train.connection != 0);
        QTest::mouseClick(&f(), Qt::LeftButton, {},
                          QPoint(roundHalfEven(305 * double(e.ScaraX)),
                                 roundHalfEven((train.y + 11) * double(e.ScaraY))));
        QCOMPARE(trains.size(), 1);
        QCOMPARE(trains.at(0).at(0).toInt(), int(train.connection));
        QCOMPARE(trains.at(0).at(1).toString(), QString::fromStdString(train.train));
        QCOMPARE(q().table.LegaturaCurenta, int(train.connection));
    }

    void returnJourneySwapsAndComesBack() {
        open("Bucuresti Nord", "Cluj Napoca");
        const std::uint16_t departure = q().route.GaraPlecare, arrival = q().route.GaraSosire;
        const MapEnds ends = q().ends;
        QSignalSpy calculate(&f(), &TForm4::connectionsComputed);
        QTest::mousePress(f().ColorButton6, Qt::LeftButton);
        QVERIFY(f().Image2->isVisible()); // the busy pictures from the press on
        QVERIFY(f().Image3->isVisible());
        // KALVINOR_CONNWIN_RENDER_DIR=DIR keeps a picture of the window while it waits.
        if (const QString dir = qEnvironmentVariable("KALVINOR_CONNWIN_RENDER_DIR"); !dir.isEmpty())
            f().grab().save(dir + QStringLiteral("/connections_busy.png"));
        QTest::mouseRelease(f().ColorButton6, Qt::LeftButton);
        QVERIFY(!f().Image2->isVisible());
        QCOMPARE(calculate.size(), 1);
        QVERIFY(f().Intoarcere());
        QCOMPARE(q().route.GaraPlecare, arrival);
        QCOMPARE(q().route.GaraSosire, departure);
        QCOMPARE(q().ends.XPlecare, ends.XSosire);
        QVERIFY(q().table.NrLegaturi > 0);
        QCOMPARE(q().table.Legaturi[0].LegGari[1], arrival);

        QTest::mouseClick(f().ColorButton6, Qt::LeftButton);
        QVERIFY(!f().Intoarcere());
        QCOMPARE(q().route.GaraPlecare, departure);
        QCOMPARE(q().table.Legaturi[0].LegGari[1], departure);

        // Closing while the return is on show gives the first origin back.
        QTest::mouseClick(f().ColorButton6, Qt::LeftButton);
        QVERIFY(f().Intoarcere());
        f().close();
        QCOMPARE(q().route.GaraPlecare, departure);
        QCOMPARE(q().route.GaraSosire, 0);
        QVERIFY(!q().route.Intoarcere);
    }

    void helpOpensInTheRichTextBoxAndEscHidesIt() {
        open("Bucuresti Nord", "Cluj Napoca");
        QTest::mouseClick(f().ColorButton5, Qt::LeftButton);
        QVERIFY(f().RichEdit1->isVisible());
        QVERIFY(f().RichEdit1->file().endsWith(QStringLiteral("Help3.rtf")));
        QVERIFY(!f().RichEdit1->toPlainText().isEmpty());
        if (const QString dir = qEnvironmentVariable("KALVINOR_CONNWIN_RENDER_DIR"); !dir.isEmpty())
            f().grab().save(dir + QStringLiteral("/connections_help.png"));
        QTest::keyClick(&f(), Qt::Key_Escape); // first Esc: the help goes
        QVERIFY(!f().RichEdit1->isVisible());
        QVERIFY(f().isVisible());
        QTest::keyClick(&f(), Qt::Key_Escape); // second: the window
        QTRY_VERIFY(!f().isVisible());
    }

    void idleCountdownClosesTheWindow() {
        open("Constanta", "Timisoara Nord");
        QCOMPARE(w->ContorInactivitate, 120);
        for (int k = 0; k < 120; ++k)
            w->idleTick();
        QVERIFY(f().isVisible()); // 120 ticks count down to 0
        w->idleTick();            // the next one closes
        QTRY_VERIFY(!f().isVisible());
        QCOMPARE(q().route.GaraSosire, 0);
        QCOMPARE(w->ContorInactivitate, 1);
    }

    // Paging by key stops the idle timer like the page buttons; the key's
    // release starts it again with the count re-armed.
    void pageKeysRestartTheIdleTimer() {
        open("Bucuresti Nord", "Cluj Napoca");
        for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) {
            for (int k = 0; k < 10; ++k)
                w->idleTick();
            QTest::keyClick(&f(), key);
            QVERIFY2(w->idleTimerActive(), QByteArray::number(int(key)).constData());
            QCOMPARE(w->ContorInactivitate, 120);
        }
    }

    // The search waits for the first paint; an idle tick in between, with the
    // count left at 0 by an earlier closing, must not close the new window.
    void anIdleTickBeforeTheSearchLeavesTheNewWindowOpen() {
        w->ContorInactivitate = 0;
        QVERIFY(controller->queryFromName(QStringLiteral("Constanta"), QString(),
                                          QStringLiteral("Timisoara Nord")));
        f().openWindow();
        w->idleTick();
        QVERIFY(f().isVisible());
        QTRY_VERIFY(f().computed());
        QVERIFY(f().isVisible());
    }

    // The list header gives the travel date in the program's short date format,
    // as the window title does, month names in the interface's language.
    void headerGivesTheShortDate() {
        const auto hasText = [this](std::u16string_view text) {
            for (const PageElement& e : f().shownPage().items)
                if (const auto* t = std::get_if<PageText>(&e); t && t->text == text) return true;
            return false;
        };
        open("Bucuresti Nord", "Cluj Napoca");
        QVERIFY(hasText(u"din  12-Ian-2027"));
        f().close();
        w->setEnglish(true);
        open("Bucuresti Nord", "Cluj Napoca");
        QVERIFY(hasText(u"from 12-Jan-2027"));
    }

    // The window with its frame fits the screen (W × (H − 1)); the offscreen
    // platform gives windows a frame of its own.
    void windowWithItsFrameFitsTheScreen() {
        open("Bucuresti Nord", "Cluj Napoca");
        const Screen& e = data->screen;
        const auto frame = [this] {
            const QRect r = f().frameGeometry();
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QTRY_VERIFY2(QRect(0, 0, e.LatimeEcran, e.InaltimeEcran).contains(f().frameGeometry()),
                     qPrintable(frame()));
    }

    // On a portrait screen the captions' fonts (which follow the height) are
    // made to fit the buttons (whose widths follow the width): no caption is
    // cut at the button's face.
    void buttonCaptionsFitOnAPortraitScreen() {
        start(1080, 1920);
        open("Bucuresti Nord", "Cluj Napoca");
        int checked = 0;
        for (BevelButton* b : {f().TntColorButton3, f().TntColorButton4, f().ColorButton5,
                               f().ColorButton6, f().TntColorButton7, f().TntColorButton8}) {
            if (!b->isVisible()) continue;
            ++checked;
            const QImage img = b->grab().toImage();
            for (int y = 3; y < img.height() - 3; ++y)
                for (const int x : {3, 4, img.width() - 5, img.width() - 4})
                    QVERIFY2(!dark(img.pixelColor(x, y)), qPrintable(b->caption()));
        }
        QVERIFY(checked >= 4);
    }

    void printDialogBesideTheWindowPrintsTheChosenConnections() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        open("Bucuresti Nord", "Cluj Napoca");
        QVERIFY(q().table.NrLegaturi >= 3);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("connections.pdf"));
        f().printerChoice().setPdfFile(pdf);
        QTest::mouseClick(f().TntColorButton7, Qt::LeftButton); // TIPARIRE
        TForm2* d = f().printDialog();
        QVERIFY(d && d->isVisible());
        QVERIFY(!d->isModal());
        QVERIFY(f().TiparireDeschisa);
        QCOMPARE(d->windowTitle(), QStringLiteral("Tiparire legaturi"));
        // The language buttons change the open dialog's captions.
        f().setEnglish(true);
        QCOMPARE(d->windowTitle(), QStringLiteral("Print"));
        f().setEnglish(false);
        QCOMPARE(d->Button1->caption(), QStringLiteral("TIPARIRE"));

        // Nothing valid typed: the warning, the dialog stays.
        QTest::keyClicks(d->Edit1, QStringLiteral("0, 3-"));
        QTest::keyClick(d->Edit1, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f().lastPrint().kind, PrintOutcome::Kind::NothingChosen);
        QCOMPARE(warnings, QStringList{QStringLiteral(
                               " Nu ati indicat corect nici o legatura de tiparit !")});
        QVERIFY(d->isVisible());

        // Control+F1 on release prints 1 and 3; the dialog stays open.
        d->Edit1->setText(QStringLiteral("3,1"));
        QTest::keyPress(d->Edit1, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(f().lastPrint().kind, PrintOutcome::Kind::NothingChosen);
        QTest::keyRelease(d->Edit1, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(f().lastPrint().kind, PrintOutcome::Kind::Printed);
        QVERIFY(d->isVisible());
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY(printed.contains(QStringLiteral("LISTA LEGATURI")));
        QCOMPARE(printed.count(QStringLiteral("Distanta relatie")), 2);

        // A click on the window brings the dialog back to the front.
        f().activateWindow();
        QTest::mouseClick(&f(), Qt::LeftButton, {}, QPoint(700, 10));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));

        // Closing the window closes the dialog.
        f().close();
        QTRY_VERIFY(!d->isVisible());
        QVERIFY(!f().TiparireDeschisa);
    }

    void aClickReArmsTheIdleCount() {
        open("Constanta", "Timisoara Nord");
        for (int k = 0; k < 50; ++k)
            w->idleTick();
        QCOMPARE(w->ContorInactivitate, 70);
        QTest::mouseClick(&f(), Qt::LeftButton, {}, QPoint(700, 10));
        QCOMPARE(w->ContorInactivitate, 120);
    }

    // A scripted query (--from/--to) has its list as soon as the window opens;
    // a window hidden before the list shows is an error at once, not a wait.
    void scriptedQueryRunsTheSearchAsTheWindowOpens() {
        ProgramOptions o;
        o.from = QStringLiteral("Bucuresti Nord");
        o.to = QStringLiteral("Brasov");
        o.travelDate = kTuesday;
        QCOMPARE(runQuery(*controller, o), std::optional<QString>());
        QVERIFY(f().computed());
        QVERIFY(f().isVisible());
        QVERIFY(q().table.NrLegaturi > 0);
        f().close();

        struct HideOnShow : QObject {
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Show)
                    QMetaObject::invokeMethod(static_cast<QWidget*>(o), "hide",
                                              Qt::QueuedConnection);
                return false;
            }
        } hider;
        f().installEventFilter(&hider);
        const auto error = runQuery(*controller, o);
        f().removeEventFilter(&hider);
        QCOMPARE(error, std::optional<QString>(QStringLiteral(
                            "the connections window closed before its list showed")));
    }
};

QTEST_MAIN(ConnectionsWindowTest)
#include "connections_window_test.moc"
