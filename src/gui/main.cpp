// kalvinor: the timetable and journey planner's main program.

#include "core/data/calendar.h"
#include "core/data/startup.h"
#include "core/install/user_data_folder.h"
#include "core/install/user_data_texts.h"
#include "core/install/user_data_update.h"
#include "gui/app/command_line.h"
#include "gui/app/screenshot.h"
#include "gui/maintenance/fare_editor_window.h"
#include "gui/maintenance/maintenance_controller.h"
#include "gui/maintenance/password_dialog.h"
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
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <iostream>
#include <memory>

using namespace kalvinor;

int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::string eroare;
    const auto optiuni = parseazaLiniaDeComanda(argc, argv, rest, eroare);
    if (!optiuni) {
        std::cerr << "kalvinor: " << eroare << "\n";
        return 2;
    }
    int argcQt = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    QApplication app(argcQt, rest.data());
    QApplication::setApplicationName(QStringLiteral("Kalvinor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kalvinor.Kalvinor"));

    QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize marime =
        optiuni->geometrie.value_or(ecran ? ecran->geometry().size() : QSize(1024, 768));
    StartupOptions pornire;
    // Without --data an installed program runs on the user's copy of the installed
    // data (made at the first start, brought up to a newer installation later);
    // a program that is not installed runs in the working directory.
    std::optional<UserDataReport> userData;
    if (optiuni->dataDir) {
        pornire.CaleDate = optiuni->dataDir->toStdString();
    } else if (const auto installed = installedDataFolder();
               installed && !userDataFolder().empty()) {
        userData = updateUserData(*installed, userDataFolder(),
                                  optiuni->today.value_or(todayFromSystemClock()));
        pornire.CaleDate = userData->folder;
        for (const std::string& line : userDataMessages(*userData, optiuni->engleza))
            std::cerr << "kalvinor: " << line << "\n";
    }
    if (optiuni->today) {
        const TDate azi = *optiuni->today;
        pornire.today = [azi] { return azi; };
    }
    pornire.screenWidth = marime.width();
    pornire.screenHeight = marime.height();
    pornire.dpiX = ecran ? static_cast<int>(std::lround(ecran->logicalDotsPerInchX())) : 96;

    const bool captura = optiuni->captura.has_value();
    Mesagerie mesaje = Mesagerie::implicita();
    if (captura) {
        // A scripted run shows no boxes; a start-up error goes to stderr once the
        // screenshot is saved.
        mesaje.eroare = [](QWidget*, const QString&) {};
        mesaje.avertisment = [](QWidget*, const QString&) {};
        mesaje.informatie = [](QWidget*, const QString&) {};
    }

    // The update check, before any data file is read. A scripted screenshot
    // stays off the network unless it names a settings file.
    if (!captura || optiuni->config) {
        std::error_code ec;
        const std::filesystem::path dosar =
            pornire.CaleDate.empty() ? std::filesystem::current_path(ec) : pornire.CaleDate;
        CurlFtpClient ftp;
        const UpdateResult actualizare =
            runStartupUpdateCheck(dosar, optiuni->config.value_or(QString()), ftp);
        if (actualizare.installerStarted) return 0; // the installer takes over
    }

    auto date = std::make_unique<LoadedData>();
    MainWindow fereastra(*date, pornire, runStartup, mesaje);
    if (captura) fereastra.setTitluSimulat(kInaltimeTitluCaptura);
    fereastra.setEngleza(optiuni->engleza);
    fereastra.show();
    if (userData && userDataNeedsAttention(*userData)) {
        QString text;
        for (const std::string& line : userDataMessages(*userData, optiuni->engleza))
            text += (text.isEmpty() ? "" : "\n\n") + QString::fromStdString(line);
        mesaje.informatie(&fereastra, text);
    }
    ConexiuneLegaturi conexiune(fereastra, *date);
    PanouFereastra panou(conexiune.legaturi(), [&date] { return date->DataCalatoriei; });
    panou.conecteazaMeniul(fereastra);

    MaintenanceHooks hooks;
    hooks.window = &fereastra;
    hooks.trainCorrections = fereastra.trainCorrectionsAction();
    hooks.corrections = fereastra.correctionsMenu();
    hooks.plainMessage = [&fereastra, &mesaje](const QString& t) {
        mesaje.informatie(&fereastra, t);
    };
    hooks.warning = [&fereastra, &mesaje](const QString& t) { mesaje.avertisment(&fereastra, t); };
    MaintenanceController maintenance(*date, hooks);
    QObject::connect(&fereastra, &MainWindow::adminKeyPressed, &maintenance,
                     [&maintenance] { maintenance.askPassword(); });
    QObject::connect(&maintenance, &MaintenanceController::zoneGridChanged, fereastra.harta(),
                     &MapWidget::setZoneGrid);
    // A saved timetable may carry a new validity in its header.
    QObject::connect(&maintenance, &MaintenanceController::timetableSaved, &fereastra,
                     [&fereastra] { fereastra.Forma(); });

    if (!optiuni->geometrie && ecran) {
        QObject::connect(
            ecran, &QScreen::geometryChanged, &fereastra, [&fereastra, ecran](const QRect& g) {
                fereastra.aplicaEcran(g.width(), g.height(),
                                      static_cast<int>(std::lround(ecran->logicalDotsPerInchX())));
            });
    }

    if (optiuni->zoom > 1) {
        MapWidget* harta = fereastra.harta();
        const QPoint f = optiuni->focus.value_or(QPoint(harta->width() / 2, harta->height() / 2));
        for (int z = 1; z < optiuni->zoom; ++z)
            for (int k = 0; k < 2; ++k)
                harta->controller().roata(true, f.x(), f.y());
        harta->update();
    }

    if (optiuni->passwordDialog) {
        maintenance.passwordDialog()->show();
    } else if (optiuni->editor && !fereastra.raport().error) {
        // The password comes on standard input, never on the command line.
        std::string parola;
        std::getline(std::cin, parola);
        if (!parola.empty() && parola.back() == '\r') parola.pop_back();
        if (!maintenance.unlockWith(QString::fromUtf8(parola.c_str()))) {
            std::cerr << "Parola gresita !\n";
            return 1;
        }
        if (optiuni->tren) {
            TrainEditor& editor = maintenance.trainEditor();
            editor.form().trainName = optiuni->tren->toLatin1().toStdString();
            if (editor.findTrain(editor.form().trainName) == 0) {
                std::cerr << "kalvinor: no train named \"" << optiuni->tren->toStdString()
                          << "\"\n";
                return 1;
            }
            editor.loadNamedTrain();
            maintenance.trainEditorWindow()->showForm();
        }
        if (*optiuni->editor == QLatin1String("fares"))
            maintenance.showFareEditor();
        else if (*optiuni->editor == QLatin1String("vias"))
            maintenance.showViaEditor();
        else
            maintenance.showTrainEditor();
    } else if (optiuni->deLa && !fereastra.raport().error) {
        if (const auto eroare = ruleazaInterogarea(conexiune, *optiuni)) {
            std::cerr << "kalvinor: " << eroare->toStdString() << "\n";
            if (captura) return 1;
        } else if (optiuni->selectie) {
            selecteazaLegatura(conexiune.legaturi(), *optiuni->selectie);
        }
    } else if (optiuni->trenuri && !fereastra.raport().error) {
        if (const auto eroare = arataListaTrenuri(panou, optiuni->tren)) {
            std::cerr << "kalvinor: " << eroare->toStdString() << "\n";
            if (captura) return 1;
        }
    }

    if (captura) {
        QApplication::processEvents();
        fereastra.ceas()->afiseaza(); // what the display timer would show 300 ms later
        const bool legaturi = conexiune.legaturi().isVisible();
        QWidget* editor = nullptr;
        if (optiuni->passwordDialog)
            editor = maintenance.passwordDialog();
        else if (optiuni->editor && !optiuni->captureMainWindow)
            editor = *optiuni->editor == QLatin1String("fares") ? maintenance.fareEditorWindow()
                     : *optiuni->editor == QLatin1String("vias")
                         ? static_cast<QWidget*>(maintenance.viaEditorWindow())
                         : maintenance.trainEditorWindow();
        const QImage imagine = editor     ? editor->grab().toImage()
                               : legaturi ? conexiune.legaturi().grab().toImage()
                                          : capturaFereastra(fereastra);
        if (!imagine.save(*optiuni->captura, "PNG")) {
            std::cerr << "kalvinor: cannot write " << optiuni->captura->toStdString() << "\n";
            return 1;
        }
        if (fereastra.raport().error) {
            std::cerr << "kalvinor: " << fereastra.raport().error->text() << "\n";
            return 1;
        }
        return 0;
    }
    return app.exec();
}
