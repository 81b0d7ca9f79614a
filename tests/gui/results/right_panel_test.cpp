// The right half of the connections window: the detail panel's pages, the
// route sketch and its animation, the train list.

#include "panel_fixture.h"

#include "core/data/calendar.h"
#include "gui/results/panel/detail_panel.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/widgets/bevel_button.h"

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
QPoint miniature(int x, int y) {
    return {roundHalfEven(x * 0.44) + 515, roundHalfEven(y * 0.44) - 1};
}

QColor pixel(QWidget& window, QPoint p) {
    return window.grab().toImage().pixelColor(p);
}

QString text(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

} // namespace

class RightPanelTest : public QObject {
    Q_OBJECT

    test::PanelData d;
    std::unique_ptr<QWidget> window;
    RightPanel* panel = nullptr;

  private slots:
    void init() {
        d = test::panelData();
        window = std::make_unique<QWidget>();
        window->resize(1024, 767);
        panel = new RightPanel(window.get(), *d.data, *d.table, *d.route);
    }
    void cleanup() { window.reset(); }

    void connectionAndTrainChangeTheTextAndTheSketch() {
        panel->showConnection(1);
        QVERIFY(text(panel->information().lines.at(0)).contains(u"LEGĂTURA  OPTIMĂ  ESTE Nr. 1"));
        QVERIFY(!panel->sketch().train);
        QCOMPARE(panel->sketch().NrSegmenteDrum, 3);
        // R 100 (blue) up to the segment holding the change station B, then IR 200 (red).
        QCOMPARE(panel->sketch().colours.CuloriDrum[1], 1);
        QCOMPARE(panel->sketch().colours.CuloriDrum[2], 4);
        QCOMPARE(panel->sketch().colours.CuloriDrum[3], 4);
        QVERIFY(panel->Timer1().isActive());
        QCOMPARE(panel->Timer1().interval(), 100);
        // The query's vias are not the sketch's working list.
        QCOMPARE(d.route->Vii[1], 0);

        QVERIFY(panel->showTrain("IR 200"));
        QVERIFY(text(panel->information().lines.at(0)).contains(u"DESPRE TRENUL IR 200"));
        QVERIFY(panel->sketch().train);
        QCOMPARE(panel->sketch().NrSegmenteDrum, 2);
        QCOMPARE(panel->information().CodCuloare, 4);

        // An unknown name leaves the panel as it was.
        const auto lines = panel->information().lines;
        QVERIFY(!panel->showTrain("IR 999"));
        QCOMPARE(panel->information().lines, lines);
    }

    void pageButtonsWrapAround() {
        panel->showConnection(1);
        QVERIFY(!panel->TntColorButton1()->isVisibleTo(window.get()));
        QVERIFY(panel->showTrain("P 300"));
        const int pages = panel->information().NrPaginiDreapta;
        QVERIFY(pages >= 2);
        QVERIFY(panel->TntColorButton1()->isVisibleTo(window.get()));
        QVERIFY(panel->TntColorButton2()->isVisibleTo(window.get()));
        QCOMPARE(panel->TntColorButton2()->caption(), QStringLiteral("PAGINA URMATOARE"));

        QSignalSpy activity(panel, &RightPanel::activity);
        QSignalSpy stopped(panel, &RightPanel::idleStopped);
        const QImage page1 = window->grab().toImage();
        QTest::mouseClick(panel->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panel->PaginaDreapta(), 2);
        QVERIFY(window->grab().toImage() != page1);
        for (int p = 3; p <= pages; ++p)
            QTest::mouseClick(panel->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panel->PaginaDreapta(), pages);
        QTest::mouseClick(panel->TntColorButton2(), Qt::LeftButton);
        QCOMPARE(panel->PaginaDreapta(), 1);
        QCOMPARE(stopped.count(), pages);
        QTest::mouseClick(panel->TntColorButton1(), Qt::LeftButton);
        QCOMPARE(panel->PaginaDreapta(), pages);
        QTest::mouseClick(panel->TntColorButton1(), Qt::RightButton);
        QCOMPARE(panel->PaginaDreapta(), pages);
        QCOMPARE(activity.count(), pages + 1);
        // A new description starts again from page 1.
        panel->showTrain("P 300");
        QCOMPARE(panel->PaginaDreapta(), 1);
    }

    void animationAdvancesOneSegmentPerTickAndRestartsAfterTheWhiteLine() {
        panel->stopAnimation();
        panel->showConnection(1);
        const int d = panel->sketch().NrSegmenteDrum;
        QCOMPARE(d, 3);
        // The middle of segment 2, (600,300)-(600,500), in the miniature.
        const QPoint middle = miniature(600, 400);
        const QColor yellow(255, 255, 0), red(255, 0, 0), white(255, 255, 255);
        QCOMPARE(pixel(*window, middle), yellow); // at rest: the thin yellow line on top
        panel->Timer1Timer();
        QCOMPARE(panel->animation().PasTraseu, 2);
        QCOMPARE(pixel(*window, middle), yellow); // segment 1 only
        panel->Timer1Timer();
        QCOMPARE(pixel(*window, middle), red); // segment 2 in the colour of IR 200
        panel->Timer1Timer();
        QCOMPARE(panel->animation().PasTraseu, 4);
        panel->Timer1Timer(); // step d + 1: the white line along the whole route
        QCOMPARE(panel->animation().PasTraseu, 1);
        QCOMPARE(pixel(*window, middle), white);
        panel->Timer1Timer();
        QCOMPARE(pixel(*window, middle), white);
        panel->Timer1Timer();
        QCOMPARE(pixel(*window, middle), red);
        // A tick leaves the timer running; the station board's stop holds it.
        QVERIFY(panel->Timer1().isActive());
        panel->stopAnimation();
        QVERIFY(!panel->Timer1().isActive());
    }

    void trainPathOnTheSketchUsesTheTrainsColour() {
        panel->stopAnimation();
        QVERIFY(panel->showTrain("IR 200"));
        // Segment 3 (600,500)-(700,650) is a whole segment of the train's path; at
        // rest the thick red line shows beside the thin yellow one.
        const QPoint middle = miniature(650, 575);
        QCOMPARE(pixel(*window, middle), QColor(255, 255, 0));
        for (int k = 0; k < 2; ++k)
            panel->Timer1Timer();
        QCOMPARE(pixel(*window, middle), QColor(255, 0, 0));
    }

    void miniatureColoursFollowTheGraphicModel() {
        d.data->network.Segmente[1].Culoare = 2; // green in Culori
        panel->clearText();                      // no route over the network
        const QPoint line = miniature(400, 300);
        // The capitals label ARAD at (190,310): its letters in the text colour.
        const QRect label(miniature(190, 310), QSize(40, 14));
        auto count = [&](auto condition) {
            const QImage img = window->grab().toImage();
            int n = 0;
            for (int y = label.top(); y <= label.bottom(); ++y)
                for (int x = label.left(); x <= label.right(); ++x)
                    n += condition(img.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
        auto black = [](QColor c) { return c.blue() < 60 && c.red() < 60 && c.green() < 60; };

        // The line is one pixel wide and smoothed: half of it on this row.
        panel->setModelGrafic(1);
        const QColor blackOnBackground = pixel(*window, line);
        QVERIFY(blackOnBackground.green() < 150 &&
                std::abs(blackOnBackground.green() - blackOnBackground.red()) < 10);
        QVERIFY(count(blue) > 0);
        QCOMPARE(count(black), 0);

        panel->setModelGrafic(4);
        const QColor greenOnBackground = pixel(*window, line);
        QVERIFY(greenOnBackground.green() > greenOnBackground.red() + 40);
        QCOMPARE(count(blue), 0);
        QVERIFY(count(black) > 0);
    }

    void detailPageDrawsRulesOnPageOneAndKeepsTheFrameEdge() {
        const Screen e = screenFromMetrics(1024, 768);
        auto draw = [&](const std::vector<std::u16string>& lines, int page, int pages) {
            QImage img(1024, 767, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            RightPanelState state;
            state.lines = &lines;
            state.PaginaDreapta = page;
            state.NrPaginiDreapta = pages;
            state.BaraDreapta = pages > 1;
            DrawDreapta(p, e, state);
            return img;
        };
        auto px = [&](double x, double y) {
            return QPoint(roundHalfEven(x * double(e.ScaraX)), roundHalfEven(y * double(e.ScaraY)));
        };
        const std::u16string longText(200, u'W');
        std::vector<std::u16string> lines = {u"0Titlu", std::u16string(kSeparator),
                                             u"4" + longText};
        const QImage one = draw(lines, 1, 1);
        QCOMPARE(one.pixelColor(px(700, 370)), QColor(0, 0, 0)); // the rule of line 1, y 350 + 20
        // Text running past the interior stops at the frame's right edge piece.
        auto reds = [&](double x1, double x2) {
            int n = 0;
            for (int y = px(0, 382).y(); y <= px(0, 398).y(); ++y)
                for (int x = px(x1, 0).x(); x < px(x2, 0).x(); ++x) {
                    const QColor c = one.pixelColor(x, y);
                    n += c.red() > 200 && c.green() < 120 ? 1 : 0;
                }
            return n;
        };
        QVERIFY(reds(900, 990) > 0);
        QCOMPARE(reds(999, 1020), 0);
        // On a later page the separator is a row of underscores, not a rule.
        lines.insert(lines.begin(), 14, u"0x");
        const QImage two = draw(lines, 2, 2);
        QVERIFY(two.pixelColor(px(700, 370)) != QColor(0, 0, 0));
        // An empty buffer: the cream interior alone.
        const std::vector<std::u16string> empty;
        QCOMPARE(draw(empty, 1, 1).pixelColor(px(700, 500)), QColor(255, 251, 240));
    }

    void trainListJumpsToEachGroupAndEnterDescribesTheTrain() {
        TrainListMode list(window.get(), *d.data);
        list.show(false, dateFromYmd(2026, 3, 11));
        QListWidget* l = list.TntListBox3();
        QCOMPARE(l->count(), 5); // the transfer is not listed
        QCOMPARE(l->item(0)->text(), QStringLiteral("EC 500: Brașov-Deva"));
        QCOMPARE(list.RadioButton(0)->text(), QStringLiteral("Regio"));
        QCOMPARE(list.RadioButton(3)->text(), QStringLiteral("Eurocity"));
        QCOMPARE(l->currentRow(), 4); // opens on the Regio group

        const int groups[4] = {4, 2, 1, 0}; // R 100, IR 200, IC 400, EC 500
        for (int g = 0; g < 4; ++g) {
            QTest::mouseClick(list.RadioButton(g), Qt::LeftButton);
            QCOMPARE(l->currentRow(), groups[g]);
        }

        QSignalSpy chosen(&list, &TrainListMode::chosenTrain);
        connect(&list, &TrainListMode::chosenTrain, panel,
                [this](const std::string& name) { panel->showTrain(name); });
        list.jump(1);
        QTest::keyClick(l, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<std::string>(), std::string("IR 200"));
        QVERIFY(text(panel->information().lines.at(0)).contains(u"DESPRE TRENUL IR 200"));
        QVERIFY(panel->sketch().train);

        // A click on an item chooses it too.
        const QRect r = l->visualItemRect(l->item(3));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).value<std::string>(), std::string("P 300"));

        // Captions of the older timetables, in English.
        list.show(true, dateFromYmd(2011, 12, 10));
        QCOMPARE(list.RadioButton(1)->text(), QStringLiteral("Accelerat"));
        QCOMPARE(list.RadioGroup1()->title(), QStringLiteral("TYPE TRAIN"));
    }
};

QTEST_MAIN(RightPanelTest)
#include "right_panel_test.moc"
