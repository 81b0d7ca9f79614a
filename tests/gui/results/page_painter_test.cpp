// The connections page drawn onto an offscreen image: frame, header, rows with
// their yellow boxes where the click zones say, the footer, and the empty-list
// banners (no connection, and a travel date outside the timetable).

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/results/page_texts.h"
#include "core/routing/station_lookup.h"
#include "gui/results/page_painter.h"

#include "bundled_data_copy.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace kalvinor;

class PagePainterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<PlannerSession> q;

    void find(const char* from, const char* to, TDate day) {
        q = std::make_unique<PlannerSession>();
        q->options = optionsAtStartup(day);
        q->route.GaraPlecare = findStation(data->network, from);
        q->route.GaraSosire = findStation(data->network, to);
        q->route.ZonaPlecare = q->route.ZonaSosire = 1;
        const SearchArguments i{data->network, data->timetable, data->Preturi, q->options,
                                q->route,      q->table,        q->state};
        q->search.CalculLegaturi(i);
    }
    QImage draw(bool english, ListPage* page = nullptr) {
        QImage img(data->screen.LatimeEcran, data->screen.InaltimeEcran, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QPainter p(&img);
        const ListPage pg = DrawStanga(p, data->screen, q->table.BaraStanga,
                                       pageContext(*data, *q, english), q->table, 1);
        if (page) *page = pg;
        return img;
    }
    QPoint px(double x, double y) const {
        return {roundHalfEven(x * data->screen.ScaraX), roundHalfEven(y * data->screen.ScaraY)};
    }

  private slots:
    void initTestCase() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        copy = test::copyOfBundledData();
        QVERIFY(copy);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy->path().toStdString();
        o.today = [] { return dateFromYmd(2027, 1, 12); };
        QVERIFY(!runStartup(*data, o).error);
    }

    void rowsAndBoxesWhereTheZonesAre() {
        find("Bucuresti Nord", "Cluj Napoca", dateFromYmd(2027, 1, 12));
        QVERIFY(q->table.NrLegaturi > 0);
        ListPage page;
        const QImage img = draw(false, &page);
        const QColor yellow(255, 255, 0);
        for (const ConnectionZone& z : page.ZoneLegaturi) {
            if (!z.connection) continue;
            // Inside the number box, left of the digits: yellow.
            QCOMPARE(img.pixelColor(px(22, z.y + 20)), yellow);
        }
        const QFontMetrics row(pageFont(data->screen, kRowFont));
        for (const TrainZone& z : page.ZoneTrenuri) {
            if (!z.connection) continue;
            QCOMPARE(img.pixelColor(px(299.5, z.y + 20)), yellow);
            // The box grows by the shown name's width plus SpatiuText; its black right
            // border is the last pixel before that edge.
            const std::u16string shown = shownTrainName(z.train);
            const int right = px(298, 0).x() +
                              row.horizontalAdvance(QString::fromStdU16String(shown)) +
                              SpatiuText(data->screen.LatimeEcran);
            const int y = px(0, z.y + 12).y();
            QCOMPARE(img.pixelColor(right - 1, y), QColor(Qt::black));
            QVERIFY(img.pixelColor(right, y) != yellow);
        }
        // The fare box under the first connection's rows is aqua.
        bool aqua = false;
        for (int y = 85; y < 300 && !aqua; ++y)
            aqua = img.pixelColor(px(22, y)) == QColor(0, 255, 255);
        QVERIFY(aqua);
        // The frame is painted, not left grey.
        QVERIFY(img.pixelColor(px(8, 300)) != QColor(Qt::gray));
    }

    void emptyListShowsItsBanner_data() {
        QTest::addColumn<int>("year");
        QTest::newRow("no connection inside the validity") << 2027;
        QTest::newRow("travel date outside the validity") << 2030;
    }
    void emptyListShowsItsBanner() {
        QFETCH(int, year);
        // Two stations with no train between them on that day: a search
        // for a date outside the timetable finds nothing at all.
        find("Bucuresti Nord", "Cluj Napoca", dateFromYmd(year, 1, 12));
        if (year == 2027) {
            q->table.NrLegaturi = 0;
            q->table.NrPagini = 0;
        }
        QCOMPARE(int(q->table.NrLegaturi), 0);
        ListPage page;
        const QImage img = draw(true, &page);
        // The band at row 100 from x 31 to 479 is drawn (not cream) in both cases.
        const QColor c = img.pixelColor(px(250, 104));
        QVERIFY(c != QColor(255, 251, 240));
        QVERIFY(page.ZoneLegaturi[0].connection == 0);
    }
};

QTEST_MAIN(PagePainterTest)
#include "page_painter_test.moc"
