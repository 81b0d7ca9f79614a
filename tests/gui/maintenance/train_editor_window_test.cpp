// Administrator access and the train editor on a copy of the bundled data: F1
// and the password, then a changed, a new and a deleted train saved through the
// real window, read back by kalvinor-cli and by the search.

#include "../results/bundled_data_copy.h"

#include "core/data/calendar.h"
#include "core/data/data_file.h"
#include "core/maintenance/admin_password.h"
#include "core/maintenance/admin_settings.h"
#include "core/maintenance/train_editor_texts.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/password_dialog.h"
#include "gui/maintenance/train_editor_window.h"
#include "gui/shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <sys/wait.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Replaces the editor's dialogs: each warning and question text is recorded so the tests can count
// them, and ask always answers yes, so every confirmation the editor asks for (a new train, a
// deletion) goes ahead.
struct Recorder : EditorDialogs {
    QStringList warnings, questions;
    void warn(const std::string& t) override { warnings << QString::fromStdString(t); }
    bool ask(const std::string& t) override {
        questions << QString::fromStdString(t);
        return true;
    }
};

// Runs the command-line tool on the given data directory with the same fixed day as the window, so
// both read the same timetable on the same date; stderr is merged in so a failure shows up in the
// QVERIFY2 message.
std::string runCli(const QString& dir, const std::string& args) {
    const std::string command = std::string(KALVINOR_CLI) + " " + args + " --data '" +
                                dir.toStdString() + "' --today 2026-03-04 2>&1";
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    char buf[4096];
    // Reads in 4096-byte chunks until fread returns 0, so output of any length is collected whole.
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    ::pclose(p);
    return out;
}

// Decodes TREN1.DAT from disk, not from memory, in fixed records of TTren::kSize bytes; a trailing
// partial record is dropped by the loop bound. File record 0 is the timetable's record 1, which is
// why the tests read index k - 1 for train k.
std::vector<TTren> trainsIn(const QString& dir) {
    const auto bytes = readDataFile(dir.toStdString(), "TREN1.DAT").bytes;
    std::vector<TTren> v;
    for (std::size_t r = 0; r + TTren::kSize <= bytes.size(); r += TTren::kSize)
        v.push_back(decodeTTren(Bytes(bytes).subspan(r, TTren::kSize)));
    return v;
}

// The same read for TREN1S.DAT; the new-train test checks that this file and TREN1.DAT keep the
// same record count.
std::vector<TTrenS> codedTrainsIn(const QString& dir) {
    const auto bytes = readDataFile(dir.toStdString(), "TREN1S.DAT").bytes;
    std::vector<TTrenS> v;
    for (std::size_t r = 0; r + TTrenS::kSize <= bytes.size(); r += TTrenS::kSize)
        v.push_back(decodeTTrenS(Bytes(bytes).subspan(r, TTrenS::kSize)));
    return v;
}

} // namespace

// Each test gets a fresh data copy, main window and controller from init; only the configuration
// directory lasts for the whole run.
class TrainEditorWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MaintenanceController> maintenance;
    Recorder dialogs;
    // Collects the info messages from both the Messenger and the controller's plainMessage hook,
    // so a wrong-password notice lands here whichever path reports it.
    QStringList plain;

    TrainEditorWindow* editor() { return maintenance->trainEditorWindow(); }
    TrainEditor& model() { return maintenance->trainEditor(); }
    // Rows are 1-based as in the editor, while QTableWidget rows start at 0. Column 0 holds the
    // station name, and the tests write times into columns 1 and 2.
    QString cell(int row, int column) {
        return editor()->StringGrid1()->item(row - 1, column)->text();
    }
    void setCell(int row, int column, const QString& text) {
        editor()->StringGrid1()->item(row - 1, column)->setText(text);
    }
    // A daily IR train in service on 2026-03-04 with at least three stops.
    int dailyTrain() {
        // The date matches the fixed today given to start-up and to the command-line tool.
        const TDate day = dateFromYmd(2026, 3, 4);
        // Starts at 2 because record 1 is the header record that the editor opens on.
        for (int k = 2; k <= data->timetable.NrTrenuri; ++k) {
            const TTren& t = data->timetable.Trenuri[static_cast<std::size_t>(k)];
            // Gari[2] != 0 gives a third stop, which the new-train test needs for a route of at
            // least three stations. Plecari[0] >= 10 keeps the first departure, in minutes, at
            // least 3 after the 7-minute shift in the departure test, e.g. 605 becomes 598, shown
            // as "9:58".
            if (t.Stare == 1 && t.Zile == 0 && t.Nume.view().substr(0, 2) == "IR" &&
                t.Perioade[0].DeLa <= day && day <= t.Perioade[0].PanaLa && t.Gari[2] != 0 &&
                t.Plecari[0] >= 10)
                return k;
        }
        // 0 means no train qualifies; only the departure test checks for it.
        return 0;
    }
    // Types a name into ComboBox1 and presses Enter on it.
    void chooseName(const QString& name) {
        QLineEdit* e = editor()->ComboBox1()->lineEdit();
        e->clear();
        QTest::keyClicks(e, name);
        // Enter on the line edit is what makes the editor load or create the named train.
        QTest::keyClick(e, Qt::Key_Return);
    }
    // F1 on the main window, made the active window again first.
    void pressF1() {
        // Earlier tests may leave another window active; the main window must be active again so
        // the F1 press reaches it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F1);
    }
    // Runs `act` once the password dialog is on screen (it is modal: the caller waits).
    void whenAsked(std::function<void()> act) {
        // The password dialog is modal, so askPassword runs its own event loop and returns only
        // when the dialog closes. A timer parented to the dialog polls every 10 ms from inside
        // that loop and, once the dialog is visible, stops and is scheduled for deletion, so `act`
        // runs exactly once.
        auto* poll = new QTimer(maintenance->passwordDialog());
        connect(poll, &QTimer::timeout, this, [this, poll, act] {
            if (!maintenance->passwordDialog()->isVisible()) return;
            poll->deleteLater();
            poll->stop();
            act();
            // A failed check inside `act` must not leave the modal dialog waiting.
            if (QTest::currentTestFailed()) maintenance->passwordDialog()->reject();
        });
        poll->start(10);
    }
    // Arms the answer first and then calls askPassword, which blocks until the dialog closes.
    // "7069" is the default password that applies while the configuration directory holds no
    // settings.
    void unlock() {
        whenAsked([this] {
            QTest::keyClicks(maintenance->passwordDialog()->Edit1(), QStringLiteral("7069"));
            QTest::keyClick(maintenance->passwordDialog()->Edit1(), Qt::Key_Return);
        });
        maintenance->askPassword();
        QVERIFY(maintenance->unlocked());
    }

  private slots:
    void initTestCase() {
        // The user's own settings stay untouched: the default password applies.
        QVERIFY(config.isValid());
        // The empty temporary directory becomes the configuration root, so no stored password hash
        // is found there.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init() {
        if (!bundledDataExists()) QSKIP("no bundled data");
        // A fresh copy for each test, because saving rewrites TREN1.DAT and TREN1S.DAT.
        dir = copyOfBundledData();
        QVERIFY(dir);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir->path().toStdString();
        o.today = [] { return dateFromYmd(2026, 3, 4); };
        Messenger m;
        // Warnings and errors are discarded. Info messages go to `plain`, which the password test
        // compares against the wrong-password text.
        m.warning = m.error = [](QWidget*, const QString&) {};
        m.info = [this](QWidget*, const QString& t) { plain << t; };
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The controller gets the window, the train-corrections action and the corrections menu,
        // so it can show or hide the menu as the password succeeds or fails.
        MaintenanceHooks hooks;
        hooks.window = w.get();
        hooks.trainCorrections = w->trainCorrectionsAction();
        hooks.corrections = w->correctionsMenu();
        hooks.plainMessage = [this](const QString& t) { plain << t; };
        maintenance = std::make_unique<MaintenanceController>(*data, hooks, &dialogs);
        // F1 on the main window only emits adminKeyPressed; the connection here is what opens the
        // password dialog.
        connect(w.get(), &MainWindow::adminKeyPressed, maintenance.get(),
                [this] { maintenance->askPassword(); });
        // Start-up may already have queued messages, so every test begins with empty lists.
        dialogs.warnings.clear();
        dialogs.questions.clear();
        plain.clear();
    }
    void cleanup() {
        // The controller goes first because its hooks point into the window; the directory goes
        // last so its files outlive everything that reads them.
        maintenance.reset();
        w.reset();
        data.reset();
        dir.reset();
    }

    // The first answer, "7069 " with a trailing space, must be rejected: the notice appears, the
    // dialog stays open and its field is cleared. The exact password then succeeds through the OK
    // button.
    void f1AsksThePasswordAndOnlyTheRightOneShowsTheMenu() {
        QMenu* corrections = w->correctionsMenu();
        QVERIFY(!corrections->menuAction()->isVisible());
        bool sawDialog = false;
        whenAsked([&] {
            PasswordDialog* p = maintenance->passwordDialog();
            sawDialog = p->isVisible() && p->Edit1()->text().isEmpty();
            QTest::keyClicks(p->Edit1(), QStringLiteral("7069 "));
            QTest::keyClick(p->Edit1(), Qt::Key_Return);
            QCOMPARE(plain, QStringList{QStringLiteral("Parola gresita !")});
            QVERIFY(p->isVisible());               // stays open
            QVERIFY(p->Edit1()->text().isEmpty()); // emptied
            QTest::keyClicks(p->Edit1(), QStringLiteral("7069"));
            p->OK()->click();
        });
        pressF1();
        QVERIFY(sawDialog);
        QVERIFY(maintenance->unlocked());
        QVERIFY(corrections->menuAction()->isVisible());
        // Prepared on the header record, the first of the file.
        QCOMPARE(editor()->ComboBox1()->currentText(), QStringLiteral("ORAR 2025-26"));
        QCOMPARE(model().NrCurent(), 1);
        // The combo box lists one entry per timetable record, the header included.
        QCOMPARE(editor()->ComboBox1()->count(), data->timetable.NrTrenuri);
        QCOMPARE(editor()->StringGrid1()->horizontalHeaderItem(0)->text(),
                 QStringLiteral("   NUME GARI TRASEU"));

        // A later wrong password (the dialog opened as F1 opens it) hides the menu again.
        whenAsked([this] {
            QTest::keyClicks(maintenance->passwordDialog()->Edit1(), QStringLiteral("1234"));
            maintenance->passwordDialog()->OK()->click();
            maintenance->passwordDialog()->ClosePas()->click();
        });
        maintenance->askPassword();
        QCOMPARE(plain.size(), 2);
        QVERIFY(!corrections->menuAction()->isVisible());
    }

    void changedDepartureReachesTheFilesAndTheSearch() {
        const int k = dailyTrain();
        QVERIFY(k != 0);
        const TTren before = data->timetable.Trenuri[static_cast<std::size_t>(k)];
        const std::string from = data->network.NumeGari[before.Gari[0]];
        const std::string to = data->network.NumeGari[before.Gari[1]];
        // Seven minutes earlier. The text uses hours without padding and two-digit minutes, e.g.
        // 598 becomes "9:58".
        const int newTime = before.Plecari[0] - 7;
        const QString text =
            QStringLiteral("%1:%2").arg(newTime / 60).arg(newTime % 60, 2, 10, QLatin1Char('0'));
        unlock();
        w->trainCorrectionsAction()->trigger(); // unlocked: no second password
        QVERIFY(editor()->isVisible());
        chooseName(QString::fromStdString(before.Nume.str()));
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(cell(1, 0), QString::fromStdString(from));
        // The same time goes into both time columns of the first stop.
        setCell(1, 1, text);
        setCell(1, 2, text);
        QSignalSpy saved(editor(), &TrainEditorWindow::timetableSaved);
        // Button 3 saves. The test then checks the in-memory timetable, the file on disk and the
        // search run by the command-line tool between the first two stops.
        editor()->Button(3)->click();
        QCOMPARE(dialogs.warnings, QStringList{});
        QCOMPARE(saved.count(), 1);
        QCOMPARE(data->timetable.Trenuri[static_cast<std::size_t>(k)].Plecari[0], newTime);
        QCOMPARE(trainsIn(dir->path())[static_cast<std::size_t>(k) - 1].Plecari[0], newTime);
        const std::string out = runCli(dir->path(), "connections --from '" + from + "' --to '" +
                                                        to + "' --date 2026-03-04");
        QVERIFY2(out.find(text.toStdString()) != std::string::npos, out.c_str());
    }

    void aNewTrainIsAppendedAndFoundByTheSearch() {
        unlock();
        maintenance->showTrainEditor();
        // The name is not in the timetable, so the editor asks whether to add a new train, and
        // Recorder's yes creates it.
        chooseName(QStringLiteral("IR 9999"));
        QCOMPARE(dialogs.questions.back(), QString::fromStdString(texts::askNewTrain("IR 9999")));
        const int k = dailyTrain();
        const TTren& model = data->timetable.Trenuri[static_cast<std::size_t>(k)];
        const QString a = QString::fromStdString(data->network.NumeGari[model.Gari[0]]);
        const QString b = QString::fromStdString(data->network.NumeGari[model.Gari[2]]);
        // The route is typed as "A-B"; Button 4 then fills column 0 with the stations along it.
        QTest::keyClicks(editor()->Edit1(), a + QLatin1Char('-') + b);
        editor()->Button(4)->click(); // the route's stations into the grid
        QCOMPARE(cell(1, 0), a);
        int last = 1;
        // Finds the last filled row, capped at kGridRows, which should be the route's end station.
        while (last < kGridRows && !cell(last + 1, 0).isEmpty())
            ++last;
        QCOMPARE(cell(last, 0), b);
        for (int r = 2; r < last; ++r)
            setCell(r, 0, QString()); // two stops only
        setCell(1, 1, QStringLiteral("3:10"));
        setCell(1, 2, QStringLiteral("3:11"));
        setCell(last, 1, QStringLiteral("4:40"));
        setCell(last, 2, QStringLiteral("4:41"));
        emit editor()->ComboBox4()->activated(0); // a message from the picker
        const QDate from(2026, 1, 1), to(2026, 12, 1);
        // Odd pickers get 2026-01-01 and even ones 2026-12-01, giving three from-to pairs that
        // contain the searched day 2026-03-04.
        for (int i = 1; i <= 6; ++i)
            editor()->DateTimePicker(i)->setDate(i % 2 ? from : to);
        editor()->Button(3)->click();
        QCOMPARE(dialogs.warnings, QStringList{});

        const auto trains = trainsIn(dir->path());
        QCOMPARE(QString::fromStdString(trains.back().Nume.str()), QStringLiteral("IR 9999"));
        QCOMPARE(QString::fromStdString(codedTrainsIn(dir->path()).back().Nume.str()),
                 QStringLiteral("IR 9999"));
        QCOMPARE(codedTrainsIn(dir->path()).size(), trains.size());
        // The file holds one record per timetable record, the header included, so its size equals
        // NrTrenuri.
        QCOMPARE(static_cast<int>(trains.size()), static_cast<int>(data->timetable.NrTrenuri));
        const std::string out =
            runCli(dir->path(), "connections --from '" + a.toStdString() + "' --to '" +
                                    b.toStdString() + "' --date 2026-03-04");
        QVERIFY2(out.find("IR 9999") != std::string::npos, out.c_str());
    }

    void aDeletedTrainLeavesTheFilesAtTheNextSave() {
        unlock();
        maintenance->showTrainEditor();
        const int k = dailyTrain();
        // Trenuri[2] is the first train after the header record.
        const QString victim = QString::fromStdString(data->timetable.Trenuri[2].Nume.str());
        const QString kept =
            QString::fromStdString(data->timetable.Trenuri[static_cast<std::size_t>(k)].Nume.str());
        // The name is set without Enter, so no train is loaded; Button 5 deletes the named train
        // after one confirmation.
        editor()->ComboBox1()->setEditText(victim);
        editor()->Button(5)->click();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(editor()->ComboBox1()->findText(victim) < 0);
        // Another existing train is loaded so the save has a current train. The deletion reaches
        // the files only through this save.
        chooseName(kept);
        editor()->Button(3)->click();
        QCOMPARE(dialogs.warnings, QStringList{});
        for (const TTren& t : trainsIn(dir->path()))
            QVERIFY(QString::fromStdString(t.Nume.str()) != victim);
        QCOMPARE(static_cast<int>(trainsIn(dir->path()).size()),
                 static_cast<int>(data->timetable.NrTrenuri));
    }

    // With --config the password's hash is read from that file, as the update settings are.
    void theSettingsFileGivenHoldsThePassword() {
        QTemporaryDir other;
        // A separate settings file holding the hash of another password; savePasswordHash returns
        // a falsy value on success.
        const std::filesystem::path file = other.filePath(QStringLiteral("k.ini")).toStdString();
        QVERIFY(!savePasswordHash(file, *hashPassword("Tren2026")));
        MaintenanceHooks hooks;
        hooks.window = w.get();
        hooks.settingsFile = file;
        // Only this controller reads the given file: the default is refused and the stored
        // password accepted, while the fixture's controller keeps the default.
        MaintenanceController elsewhere(*data, hooks, &dialogs);
        QVERIFY(!elsewhere.unlockWith(QStringLiteral("7069")));
        QVERIFY(elsewhere.unlockWith(QStringLiteral("Tren2026")));
        // The user's own settings still hold no password: the default applies there.
        QVERIFY(!maintenance->unlockWith(QStringLiteral("Tren2026")));
        QVERIFY(maintenance->unlockWith(QStringLiteral("7069")));
    }

    // When locked, the corrections action asks for the password first; closing the dialog leaves
    // the editor hidden and the controller locked.
    void trainCorrectionsAsksThePasswordFirst() {
        bool asked = false;
        whenAsked([&] {
            asked = maintenance->passwordDialog()->isVisible();
            maintenance->passwordDialog()->ClosePas()->click();
        });
        w->trainCorrectionsAction()->trigger();
        QVERIFY(asked);
        QVERIFY(!editor()->isVisible());
        QVERIFY(!maintenance->unlocked());
    }
};

QTEST_MAIN(TrainEditorWindowTest)
#include "train_editor_window_test.moc"
