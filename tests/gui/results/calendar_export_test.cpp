// Saving a connection to a calendar from the connections window, on the bundled
// timetable under the offscreen platform: the context menu of a connection's
// number saves that connection, Ctrl+S the one on show; a cancelled dialog
// writes nothing and a failed write is reported.

#define QTEST_QPA_MOUSE_HANDLING
#include "core/data/calendar.h"
#include "core/data/startup.h"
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

const TDate kMarti = dateFromYmd(2027, 1, 12); // a Tuesday inside the bundled validity

QString readAll(const QString& path) {
    QFile f(path);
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

    std::unique_ptr<QTemporaryDir> copie;
    std::unique_ptr<QTemporaryDir> iesireDir; // one per test
    QTemporaryDir& iesire() { return *iesireDir; }
    std::unique_ptr<LoadedData> date;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<ConexiuneLegaturi> conexiune;
    QStringList avertismente;
    QStringList propuneri; // the paths offered by the save dialog
    QString raspuns;       // what the save dialog answers

    TForm4& f() { return conexiune->legaturi(); }
    ExportCalendar& exportCalendar() { return *f().findChild<ExportCalendar*>(); }
    const ConnectionTable& tabela() { return conexiune->interogare().tabela; }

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
    // The departure times of connection n (1-based) as the file writes them.
    QStringList expectedStarts(int n) {
        const TLegatura& l = tabela().Legaturi[static_cast<std::size_t>(n - 1)];
        QStringList out;
        const auto d = ymdFromDate(conexiune->interogare().optiuni.DataCalatoriei);
        for (std::size_t p = 1; p + 1 <= kPozitiiLegatura && l.LegGari[p] != 0; p += 2)
            out << QStringLiteral("%1%2%3T%4%5")
                           .arg(d.an, 4, 10, QChar('0'))
                           .arg(d.luna, 2, 10, QChar('0'))
                           .arg(d.zi, 2, 10, QChar('0'))
                           .arg(l.LegOre[p] / 60, 2, 10, QChar('0'))
                           .arg(l.LegOre[p] % 60, 2, 10, QChar('0')) +
                       QStringLiteral("00");
        return out;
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
        propuneri.clear();
        iesireDir = std::make_unique<QTemporaryDir>();
        exportCalendar().alegeFisier = [this](const QString& propunere) {
            propuneri << propunere;
            return raspuns;
        };
    }
    void cleanup() {
        setWriteFaultHookForTesting({});
        if (conexiune && f().isVisible()) f().close();
        conexiune.reset();
        w.reset();
        date.reset();
    }

    void numbersContextMenuSavesThatConnection() {
        deschide("Constanta", "Timisoara Nord");
        // A connection on the page with a change, not the one on show.
        int n = 0;
        ZonaLegatura zona;
        for (const ZonaLegatura& z : f().paginaAfisata().ZoneLegaturi) {
            const TLegatura& l = tabela().Legaturi[static_cast<std::size_t>(z.legatura - 1)];
            if (z.legatura != 0 && z.legatura != tabela().LegaturaCurenta && l.LegGari[3] != 0) {
                n = z.legatura;
                zona = z;
                break;
            }
        }
        QVERIFY2(n != 0, "no connection with a change on the first page");
        raspuns = iesire().filePath(QStringLiteral("journey")); // ".ics" is added
        QContextMenuEvent ev(QContextMenuEvent::Mouse, centruZona(zona),
                             f().mapToGlobal(centruZona(zona)));
        QApplication::sendEvent(&f(), &ev);
        auto* meniu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(meniu);
        QCOMPARE(meniu->actions().size(), 1);
        QVERIFY(meniu->actions()[0]->text().startsWith(QStringLiteral("Salvează în calendar")));
        meniu->actions()[0]->trigger();
        meniu->close();

        QCOMPARE(propuneri.size(), 1);
        QVERIFY(propuneri[0].endsWith(
            QStringLiteral("kalvinor-constanta-timisoara-nord-2027-01-12.ics")));
        const QString ics = readAll(raspuns + ".ics");
        QVERIFY(ics.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        QCOMPARE(starts(ics), expectedStarts(n));
        QVERIFY(ics.contains(QStringLiteral("Legătura %1").arg(n)));
        QVERIFY(avertismente.isEmpty());
    }

    void ctrlSSavesTheConnectionOnShowAndACancelWritesNothing() {
        deschide("Constanta", "Timisoara Nord");
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        const int n = exportCalendar().legaturaAfisata();
        QVERIFY(n >= 1);
        QCOMPARE(n, tabela().LegaturaCurenta);

        raspuns.clear(); // the dialog cancelled
        QTest::keyClick(&f(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(propuneri.size(), 1);
        QVERIFY(QDir(iesire().path()).isEmpty());

        raspuns = iesire().filePath(QStringLiteral("shown.ics"));
        QTest::keyClick(&f(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(propuneri.size(), 2);
        QCOMPARE(starts(readAll(raspuns)), expectedStarts(n));
    }

    void aContextMenuOffTheNumbersOffersNothing() {
        deschide("Constanta", "Timisoara Nord");
        const QPoint departe(f().width() / 4, f().height() - 5);
        QContextMenuEvent ev(QContextMenuEvent::Mouse, departe, f().mapToGlobal(departe));
        QApplication::sendEvent(&f(), &ev);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void aFailedWriteIsReportedAndLeavesNoFile() {
        deschide("Constanta", "Timisoara Nord");
        raspuns = iesire().filePath(QStringLiteral("full.ics"));
        setWriteFaultHookForTesting([](const std::string&, WriteStep) { return ENOSPC; });
        QVERIFY(!exportCalendar().salveaza(exportCalendar().legaturaAfisata()));
        QCOMPARE(avertismente.size(), 1);
        QVERIFY(avertismente[0].contains(QStringLiteral("full.ics")));
        QVERIFY(avertismente[0].startsWith(QStringLiteral("Legătura nu a putut fi salvată")));
        QVERIFY(!QFile::exists(raspuns));
    }
};

QTEST_MAIN(CalendarExportTest)
#include "calendar_export_test.moc"
