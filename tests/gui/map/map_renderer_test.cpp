// The map renderer on an offscreen image: drawing order, colours of the four
// graphic models, the visibility rule, labels and markers.

#include "../gui_fixture.h"

#include "core/map/map_labels.h"
#include "gui/map/gdi_canvas.h"
#include "gui/map/map_renderer.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace kalvinor;
using namespace kalvinor::test;

class MapRendererTest : public QObject {
    Q_OBJECT

    LoadedData data;
    std::array<MapLabel, kLabelsCount + 1> resolved{};
    MapSelection selection;

    MapScene scene(int z = 1, int dx = 0, int dy = 0, int model = 1) {
        MapScene s;
        s.network = &data.network;
        s.map = &data.map;
        s.screen = &data.screen;
        s.labels = &resolved;
        s.selection = &selection;
        s.FactorMarire = z;
        s.DeplasareX = dx;
        s.DeplasareY = dy;
        s.ModelGrafic = model;
        s.client = QRect(0, 0, 1024, 767);
        return s;
    }
    QImage draw(const MapScene& s) {
        QImage img(1024, 767, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        drawMap(p, s, s.FactorMarire);
        return img;
    }
    static int count(const QImage& img, const QRect& r, QColor c, int tolerance = 40) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                        std::abs(p.blue() - c.blue()) <=
                    tolerance)
                    ++n;
            }
        return n;
    }

  private slots:
    void init() {
        data = LoadedData{};
        data.screen = screenFromMetrics(1024, 768);
        fillSmallData(data);
        resolved = resolveLabels(data.network, data.map);
        selection = MapSelection{};
    }

    void layersInOrder() {
        const QImage img = draw(scene());
        QCOMPARE(img.pixelColor(3, 3), QColor(192, 192, 192));   // background outside the country
        QCOMPARE(img.pixelColor(300, 150), QColor(0, 255, 255)); // country, model 1
        QCOMPARE(img.pixelColor(960, 600), QColor(50, 84, 245)); // sea over the country
        QCOMPARE(img.pixelColor(300, 300), QColor(0, 0, 0));     // segment line
        QCOMPARE(img.pixelColor(603, 300), QColor(255, 0, 0));   // Bulina 10: red dot over the line
        QCOMPARE(img.pixelColor(604, 500), QColor(255, 255, 255)); // Bulina 5: large white dot
        QCOMPARE(img.pixelColor(700, 650), QColor(255, 255, 255)); // Bulina 3: small white dot
    }

    void graphicModels_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QColor>("country");
        QTest::addColumn<QColor>("line");
        QTest::newRow("1") << 1 << QColor(0, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("2") << 2 << QColor(255, 255, 204) << QColor(0, 0, 0);
        QTest::newRow("3") << 3 << QColor(230, 230, 230) << QColor(0, 0, 0);
        QTest::newRow("4") << 4 << QColor(192, 192, 192) << QColor(0, 128, 0); // Culori[2]
    }
    void graphicModels() {
        QFETCH(int, model);
        QFETCH(QColor, country);
        QFETCH(QColor, line);
        data.network.Segmente[1].Culoare = 2;
        const QImage img = draw(scene(1, 0, 0, model));
        QCOMPARE(img.pixelColor(300, 150), country);
        QCOMPARE(img.pixelColor(300, 300), line);
    }

    void labels() {
        const QImage img = draw(scene());
        // "ARAD" is a main station: red capitals with a black shadow.
        const QRect arad(188, 308, 50, 14);
        QVERIFY(count(img, arad, QColor(255, 0, 0)) > 15);
        QVERIFY(count(img, arad, QColor(0, 0, 0), 60) > 3);
        // "Mijloc" is a minor one: bold blue.
        QVERIFY(count(img, QRect(378, 308, 50, 14), QColor(0, 0, 255), 80) > 15);
        // "Nowhere" names no station: nothing is drawn there.
        QCOMPARE(count(img, QRect(295, 595, 80, 20), QColor(0, 255, 255), 0), 80 * 20);
    }

    void visibilityIsTestedOnTheEndsNotTheLine() {
        // Zoom 3: segment 1 runs from x −100 to 1100 at y 300, both ends off screen.
        QImage img = draw(scene(3, -700, -600));
        QVERIFY(img.pixelColor(500, 300) != QColor(0, 0, 0));
        // Start off screen, end visible: the whole line is drawn.
        img = draw(scene(3, -1000, -600));
        QCOMPARE(img.pixelColor(400, 300), QColor(0, 0, 0));
    }

    // Points far off the map (a damaged outline, the highest zoom far from its
    // centre) saturate at 2^24 pixels instead of overflowing.
    void transformSaturatesFarPoints() {
        const MapTransform t{300.0, 2000000000, -2000000000};
        QCOMPARE(t.x(3e38), 1 << 24);
        QCOMPARE(t.x(-3e38), -(1 << 24));
        QCOMPARE(t.y(-3e38), -(1 << 24));
        QCOMPARE(t.y(1e6), -(1 << 24));
        const MapTransform one{1.0, 10, 20};
        QCOMPARE(one(5.5, 6.5), QPoint(16, 26)); // halves to even, then the offset
        data.map.LiniiContur[2].X1 = -3e38f;
        data.map.LiniiMare[1].Y1 = 3e38f;
        // Drawn at zoom 3 without an overflow (the sanitizer build checks the arithmetic).
        QVERIFY(!draw(scene(3, -700, -600)).isNull());
    }

    void outlineOfOnePointDrawsNoPolygon() {
        for (std::size_t k = 2; k < data.map.LiniiContur.size(); ++k)
            data.map.LiniiContur[k] = {};
        const QImage img = draw(scene());
        QCOMPARE(img.pixelColor(300, 150), QColor(192, 192, 192));
    }

    void markers() {
        selection.GaraPlecare = A;
        selection.XPlecare = 200;
        selection.YPlecare = 300;
        selection.NrViiManuale = 1;
        selection.ViiManuale[1] = B;
        selection.XVii[1] = 600;
        selection.YVii[1] = 300;
        const QImage img = draw(scene());
        QVERIFY(count(img, QRect(205, 299, 30, 12), QColor(255, 0, 0), 10) > 100);    // red box
        QVERIFY(count(img, QRect(205, 299, 60, 12), QColor(255, 255, 255), 60) > 10); // white text
        QVERIFY(count(img, QRect(605, 299, 30, 12), QColor(255, 255, 0), 10) > 100);  // yellow box
        selection.GaraPlecare = 0; // no origin: no markers at all
        const QImage without = draw(scene());
        QCOMPARE(count(without, QRect(605, 299, 30, 12), QColor(255, 255, 0), 10), 0);
    }

    // The via editor's zone grid: cells of (1024 - 30) / 10 = 99 by (767 - 30) / 10
    // = 73 pixels, the origin zone white and the destination zone olive; zoomed
    // and panned like the map.
    void zoneGrid() {
        MapScene s = scene();
        s.ArataCaroiaj = true;
        s.ViaOrigine = 45; // row 5, column 5
        s.ViaDestinatie = 12;
        QImage img = draw(s);
        const QColor blue(0, 0, 255);
        QCOMPARE(count(img, QRect(99, 2, 1, 1), blue), 1); // the first vertical line
        QCOMPARE(count(img, QRect(2, 73, 1, 1), blue), 1); // the first horizontal line
        const QRect origin(4 * 99 + 20, 4 * 73 + 20, 60, 40), destination(99 + 20, 73 + 20, 60, 40);
        QVERIFY(count(img, origin, QColor(255, 255, 255), 0) > 60 * 40 * 3 / 4);
        QVERIFY(count(img, destination, QColor(128, 128, 0), 0) > 60 * 40 * 3 / 4);
        QVERIFY(count(img, QRect(1, 74, 20, 14), QColor(0, 0, 0), 60) > 5); // "11" at its corner

        s.FactorMarire = 2;
        s.DeplasareX = -100;
        s.DeplasareY = -50;
        img = draw(s);
        QCOMPARE(count(img, QRect(2 * 99 - 100, 2, 1, 1), blue), 1);
        QVERIFY(count(img, QRect(2 * 99 - 100 + 20, 2 * 73 - 50 + 20, 120, 80), QColor(128, 128, 0),
                      0) > 120 * 80 * 3 / 4);

        // Without a pair the grid is drawn without cells marked; closed, nothing at all.
        s = scene();
        s.ArataCaroiaj = true;
        img = draw(s);
        QCOMPARE(count(img, destination, QColor(128, 128, 0), 0), 0);
        s.ArataCaroiaj = false;
        s.ViaOrigine = 45;
        s.ViaDestinatie = 12;
        img = draw(s);
        QCOMPARE(count(img, QRect(99, 2, 1, 1), blue), 0);
        QCOMPARE(count(img, QRect(1, 74, 20, 14), QColor(0, 0, 0), 60), 0);
        QCOMPARE(count(img, destination, QColor(128, 128, 0), 0), 0);
    }

    void fontPenBrushAreRemembered() {
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        Canvas c(p, data.screen);
        const QFont font = c.font();
        const QPen pen = c.pen();
        FontPeniPensRequest request;
        request.font = request.pen = request.brush = true;
        request.fontHeight = 30;
        request.fontWeight = 700;
        request.penColour = kRed;
        request.penWidth = 3;
        request.brushColour = kYellow;
        FontPeniPens(c, request);
        QCOMPARE(c.pen().color(), QColor(255, 0, 0));
        QCOMPARE(c.brush().color(), QColor(255, 255, 0));
        QVERIFY(std::abs(WideCanvasTextHeight(c, QStringLiteral("Ag")) - 30) <= 2);
        QCOMPARE(c.font().family(), QStringLiteral("Times New Roman"));
        DelFontPeniPens(c, true, false, true);
        QCOMPARE(c.font(), font);
        QCOMPARE(c.pen(), pen);
        QCOMPARE(c.brush().color(), QColor(255, 255, 0)); // not asked back
        QCOMPARE(WideDCTextExtent(c.font(), QString()), QSize(0, 0));
    }
};

QTEST_MAIN(MapRendererTest)
#include "map_renderer_test.moc"
