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

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoadedData> date;
    std::unique_ptr<MainWindow> w;
    QStringList avertismente, erori, informatii;

    void deschide(Incarcare incarca = incarcaDateMici) {
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = KALVINOR_TEST_DATA_DIR "/gui";
        o.today = [] { return dateFromYmd(2026, 3, 1); };
        Mesagerie m;
        m.avertisment = [this](QWidget*, const QString& t) { avertismente << t; };
        m.eroare = [this](QWidget*, const QString& t) { erori << t; };
        m.informatie = [this](QWidget*, const QString& t) { informatii << t; };
        w = std::make_unique<MainWindow>(*date, o, std::move(incarca), m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    MapWidget* harta() { return w->harta(); }
    MapController& c() { return harta()->controller(); }
    // The mouse comes from a neighbouring pixel, so the hover runs on p itself
    // (a click without a move acts on what the last move found).
    void clic(Qt::MouseButton b, QPoint p) {
        QTest::mouseMove(harta(), p + QPoint(1, 0));
        QTest::mouseMove(harta(), p);
        QTest::mouseClick(harta(), b, {}, p);
    }
    void roata(QPoint p, int unghi) {
        QWheelEvent e(p, harta()->mapToGlobal(p), QPoint(), QPoint(0, unghi), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(harta(), &e);
    }
    // Where base point b lies on the screen now.
    QPoint ecran(QPoint b) { return {c().view().ecranX(b.x()), c().view().ecranY(b.y())}; }
    QPoint baza(QPoint s) {
        const MapView& v = c().view();
        return {static_cast<int>((s.x() - v.DeplasareX) / double(v.FactorMarire)),
                static_cast<int>((s.y() - v.DeplasareY) / double(v.FactorMarire))};
    }
    static bool arePixeli(const QImage& img, QRect r, QColor culoare) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == culoare) return true;
        return false;
    }

  private slots:
    void init() {
        avertismente.clear();
        erori.clear();
        informatii.clear();
        deschide();
    }
    void cleanup() { w.reset(); }

    void windowFillsTheScreenWithTitleAndDisabledEntries() {
        QTRY_COMPARE(w->frameGeometry().size(), QSize(1024, 767)); // frame included
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("KALVINOR DE CALATORI,  VALABIL INTRE 14-Dec-2025 si 12-Dec-2026"));
        QCOMPARE(w->bara()->geometry(), QRect(0, 0, 1024, 25)); // as wide as the screen
        QVERIFY(!w->actiune(GlifBara::Relatie)->isEnabled());
        QVERIFY(!w->actiune(GlifBara::Trenuri)->isEnabled());
        QVERIFY(w->actiune(GlifBara::Marire)->isEnabled());
        QVERIFY(w->ceas()->imagine()->isVisible());
        QCOMPARE(w->ceas()->imagine()->geometry(), QRect(815, 34, 97, 29));
        QVERIFY(erori.isEmpty());
    }

    void hoverShowsTheNameTipRedForMainStations() {
        QTest::mouseMove(harta(), QPoint(200, 300));
        QLabel* tip = harta()->etichetaNume();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("ARAD"));
        QCOMPARE(tip->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QTest::mouseMove(harta(), QPoint(400, 302));
        QCOMPARE(tip->text(), QStringLiteral("MIJLOC H"));
        QCOMPARE(tip->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QTest::mouseMove(harta(), QPoint(400, 400));
        QVERIFY(!tip->isVisible());
    }

    void clicksChooseOriginViasAndDestination() {
        clic(Qt::LeftButton, QPoint(201, 302)); // A
        QCOMPARE(c().selectie().GaraPlecare, int(A));
        QCOMPARE(c().selectie().YPlecare, 300); // snapped onto the line
        const QImage img = harta()->grab().toImage();
        QVERIFY(arePixeli(img, QRect(206, 299, 12, 10), QColor(255, 0, 0))); // the origin marker

        clic(Qt::LeftButton, QPoint(400, 300)); // M
        clic(Qt::LeftButton, QPoint(602, 330)); // B, on segment 2
        QCOMPARE(c().selectie().NrViiManuale, 2);
        QCOMPARE(c().selectie().ViiManuale[1], int(M));
        QCOMPARE(c().selectie().ViiManuale[2], int(B));
        const QImage cuVii = harta()->grab().toImage();
        QVERIFY(arePixeli(cuVii, QRect(405, 299, 12, 10), QColor(255, 255, 0)));

        QSignalSpy cautari(harta(), &MapWidget::destinatieAleasa);
        clic(Qt::RightButton, QPoint(699, 648)); // D
        QCOMPARE(c().selectie().GaraSosire, int(D));
        QCOMPARE(cautari.size(), 1); // the connections window is asked for once
        QVERIFY(avertismente.isEmpty());
    }

    void rightClickWithoutOriginWarns() {
        QSignalSpy cautari(harta(), &MapWidget::destinatieAleasa);
        clic(Qt::RightButton, QPoint(699, 648));
        QCOMPARE(avertismente, QStringList{QStringLiteral("Nu ati selectat o gara de plecare !")});
        clic(Qt::LeftButton, QPoint(699, 648));
        clic(Qt::RightButton, QPoint(699, 648));
        QCOMPARE(avertismente.last(), QStringLiteral("Nu ati selectat gara de destinatie !"));
        QCOMPARE(cautari.size(), 0);
    }

    void wheelZoomKeepsThePointUnderTheMouse() {
        const QPoint mouse(555, 444);
        for (int pas = 0; pas < 12; ++pas) {
            const QPoint b = baza(mouse);
            roata(mouse, 120);
            QVERIFY((ecran(b) - mouse).manhattanLength() <= 2 * 50);
            QVERIFY(std::abs(ecran(b).x() - mouse.x()) <= 50);
            QVERIFY(std::abs(ecran(b).y() - mouse.y()) <= 50);
        }
        QCOMPARE(c().view().FactorMarire, 13); // one step per notch
        // The clock's display timer hides the clock once zoomed with the wheel.
        QTRY_VERIFY_WITH_TIMEOUT(!w->ceas()->imagine()->isVisible(), 1000);
        for (int pas = 0; pas < 12; ++pas)
            roata(mouse, -120);
        QCOMPARE(c().view().FactorMarire, 1);
        QCOMPARE(c().view().DeplasareX, 0);
    }

    void zoomButtonKeepsThePointAndTheClock() {
        QAction* marire = w->actiune(GlifBara::Marire);
        marire->trigger();
        QVERIFY(marire->isChecked());
        QCOMPARE(c().butonMarire(), ButonMarire::Marire);
        const QPoint mouse(300, 200);
        for (int pas = 0; pas < 5; ++pas) {
            const QPoint b = baza(mouse);
            clic(Qt::LeftButton, mouse);
            QVERIFY(std::abs(ecran(b).x() - mouse.x()) <= 50);
            QVERIFY(std::abs(ecran(b).y() - mouse.y()) <= 50);
        }
        QCOMPARE(c().view().FactorMarire, 6);
        QVERIFY(c().selectie().GaraPlecare == 0);
        QTest::qWait(400);
        QVERIFY(w->ceas()->imagine()->isVisible()); // button zooms leave the clock as it was
        clic(Qt::RightButton, mouse);               // a right click releases the button
        QVERIFY(!marire->isChecked());
        QCOMPARE(c().view().FactorMarire, 6);
    }

    void doubleClickResets() {
        clic(Qt::LeftButton, QPoint(201, 302));
        QVERIFY(c().selectie().GaraPlecare != 0);
        date->DataCalatoriei = 0;
        QTest::mouseDClick(harta(), Qt::LeftButton, {}, QPoint(400, 400));
        QCOMPARE(c().selectie().GaraPlecare, 0);
        QCOMPARE(date->DataCalatoriei, dateFromYmd(2026, 3, 1));
        const QImage img = harta()->grab().toImage();
        QVERIFY(!arePixeli(img, QRect(206, 299, 12, 10), QColor(255, 0, 0)));
    }

    void languageSwitchChangesTitleMenusAndToolTips() {
        w->actiune(GlifBara::Engleza)->trigger();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("RAILWAY TIMETABLE,  VALIDITY : 14-Dec-2025  to  12-Dec-2026"));
        QCOMPARE(w->actiune(GlifBara::Relatie)->toolTip(), QStringLiteral("Selection"));
        QCOMPARE(w->actiune(GlifBara::Marire)->toolTip(), QStringLiteral("Zoom In"));
        QCOMPARE(w->actiune(GlifBara::Iesire)->toolTip(), QStringLiteral("Exit"));
        QCOMPARE(w->meniuInformatii()->title(), QStringLiteral("Informations"));
        QCOMPARE(w->meniuGenerale()->text(), QStringLiteral("Commons"));
        w->actiune(GlifBara::Romana)->trigger();
        QCOMPARE(w->actiune(GlifBara::Marire)->toolTip(), QStringLiteral("Marirea hartii"));
        QCOMPARE(w->meniuInformatii()->title(), QStringLiteral("Informatii"));
    }

    void helpPanelShowsTheRtfTextAndFollowsTheLanguage() {
        w->actiune(GlifBara::Ajutor)->trigger();
        HelpPanel* p = w->panouAjutor();
        QVERIFY(p->isVisible());
        QVERIFY(p->toPlainText().contains(QStringLiteral("Ajutor general")));
        QVERIFY(p->toPlainText().contains(QStringLiteral("pe hartă"))); // \'e3 in code page 1250
        QCOMPARE(p->geometry(), QRect(146, 77, 738, 576));
        w->meniuGenerale()->trigger();
        QVERIFY(p->toPlainText().contains(QStringLiteral("Informatii generale")));
        QCOMPARE(p->width(), 728);
        w->actiune(GlifBara::Engleza)->trigger(); // "Generale" shown: replaced by the English help
        QVERIFY(p->toPlainText().contains(QStringLiteral("General help")));
        clic(Qt::LeftButton, QPoint(100, 600)); // a click on the map hides it
        QVERIFY(!p->isVisible());
        w->actiune(GlifBara::Ajutor)->trigger();
        QTest::keyClick(p, Qt::Key_Escape); // Esc hides the help first ...
        QVERIFY(!p->isVisible());
        QVERIFY(w->isVisible());
    }

    void missingHelpFileIsReportedAndThePanelStaysHidden() {
        date->CaleDate = KALVINOR_TEST_DATA_DIR "/no-such-folder";
        w->actiune(GlifBara::Ajutor)->trigger();
        QVERIFY(!w->panouAjutor()->isVisible());
        QCOMPARE(erori.size(), 1);
        QVERIFY(erori[0].startsWith(QStringLiteral("Help1.rtf: ")));
    }

    void failedStartUpOpensTheWindowWithTheError() {
        w.reset();
        deschide([](LoadedData& d, const StartupOptions& o) {
            d.CaleDate = o.CaleDate;
            StartupReport r;
            r.error = StartupError{14, "FISGARIS.DAT", "No such file or directory"};
            return r;
        });
        QTRY_COMPARE(erori.size(), 1);
        QVERIFY(erori[0].contains(QStringLiteral("FISGARIS.DAT")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("KALVINOR DE CALATORI"));
        QTest::qWait(400);
        QVERIFY(!w->ceas()->imagine()->isVisible()); // step 24 never ran
    }

    // An expired timetable without a valid next one: a warning takes the title's place.
    void expiredTimetableShowsAWarningInTheTitle() {
        w.reset();
        TempDir dir("main_window_expired");
        DataFixture f = DataFixture::small();
        f.trenuriUrmatoare.reset();
        f.write(dir.path());
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir.path();
        o.today = [] { return dateFromYmd(2026, 12, 13); };
        Mesagerie m;
        m.avertisment = [this](QWidget*, const QString& t) { avertismente << t; };
        m.eroare = [this](QWidget*, const QString& t) { erori << t; };
        m.informatie = [this](QWidget*, const QString& t) { informatii << t; };
        w = std::make_unique<MainWindow>(*date, o, runStartup, m);
        w->show();
        QCOMPARE(w->raport().validity, TimetableValidity::Expired);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("ATENTIE: MERSUL TRENURILOR VALABIL INTRE 14-Dec-2025 si "
                                "12-Dec-2026 A EXPIRAT SI NU EXISTA UN MERS URMATOR VALABIL"));
        w->setEngleza(true);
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
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir.path();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Mesagerie m;
        m.avertisment = [this](QWidget*, const QString& t) { avertismente << t; };
        m.eroare = [this](QWidget*, const QString& t) { erori << t; };
        m.informatie = [this](QWidget*, const QString& t) { informatii << t; };
        // The fixture's cell index serves the via table; the map needs the real one.
        w = std::make_unique<MainWindow>(
            *date, o,
            [](LoadedData& d, const StartupOptions& so) {
                StartupReport r = runStartup(d, so);
                construiesteCelule(d.retea, 1024, 767);
                return r;
            },
            m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->raport().error);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("KALVINOR DE CALATORI,  VALABIL INTRE 14-Dec-2025 si 12-Dec-2026"));
        QSignalSpy cautari(harta(), &MapWidget::destinatieAleasa);
        clic(Qt::LeftButton, QPoint(98, 288)); // Arad
        QCOMPARE(c().selectie().GaraPlecare, 1);
        clic(Qt::RightButton, QPoint(484, 288)); // Brasov
        QCOMPARE(c().selectie().GaraSosire, 5);
        QCOMPARE(cautari.size(), 1);
    }

    void aboutBoxMailLinkAndOk() {
        AboutBox box(true, w.get());
        QCOMPARE(box.windowTitle(), QStringLiteral("Author"));
        QList<QUrl> deschise;
        box.deschideUrl = [&](const QUrl& u) { deschise << u; };
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.legatura(), Qt::LeftButton);
        QCOMPARE(deschise.size(), 1);
        QCOMPARE(deschise[0].scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(deschise[0]).queryItemValue(QStringLiteral("subject")),
                 QStringLiteral("Sugestii"));
        QTest::mouseClick(box.butonOk(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void aNewScreenSizeRescalesTheMap() {
        clic(Qt::LeftButton, QPoint(201, 302));
        w->aplicaEcran(1280, 1024, 96);
        QTRY_COMPARE(w->frameGeometry().size(), QSize(1280, 1023));
        QCOMPARE(date->ecran.LatimeEcran, 1280);
        QCOMPARE(w->bara()->width(), 1280);
        QCOMPARE(c().frame().ecran.LatimeEcran, 1280);
        QCOMPARE(c().selectie().GaraPlecare, 0); // the relation went with the old scale
        QCOMPARE(c().view().FactorMarire, 1);
    }

    // Where along segment s the name tip shows `nume`, walking its line pixel by pixel.
    std::optional<QPoint> undeSeArata(int s, const QString& nume) {
        const SegmentDesen& g = date->retea.Segmente[s];
        const int pasi = std::max(std::abs(g.X2 - g.X1), std::abs(g.Y2 - g.Y1));
        for (int k = 0; k <= pasi; ++k) {
            const QPoint p(g.X1 + (g.X2 - g.X1) * k / std::max(pasi, 1),
                           g.Y1 + (g.Y2 - g.Y1) * k / std::max(pasi, 1));
            QTest::mouseMove(harta(), p);
            if (harta()->etichetaNume()->isVisible() && harta()->etichetaNume()->text() == nume)
                return p;
        }
        return std::nullopt;
    }
    std::optional<QPoint> undeEste(const char* numeGari, const QString& tip) {
        const Network& n = date->retea;
        for (int s = 1; s <= static_cast<int>(kMaxSegmente); ++s)
            for (int k = 1; k <= n.NrGariSegment[s] && k <= static_cast<int>(kGariPeSegment); ++k)
                if (n.GariSegment[s][k] != 0 && n.NumeGari[n.GariSegment[s][k]] == numeGari)
                    if (auto p = undeSeArata(s, tip)) return p;
        return std::nullopt;
    }

    // The bundled data: hovering names the main stations in red, and a relation
    // is chosen on the map.
    void bundledDataRelationOnTheMap() {
        const std::filesystem::path dir = KALVINOR_BUNDLED_DATA_DIR;
        if (!std::filesystem::exists(dir / "TREN1.DAT")) QSKIP("no bundled data");
        w.reset();
        // Start-up may rename the timetable files: it runs on a copy.
        TempDir copie("main_window_bundled");
        std::filesystem::copy(dir, copie.path(), std::filesystem::copy_options::recursive);
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copie.path();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Mesagerie m;
        m.avertisment = [this](QWidget*, const QString& t) { avertismente << t; };
        m.eroare = [this](QWidget*, const QString& t) { erori << t; };
        m.informatie = [this](QWidget*, const QString& t) { informatii << t; };
        w = std::make_unique<MainWindow>(*date, o, runStartup, m);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->raport().error);

        const auto bucuresti = undeEste("Bucuresti Nord", QStringLiteral("BUCUREȘTI NORD"));
        QVERIFY(bucuresti);
        QCOMPARE(harta()->etichetaNume()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const auto cluj = undeEste("Cluj Napoca", QStringLiteral("CLUJ NAPOCA"));
        QVERIFY(cluj);
        clic(Qt::LeftButton, *bucuresti);
        QCOMPARE(QString::fromStdString(date->retea.NumeGari[c().selectie().GaraPlecare]),
                 QStringLiteral("Bucuresti Nord"));
        QSignalSpy cautari(harta(), &MapWidget::destinatieAleasa);
        clic(Qt::RightButton, *cluj);
        QCOMPARE(QString::fromStdString(date->retea.NumeGari[c().selectie().GaraSosire]),
                 QStringLiteral("Cluj Napoca"));
        QCOMPARE(cautari.size(), 1);
    }

    void f3CyclesTheGraphicModelAndEscCloses() {
        QTest::keyClick(harta(), Qt::Key_F3);
        QCOMPARE(c().ModelGrafic, 2);
        QTest::keyClick(harta(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
