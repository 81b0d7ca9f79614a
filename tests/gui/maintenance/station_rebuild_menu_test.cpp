// "Corectii" → "Refacere gari" on a copy of the bundled data: a No changes
// nothing; a Yes after a halt was added to the master sheet renumbers the
// stations on disk and in the running program, whose search and trains go on
// naming the same stations; a failing rebuild is reported and changes nothing.

#include "../../core/maintenance/master_sheet_edit.h"
#include "../results/bundled_data_copy.h"

#include "core/data/calendar.h"
#include "core/maintenance/station_rebuild.h"
#include "core/maintenance/station_rebuild_command.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/train_editor_window.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/scripted_query.h"
#include "gui/shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <deque>
#include <variant>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Records warnings, notices and questions separately. ask takes queued answers in order and
// answers true once none are left.
struct Recorder : EditorDialogs {
    QStringList warnings, questions, notices;
    std::deque<bool> answers;
    void warn(const std::string& t) override { warnings << QString::fromStdString(t); }
    void notice(const std::string& t) override { notices << QString::fromStdString(t); }
    bool ask(const std::string& t) override {
        questions << QString::fromStdString(t);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The stop names of the first train called `name`.
QStringList stopsOf(const LoadedData& data, const char* name) {
    for (int k = 1; k <= data.timetable.NrTrenuri; ++k) {
        const TTren& t = data.timetable.Trenuri[static_cast<std::size_t>(k)];
        if (t.Nume.str() != name) continue;
        QStringList stops;
        for (std::size_t i = 0; i < t.Gari.size() && t.Gari[i] != 0; ++i)
            stops << QString::fromStdString(data.network.NumeGari[t.Gari[i]]);
        return stops;
    }
    return {};
}

} // namespace

class StationRebuildMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> connections;
    std::unique_ptr<MaintenanceController> maintenance;
    Recorder dialogs;

    // An unopenable file gives an empty array, so a missing file compares equal only to another
    // missing one.
    QByteArray fileBytes(const char* name) {
        QFile f(dir->filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every text of the first page of a query's connections list.
    QStringList firstPage(const char* from, const char* to) {
        ProgramOptions query;
        query.from = QString::fromLatin1(from);
        query.to = QString::fromLatin1(to);
        query.travelDate = dateFromYmd(2026, 3, 10);
        if (runQuery(*connections, query)) return {};
        QStringList texts;
        for (const PageElement& e : connections->connections().shownPage().items)
            if (const auto* t = std::get_if<PageText>(&e))
                texts << QString::fromStdU16String(t->text);
        connections->connections().close();
        return texts;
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
        // The controller gets the same fixed day as startup.
        hooks.today = o.today;
        maintenance = std::make_unique<MaintenanceController>(*data, hooks, &dialogs);
        QVERIFY(maintenance->unlockWith(QStringLiteral("7069")));
        // Clears all recorded texts and any queued answers left from startup and unlocking.
        dialogs = Recorder{};
    }
    void cleanup() {
        maintenance.reset();
        connections.reset();
        w.reset();
        data.reset();
        dir.reset();
    }

    void theMenuAsksFirstAndNoChangesNothing() {
        QAction* action = maintenance->rebuildStationsAction();
        QVERIFY(action);
        QVERIFY(w->correctionsMenu()->actions().contains(action));
        QCOMPARE(action->text(), QStringLiteral("Refacere gari"));
        const QByteArray stations = fileBytes("NUMGSIRUESN.DAT");
        // The single question is answered No.
        dialogs.answers = {false};
        action->trigger();
        QCOMPARE(dialogs.questions, QStringList{QString::fromLatin1(kRebuildQuestion)});
        QCOMPARE(dialogs.notices, QStringList{});
        QCOMPARE(fileBytes("NUMGSIRUESN.DAT"), stations);
        // A No also leaves the annotated sheet unwritten.
        QVERIFY(!QFile::exists(dir->filePath(QString::fromLatin1(kAnnotatedSheet))));
    }

    void aRebuildRenumbersTheRunningProgramToo() {
        const QStringList trainBefore = stopsOf(*data, "IR 1735");
        const QStringList journeyBefore = firstPage("Bucuresti Nord", "Cluj Napoca");
        QVERIFY(!trainBefore.isEmpty());
        QVERIFY(!journeyBefore.isEmpty());
        const int stationsBefore = data->network.NrGari;
        // Counted before the rebuild, to check later that the train editor's picker grows by
        // exactly one.
        const int pickerBefore = maintenance->trainEditorWindow()->ComboBox3()->count();

        std::string error;
        // Adds one halt to the master sheet in the copied data. On failure, error holds the reason
        // shown by QVERIFY2.
        QVERIFY2(addNewHaltToMaster(
                     dir->filePath(QString::fromLatin1(kMasterSheetXlsx)).toStdString(), error),
                 error.c_str());
        // The spy is set before the trigger so it counts this rebuild's signal.
        QSignalSpy rebuilt(maintenance.get(), &MaintenanceController::stationsRebuilt);
        // No answer is queued, so the rebuild question is answered Yes.
        maintenance->rebuildStationsAction()->trigger();
        QCOMPARE(dialogs.warnings, QStringList{});
        QCOMPARE(dialogs.notices, QStringList{QString::fromLatin1(kRebuildDoneMessage)});
        QCOMPARE(rebuilt.count(), 1);

        // Exactly the one added halt is new in memory.
        QCOMPARE(int(data->network.NrGari), stationsBefore + 1);
        // The train editor's station list offers the new halt.
        QCOMPARE(maintenance->trainEditorWindow()->ComboBox3()->count(), pickerBefore + 1);
        // The train and the journey still name the same stations after the renumbering.
        QCOMPARE(stopsOf(*data, "IR 1735"), trainBefore);
        QCOMPARE(firstPage("Bucuresti Nord", "Cluj Napoca"), journeyBefore);
    }

    void aFailedRebuildIsReportedAndChangesNothing() {
        // Without the master sheet the rebuild fails and must leave both disk and memory as they
        // were.
        QVERIFY(QFile::remove(dir->filePath(QString::fromLatin1(kMasterSheetXlsx))));
        const QByteArray stations = fileBytes("NUMGSIRUESN.DAT");
        const int stationsBefore = data->network.NrGari;
        maintenance->rebuildStationsAction()->trigger();
        QCOMPARE(dialogs.warnings, QStringList{QStringLiteral(
                                       "GARI-SIRUES-CODURI-NOU.xls: No such file or directory")});
        QCOMPARE(dialogs.notices, QStringList{});
        QCOMPARE(fileBytes("NUMGSIRUESN.DAT"), stations);
        // The station count in memory is unchanged after the failure.
        QCOMPARE(int(data->network.NrGari), stationsBefore);
    }
};

QTEST_MAIN(StationRebuildMenuTest)
#include "station_rebuild_menu_test.moc"
