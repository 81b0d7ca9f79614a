// The fare and via editors on a copy of the bundled data: a fare applied shows
// in the next connections list and, saved, in kalvinor-cli; a transfer of
// via lists stays in memory until a save that is answered Yes.

#include "../results/bundled_data_copy.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/data/segment_record.h"
#include "core/maintenance/via_editor.h"
#include "gui/maintenance/fare_editor_window.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/via_editor_window.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/scripted_query.h"
#include "gui/shell/main_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <cstdio>
#include <deque>
#include <variant>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

struct Recorder : EditorDialogs {
    QStringList warnings, questions;
    std::deque<bool> answers;
    void warn(const std::string& t) override { warnings << QString::fromStdString(t); }
    bool ask(const std::string& t) override {
        questions << QString::fromStdString(t);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

std::string runCli(const QString& dir, const std::string& args) {
    const std::string command =
        std::string(KALVINOR_CLI) + " " + args + " --data '" + dir.toStdString() + "' 2>&1";
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    ::pclose(p);
    return out;
}

} // namespace

class FareViaEditorTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> connections;
    std::unique_ptr<MaintenanceController> maintenance;
    Recorder dialogs;

    QByteArray fileBytes(const char* name) {
        QFile f(dir->filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every text of the first page of the connections list Bucuresti Nord - Videle
    // (51 km) on a day that is not today, so that the list starts at midnight
    // with a Regio train whatever the clock says.
    QString firstPage() {
        ProgramOptions query;
        query.from = QStringLiteral("Bucuresti Nord");
        query.to = QStringLiteral("Videle");
        query.travelDate = dateFromYmd(2026, 3, 10);
        if (const auto error = runQuery(*connections, query)) return *error;
        QStringList texts;
        for (const PageElement& e : connections->connections().shownPage().items)
            if (const auto* t = std::get_if<PageText>(&e))
                texts << QString::fromStdU16String(t->text);
        connections->connections().close();
        return texts.join(QLatin1Char('|'));
    }
    // What the window system sends when a minimised window is brought back.
    static void restoreFromTaskBar(QWidget* window) {
        QShowEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e); // sendEvent would clear it
        QCoreApplication::instance()->notify(window, &e);
    }

  private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init() {
        if (!bundledDataExists()) QSKIP("no bundled data");
        dir = copyOfBundledData();
        QVERIFY(dir);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir->path().toStdString();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Messenger m;
        m.warning = m.error = m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        connections = std::make_unique<QueryController>(*w, *data);
        MaintenanceHooks hooks;
        hooks.window = w.get();
        hooks.trainCorrections = w->trainCorrectionsAction();
        hooks.corrections = w->correctionsMenu();
        maintenance = std::make_unique<MaintenanceController>(*data, hooks, &dialogs);
        QVERIFY(maintenance->unlockWith(QStringLiteral("7069")));
        dialogs.warnings.clear();
        dialogs.questions.clear();
    }
    void cleanup() {
        maintenance.reset();
        connections.reset();
        w.reset();
        data.reset();
        dir.reset();
    }

    void anAppliedFareShowsInTheNextListAndASavedOneInTheCli() {
        maintenance->showFareEditor();
        FareEditorWindow* fares = maintenance->fareEditorWindow();
        QVERIFY(fares->isVisible());
        // Bucuresti Nord - Videle is 51 km: band 6, whose Regio 2nd class was 11.50.
        QCOMPARE(fares->StringGrid1()->item(6, 0)->text(), QStringLiteral(" 51..60"));
        QCOMPARE(fares->StringGrid1()->item(6, 2)->text(), QStringLiteral("11.50"));
        const QString listBefore = firstPage();
        QVERIFY2(listBefore.contains(QStringLiteral("11,50 Lei")), qPrintable(listBefore));
        QVERIFY2(!listBefore.contains(QStringLiteral("13,25 Lei")), qPrintable(listBefore));
        fares->StringGrid1()->item(6, 2)->setText(QStringLiteral("13.25"));
        // Brought back from the task bar, the window keeps what was typed.
        restoreFromTaskBar(fares);
        QCOMPARE(fares->StringGrid1()->item(6, 2)->text(), QStringLiteral("13.25"));
        const QByteArray before = fileBytes("PRETURI.DAT");
        fares->Button3()->click();
        QCOMPARE(dialogs.warnings, QStringList{});
        QCOMPARE(fileBytes("PRETURI.DAT"), before); // Apply changes the table only

        // The next connections list shows the applied fare.
        const QString listAfter = firstPage();
        QVERIFY2(listAfter.contains(QStringLiteral("13,25 Lei")), qPrintable(listAfter));
        QVERIFY2(!listAfter.contains(QStringLiteral("11,50 Lei")), qPrintable(listAfter));

        fares->Button1()->click(); // Save
        QCOMPARE(dialogs.warnings, QStringList{});
        const std::string out = runCli(dir->path(), "fare --km 51");
        QVERIFY2(out.find("Cl.2: 13.25 lei") != std::string::npos, out.c_str());

        // A wrong value is refused with its cell selected, and nothing changes.
        fares->StringGrid1()->item(4, 3)->setText(QStringLiteral("12,50"));
        fares->Button3()->click();
        QCOMPARE(dialogs.warnings,
                 QStringList{QStringLiteral(" Valoare 12,50 introdusa gresit !")});
        QCOMPARE(fares->StringGrid1()->currentRow(), 4);
        QCOMPARE(fares->StringGrid1()->currentColumn(), 3);
    }

    void aTransferIsWrittenOnlyByASaveAnsweredYes() {
        QSignalSpy zoneGrid(maintenance.get(), &MaintenanceController::zoneGridChanged);
        maintenance->showViaEditor();
        ViaEditorWindow* vias = maintenance->viaEditorWindow();
        QVERIFY(vias->isVisible());
        QCOMPARE(vias->ComboBox1()->currentText(), QStringLiteral("87"));
        // The map is asked for the zone grid with the pair shown.
        QVERIFY(!zoneGrid.isEmpty());
        QCOMPARE(zoneGrid.last(), (QVariantList{true, 87, 36}));
        QCOMPARE(vias->StringGrid1()->item(1, 0)->text(), QStringLiteral("    Via 1"));
        const QByteArray viaFile = fileBytes("VII.DAT"), viaFileS = fileBytes("VIIS.DAT");
        const ViaTable before = data->network.TabelaVii;

        vias->ComboBox1()->setEditText(QStringLiteral("34"));
        vias->ComboBox2()->setEditText(QStringLiteral("87"));
        vias->Button(5)->click(); // Transfer 34 → 87
        for (int d = 1; d <= 100; ++d)
            for (int v = 1; v <= 5; ++v)
                QVERIFY(data->network.TabelaVii.at(87, d, v) == before.at(34, d, v));

        dialogs.answers = {false};
        vias->Button(1)->click(); // Save, answered No
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(fileBytes("VII.DAT"), viaFile);
        QCOMPARE(fileBytes("VIIS.DAT"), viaFileS);

        vias->Button(1)->click(); // Save, answered Yes
        const ViaTable saved = decodeVii(readDataFile(dir->path().toStdString(), "VII.DAT").bytes);
        for (int d = 1; d <= 100; ++d)
            for (int v = 1; v <= 5; ++v)
                QVERIFY(saved.at(87, d, v) == before.at(34, d, v));
        QVERIFY(fileBytes("VIIS.DAT") != viaFileS);

        // The arrow keys walk the zones; Right at 100 comes back to 1.
        vias->ComboBox1()->setEditText(QStringLiteral("100"));
        QTest::keyClick(vias->StringGrid1(), Qt::Key_Right);
        QCOMPARE(vias->ComboBox1()->currentText(), QStringLiteral("1"));
        QCOMPARE(zoneGrid.last(), (QVariantList{true, 1, 87}));
        vias->close();
        QCOMPARE(zoneGrid.last(), (QVariantList{false, 0, 0}));
    }

    void theStationPickerLiesOverTheChosenCell() {
        maintenance->showViaEditor();
        ViaEditorWindow* vias = maintenance->viaEditorWindow();
        QTableWidget* grid = vias->StringGrid1();
        QComboBox* picker = vias->ComboBox3();
        QVERIFY(!picker->isVisible());
        const QRect cell = grid->visualItemRect(grid->item(3, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(picker->isVisible());
        QVERIFY(picker->geometry().contains(grid->viewport()->mapTo(grid, cell.center())));
        const int deva = picker->findText(QStringLiteral("Deva"));
        QVERIFY(deva > 0);
        emit picker->activated(deva);
        QCOMPARE(grid->item(3, 2)->text(), QStringLiteral("Deva"));
        QVERIFY(!picker->isVisible());
        // Brought back from the task bar, the window keeps the grid as edited.
        restoreFromTaskBar(vias);
        QCOMPARE(grid->item(3, 2)->text(), QStringLiteral("Deva"));
        vias->close();
    }
};

QTEST_MAIN(FareViaEditorTest)
#include "fare_via_editor_test.moc"
