// The right half of the connections window: the detail panel's pages, the
// route sketch and its animation, the train list.

#include "panel_fixture.h"

#include "core/data/calendar.h"
#include "gui/results/color_button.h"
#include "gui/results/panel/detail_panel.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace kalvinor;

namespace {

// Main-map point to window pixel on a 1024 × 768 screen: 0.44 and offsets (515, -1).
QPoint miniatura(int x, int y) {
    return {roundHalfEven(x * 0.44) + 515, roundHalfEven(y * 0.44) - 1};
}

QColor pixel(QWidget& fereastra, QPoint p) {
    return fereastra.grab().toImage().pixelColor(p);
}

QString text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

} // namespace

class RightPanelTest : public QObject {
    Q_OBJECT

    test::DatePanou d;
    std::unique_ptr<QWidget> fereastra;
    PanouDreapta* panou = nullptr;

  private slots:
    void init() {
        d = test::datePanou();
        fereastra = std::make_unique<QWidget>();
        fereastra->resize(1024, 767);
        panou = new PanouDreapta(fereastra.get(), *d.date, *d.tabela, *d.drum);
    }
    void cleanup() { fereastra.reset(); }

    void connectionAndTrainChangeTheTextAndTheSketch() {
        panou->afiseazaLegatura(1);
        QVERIFY(text(panou->informatii().linii.at(0)).contains(u"LEGĂTURA  OPTIMĂ  ESTE Nr. 1"));
        QVERIFY(!panou->schita().tren);
        QCOMPARE(panou->schita().NrSegmenteDrum, 3);
        // R 100 (blue) up to the segment holding the change station B, then IR 200 (red).
        QCOMPARE(panou->schita().culori.CuloriDrum[1], 1);
        QCOMPARE(panou->schita().culori.CuloriDrum[2], 4);
        QCOMPARE(panou->schita().culori.CuloriDrum[3], 4);
        QVERIFY(panou->Timer1().isActive());
        QCOMPARE(panou->Timer1().interval(), 100);
        // The query's vias are not the sketch's working list.
        QCOMPARE(d.drum->Vii[1], 0);

        QVERIFY(panou->afiseazaTren("IR 200"));
        QVERIFY(text(panou->informatii().linii.at(0)).contains(u"DESPRE TRENUL IR 200"));
        QVERIFY(panou->schita().tren);
        QCOMPARE(panou->schita().NrSegmenteDrum, 2);
        QCOMPARE(panou->informatii().CodCuloare, 4);

        // An unknown name leaves the panel as it was.
        const auto linii = panou->informatii().linii;
        QVERIFY(!panou->afiseazaTren("IR 999"));
        QCOMPARE(panou->informatii().linii, linii);
    }

    void pageButtonsWrapAround() {
        panou->afiseazaLegatura(1);
        QVERIFY(!panou->TntColorButton1()->isVisibleTo(fereastra.get()));
        QVERIFY(panou->afiseazaTren("P 300"));
        const int pagini = panou->informatii().NrPaginiDreapta;
        QVERIFY(pagini >= 2);
        QVERIFY(panou->TntColorButton1()->isVisibleTo(fereastra.get()));
        QVERIFY(panou->TntColorButton2()->isVisibleTo(fereastra.get()));
        QCOMPARE(panou->TntColorButton2()->caption(), QStringLiteral("PAGINA URMATOARE"));

        QSignalSpy activitate(panou, &PanouDreapta::activitate);
        QSignalSpy oprita(panou, &PanouDreapta::inactivitateOprita);
        const QImage pagina1 = fereastra->grab().toImage();
        QTest::mouseClick(panou->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panou->PaginaDreapta(), 2);
        QVERIFY(fereastra->grab().toImage() != pagina1);
        for (int p = 3; p <= pagini; ++p)
            QTest::mouseClick(panou->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panou->PaginaDreapta(), pagini);
        QTest::mouseClick(panou->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panou->PaginaDreapta(), 1);
        QCOMPARE(oprita.count(), pagini);
        QTest::mouseClick(panou->TntColorButton1(), Qt::LeftButton);
        QCOMPARE(panou->PaginaDreapta(), pagini);
        QTest::mouseClick(panou->TntColorButton1(), Qt::RightButton);
        QCOMPARE(panou->PaginaDreapta(), pagini);
        QCOMPARE(activitate.count(), pagini + 1);
        // A new description starts again from page 1.
        panou->afiseazaTren("P 300");
        QCOMPARE(panou->PaginaDreapta(), 1);
    }

    void animationAdvancesOneSegmentPerTickAndRestartsAfterTheWhiteLine() {
        panou->opresteAnimatia();
        panou->afiseazaLegatura(1);
        const int d = panou->schita().NrSegmenteDrum;
        QCOMPARE(d, 3);
        // The middle of segment 2, (600,300)-(600,500), in the miniature.
        const QPoint mijloc = miniatura(600, 400);
        const QColor galben(255, 255, 0), rosu(255, 0, 0), alb(255, 255, 255);
        QCOMPARE(pixel(*fereastra, mijloc), galben); // at rest: the thin yellow line on top
        panou->Timer1Timer();
        QCOMPARE(panou->animatie().PasTraseu, 2);
        QCOMPARE(pixel(*fereastra, mijloc), galben); // segment 1 only
        panou->Timer1Timer();
        QCOMPARE(pixel(*fereastra, mijloc), rosu); // segment 2 in the colour of IR 200
        panou->Timer1Timer();
        QCOMPARE(panou->animatie().PasTraseu, 4);
        panou->Timer1Timer(); // step d + 1: the white line along the whole route
        QCOMPARE(panou->animatie().PasTraseu, 1);
        QCOMPARE(pixel(*fereastra, mijloc), alb);
        panou->Timer1Timer();
        QCOMPARE(pixel(*fereastra, mijloc), alb);
        panou->Timer1Timer();
        QCOMPARE(pixel(*fereastra, mijloc), rosu);
        // A tick leaves the timer running; the station board's stop holds it.
        QVERIFY(panou->Timer1().isActive());
        panou->opresteAnimatia();
        QVERIFY(!panou->Timer1().isActive());
    }

    void trainPathOnTheSketchUsesTheTrainsColour() {
        panou->opresteAnimatia();
        QVERIFY(panou->afiseazaTren("IR 200"));
        // Segment 3 (600,500)-(700,650) is a whole segment of the train's path; at
        // rest the thick red line shows beside the thin yellow one.
        const QPoint mijloc = miniatura(650, 575);
        QCOMPARE(pixel(*fereastra, mijloc), QColor(255, 255, 0));
        for (int k = 0; k < 2; ++k)
            panou->Timer1Timer();
        QCOMPARE(pixel(*fereastra, mijloc), QColor(255, 0, 0));
    }

    void miniatureColoursFollowTheGraphicModel() {
        d.date->retea.Segmente[1].Culoare = 2; // green in Culori
        panou->golesteText();                  // no route over the network
        const QPoint linie = miniatura(400, 300);
        // The capitals label ARAD at (190,310): its letters in the text colour.
        const QRect eticheta(miniatura(190, 310), QSize(40, 14));
        auto numara = [&](auto conditie) {
            const QImage img = fereastra->grab().toImage();
            int n = 0;
            for (int y = eticheta.top(); y <= eticheta.bottom(); ++y)
                for (int x = eticheta.left(); x <= eticheta.right(); ++x)
                    n += conditie(img.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        auto albastru = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
        auto negru = [](QColor c) { return c.blue() < 60 && c.red() < 60 && c.green() < 60; };

        // The line is one pixel wide and smoothed: half of it on this row.
        panou->setModelGrafic(1);
        const QColor negruPeFond = pixel(*fereastra, linie);
        QVERIFY(negruPeFond.green() < 150 &&
                std::abs(negruPeFond.green() - negruPeFond.red()) < 10);
        QVERIFY(numara(albastru) > 0);
        QCOMPARE(numara(negru), 0);

        panou->setModelGrafic(4);
        const QColor verdePeFond = pixel(*fereastra, linie);
        QVERIFY(verdePeFond.green() > verdePeFond.red() + 40);
        QCOMPARE(numara(albastru), 0);
        QVERIFY(numara(negru) > 0);
    }

    void detailPageDrawsRulesOnPageOneAndKeepsTheFrameEdge() {
        const Screen e = screenFromMetrics(1024, 768);
        auto deseneaza = [&](const std::vector<std::u16string>& linii, int pagina, int pagini) {
            QImage img(1024, 767, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            StareDreapta stare;
            stare.linii = &linii;
            stare.PaginaDreapta = pagina;
            stare.NrPaginiDreapta = pagini;
            stare.BaraDreapta = pagini > 1;
            DrawDreapta(p, e, stare);
            return img;
        };
        auto px = [&](double x, double y) {
            return QPoint(roundHalfEven(x * double(e.ScaraX)), roundHalfEven(y * double(e.ScaraY)));
        };
        const std::u16string lung(200, u'W');
        std::vector<std::u16string> linii = {u"0Titlu", std::u16string(kSeparator), u"4" + lung};
        const QImage unu = deseneaza(linii, 1, 1);
        QCOMPARE(unu.pixelColor(px(700, 370)), QColor(0, 0, 0)); // the rule of line 1, y 350 + 20
        // Text running past the interior stops at the frame's right edge piece.
        auto rosii = [&](double x1, double x2) {
            int n = 0;
            for (int y = px(0, 382).y(); y <= px(0, 398).y(); ++y)
                for (int x = px(x1, 0).x(); x < px(x2, 0).x(); ++x) {
                    const QColor c = unu.pixelColor(x, y);
                    n += c.red() > 200 && c.green() < 120 ? 1 : 0;
                }
            return n;
        };
        QVERIFY(rosii(900, 990) > 0);
        QCOMPARE(rosii(999, 1020), 0);
        // On a later page the separator is a row of underscores, not a rule.
        linii.insert(linii.begin(), 14, u"0x");
        const QImage doi = deseneaza(linii, 2, 2);
        QVERIFY(doi.pixelColor(px(700, 370)) != QColor(0, 0, 0));
        // An empty buffer: the cream interior alone.
        const std::vector<std::u16string> gol;
        QCOMPARE(deseneaza(gol, 1, 1).pixelColor(px(700, 500)), QColor(255, 251, 240));
    }

    void trainListJumpsToEachGroupAndEnterDescribesTheTrain() {
        ModListaTrenuri lista(fereastra.get(), *d.date);
        lista.arata(false, dateFromYmd(2026, 3, 11));
        QListWidget* l = lista.TntListBox3();
        QCOMPARE(l->count(), 5); // the transfer is not listed
        QCOMPARE(l->item(0)->text(), QStringLiteral("EC 500: Brașov-Deva"));
        QCOMPARE(lista.RadioButton(0)->text(), QStringLiteral("Regio"));
        QCOMPARE(lista.RadioButton(3)->text(), QStringLiteral("Eurocity"));
        QCOMPARE(l->currentRow(), 4); // opens on the Regio group

        const int grupe[4] = {4, 2, 1, 0}; // R 100, IR 200, IC 400, EC 500
        for (int g = 0; g < 4; ++g) {
            QTest::mouseClick(lista.RadioButton(g), Qt::LeftButton);
            QCOMPARE(l->currentRow(), grupe[g]);
        }

        QSignalSpy ales(&lista, &ModListaTrenuri::trenAles);
        connect(&lista, &ModListaTrenuri::trenAles, panou,
                [this](const std::string& nume) { panou->afiseazaTren(nume); });
        lista.salt(1);
        QTest::keyClick(l, Qt::Key_Return);
        QCOMPARE(ales.count(), 1);
        QCOMPARE(ales.at(0).at(0).value<std::string>(), std::string("IR 200"));
        QVERIFY(text(panou->informatii().linii.at(0)).contains(u"DESPRE TRENUL IR 200"));
        QVERIFY(panou->schita().tren);

        // A click on an item chooses it too.
        const QRect r = l->visualItemRect(l->item(3));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(ales.count(), 2);
        QCOMPARE(ales.at(1).at(0).value<std::string>(), std::string("P 300"));

        // Captions of the older timetables, in English.
        lista.arata(true, dateFromYmd(2011, 12, 10));
        QCOMPARE(lista.RadioButton(1)->text(), QStringLiteral("Accelerat"));
        QCOMPARE(lista.RadioGroup1()->title(), QStringLiteral("TYPE TRAIN"));
    }
};

QTEST_MAIN(RightPanelTest)
#include "right_panel_test.moc"
