// The connections window on the bundled timetable, under the offscreen
// platform: opened from the map and from the relation dialog, paging with
// wrap-around by buttons and keys, selecting by number and by train box, the
// return journey, help, closing with its reset and the idle close.

#define QTEST_QPA_MOUSE_HANDLING
#include "core/data/calendar.h"
#include "core/data/startup.h"
#include "core/map/map_controller.h"
#include "core/routing/station_lookup.h"
#include "gui/dialogs/options_dialog.h"
#include "gui/dialogs/panel_button.h"
#include "gui/dialogs/relation_dialog.h"
#include "gui/dialogs/station_combo_box.h"
#include "gui/map/map_widget.h"
#include "gui/results/app_wiring.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/color_button.h"
#include "gui/results/connections_window.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/main_window.h"

#include "bundled_data_copy.h"

#include <QtTest>

using namespace kalvinor;

namespace {

const TDate kMarti = dateFromYmd(2027, 1, 12); // a Tuesday inside the bundled validity

} // namespace

class ConnectionsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copie;
    std::unique_ptr<LoadedData> date;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<ConexiuneLegaturi> conexiune;
    QStringList avertismente;

    TForm4& f() { return conexiune->legaturi(); }
    StareInterogare& q() { return conexiune->interogare(); }
    MapController& harta() { return w->harta()->controller(); }
    std::uint16_t gara(const char* nume) { return cautaGara(date->retea, nume); }

    // A map point (zoom 1) where the hover finds station g.
    QPoint punctGara(std::uint16_t g) {
        const Network& n = date->retea;
        for (int s = 1; s <= n.NrSegmente; ++s) {
            bool are = false;
            for (auto v : n.GariSegment[static_cast<std::size_t>(s)])
                are = are || v == g;
            if (!are) continue;
            const auto& seg = n.Segmente[static_cast<std::size_t>(s)];
            for (int k = 0; k <= 200; ++k) {
                const QPoint p(seg.X1 + (seg.X2 - seg.X1) * k / 200,
                               seg.Y1 + (seg.Y2 - seg.Y1) * k / 200);
                harta().mouseMove(p.x(), p.y());
                if (harta().stareMouse().GaraSubMouse == g) return p;
            }
        }
        return {};
    }
    void clicHarta(Qt::MouseButton b, QPoint p) {
        QTest::mouseMove(w->harta(), p + QPoint(1, 0));
        QTest::mouseMove(w->harta(), p);
        QTest::mouseClick(w->harta(), b, {}, p);
    }
    // The query by names, then the window, waiting for its search.
    void deschide(const char* de, const char* la) {
        QVERIFY(
            conexiune->interogareDinNume(QString::fromUtf8(de), QString(), QString::fromUtf8(la)));
        f().deschide();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(f().calculat());
        f().repaint(); // the page and its zones
    }
    QPoint centruZona(const ZonaLegatura& z) {
        const Screen& e = date->ecran;
        return {roundHalfEven(35 * double(e.ScaraX)), roundHalfEven((z.y + 12) * double(e.ScaraY))};
    }

  private slots:
    void init() {
        if (!test::dateleLivrateExista()) QSKIP("the bundled data directory is not there");
        if (!copie) copie = test::copieDateLivrate();
        QVERIFY(copie);
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copie->path().toStdString();
        o.today = [] { return kMarti; };
        Mesagerie m;
        m.avertisment = [this](QWidget*, const QString& t) { avertismente << t; };
        m.eroare = [this](QWidget*, const QString& t) { avertismente << t; };
        m.informatie = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*date, o, runStartup, m);
        QVERIFY(!w->raport().error);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        conexiune = std::make_unique<ConexiuneLegaturi>(*w, *date);
        avertismente.clear();
    }
    void cleanup() {
        if (conexiune && f().isVisible()) f().close();
        conexiune.reset();
        w.reset();
        date.reset();
    }

    void mapQueryOpensTheWindowWithTheConnections() {
        const std::uint16_t plecare = gara("Bucuresti Nord"), sosire = gara("Cluj Napoca");
        QVERIFY(plecare != 0 && sosire != 0);
        const QPoint a = punctGara(plecare), b = punctGara(sosire);
        QVERIFY(!a.isNull() && !b.isNull());
        QSignalSpy calculate(&f(), &TForm4::legaturiCalculate);
        clicHarta(Qt::LeftButton, a);
        QCOMPARE(harta().selectie().GaraPlecare, int(plecare));
        clicHarta(Qt::RightButton, b);
        QVERIFY(f().isVisible());
        QTRY_VERIFY(f().calculat());
        QCOMPARE(calculate.size(), 1);
        QCOMPARE(q().drum.GaraPlecare, plecare);
        QCOMPARE(q().drum.GaraSosire, sosire);
        QVERIFY(q().tabela.NrLegaturi > 0);
        const TLegatura& prima = q().tabela.Legaturi[0];
        QCOMPARE(prima.LegGari[1], plecare);
        QVERIFY(q().tabela.LegaturaCurenta >= 1);
        f().repaint();
        QCOMPARE(f().paginaAfisata().ZoneLegaturi[0].legatura, 1);
        QVERIFY(avertismente.isEmpty());

        // Esc closes; the map keeps the origin alone.
        QTest::keyClick(&f(), Qt::Key_Escape);
        QTRY_VERIFY(!f().isVisible());
        QCOMPARE(harta().selectie().GaraSosire, 0);
        QCOMPARE(harta().selectie().GaraPlecare, int(plecare));
        QCOMPARE(q().drum.GaraSosire, 0);
        QCOMPARE(q().drum.GaraPlecare, plecare);
    }

    void relationDialogOpensTheWindowAndComesBack() {
        TForm3& d = conexiune->relatie();
        d.open();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.ComboBox1->setEditText(QStringLiteral("Constanta"));
        d.ComboBox3->setEditText(QStringLiteral("Timisoara Nord"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QVERIFY(f().isVisible());
        QTRY_VERIFY(f().calculat());
        QCOMPARE(q().drum.GaraPlecare, gara("Constanta"));
        QCOMPARE(q().drum.GaraSosire, gara("Timisoara Nord"));
        QVERIFY(q().tabela.NrLegaturi > 0);
        QVERIFY(q().stare.DialogRelatie);
        QTest::mouseClick(f().TntColorButton8, Qt::LeftButton); // RENUNTARE
        QTRY_VERIFY(!f().isVisible());
        QVERIFY(d.isVisible()); // shown again while the dialog made the query
        QCOMPARE(q().drum.GaraSosire, 0);
        d.close();
        QVERIFY(!q().stare.DialogRelatie);
    }

    void pageButtonsAndKeysWrap() {
        deschide("Bucuresti Nord", "Cluj Napoca");
        const int n = q().tabela.NrPagini;
        if (n < 2) QSKIP("the query fits on one page");
        QVERIFY(f().TntColorButton3->isVisible());
        QCOMPARE(int(q().stare.PaginaCurenta), 1);
        QTest::mousePress(f().TntColorButton3, Qt::LeftButton);
        QVERIFY(f().TntColorButton3->apasat());    // the pressed look until the release
        QCOMPARE(int(q().stare.PaginaCurenta), n); // page 1 → the last
        QTest::mouseRelease(f().TntColorButton3, Qt::LeftButton);
        QVERIFY(!f().TntColorButton3->apasat());
        QTest::mouseClick(f().TntColorButton4, Qt::RightButton);
        QCOMPARE(int(q().stare.PaginaCurenta), n); // the buttons act on the left button only
        QTest::mouseClick(f().TntColorButton4, Qt::LeftButton);
        QCOMPARE(int(q().stare.PaginaCurenta), 1); // the last → page 1
        QTest::keyClick(&f(), Qt::Key_PageUp);
        QCOMPARE(int(q().stare.PaginaCurenta), 2);
        QTest::keyClick(&f(), Qt::Key_Down);
        QCOMPARE(int(q().stare.PaginaCurenta), 1);
        QTest::keyClick(&f(), Qt::Key_PageDown);
        QCOMPARE(int(q().stare.PaginaCurenta), n);
        QTest::keyClick(&f(), Qt::Key_Up);
        QCOMPARE(int(q().stare.PaginaCurenta), 1);
        // The page drawn is the page on show: its first number follows page 1's.
        QTest::keyClick(&f(), Qt::Key_PageUp);
        f().repaint();
        QCOMPARE(int(f().paginaAfisata().ZoneLegaturi[0].legatura), q().tabela.LegPePagina[1] + 1);
    }

    void onePageHasNoPageButtons() {
        q().optiuni.NrLegaturiAfisate = 2; // the two fastest fit on one page
        deschide("Bucuresti Nord", "Cluj Napoca");
        QCOMPARE(int(q().tabela.NrPagini), 1);
        QVERIFY(!q().tabela.BaraStanga);
        QVERIFY(!f().TntColorButton3->isVisible());
        QVERIFY(!f().TntColorButton4->isVisible());
        QTest::keyClick(&f(), Qt::Key_PageUp); // wraps onto itself
        QCOMPARE(int(q().stare.PaginaCurenta), 1);
    }

    void menuAndToolbarOpenTheDialogs() {
        QVERIFY(w->meniuSelectie()->isEnabled());
        QVERIFY(w->meniuOptiuni()->isEnabled());
        w->actiune(GlifBara::Relatie)->trigger();
        QTRY_VERIFY(conexiune->relatie().isVisible());
        conexiune->relatie().close();
        w->meniuOptiuni()->trigger();
        QTRY_VERIFY(conexiune->optiuni().isVisible());
        conexiune->optiuni().close();
    }

    void relationDialogOffersTheOriginClickedOnTheMap() {
        const std::uint16_t brasov = gara("Brasov");
        const QPoint p = punctGara(brasov);
        QVERIFY(!p.isNull());
        clicHarta(Qt::LeftButton, p);
        QCOMPARE(int(harta().selectie().GaraPlecare), int(brasov));
        w->actiune(GlifBara::Relatie)->trigger();
        QTRY_VERIFY(conexiune->relatie().isVisible());
        QVERIFY(conexiune->relatie().ComboBox1->currentText().contains(QStringLiteral("Bra")));
        conexiune->relatie().close();
    }

    void clickingANumberOrATrainSelects() {
        deschide("Bucuresti Nord", "Cluj Napoca");
        const PaginaLegaturi pagina = f().paginaAfisata();
        int ultima = 0;
        for (const ZonaLegatura& z : pagina.ZoneLegaturi)
            if (z.legatura) ultima = z.legatura;
        QVERIFY(ultima >= 1);
        const ZonaLegatura zona = pagina.ZoneLegaturi[static_cast<std::size_t>(ultima - 1)];
        QSignalSpy legaturi(&f(), &TForm4::legaturaSelectata);
        QSignalSpy trenuri(&f(), &TForm4::trenSelectat);
        // On the zone's top border: nothing.
        const Screen& e = date->ecran;
        QTest::mouseClick(
            &f(), Qt::LeftButton, {},
            QPoint(roundHalfEven(35 * double(e.ScaraX)), roundHalfEven(zona.y * double(e.ScaraY))));
        QCOMPARE(legaturi.size(), 0);
        QTest::mouseClick(&f(), Qt::LeftButton, {}, centruZona(zona));
        QCOMPARE(legaturi.size(), 1);
        QCOMPARE(legaturi.at(0).at(0).toInt(), int(zona.legatura));
        QCOMPARE(q().tabela.LegaturaCurenta, int(zona.legatura));
        // The right button does not select (it opens the number's context menu).
        QTest::mouseClick(&f(), Qt::RightButton, {}, centruZona(pagina.ZoneLegaturi[0]));
        QCOMPARE(legaturi.size(), 1);
        if (QWidget* meniu = QApplication::activePopupWidget()) meniu->close();

        const ZonaTren tren = pagina.ZoneTrenuri[0];
        QVERIFY(tren.legatura != 0);
        QTest::mouseClick(&f(), Qt::LeftButton, {},
                          QPoint(roundHalfEven(305 * double(e.ScaraX)),
                                 roundHalfEven((tren.y + 11) * double(e.ScaraY))));
        QCOMPARE(trenuri.size(), 1);
        QCOMPARE(trenuri.at(0).at(0).toInt(), int(tren.legatura));
        QCOMPARE(trenuri.at(0).at(1).toString(), QString::fromStdString(tren.tren));
        QCOMPARE(q().tabela.LegaturaCurenta, int(tren.legatura));
    }

    void returnJourneySwapsAndComesBack() {
        deschide("Bucuresti Nord", "Cluj Napoca");
        const std::uint16_t plecare = q().drum.GaraPlecare, sosire = q().drum.GaraSosire;
        const CapeteHarta capete = q().capete;
        QSignalSpy calculate(&f(), &TForm4::legaturiCalculate);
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
        QCOMPARE(q().drum.GaraPlecare, sosire);
        QCOMPARE(q().drum.GaraSosire, plecare);
        QCOMPARE(q().capete.XPlecare, capete.XSosire);
        QVERIFY(q().tabela.NrLegaturi > 0);
        QCOMPARE(q().tabela.Legaturi[0].LegGari[1], sosire);

        QTest::mouseClick(f().ColorButton6, Qt::LeftButton);
        QVERIFY(!f().Intoarcere());
        QCOMPARE(q().drum.GaraPlecare, plecare);
        QCOMPARE(q().tabela.Legaturi[0].LegGari[1], plecare);

        // Closing while the return is on show gives the first origin back.
        QTest::mouseClick(f().ColorButton6, Qt::LeftButton);
        QVERIFY(f().Intoarcere());
        f().close();
        QCOMPARE(q().drum.GaraPlecare, plecare);
        QCOMPARE(q().drum.GaraSosire, 0);
        QVERIFY(!q().drum.Intoarcere);
    }

    void helpOpensInTheRichTextBoxAndEscHidesIt() {
        deschide("Bucuresti Nord", "Cluj Napoca");
        QTest::mouseClick(f().ColorButton5, Qt::LeftButton);
        QVERIFY(f().RichEdit1->isVisible());
        QVERIFY(f().RichEdit1->fisier().endsWith(QStringLiteral("Help3.rtf")));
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
        deschide("Constanta", "Timisoara Nord");
        QCOMPARE(w->ContorInactivitate, 120);
        for (int k = 0; k < 120; ++k)
            w->tickInactivitate();
        QVERIFY(f().isVisible()); // 120 ticks count down to 0
        w->tickInactivitate();    // the next one closes
        QTRY_VERIFY(!f().isVisible());
        QCOMPARE(q().drum.GaraSosire, 0);
        QCOMPARE(w->ContorInactivitate, 1);
    }

    void aClickReArmsTheIdleCount() {
        deschide("Constanta", "Timisoara Nord");
        for (int k = 0; k < 50; ++k)
            w->tickInactivitate();
        QCOMPARE(w->ContorInactivitate, 70);
        QTest::mouseClick(&f(), Qt::LeftButton, {}, QPoint(700, 10));
        QCOMPARE(w->ContorInactivitate, 120);
    }
};

QTEST_MAIN(ConnectionsWindowTest)
#include "connections_window_test.moc"
