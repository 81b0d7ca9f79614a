// The right half of the connections window on the bundled data at the screen
// sizes people use: no text of the detail panel runs under the frame or out of
// the window, and the miniature map stays inside its frame.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/data/screen.h"
#include "core/dialogs/relation_query.h"
#include "core/results/panel_page.h"
#include "core/routing/connection_search.h"
#include "gui/results/design_units.h"
#include "gui/results/panel/detail_panel.h"
#include "gui/results/panel/miniature_map.h"
#include "gui/results/panel/right_panel.h"

#include "bundled_data_copy.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace kalvinor;

namespace {

const TDate kDay = dateFromYmd(2026, 3, 4);

struct Size {
    int w, h;
};
// Landscape sizes from the smallest to the largest in common use.
const Size kSizes[] = {{800, 600},  {1024, 768},  {1280, 1024},
                       {1366, 768}, {1920, 1080}, {2560, 1440}};

// The first text of the panel's pages that ends past the frame's right edge
// (design x 999), measured in the font the panel draws it with; empty when
// none does. A separator written as underscores on a later page is a rule, cut
// there like one.
QString overflow(const RightPanel& panel, const Screen& e, bool english) {
    const PanelInformation& info = panel.information();
    for (int page = 1; page <= info.NrPaginiDreapta; ++page)
        for (const PanelRow& row : panelPageRows(info.lines, page, info.NrPaginiDreapta, english))
            for (const PanelColumn& c : row.columns) {
                if (!c.text.empty() && c.text[0] == u'_') continue;
                if (px(e, c.x) + widthInPanelFont(e, c.text) > px(e, 999))
                    return QString::fromStdU16String(c.text);
            }
    return {};
}

} // namespace

class PanelSizesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy;

    std::unique_ptr<LoadedData> load(Size size) {
        auto data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy->path().toStdString();
        o.today = [] { return kDay; };
        o.screenWidth = size.w;
        o.screenHeight = size.h;
        if (runStartup(*data, o).error) return nullptr;
        return data;
    }

    static void sizes() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        for (const Size s : kSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.w).arg(s.h))) << s.w << s.h;
    }

  private slots:
    void initTestCase() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        copy = test::copyOfBundledData();
        QVERIFY(copy);
    }

    // Trains (routes, messages, timetables, headers) and connections with the
    // best connection's header, in both languages.
    void panelTextStaysInsideTheFrame_data() { sizes(); }
    void panelTextStaysInsideTheFrame() {
        QFETCH(int, w);
        QFETCH(int, h);
        const auto data = load({w, h});
        QVERIFY(data);
        const Screen& e = data->screen;
        auto table = std::make_unique<ConnectionTable>();
        auto route = std::make_unique<RouteState>();
        QWidget window;
        window.resize(e.LatimeEcran, e.InaltimeEcran);
        RightPanel panel(&window, *data, *table, *route);
        panel.stopAnimation();
        panel.setModInformatii(true);
        int described = 0;
        for (const bool english : {false, true}) {
            panel.setEnglish(english);
            for (int i = 2; i <= data->timetable.NrTrenuri; i += 7) {
                const TTren& t = data->timetable.Trenuri[static_cast<std::size_t>(i)];
                if (t.Stare == 0 || t.Nume.empty()) continue;
                QVERIFY(panel.showTrain(t.Nume.view()));
                ++described;
                const QString past = overflow(panel, e, english);
                QVERIFY2(past.isEmpty(),
                         qPrintable(QString::fromStdString(t.Nume.str()) + ": " + past));
            }
        }
        QVERIFY(described > 100);

        SearchResultState state;
        const TOptiuni options = optionsAtStartup(kDay);
        openRelation(*route, state.DialogRelatie);
        QVERIFY(computeRelation(data->network, *route, {u"Timisoara Nord", u"", u"Constanta"}, e)
                    .valid);
        ConnectionSearch search;
        QVERIFY(search.CalculLegaturi({data->network, data->timetable, data->Preturi, options,
                                       *route, *table, state}) > 0);
        panel.setModInformatii(false);
        for (const bool english : {false, true}) {
            panel.setEnglish(english);
            for (int n = 1; n <= table->NrLegaturi; ++n) {
                panel.showConnection(n);
                const QString past = overflow(panel, e, english);
                QVERIFY2(past.isEmpty(),
                         qPrintable(QStringLiteral("connection %1: ").arg(n) + past));
            }
        }
    }

    // The miniature with its outline, sea, names and a route's end labels
    // leaves the frame around it exactly as the frame alone is drawn.
    void miniatureStaysInsideItsFrame_data() { sizes(); }
    void miniatureStaysInsideItsFrame() {
        QFETCH(int, w);
        QFETCH(int, h);
        const auto data = load({w, h});
        QVERIFY(data);
        const Screen& e = data->screen;
        auto table = std::make_unique<ConnectionTable>();
        auto route = std::make_unique<RouteState>();
        QWidget window;
        window.resize(e.LatimeEcran, e.InaltimeEcran);
        RightPanel panel(&window, *data, *table, *route);
        panel.stopAnimation();
        panel.setModInformatii(true);
        QVERIFY(panel.showTrain("IR 72")); // a long route, with the labels of its two ends

        const auto draw = [&](const MiniatureScene& scene, const SketchDrawing& drawing) {
            QImage img(e.LatimeEcran, e.InaltimeEcran, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            Ecran(p, scene, drawing);
            return img;
        };
        const auto labels = resolveLabels(data->network, data->map);
        SketchDrawing routeDrawing;
        routeDrawing.data = &panel.sketch();
        routeDrawing.CodCuloare = panel.information().CodCuloare;
        const QImage full = draw({{&data->network, &data->map, &e, &labels}, 4}, routeDrawing);
        auto emptyNetwork = std::make_unique<Network>();
        auto emptyMap = std::make_unique<MapGeometry>();
        const QImage frameOnly =
            draw({{emptyNetwork.get(), emptyMap.get(), &e, &labels}, 4}, SketchDrawing{});

        const QRect outside = sketchFrame(e), inside = sketchInterior(e);
        int different = 0;
        for (int y = outside.top(); y <= outside.bottom(); ++y)
            for (int x = outside.left(); x <= outside.right(); ++x)
                if (!inside.contains(x, y) && full.pixel(x, y) != frameOnly.pixel(x, y))
                    ++different;
        QCOMPARE(different, 0);
    }

    // The miniature keeps the map's proportions: on a portrait screen its names
    // are as large as on a landscape screen of the same width, not three times
    // larger with the screen's height.
    void miniatureNamesFollowTheMapsScale() {
        const Screen portrait = screenFromMetrics(1080, 1920);
        const Screen landscape = screenFromMetrics(1080, 810);
        const Screen wide = screenFromMetrics(1920, 1080);
        QCOMPARE(miniatureStyle(portrait, 4).labelFont.pixelSize(),
                 miniatureStyle(landscape, 4).labelFont.pixelSize());
        QVERIFY(miniatureStyle(wide, 4).labelFont.pixelSize() >
                miniatureStyle(landscape, 4).labelFont.pixelSize());
    }
};

QTEST_MAIN(PanelSizesTest)
#include "panel_sizes_test.moc"
