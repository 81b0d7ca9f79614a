// kalvinor: the timetable and journey planner's main program.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/install/user_data_folder.h"
#include "core/install/user_data_texts.h"
#include "core/install/user_data_update.h"
#include "gui/app/command_line.h"
#include "gui/app/screenshot.h"
#include "gui/maintenance/fare_editor_window.h"
#include "gui/maintenance/graphic_corrections_window.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/password_dialog.h"
#include "gui/maintenance/segment_editor_window.h"
#include "gui/maintenance/train_editor_window.h"
#include "gui/maintenance/via_editor_window.h"
#include "gui/map/map_widget.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/panel_wiring.h"
#include "gui/results/scripted_query.h"
#include "gui/shell/clock_panel.h"
#include "gui/shell/main_window.h"
#include "gui/update/startup_update.h"
#include "update_client/curl_ftp_client.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cmath>
#include <iostream>
#include <memory>

using namespace kalvinor;

int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::string parseError;
    // The program's own options are taken out. What remains goes into rest for Qt, and a parse
    // error prints the usage text and exits with code 2.
    const auto options = parseCommandLine(argc, argv, rest, parseError);
    if (!options) {
        std::cerr << "kalvinor: " << parseError << "\n" << usageText();
        return 2;
    }
    // QApplication keeps references to argc and the argv array, so both must outlive app. argv is
    // terminated with a null pointer, as C requires.
    int argcQt = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    QApplication app(argcQt, rest.data());
    // Qt takes out the options it knows; anything qtLeftUnknown still finds is rejected with exit
    // code 2.
    if (const auto unknown = qtLeftUnknown(argcQt, rest.data())) {
        std::cerr << "kalvinor: " << *unknown << "\n" << usageText();
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Kalvinor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalvinor.Kalvinor"));

    QScreen* screen = QGuiApplication::primaryScreen();
    // The --geometry size comes first, then the primary screen's size, then 1024×768 when there is
    // no screen.
    const QSize size =
        options->geometry.value_or(screen ? screen->geometry().size() : QSize(1024, 768));
    StartupOptions startup;
    // Without --data an installed program runs on the user's copy of the installed
    // data (made at the first start, brought up to a newer installation later);
    // a program that is not installed runs in the working directory.
    std::optional<UserDataReport> userData;
    if (options->dataDir) {
        startup.CaleDate = options->dataDir->toStdString();
    } else if (const auto installed = installedDataFolder();
               installed && !userDataFolder().empty()) {
        // The reference date is --today when given, otherwise the system clock.
        userData = updateUserData(*installed, userDataFolder(),
                                  options->today.value_or(todayFromSystemClock()));
        startup.CaleDate = userData->folder;
        for (const std::string& line : userDataMessages(*userData, options->english))
            std::cerr << "kalvinor: " << line << "\n";
    }
    if (options->today) {
        const TDate today = *options->today;
        // A fixed --today replaces the clock for the whole run; without it startup.today keeps its
        // default.
        startup.today = [today] { return today; };
    }
    startup.screenWidth = size.width();
    startup.screenHeight = size.height();
    // The DPI is rounded to a whole number, with 96 when there is no screen.
    startup.dpiX = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;

    const bool screenshot = options->screenshot.has_value();
    const bool scripted = screenshot || options->printPdf.has_value();
    Messenger messages = Messenger::standard();
    if (scripted) {
        // A scripted run shows no boxes; a start-up error goes to stderr once the
        // screenshot is saved.
        messages.error = [](QWidget*, const QString&) {};
        messages.warning = [](QWidget*, const QString&) {};
        messages.info = [](QWidget*, const QString&) {};
    }

    // The update check, before any data file is read. A scripted screenshot
    // stays off the network unless it names a settings file.
    if (!screenshot || options->config) {
        std::error_code ec;
        // Without a data folder the working directory is checked. A failing current_path reports
        // through ec and returns an empty path instead of throwing.
        const std::filesystem::path folder =
            startup.CaleDate.empty() ? std::filesystem::current_path(ec) : startup.CaleDate;
        CurlFtpClient ftp;
        const UpdateResult update =
            runStartupUpdateCheck(folder, options->config.value_or(QString()), ftp);
        if (update.installerStarted) return 0; // the installer takes over
    }

    // The data lives on the heap and is shared by reference with the window, controllers and
    // panel. It is declared before all of them, so it is destroyed after them.
    auto data = std::make_unique<LoadedData>();
    MainWindow window(*data, startup, runStartup, messages);
    if (screenshot) window.setSimulatedTitle(kScreenshotTitleHeight);
    window.setEnglish(options->english);
    window.show();
    // The user-data notes were already written to stderr. When they need attention they are also
    // shown as one info box after the window is visible, paragraphs separated by a blank line.
    if (userData && userDataNeedsAttention(*userData)) {
        QString text;
        for (const std::string& line : userDataMessages(*userData, options->english))
            text += (text.isEmpty() ? "" : "\n\n") + QString::fromStdString(line);
        messages.info(&window, text);
    }
    QueryController controller(window, *data);
    // A screenshot of the connections window is the whole screen's, W × (H − 1).
    if (screenshot) controller.connections().setSimulatedFrame(0);
    // The lambda reads DataCalatoriei each time it is called, so later changes to the travel date
    // are seen.
    PanelWindowWiring panel(controller.connections(), [&data] { return data->DataCalatoriei; });
    panel.connectMenu(window);

    MaintenanceHooks hooks;
    hooks.window = &window;
    hooks.trainCorrections = window.trainCorrectionsAction();
    hooks.corrections = window.correctionsMenu();
    hooks.plainMessage = [&window, &messages](const QString& t) { messages.info(&window, t); };
    hooks.warning = [&window, &messages](const QString& t) { messages.warning(&window, t); };
    hooks.today = startup.today;
    if (options->config) hooks.settingsFile = options->config->toLocal8Bit().toStdString();
    hooks.map = window.map();
    // A scripted screenshot never waits on a message box: the editors' texts go
    // to the error output and every question is answered No.
    struct ScriptedDialogs : EditorDialogs {
        void warn(const std::string& text) override { std::cerr << text << "\n"; }
        bool ask(const std::string& text) override {
            std::cerr << text << "\n";
            return false;
        }
    } scriptedDialogs;
    // scriptedDialogs is declared before maintenance, so it outlives the controller that may hold
    // a pointer to it.
    MaintenanceController maintenance(*data, hooks, scripted ? &scriptedDialogs : nullptr);
    QObject::connect(&window, &MainWindow::adminKeyPressed, &maintenance,
                     [&maintenance] { maintenance.askPassword(); });
    QObject::connect(&maintenance, &MaintenanceController::zoneGridChanged, window.map(),
                     &MapWidget::setZoneGrid);
    // A saved timetable may carry a new validity in its header.
    QObject::connect(&maintenance, &MaintenanceController::timetableSaved, &window,
                     [&window] { window.Forma(); });
    QObject::connect(&maintenance, &MaintenanceController::stationsRebuilt, &window,
                     [&window] { window.Forma(); });

    // With a fixed --geometry the window ignores screen changes. Otherwise a new screen size,
    // together with the DPI read at that moment, goes to applyScreen.
    if (!options->geometry && screen) {
        QObject::connect(
            screen, &QScreen::geometryChanged, &window, [&window, screen](const QRect& g) {
                window.applyScreen(g.width(), g.height(),
                                   static_cast<int>(std::lround(screen->logicalDotsPerInchX())));
            });
    }

    // Each zoom level above 1 is two wheel-in steps around the focus point, which defaults to the
    // map's centre. For example, --zoom 3 sends four wheel events.
    if (options->zoom > 1) {
        MapWidget* map = window.map();
        const QPoint f = options->focus.value_or(QPoint(map->width() / 2, map->height() / 2));
        for (int z = 1; z < options->zoom; ++z)
            for (int k = 0; k < 2; ++k)
                map->controller().wheel(true, f.x(), f.y());
        map->update();
    }

    // At most one of these opens, in this order of precedence: the password dialog, an editor, a
    // query, the train list or a station board. All but the password dialog are skipped when
    // start-up reported an error.
    if (options->passwordDialog) {
        maintenance.passwordDialog()->show();
    } else if (options->editor && !window.report().error) {
        // The password comes on standard input, never on the command line.
        std::string parola;
        // One line is read, and a trailing carriage return from a CRLF line ending is dropped
        // before the check. A wrong password ends the run with code 1.
        std::getline(std::cin, parola);
        if (!parola.empty() && parola.back() == '\r') parola.pop_back();
        if (!maintenance.unlockWith(QString::fromUtf8(parola.c_str()))) {
            std::cerr << "Parola gresita !\n";
            return 1;
        }
        const QString& which = *options->editor;
        QWidget* mapEditor = nullptr;
        if (which == QLatin1String("segments")) {
            maintenance.showSegmentEditor();
            SegmentEditorWindow* w = maintenance.segmentEditorWindow();
            if (options->segment) w->chooseSegment(*options->segment);
            w->Button(4)->click(); // "Numere Segmente"
            w->Button(5)->click(); // "Caroiaj"
            mapEditor = w;
        } else if (which == QLatin1String("graphics")) {
            maintenance.showGraphicCorrections();
            GraphicCorrectionsWindow* w = maintenance.graphicCorrectionsWindow();
            w->RadioButton1()->click(); // "Retea"
            w->Button(5)->click();      // "Nr segmente"
            w->Button(2)->click();      // "Caroiaj"
            if (options->segment) {
                // A press on the end of segment N selects the node there.
                MapWidget* map = window.map();
                // The segment's end (X2, Y2) is converted to widget pixels by the current view, so
                // any zoom applied above is taken into account.
                const DrawingSegment& g =
                    data->network.Segmente[static_cast<std::size_t>(*options->segment)];
                const QPoint at(map->controller().view().screenX(g.X2),
                                map->controller().view().screenY(g.Y2));
                // The press and release go through the map's normal mouse handling at that point;
                // the release carries no held buttons.
                QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(map, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(map, &release);
            }
            mapEditor = w;
        }
        if (mapEditor) {
            // Over the map's top right corner, the map's own aids in sight.
            mapEditor->move(window.x() + window.width() - mapEditor->width() - 12, window.y() + 80);
        } else if (options->train) {
            TrainEditor& editor = maintenance.trainEditor();
            editor.form().trainName = options->train->toLatin1().toStdString();
            if (editor.findTrain(editor.form().trainName) == 0) {
                std::cerr << "kalvinor: no train named \"" << options->train->toStdString()
                          << "\"\n";
                return 1;
            }
            editor.loadNamedTrain();
            maintenance.trainEditorWindow()->showForm();
        }
        // The train editor is the fallback for any editor name other than segments, graphics,
        // fares or vias.
        if (!mapEditor) {
            if (which == QLatin1String("fares"))
                maintenance.showFareEditor();
            else if (which == QLatin1String("vias"))
                maintenance.showViaEditor();
            else
                maintenance.showTrainEditor();
        }
    } else if (options->from && !window.report().error) {
        // A query error is fatal only in scripted runs; an interactive run goes on after printing
        // it. A selection is applied only after a successful query.
        if (const auto error = runQuery(controller, *options)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            if (scripted) return 1;
        } else if (options->selection) {
            selectConnection(controller.connections(), *options->selection);
        }
    } else if (options->trains && !window.report().error) {
        if (const auto error = showTrainList(panel, options->train)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            if (scripted) return 1;
        }
    } else if (options->board && !window.report().error) {
        if (const auto error = showStationBoard(panel, *options->board, options->boardChoice,
                                                options->selection)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            if (scripted) return 1;
        }
    }

    // PDF printing comes after whatever view was opened above, and its failure always ends the run
    // with code 1.
    if (options->printPdf && !window.report().error) {
        if (const auto error =
                printToPdf(controller.connections(), *options->printPdf, options->printSelection)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            return 1;
        }
    }

    if (screenshot) {
        // Pending events are processed so the windows are laid out and painted before they are
        // grabbed.
        QApplication::processEvents();
        window.clock()->showTime(); // what the display timer would show 300 ms later
        const bool connections = controller.connections().isVisible();
        const bool overMap = options->editor && (*options->editor == QLatin1String("segments") ||
                                                 *options->editor == QLatin1String("graphics"));
        QWidget* editor = nullptr;
        // The password dialog comes first. A separately grabbed editor is used only when
        // captureMainWindow is unset and the editor is not one of the two drawn over the map.
        if (options->passwordDialog)
            editor = maintenance.passwordDialog();
        else if (options->editor && !options->captureMainWindow && !overMap)
            editor = *options->editor == QLatin1String("fares") ? maintenance.fareEditorWindow()
                     : *options->editor == QLatin1String("vias")
                         ? static_cast<QWidget*>(maintenance.viaEditorWindow())
                         : maintenance.trainEditorWindow();
        QWidget* over = !overMap ? nullptr
                        : *options->editor == QLatin1String("segments")
                            ? static_cast<QWidget*>(maintenance.segmentEditorWindow())
                            : maintenance.graphicCorrectionsWindow();
        // The first match wins: a map editor with the main window, then the chosen dialog or
        // editor on its own, then the connections window if visible, otherwise the main window.
        const QImage image = over          ? windowScreenshot(window, *over)
                             : editor      ? editor->grab().toImage()
                             : connections ? controller.connections().grab().toImage()
                                           : windowScreenshot(window);
        if (!image.save(*options->screenshot, "PNG")) {
            std::cerr << "kalvinor: cannot write " << options->screenshot->toStdString() << "\n";
            return 1;
        }
        // The image is written before a start-up error is reported, and that error still makes the
        // exit code 1.
        if (window.report().error) {
            std::cerr << "kalvinor: " << window.report().error->text() << "\n";
            return 1;
        }
        return 0;
    }
    // A PDF run ends here without entering the event loop.
    if (options->printPdf) {
        if (window.report().error) {
            std::cerr << "kalvinor: " << window.report().error->text() << "\n";
            return 1;
        }
        return 0;
    }
    // Only interactive runs reach the event loop, and its return value becomes the exit code.
    return app.exec();
}
