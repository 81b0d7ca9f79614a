// kalvinor: the timetable and journey planner's main program.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "gui/app/command_line.h"
#include "gui/app/screenshot.h"
#include "gui/map/map_widget.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/panel_wiring.h"
#include "gui/results/scripted_query.h"
#include "gui/shell/clock_panel.h"
#include "gui/shell/main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <iostream>
#include <memory>

using namespace kalvinor;

int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::string parseError;
    const auto options = parseCommandLine(argc, argv, rest, parseError);
    if (!options) {
        std::cerr << "kalvinor: " << parseError << "\n";
        return 2;
    }
    int argcQt = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    QApplication app(argcQt, rest.data());
    QApplication::setApplicationName(QStringLiteral("Kalvinor"));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size =
        options->geometry.value_or(screen ? screen->geometry().size() : QSize(1024, 768));
    StartupOptions startup;
    if (options->dataDir) startup.CaleDate = options->dataDir->toStdString();
    if (options->today) {
        const TDate today = *options->today;
        startup.today = [today] { return today; };
    }
    startup.screenWidth = size.width();
    startup.screenHeight = size.height();
    startup.dpiX = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;

    const bool screenshot = options->screenshot.has_value();
    Messenger messages = Messenger::standard();
    if (screenshot) {
        // A scripted run shows no boxes; a start-up error goes to stderr once the
        // screenshot is saved.
        messages.error = [](QWidget*, const QString&) {};
        messages.warning = [](QWidget*, const QString&) {};
        messages.info = [](QWidget*, const QString&) {};
    }

    auto data = std::make_unique<LoadedData>();
    MainWindow window(*data, startup, runStartup, messages);
    if (screenshot) window.setSimulatedTitle(kScreenshotTitleHeight);
    window.setEnglish(options->english);
    window.show();
    QueryController controller(window, *data);
    PanelWindowWiring panel(controller.connections(), [&data] { return data->DataCalatoriei; });
    panel.connectMenu(window);

    if (!options->geometry && screen) {
        QObject::connect(
            screen, &QScreen::geometryChanged, &window, [&window, screen](const QRect& g) {
                window.applyScreen(g.width(), g.height(),
                                   static_cast<int>(std::lround(screen->logicalDotsPerInchX())));
            });
    }

    if (options->zoom > 1) {
        MapWidget* map = window.map();
        const QPoint f = options->focus.value_or(QPoint(map->width() / 2, map->height() / 2));
        for (int z = 1; z < options->zoom; ++z)
            for (int k = 0; k < 2; ++k)
                map->controller().wheel(true, f.x(), f.y());
        map->update();
    }

    if (options->from && !window.report().error) {
        if (const auto error = runQuery(controller, *options)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            if (screenshot) return 1;
        } else if (options->selection) {
            selectConnection(controller.connections(), *options->selection);
        }
    } else if (options->trains && !window.report().error) {
        if (const auto error = showTrainList(panel, options->train)) {
            std::cerr << "kalvinor: " << error->toStdString() << "\n";
            if (screenshot) return 1;
        }
    }

    if (screenshot) {
        QApplication::processEvents();
        window.clock()->showTime(); // what the display timer would show 300 ms later
        const bool connections = controller.connections().isVisible();
        const QImage image =
            connections ? controller.connections().grab().toImage() : windowScreenshot(window);
        if (!image.save(*options->screenshot, "PNG")) {
            std::cerr << "kalvinor: cannot write " << options->screenshot->toStdString() << "\n";
            return 1;
        }
        if (window.report().error) {
            std::cerr << "kalvinor: " << window.report().error->text() << "\n";
            return 1;
        }
        return 0;
    }
    return app.exec();
}
