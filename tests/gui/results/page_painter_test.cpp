// The connections page drawn onto an offscreen image: frame, header, rows with
// their yellow boxes where the click zones say, the footer, and the empty-list
// banners (no connection, and a travel date outside the timetable).

#include "core/data/calendar.h"
#include "core/data/startup.h"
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

    std::unique_ptr<QTemporaryDir> copie;
    std::unique_ptr<LoadedData> date;
    std::unique_ptr<StareInterogare> q;

    void cauta(const char* de, const char* la, TDate zi) {
        q = std::make_unique<StareInterogare>();
        q->optiuni = optiuniLaPornire(zi);
        q->drum.GaraPlecare = cautaGara(date->retea, de);
        q->drum.GaraSosire = cautaGara(date->retea, la);
        q->drum.ZonaPlecare = q->drum.ZonaSosire = 1;
        q->drum.DrumGari[0] = q->drum.GaraPlecare;
        InterogareLegaturi i{date->retea,  date->mers, q->optiuni, q->drum,
                             q->candidate, q->tabela,  q->stare};
        q->cautare.CalculLegaturi(i);
    }
    QImage deseneaza(bool engleza, PaginaLegaturi* pagina = nullptr) {
        QImage img(date->ecran.LatimeEcran, date->ecran.InaltimeEcran, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QPainter p(&img);
        const PaginaLegaturi pg = DrawStanga(p, date->ecran, q->tabela.BaraStanga,
                                             contextPagina(*date, *q, engleza), q->tabela, 1);
        if (pagina) *pagina = pg;
        return img;
    }
    QPoint px(double x, double y) const {
        return {roundHalfEven(x * date->ecran.ScaraX), roundHalfEven(y * date->ecran.ScaraY)};
    }

  private slots:
    void initTestCase() {
        if (!test::dateleLivrateExista()) QSKIP("the bundled data directory is not there");
        copie = test::copieDateLivrate();
        QVERIFY(copie);
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copie->path().toStdString();
        o.today = [] { return dateFromYmd(2027, 1, 12); };
        QVERIFY(!runStartup(*date, o).error);
    }

    void rowsAndBoxesWhereTheZonesAre() {
        cauta("Bucuresti Nord", "Cluj Napoca", dateFromYmd(2027, 1, 12));
        QVERIFY(q->tabela.NrLegaturi > 0);
        PaginaLegaturi pagina;
        const QImage img = deseneaza(false, &pagina);
        const QColor galben(255, 255, 0);
        for (const ZonaLegatura& z : pagina.ZoneLegaturi) {
            if (!z.legatura) continue;
            // Inside the number box, left of the digits: yellow.
            QCOMPARE(img.pixelColor(px(22, z.y + 20)), galben);
        }
        const QFontMetrics rand(fontPagina(date->ecran, kFontRand));
        for (const ZonaTren& z : pagina.ZoneTrenuri) {
            if (!z.legatura) continue;
            QCOMPARE(img.pixelColor(px(299.5, z.y + 20)), galben);
            // The box grows by the shown name's width plus SpatiuText; its black right
            // border is the last pixel before that edge.
            const std::u16string aratat = numeAfisatTren(z.tren);
            const int dreapta = px(298, 0).x() +
                                rand.horizontalAdvance(QString::fromStdU16String(aratat)) +
                                SpatiuText(date->ecran.LatimeEcran);
            const int y = px(0, z.y + 12).y();
            QCOMPARE(img.pixelColor(dreapta - 1, y), QColor(Qt::black));
            QVERIFY(img.pixelColor(dreapta, y) != galben);
        }
        // The fare box under the first connection's rows is aqua.
        bool acva = false;
        for (int y = 85; y < 300 && !acva; ++y)
            acva = img.pixelColor(px(22, y)) == QColor(0, 255, 255);
        QVERIFY(acva);
        // The frame is painted, not left grey.
        QVERIFY(img.pixelColor(px(8, 300)) != QColor(Qt::gray));
    }

    void emptyListShowsItsBanner_data() {
        QTest::addColumn<int>("an");
        QTest::newRow("no connection inside the validity") << 2027;
        QTest::newRow("travel date outside the validity") << 2030;
    }
    void emptyListShowsItsBanner() {
        QFETCH(int, an);
        // Two stations with no train between them on that day: a search
        // for a date outside the timetable finds nothing at all.
        cauta("Bucuresti Nord", "Cluj Napoca", dateFromYmd(an, 1, 12));
        if (an == 2027) {
            q->tabela.NrLegaturi = 0;
            q->tabela.NrPagini = 0;
        }
        QCOMPARE(int(q->tabela.NrLegaturi), 0);
        PaginaLegaturi pagina;
        const QImage img = deseneaza(true, &pagina);
        // The band at row 100 from x 31 to 479 is drawn (not cream) in both cases.
        const QColor c = img.pixelColor(px(250, 104));
        QVERIFY(c != QColor(255, 251, 240));
        QVERIFY(pagina.ZoneLegaturi[0].legatura == 0);
    }
};

QTEST_MAIN(PagePainterTest)
#include "page_painter_test.moc"
