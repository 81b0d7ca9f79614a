// Saving a connection to a calendar from the connections window, on the bundled
// timetable under the offscreen platform: the context menu of a connection's
// number saves that connection, Ctrl+S the one on show; a cancelled dialog
// writes nothing and a failed write is reported.

#define QTEST_QPA_MOUSE_HANDLING
#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/export/connection_calendar.h"
#include "core/io/atomic_writer.h"
#include "gui/results/app_wiring.h"
#include "gui/results/calendar_export.h"
#include "gui/results/connections_window.h"
#include "gui/shell/main_window.h"

#include "bundled_data_copy.h"

#include <QMenu>
#include <QtTest>

#include <cerrno>

using namespace kalvinor;

namespace {

// Used as start-up's today; the proposed file name shows it also becomes the travel date.
const TDate kTuesday = dateFromYmd(2027, 1, 12); // a Tuesday inside the bundled validity

QString readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty string, so the comparisons that follow fail
    // instead of the test stopping.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "DTSTART;TZID=Europe/Bucharest:YYYYMMDDTHHMM00" lines of the file, in order.
QStringList starts(const QString& ics) {
    QStringList out;
    for (const QString& line : ics.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("DTSTART;TZID=Europe/Bucharest:"))) out << line.mid(30);
    return out;
}

} // namespace

class CalendarExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataCopy;
    // Fresh for each test, so the Ctrl+S test can check that a cancel left the directory empty.
    std::unique_ptr<QTemporaryDir> outputDir; // one per test
    QTemporaryDir& output() { return *outputDir; }
    std::unique_ptr<LoadedData> loaded;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> wiring;
    QStringList warnings;
    QStringList proposals; // the paths offered by the save dialog
    QString answer;        // what the save dialog answers

    // The connections window that the calendar export is attached to.
    TForm4& f() { return wiring->connections(); }
    CalendarExport& calendarExport() { return *f().findChild<CalendarExport*>(); }
    const ConnectionTable& table() { return wiring->query().table; }

    // The query by names, then the window, waiting for its search.
    void openQuery(const char* from, const char* to) {
        QVERIFY(wiring->queryFromName(QString::fromUtf8(from), QString(), QString::fromUtf8(to)));
        f().openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(f().computed());
        // The context-menu test reads shownPage().ZoneLegaturi after this.
        f().repaint(); // the page and its zones
    }
    QPoint numberCentre(const ConnectionZone& z) {
        const Screen& e = loaded->screen;
        // The number column sits at x 35 and the zone's y + 12 in unscaled units; both are scaled
        // by the screen factors and rounded half to even, e.g. 35 at ScaraX 1.0.
        return {roundHalfEven(35 * double(e.ScaraX)), roundHalfEven((z.y + 12) * double(e.ScaraY))};
    }
    // The departure times of connection n (1-based) as the file writes them.
    QStringList expectedStarts(int n) {
        const TLegatura& l = table().Legaturi[static_cast<std::size_t>(n - 1)];
        QStringList out;
        const auto d = ymdFromDate(wiring->query().options.DataCalatoriei);
        // Odd positions hold each leg's departure; the loop stops at the first empty station or
        // the array's end. A LegOre of 605 on 2027-01-12 gives "20270112T1005" followed by "00".
        for (std::size_t p = 1; p + 1 <= kConnectionPositions && l.LegGari[p] != 0; p += 2)
            out << QStringLiteral("%1%2%3T%4%5")
                           .arg(d.an, 4, 10, QChar('0'))
                           .arg(d.month, 2, 10, QChar('0'))
                           .arg(d.day, 2, 10, QChar('0'))
                           .arg(l.LegOre[p] / 60, 2, 10, QChar('0'))
                           .arg(l.LegOre[p] % 60, 2, 10, QChar('0')) +
                       QStringLiteral("00");
        return out;
    }

  private slots:
    void init() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        // The data copy is made once and shared by all tests, since exporting does not rewrite it.
        if (!dataCopy) dataCopy = test::copyOfBundledData();
        QVERIFY(dataCopy);
        loaded = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dataCopy->path().toStdString();
        o.today = [] { return kTuesday; };
        Messenger m;
        m.warning = [this](QWidget*, const QString& t) { warnings << t; };
        m.error = [this](QWidget*, const QString& t) { warnings << t; };
        m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*loaded, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        wiring = std::make_unique<QueryController>(*w, *loaded);
        warnings.clear();
        proposals.clear();
        outputDir = std::make_unique<QTemporaryDir>();
        // The file chooser records each proposed path and returns `answer`; an empty answer plays
        // the part of a cancelled dialog.
        calendarExport().setFileChooser([this](const QString& proposal) {
            proposals << proposal;
            return answer;
        });
    }
    void cleanup() {
        // Clears the write-fault hook so a failing write does not carry over into the next test.
        setWriteFaultHookForTesting({});
        if (wiring && f().isVisible()) f().close();
        wiring.reset();
        w.reset();
        loaded.reset();
    }

    void numbersContextMenuSavesThatConnection() {
        openQuery("Constanta", "Timisoara Nord");
        // A connection on the page with a change, not the one on show.
        int n = 0;
        ConnectionZone zone;
        for (const ConnectionZone& z : f().shownPage().ZoneLegaturi) {
            const TLegatura& l = table().Legaturi[static_cast<std::size_t>(z.connection - 1)];
            // A nonzero connection that is not the current one, with LegGari[3] set, meaning it
            // has a second leg.
            if (z.connection != 0 && z.connection != table().LegaturaCurenta && l.LegGari[3] != 0) {
                n = z.connection;
                zone = z;
                break;
            }
        }
        QVERIFY2(n != 0, "no connection with a change on the first page");
        answer = output().filePath(QStringLiteral("journey")); // ".ics" is added
        QContextMenuEvent ev(QContextMenuEvent::Mouse, numberCentre(zone),
                             f().mapToGlobal(numberCentre(zone)));
        QApplication::sendEvent(&f(), &ev);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(menu->actions()[0]->text().startsWith(QStringLiteral("Salvează în calendar")));
        menu->actions()[0]->trigger();
        menu->close();

        QCOMPARE(proposals.size(), 1);
        QVERIFY(proposals[0].endsWith(
            QStringLiteral("kalvinor-constanta-timisoara-nord-2027-01-12.ics")));
        const QString ics = readAll(answer + ".ics");
        QVERIFY(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        QCOMPARE(starts(ics), expectedStarts(n));
        QVERIFY(ics.contains(QStringLiteral("Legătura %1").arg(n)));
        QVERIFY(warnings.isEmpty());
    }

    void ctrlSSavesTheConnectionOnShowAndACancelWritesNothing() {
        openQuery("Constanta", "Timisoara Nord");
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        const int n = calendarExport().connectionOnShow();
        QVERIFY(n >= 1);
        QCOMPARE(n, table().LegaturaCurenta);

        answer.clear(); // the dialog cancelled
        // With an empty answer the dialog is still consulted once, but nothing may be written.
        QTest::keyClick(&f(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(proposals.size(), 1);
        QVERIFY(QDir(output().path()).isEmpty());

        answer = output().filePath(QStringLiteral("shown.ics"));
        QTest::keyClick(&f(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(proposals.size(), 2);
        QCOMPARE(starts(readAll(answer)), expectedStarts(n));
    }

    void aContextMenuOffTheNumbersOffersNothing() {
        openQuery("Constanta", "Timisoara Nord");
        // A point a quarter of the way across, near the bottom edge, away from the number column.
        const QPoint away(f().width() / 4, f().height() - 5);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, away, f().mapToGlobal(away));
        QApplication::sendEvent(&f(), &ev);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void aFailedWriteIsReportedAndLeavesNoFile() {
        openQuery("Constanta", "Timisoara Nord");
        answer = output().filePath(QStringLiteral("full.ics"));
        // Every write step fails with ENOSPC, so save must return false, report one warning naming
        // the file, and leave no file behind.
        setWriteFaultHookForTesting([](const std::string&, WriteStep) { return ENOSPC; });
        QVERIFY(!calendarExport().save(calendarExport().connectionOnShow()));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QStringLiteral("full.ics")));
        QVERIFY(warnings[0].startsWith(QStringLiteral("Legătura nu a putut fi salvată")));
        QVERIFY(!QFile::exists(answer));
    }
};

QTEST_MAIN(CalendarExportTest)
#include "calendar_export_test.moc"
