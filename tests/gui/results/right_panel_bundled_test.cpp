// The right half on the bundled data: a real connection with a change, its
// coloured route on the miniature map, and a train chosen from the train list,
// in both languages. KALVINOR_PANEL_RENDER_DIR=DIR saves each picture as a PNG.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <memory>

using namespace kalvinor;
namespace fs = std::filesystem;

// Data is loaded once per test case from a private copy of the bundled directory. The route,
// table, search state, options and search object are shared by the tests, and find() resets the
// route and state before each search.
class RightPanelBundledTest : public QObject {
    Q_OBJECT

    fs::path copy;
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<RouteState> route = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    SearchResultState state;
    TOptiuni options;
    ConnectionSearch search;

    // Does nothing unless KALVINOR_PANEL_RENDER_DIR is set; otherwise it creates the directory and
    // writes the widget, with its children, as NAME.png.
    void save(QWidget& w, const QString& name) {
        const QString dir = qEnvironmentVariable("KALVINOR_PANEL_RENDER_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Resetting route and state first keeps one search's relation and results out of the next.
    // Station names are turned from Latin-1 bytes into UTF-16, and the search must find at least
    // one connection.
    void find(const char* from, const char* to) {
        *route = RouteState{};
        state = SearchResultState{};
        options = optionsAtStartup(dateFromYmd(2026, 1, 15));
        openRelation(*route, state.DialogRelatie);
        QVERIFY(computeRelation(data->network, *route,
                                {fromBytesLatin1(from), u"", fromBytesLatin1(to)}, data->screen)
                    .valid);
        const SearchArguments q{data->network, data->timetable, data->Preturi, options,
                                *route,        *table,          state};
        QVERIFY(search.CalculLegaturi(q) > 0);
    }

  private slots:
    // Skips when TREN1.DAT is missing from the source directory. The copy's directory name carries
    // the process id so parallel runs do not share it, and any leftover of the same name is
    // removed before copying.
    void initTestCase() {
        const fs::path source = KALVINOR_BUNDLED_DATA_DIR;
        if (!fs::exists(source / "TREN1.DAT")) QSKIP("no bundled data directory yet");
        copy = fs::temp_directory_path() / ("kalvinor_panel_" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(source, copy, fs::copy_options::recursive);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy;
        o.today = [] { return dateFromYmd(2026, 1, 15); };
        const StartupReport report = runStartup(*data, o);
        QVERIFY2(!report.error, report.error ? report.error->text().c_str() : "");
    }
    // The copy path stays empty when the test case was skipped, and then there is nothing to
    // remove.
    void cleanupTestCase() {
        if (!copy.empty()) fs::remove_all(copy);
    }

    void connectionWithAChangeOnTheMiniature_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("ro") << false;
        QTest::newRow("en") << true;
    }
    void connectionWithAChangeOnTheMiniature() {
        QFETCH(bool, english);
        find("Constanta", "Timisoara Nord");
        // The loop stops at the first connection that is not direct, that is, one with a change.
        int withChange = 0;
        for (int n = 1; n <= table->NrLegaturi && withChange == 0; ++n)
            if (!table->Legaturi[static_cast<std::size_t>(n - 1)].LegDirecta) withChange = n;
        QVERIFY(withChange > 0);

        QWidget window;
        window.resize(data->screen.LatimeEcran, data->screen.InaltimeEcran);
        window.setStyleSheet(QStringLiteral("background: silver"));
        RightPanel panel(&window, *data, *table, *route);
        panel.stopAnimation();
        panel.setEnglish(english);
        panel.showConnection(withChange);
        QVERIFY(panel.sketch().NrSegmenteDrum > 1);
        // The route changes colour where the change is.
        const auto& colours = panel.sketch().colours.CuloriDrum;
        bool change = false;
        for (int i = 2; i <= panel.sketch().NrSegmenteDrum; ++i)
            change |= colours[i] != colours[1];
        // An unchanged colour is also accepted when entries 1 and 3 of LegTrenuri begin with the
        // same character.
        QVERIFY(
            change ||
            table->Legaturi[static_cast<std::size_t>(withChange - 1)].LegTrenuri[1].substr(0, 1) ==
                table->Legaturi[static_cast<std::size_t>(withChange - 1)].LegTrenuri[3].substr(0,
                                                                                               1));
        save(window, english ? QStringLiteral("connection_en") : QStringLiteral("connection_ro"));
        // Calls the timer handler directly instead of waiting for the timer: with 10 route
        // segments that is 5 steps, so the picture shows the animation halfway.
        for (int k = 0; k < panel.sketch().NrSegmenteDrum / 2; ++k)
            panel.Timer1Timer();
        save(window,
             english ? QStringLiteral("connection_anim_en") : QStringLiteral("connection_anim_ro"));
    }

    void trainFromTheList() {
        QWidget window;
        window.resize(data->screen.LatimeEcran, data->screen.InaltimeEcran);
        RightPanel panel(&window, *data, *table, *route);
        panel.stopAnimation();
        panel.setModInformatii(true);
        TrainListMode list(&window, *data);
        // Wires the list's choice to the panel the way the window does, so pressing Return in the
        // list is what fills the panel.
        QObject::connect(&list, &TrainListMode::chosenTrain, &panel,
                         [&panel](const std::string& name) { panel.showTrain(name); });
        list.show(false, dateFromYmd(2026, 1, 15));
        // Jumping to group 1 must leave a current row for Return to choose.
        list.jump(1);
        QVERIFY(list.TntListBox3()->currentRow() >= 0);
        QTest::keyClick(list.TntListBox3(), Qt::Key_Return);
        QVERIFY(panel.sketch().train);
        QVERIFY(panel.sketch().NrSegmenteDrum > 0);
        save(window, QStringLiteral("trains_ro"));
    }
};

QTEST_MAIN(RightPanelBundledTest)
#include "right_panel_bundled_test.moc"
