// The right half inside the connections window on the bundled timetable:
// clicks on a connection's number and on a train box change the panel and the
// sketch, the train list opens from the menu and describes the train chosen,
// and closing stops the animation.

#include "bundled_data_copy.h"

#include "core/data/calendar.h"
#include "core/data/startup.h"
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

const TDate kZi = dateFromYmd(2026, 1, 15); // a Thursday of the bundled timetable

QString primaLinie(const PanouDreapta& p) {
    return p.informatii().linii.empty() ? QString()
                                        : QString::fromStdU16String(p.informatii().linii.front());
}

} // namespace

class PanelWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copie;
    std::unique_ptr<LoadedData> date;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<ConexiuneLegaturi> conexiune;
    std::unique_ptr<PanouFereastra> panou;

    TForm4& f() { return conexiune->legaturi(); }
    PanouDreapta& p() { return panou->panou(); }
    QImage schita() { return p().widgetSchita()->grab().toImage(); }
    QPoint pixeli(double x, double y) {
        const Screen& e = date->ecran;
        return {roundHalfEven(x * double(e.ScaraX)), roundHalfEven(y * double(e.ScaraY))};
    }

  private slots:
    void init() {
        if (!test::dateleLivrateExista()) QSKIP("the bundled data directory is not there");
        copie = test::copieDateLivrate();
        QVERIFY(copie);
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copie->path().toStdString();
        o.today = [] { return kZi; };
        Mesagerie m;
        m.avertisment = [](QWidget*, const QString&) {};
        m.eroare = [](QWidget*, const QString&) {};
        m.informatie = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*date, o, runStartup, m);
        QVERIFY(!w->raport().error);
        w->show();
        conexiune = std::make_unique<ConexiuneLegaturi>(*w, *date);
        panou = std::make_unique<PanouFereastra>(f(), [] { return kZi; });
        panou->conecteazaMeniul(*w);
    }
    void cleanup() {
        if (conexiune && f().isVisible()) f().close();
        panou.reset();
        conexiune.reset();
        w.reset();
        date.reset();
        copie.reset();
    }

    void numberAndTrainBoxClicksChangeThePanelAndTheSketch() {
        QVERIFY(conexiune->interogareDinNume(QStringLiteral("Constanta"), QString(),
                                             QStringLiteral("Timisoara Nord")));
        f().deschide();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(f().calculat());
        f().repaint();
        // On show: the best connection, with its route, and the animation running.
        const int optima = f().interogare().tabela.LegaturaOptima;
        QVERIFY(primaLinie(p()).contains(QStringLiteral(" ESTE Nr. %1 ").arg(optima)));
        QVERIFY(p().schita().NrSegmenteDrum > 0);
        QVERIFY(p().Timer1().isActive());

        const PaginaLegaturi pagina = f().paginaAfisata();
        int alta = 0;
        for (const ZonaLegatura& z : pagina.ZoneLegaturi)
            if (z.legatura != 0 && z.legatura != optima) alta = z.legatura;
        QVERIFY(alta != 0);
        const ZonaLegatura& zona = pagina.ZoneLegaturi[static_cast<std::size_t>(alta - 1)];
        p().opresteAnimatia();
        const QImage inainte = schita();
        QTest::mouseClick(&f(), Qt::LeftButton, {}, pixeli(35, zona.y + 12));
        QVERIFY(primaLinie(p()).contains(QStringLiteral("DESPRE LEGATURA Nr. %1").arg(alta)));
        QCOMPARE(p().PaginaDreapta(), 1);
        QVERIFY(!p().schita().tren);
        QVERIFY(p().Timer1().isActive());
        p().opresteAnimatia();
        const QImage legatura = schita();

        // A train box of that connection: the train's description and its own path.
        const ZonaTren* tren = nullptr;
        for (const ZonaTren& z : pagina.ZoneTrenuri)
            if (z.legatura == alta && !tren) tren = &z;
        QVERIFY(tren);
        QTest::mouseClick(&f(), Qt::LeftButton, {}, pixeli(305, tren->y + 11));
        QVERIFY(primaLinie(p()).contains(
            QStringLiteral("DESPRE TRENUL %1").arg(QString::fromStdString(tren->tren))));
        QVERIFY(p().schita().tren);
        QVERIFY(p().informatii().TrenSchita != 0);
        p().opresteAnimatia();
        QVERIFY(schita() != legatura);
        QVERIFY(legatura != inainte || alta == optima);

        // Closing stops the animation.
        p().pornesteAnimatia();
        f().close();
        QVERIFY(!p().Timer1().isActive());
    }

    void trainListFromTheMenuDescribesTheChosenTrain() {
        w->meniuDespreTrenuri()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(panou->lista().TntListBox3()->isVisible());
        QVERIFY(f().ModInformatii);
        QVERIFY(p().informatii().linii.empty());
        QListWidget* lista = panou->lista().TntListBox3();
        QTest::mouseClick(panou->lista().RadioButton(1), Qt::LeftButton);
        QVERIFY(lista->currentItem()->text().startsWith(QStringLiteral("IR")));
        QTest::keyClick(lista, Qt::Key_Return);
        const QString nume = lista->currentItem()->text().section(QLatin1Char(':'), 0, 0);
        QVERIFY(primaLinie(p()).contains(QStringLiteral("DESPRE TRENUL ") + nume));
        QVERIFY(p().schita().tren);
        QVERIFY(p().schita().NrSegmenteDrum > 0);
        QCOMPARE(p().informatii().CodCuloare, 4); // Interregio: red
        f().close();
        QVERIFY(!lista->isVisible());
    }
};

QTEST_MAIN(PanelWindowTest)
#include "panel_window_test.moc"
