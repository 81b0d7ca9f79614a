// The real main window under the offscreen platform: choosing a relation on the
// map, zooming, resetting, the language switch, the help panel, the clock and
// a failed start-up.

#define QTEST_QPA_MOUSE_HANDLING
#include "../gui_fixture.h"
#include "fixture_builder.h"

#include "gui/map/map_widget.h"
#include "gui/shell/about_box.h"
#include "gui/shell/clock_panel.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QUrlQuery>
#include <QtTest>

#include <filesystem>
#include <optional>

using namespace kalvinor;
using namespace kalvinor::test;

// Each test gets a new main window built over the small GUI data set, unless the test replaces it
// with one started on other data.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    // Filled by the messenger's callbacks so the tests can check what the window reported without
    // real message boxes.
    QStringList warnings, errors, information;

    // Builds fresh data and a new window with the given loading function, today fixed at
    // 2026-03-01, and waits until the window is exposed; the failed start-up test passes its own
    // loader.
    void open(Loading load = loadSmallData) {
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = KALVINOR_TEST_DATA_DIR "/gui";
        o.today = [] { return dateFromYmd(2026, 3, 1); };
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { errors << t; };
        m.info = [this](QWidget*, const QString& t) { information << t; };
        w = std::make_unique<MainWindow>(*data, o, std::move(load), m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    MapWidget* map() { return w->map(); }
    MapController& c() { return map()->controller(); }
    // The mouse comes from a neighbouring pixel, so the hover runs on p itself
    // (a click without a move acts on what the last move found).
    void click(Qt::MouseButton b, QPoint p) {
        QTest::mouseMove(map(), p + QPoint(1, 0));
        QTest::mouseMove(map(), p);
        QTest::mouseClick(map(), b, {}, p);
    }
    // One notch is an angle delta of 120; sendEvent delivers the event synchronously, so the zoom
    // has already happened when this returns.
    void wheel(QPoint p, int angle) {
        QWheelEvent e(p, map()->mapToGlobal(p), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map(), &e);
    }
    // Where base point b lies on the screen now.
    QPoint screen(QPoint b) { return {c().view().screenX(b.x()), c().view().screenY(b.y())}; }
    // Inverts screen(): subtracts the view's offset and divides by the zoom factor, truncating
    // toward zero; with DeplasareX -1000 and FactorMarire 2, screen x 555 gives (555 + 1000) / 2 =
    // 777.
    QPoint base(QPoint s) {
        const MapView& v = c().view();
        return {static_cast<int>((s.x() - v.DeplasareX) / double(v.FactorMarire)),
                static_cast<int>((s.y() - v.DeplasareY) / double(v.FactorMarire))};
    }
    // Looks for an exact colour match anywhere in the inclusive rectangle, so smoothed edge pixels
    // of another shade do not count.
    static bool hasPixels(const QImage& img, QRect r, QColor colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == colour) return true;
        return false;
    }

  private slots:
    // The message lists are cleared before open(), so messages raised during start-up are still
    // seen by the test.
    void init() {
        warnings.clear();
        errors.clear();
        information.clear();
        open();
    }
    void cleanup() { w.reset(); }

    void windowFillsTheScreenWithTitleAndDisabledEntries() {
        // The window frame is one pixel shorter than the 768 screen height.
        QTRY_COMPARE(w->frameGeometry().size(), QSize(1024, 767)); // frame included
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("KALVINOR DE CALATORI,  VALABIL INTRE 14-Dec-2025 si 12-Dec-2026"));
        QCOMPARE(w->bar()->geometry(), QRect(0, 0, 1024, 25)); // as wide as the screen
        // Relation and Trenuri start disabled while Zoom is enabled.
        QVERIFY(!w->action(BarGlyph::Relatie)->isEnabled());
        QVERIFY(!w->action(BarGlyph::Trenuri)->isEnabled());
        QVERIFY(w->action(BarGlyph::Zoom)->isEnabled());
        QVERIFY(w->clock()->image()->isVisible());
        QCOMPARE(w->clock()->image()->geometry(), QRect(815, 34, 97, 29));
        QVERIFY(errors.isEmpty());
    }

    void hoverShowsTheNameTipRedForMainStations() {
        QTest::mouseMove(map(), QPoint(200, 300));
        QLabel* kind = map()->nameLabel();
        QVERIFY(kind->isVisible());
        QCOMPARE(kind->text(), QStringLiteral("ARAD"));
        QCOMPARE(kind->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // A point one segment along from Arad shows an ordinary station, named in black.
        QTest::mouseMove(map(), QPoint(400, 302));
        QCOMPARE(kind->text(), QStringLiteral("MIJLOC H"));
        QCOMPARE(kind->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QTest::mouseMove(map(), QPoint(400, 400));
        QVERIFY(!kind->isVisible());
    }

    void clicksChooseOriginViasAndDestination() {
        click(Qt::LeftButton, QPoint(201, 302)); // A
        QCOMPARE(c().selection().GaraPlecare, int(A));
        // The click at y 302 is recorded at y 300, the line's own height.
        QCOMPARE(c().selection().YPlecare, 300); // snapped onto the line
        const QImage img = map()->grab().toImage();
        // The red origin marker sits to the right of the chosen station.
        QVERIFY(hasPixels(img, QRect(206, 299, 12, 10), QColor(255, 0, 0))); // the origin marker

        click(Qt::LeftButton, QPoint(400, 300)); // M
        click(Qt::LeftButton, QPoint(602, 330)); // B, on segment 2
        // Vias are numbered from 1 in the order they were clicked.
        QCOMPARE(c().selection().NrViiManuale, 2);
        QCOMPARE(c().selection().ViiManuale[1], int(M));
        QCOMPARE(c().selection().ViiManuale[2], int(B));
        const QImage withVias = map()->grab().toImage();
        QVERIFY(hasPixels(withVias, QRect(405, 299, 12, 10), QColor(255, 255, 0)));

        QSignalSpy searches(map(), &MapWidget::chosenDestination);
        click(Qt::RightButton, QPoint(699, 648)); // D
        QCOMPARE(c().selection().GaraSosire, int(D));
        // A right click on a destination asks for the connections exactly once.
        QCOMPARE(searches.size(), 1); // the connections window is asked for once
        QVERIFY(warnings.isEmpty());
    }

    // With no origin, a right click warns about the origin; after D is made the origin, a right
    // click on D itself warns about the destination instead. Neither case asks for connections.
    void rightClickWithoutOriginWarns() {
        QSignalSpy searches(map(), &MapWidget::chosenDestination);
        click(Qt::RightButton, QPoint(699, 648));
        QCOMPARE(warnings, QStringList{QStringLiteral("Nu ati selectat o gara de plecare !")});
        click(Qt::LeftButton, QPoint(699, 648));
        click(Qt::RightButton, QPoint(699, 648));
        QCOMPARE(warnings.last(), QStringLiteral("Nu ati selectat gara de destinatie !"));
        QCOMPARE(searches.size(), 0);
    }

    // Before each notch the base point under the mouse is taken; after it, that point must still
    // lie within 50 pixels of the mouse on each axis.
    void wheelZoomKeepsThePointUnderTheMouse() {
        const QPoint mouse(555, 444);
        for (int step = 0; step < 12; ++step) {
            const QPoint b = base(mouse);
            wheel(mouse, 120);
            QVERIFY((screen(b) - mouse).manhattanLength() <= 2 * 50);
            QVERIFY(std::abs(screen(b).x() - mouse.x()) <= 50);
            QVERIFY(std::abs(screen(b).y() - mouse.y()) <= 50);
        }
        // Twelve notches from a factor of 1 give 1 + 12 = 13.
        QCOMPARE(c().view().FactorMarire, 13); // one step per notch
        // The clock's display timer hides the clock once zoomed with the wheel.
        QTRY_VERIFY_WITH_TIMEOUT(!w->clock()->image()->isVisible(), 1000);
        // Twelve notches back return to a factor of 1 with no horizontal offset.
        for (int step = 0; step < 12; ++step)
            wheel(mouse, -120);
        QCOMPARE(c().view().FactorMarire, 1);
        QCOMPARE(c().view().DeplasareX, 0);
    }

    // In zoom mode a left click zooms by one step instead of choosing a station: five clicks take
    // the factor from 1 to 6.
    void zoomButtonKeepsThePointAndTheClock() {
        QAction* zoom = w->action(BarGlyph::Zoom);
        zoom->trigger();
        QVERIFY(zoom->isChecked());
        QCOMPARE(c().zoomButton(), ZoomButton::Zoom);
        const QPoint mouse(300, 200);
        for (int step = 0; step < 5; ++step) {
            const QPoint b = base(mouse);
            click(Qt::LeftButton, mouse);
            QVERIFY(std::abs(screen(b).x() - mouse.x()) <= 50);
            QVERIFY(std::abs(screen(b).y() - mouse.y()) <= 50);
        }
        QCOMPARE(c().view().FactorMarire, 6);
        QVERIFY(c().selection().GaraPlecare == 0);
        // Button zooms leave the clock as it was: its display timer is stopped,
        // so nothing hides it.
        QVERIFY(!w->clock()->activeDisplay());
        QVERIFY(w->clock()->image()->isVisible());
        // The right click leaves zoom mode but keeps the zoom already reached.
        click(Qt::RightButton, mouse); // a right click releases the button
        QVERIFY(!zoom->isChecked());
        QCOMPARE(c().view().FactorMarire, 6);
    }

    // The travel date is cleared first, so the check shows that the double-click's reset puts back
    // the start-up day.
    void doubleClickResets() {
        click(Qt::LeftButton, QPoint(201, 302));
        QVERIFY(c().selection().GaraPlecare != 0);
        data->DataCalatoriei = 0;
        QTest::mouseDClick(map(), Qt::LeftButton, {}, QPoint(400, 400));
        QCOMPARE(c().selection().GaraPlecare, 0);
        QCOMPARE(data->DataCalatoriei, dateFromYmd(2026, 3, 1));
        const QImage img = map()->grab().toImage();
        QVERIFY(!hasPixels(img, QRect(206, 299, 12, 10), QColor(255, 0, 0)));
    }

    // Switching to English and back changes the title, the tool tips and the menu captions both
    // ways.
    void languageSwitchChangesTitleMenusAndToolTips() {
        w->action(BarGlyph::Engleza)->trigger();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("RAILWAY TIMETABLE,  VALIDITY : 14-Dec-2025  to  12-Dec-2026"));
        QCOMPARE(w->action(BarGlyph::Relatie)->toolTip(), QStringLiteral("Selection"));
        QCOMPARE(w->action(BarGlyph::Zoom)->toolTip(), QStringLiteral("Zoom In"));
        QCOMPARE(w->action(BarGlyph::Exit)->toolTip(), QStringLiteral("Exit"));
        QCOMPARE(w->informationMenu()->title(), QStringLiteral("Informations"));
        QCOMPARE(w->generalMenu()->text(), QStringLiteral("Commons"));
        w->action(BarGlyph::Romanian)->trigger();
        QCOMPARE(w->action(BarGlyph::Zoom)->toolTip(), QStringLiteral("Marirea hartii"));
        QCOMPARE(w->informationMenu()->title(), QStringLiteral("Informatii"));
    }

    // The help opens with the general text, changes to the general information page from the menu
    // and follows a language switch, then a map click or Esc hides it.
    void helpPanelShowsTheRtfTextAndFollowsTheLanguage() {
        w->action(BarGlyph::Help)->trigger();
        HelpPanel* p = w->helpPanel();
        QVERIFY(p->isVisible());
        QVERIFY(p->toPlainText().contains(QStringLiteral("Ajutor general")));
        QVERIFY(p->toPlainText().contains(QStringLiteral("pe hartă"))); // \'e3 in code page 1250
        // The panel's geometry is fixed at 738 × 576; the general information page narrows it to
        // 728.
        QCOMPARE(p->geometry(), QRect(146, 77, 738, 576));
        w->generalMenu()->trigger();
        QVERIFY(p->toPlainText().contains(QStringLiteral("Informatii generale")));
        QCOMPARE(p->width(), 728);
        w->action(BarGlyph::Engleza)->trigger(); // "Generale" shown: replaced by the English help
        QVERIFY(p->toPlainText().contains(QStringLiteral("General help")));
        click(Qt::LeftButton, QPoint(100, 600)); // a click on the map hides it
        QVERIFY(!p->isVisible());
        w->action(BarGlyph::Help)->trigger();
        QTest::keyClick(p, Qt::Key_Escape); // Esc hides the help first ...
        QVERIFY(!p->isVisible());
        QVERIFY(w->isVisible());
    }

    // Changing the data path after start-up makes the help file unreadable; the single error
    // starts with the file's name and the panel stays hidden.
    void missingHelpFileIsReportedAndThePanelStaysHidden() {
        data->CaleDate = KALVINOR_TEST_DATA_DIR "/no-such-folder";
        w->action(BarGlyph::Help)->trigger();
        QVERIFY(!w->helpPanel()->isVisible());
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].startsWith(QStringLiteral("Help1.rtf: ")));
    }

    // The loader only copies the data path and returns a report with an error at the segments
    // step. QTRY waits until the error reaches the messenger, and the title then carries no
    // validity dates.
    void failedStartUpOpensTheWindowWithTheError() {
        w.reset();
        open([](LoadedData& d, const StartupOptions& o) {
            d.CaleDate = o.CaleDate;
            StartupReport r;
            r.error =
                StartupError{StartupStep::Segments, "FISGARIS.DAT", "No such file or directory"};
            return r;
        });
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(QStringLiteral("FISGARIS.DAT")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("KALVINOR DE CALATORI"));
        // The start-up stopped before placing the clock: a tick of the display
        // timer does not show a clock never placed.
        w->clock()->showTime();
        QVERIFY(!w->clock()->image()->isVisible());
    }

    // An expired timetable without a valid next one: a warning takes the title's place.
    void expiredTimetableShowsAWarningInTheTitle() {
        w.reset();
        TempDir dir("main_window_expired");
        DataFixture f = DataFixture::small();
        f.nextTrains.reset();
        f.write(dir.path());
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir.path();
        o.today = [] { return dateFromYmd(2026, 12, 13); };
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { errors << t; };
        m.info = [this](QWidget*, const QString& t) { information << t; };
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        w->show();
        QCOMPARE(w->report().validity, TimetableValidity::Expired);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("ATENTIE: MERSUL TRENURILOR VALABIL INTRE 14-Dec-2025 si "
                                "12-Dec-2026 A EXPIRAT SI NU EXISTA UN MERS URMATOR VALABIL"));
        w->setEnglish(true);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("WARNING: THE TIMETABLE VALID 14-Dec-2025  to  12-Dec-2026 HAS "
                                "EXPIRED AND NO VALID NEXT TIMETABLE IS PRESENT"));
    }

    // The data files of the shared fixture through the real start-up, and a
    // relation chosen on the map.
    void realStartUpAndARelation() {
        w.reset();
        TempDir dir("main_window_test");
        DataFixture::small().write(dir.path());
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir.path();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { errors << t; };
        m.info = [this](QWidget*, const QString& t) { information << t; };
        // The fixture's cell index serves the via table; the map needs the real one.
        w = std::make_unique<MainWindow>(
            *data, o,
            [](LoadedData& d, const StartupOptions& so) {
                StartupReport r = runStartup(d, so);
                buildCells(d.network, 1024, 767);
                return r;
            },
            m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->report().error);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("KALVINOR DE CALATORI,  VALABIL INTRE 14-Dec-2025 si 12-Dec-2026"));
        QSignalSpy searches(map(), &MapWidget::chosenDestination);
        click(Qt::LeftButton, QPoint(98, 288)); // Arad
        // Arad is station 1 and Brasov station 5 in the fixture.
        QCOMPARE(c().selection().GaraPlecare, 1);
        click(Qt::RightButton, QPoint(484, 288)); // Brasov
        QCOMPARE(c().selection().GaraSosire, 5);
        QCOMPARE(searches.size(), 1);
    }

    // A replaced URL opener records the link instead of opening a mail client; the click must
    // produce exactly one mailto link with the subject Sugestii.
    void aboutBoxMailLinkAndOk() {
        AboutBox box(true, w.get());
        QCOMPARE(box.windowTitle(), QStringLiteral("Author"));
        QList<QUrl> opened;
        box.setUrlOpener([&](const QUrl& u) { opened << u; });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.connection(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("subject")),
                 QStringLiteral("Sugestii"));
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // Applying a 1280 × 1024 screen resizes the window to 1280 × 1023 and the bar to the new
    // width, clears the chosen origin and resets the zoom to 1.
    void aNewScreenSizeRescalesTheMap() {
        click(Qt::LeftButton, QPoint(201, 302));
        w->applyScreen(1280, 1024, 96);
        QTRY_COMPARE(w->frameGeometry().size(), QSize(1280, 1023));
        QCOMPARE(data->screen.LatimeEcran, 1280);
        QCOMPARE(w->bar()->width(), 1280);
        QCOMPARE(c().frame().screen.LatimeEcran, 1280);
        QCOMPARE(c().selection().GaraPlecare, 0); // the relation went with the old scale
        QCOMPARE(c().view().FactorMarire, 1);
    }

    // Where along segment s the name kind shows `name`, walking its line pixel by pixel.
    std::optional<QPoint> whereShown(int s, const QString& name) {
        const DrawingSegment& g = data->network.Segmente[s];
        const int steps = std::max(std::abs(g.X2 - g.X1), std::abs(g.Y2 - g.Y1));
        for (int k = 0; k <= steps; ++k) {
            const QPoint p(g.X1 + (g.X2 - g.X1) * k / std::max(steps, 1),
                           g.Y1 + (g.Y2 - g.Y1) * k / std::max(steps, 1));
            QTest::mouseMove(map(), p);
            if (map()->nameLabel()->isVisible() && map()->nameLabel()->text() == name) return p;
        }
        return std::nullopt;
    }
    // Scans each segment from 1 to kMaxSegments and its stations up to the smaller of
    // NrGariSegment and kStationsPerSegment, skipping empty entries. Each segment holding the
    // named station is walked until the label shows the given name; the first hit is returned.
    std::optional<QPoint> whereIs(const char* stationNames, const QString& kind) {
        const Network& n = data->network;
        for (int s = 1; s <= static_cast<int>(kMaxSegments); ++s)
            for (int k = 1; k <= n.NrGariSegment[s] && k <= static_cast<int>(kStationsPerSegment);
                 ++k)
                if (n.GariSegment[s][k] != 0 && n.NumeGari[n.GariSegment[s][k]] == stationNames)
                    if (auto p = whereShown(s, kind)) return p;
        return std::nullopt;
    }

    // The bundled data: hovering names the main stations in red, and a relation
    // is chosen on the map.
    void bundledDataRelationOnTheMap() {
        const std::filesystem::path dir = KALVINOR_BUNDLED_DATA_DIR;
        if (!std::filesystem::exists(dir / "TREN1.DAT")) QSKIP("no bundled data");
        w.reset();
        // Start-up may rename the timetable files: it runs on a copy.
        TempDir copy("main_window_bundled");
        std::filesystem::copy(dir, copy.path(), std::filesystem::copy_options::recursive);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy.path();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { errors << t; };
        m.info = [this](QWidget*, const QString& t) { information << t; };
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->report().error);

        const auto bucuresti = whereIs("Bucuresti Nord", QStringLiteral("BUCUREȘTI NORD"));
        QVERIFY(bucuresti);
        // whereIs() leaves the label naming București Nord, so its red colour can be checked here.
        QCOMPARE(map()->nameLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const auto cluj = whereIs("Cluj Napoca", QStringLiteral("CLUJ NAPOCA"));
        QVERIFY(cluj);
        click(Qt::LeftButton, *bucuresti);
        QCOMPARE(QString::fromStdString(data->network.NumeGari[c().selection().GaraPlecare]),
                 QStringLiteral("Bucuresti Nord"));
        QSignalSpy searches(map(), &MapWidget::chosenDestination);
        click(Qt::RightButton, *cluj);
        QCOMPARE(QString::fromStdString(data->network.NumeGari[c().selection().GaraSosire]),
                 QStringLiteral("Cluj Napoca"));
        QCOMPARE(searches.size(), 1);
    }

    // F3 takes the graphic model to 2, and Esc with no help shown closes the main window.
    void f3CyclesTheGraphicModelAndEscCloses() {
        QTest::keyClick(map(), Qt::Key_F3);
        QCOMPARE(c().ModelGrafic, 2);
        QTest::keyClick(map(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
