/*
 * Owns the maintenance editors and wires them to the main window's menus, the map and the password
 * dialogs. The train, fare and via editors always exist. The segment editor and the graphic
 * corrections exist only when a map is given. All editors share one LoadedData. Unless the caller
 * supplies an EditorDialogs, they use message boxes owned here and parented to their own window.
 * Accepting the password sets unlocked_, prepares the editors from the data file and shows the
 * corrections menu. A refusal hides that menu.
 */
#include "gui/maintenance/maintenance_controller.h"

#include "gui/maintenance/admin_settings.h"
#include "gui/maintenance/change_password_dialog.h"
#include "gui/maintenance/editor_message_boxes.h"
#include "gui/maintenance/fare_editor_window.h"
#include "gui/maintenance/graphic_corrections_window.h"
#include "gui/maintenance/password_dialog.h"
#include "gui/maintenance/segment_editor_window.h"
#include "gui/maintenance/train_editor_window.h"
#include "gui/maintenance/via_editor_window.h"
#include "gui/map/map_widget.h"

#include "core/maintenance/station_rebuild_command.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace kalvinor {

MaintenanceController::MaintenanceController(LoadedData& data, MaintenanceHooks hooks,
                                             EditorDialogs* dialogs, QObject* parent)
    : QObject(parent), data_(data), hooks_(std::move(hooks)) {
    // Without injected dialogs the controller makes its own message boxes. They are reparented
    // onto the train window below, because the window is built after the editor that needs the
    // dialogs.
    if (!dialogs) {
        boxes_ = std::make_unique<EditorMessageBoxes>(nullptr);
        dialogs = boxes_.get();
    }
    dialogs_ = dialogs;
    editor_ = std::make_unique<TrainEditor>(data_, *dialogs);
    window_ = std::make_unique<TrainEditorWindow>(*editor_);
    if (boxes_) boxes_->setParent(window_.get());
    fares_ = std::make_unique<FareEditor>(data_, *dialogs);
    fareWindow_ = std::make_unique<FareEditorWindow>(*fares_);
    vias_ = std::make_unique<ViaEditor>(data_, *dialogs);
    viaWindow_ = std::make_unique<ViaEditorWindow>(*vias_);
    connect(fareWindow_.get(), &FareEditorWindow::faresApplied, this,
            &MaintenanceController::faresChanged);
    connect(viaWindow_.get(), &ViaEditorWindow::viasApplied, this,
            &MaintenanceController::viasChanged);
    connect(viaWindow_.get(), &ViaEditorWindow::zoneGridChanged, this,
            &MaintenanceController::zoneGridChanged);
    window_->Button(9)->setEnabled(true);
    connect(window_.get(), &TrainEditorWindow::fareEditorRequested, this,
            &MaintenanceController::showFareEditor);
    // When the controller made its own boxes, it passes nullptr so that the map editors get two
    // further sets, each parented to its own window. Injected dialogs are shared as they are.
    buildMapEditors(boxes_ ? nullptr : dialogs);
    // The hash is fetched through a callback, and each call reads the settings file again.
    password_ = std::make_unique<PasswordDialog>(
        [this] { return storedPasswordHash(hooks_.settingsFile); }, hooks_.window);
    connect(window_.get(), &TrainEditorWindow::timetableSaved, this,
            &MaintenanceController::timetableSaved);

    connect(password_.get(), &PasswordDialog::passwordRefused, this, [this] {
        if (hooks_.corrections) hooks_.corrections->menuAction()->setVisible(false);
    });
    connect(password_.get(), &PasswordDialog::refusalShown, this, [this](const QString& text) {
        if (hooks_.plainMessage) hooks_.plainMessage(text);
    });
    connect(password_.get(), &PasswordDialog::passwordAccepted, this, [this] {
        unlocked_ = true;
        // Preparation from the data file runs before the corrections menu becomes visible.
        prepareEditors(TrainListSource::DataFile);
        if (hooks_.corrections) hooks_.corrections->menuAction()->setVisible(true);
    });

    if (hooks_.trainCorrections) {
        hooks_.trainCorrections->setEnabled(true);
        connect(hooks_.trainCorrections, &QAction::triggered, this,
                &MaintenanceController::trainCorrections);
    }
    if (QMenu* menu = hooks_.corrections) {
        const QList<QAction*> items = menu->actions();
        // "&Trenuri", "&Preturi", "&Via"; the later items keep waiting for their windows.
        const std::array<void (MaintenanceController::*)(), 3> commands = {
            &MaintenanceController::showTrainEditor, &MaintenanceController::showFareEditor,
            &MaintenanceController::showViaEditor};
        // The loop stops at whichever is shorter, the three commands or the menu's items, so a
        // shorter menu is wired only as far as it goes.
        for (std::size_t i = 0; i < commands.size() && i < static_cast<std::size_t>(items.size());
             ++i) {
            items[static_cast<int>(i)]->setEnabled(true);
            connect(items[static_cast<int>(i)], &QAction::triggered, this, commands[i]);
        }
        // "&Segmente" and "&Grafica Retea", the fourth and fifth items, need the map.
        if (segments_ && items.size() >= 5) {
            // segments_ is set only if buildMapEditors found a map. That call runs earlier in this
            // constructor, so the order of construction matters here.
            items[3]->setEnabled(true);
            connect(items[3], &QAction::triggered, this, &MaintenanceController::showSegmentEditor);
            items[4]->setEnabled(true);
            connect(items[4], &QAction::triggered, this,
                    &MaintenanceController::showGraphicCorrections);
        }
        // These actions are appended after the existing items, so the indices used above stay
        // valid.
        rebuildStations_ = menu->addAction(QStringLiteral("Refacere gari"));
        connect(rebuildStations_, &QAction::triggered, this,
                &MaintenanceController::rebuildStations);
        menu->addSeparator();
        changePassword_ = menu->addAction(QStringLiteral("Schimbare parola"));
        connect(changePassword_, &QAction::triggered, this, [this] {
            // The dialog lives on the stack for a single exec(). Its refusals go to the warning
            // hook, while the password prompt's refusals go to the plain-message hook.
            ChangePasswordDialog dialog([this] { return storedPasswordHash(hooks_.settingsFile); },
                                        [this](const std::string& hash) {
                                            return storePasswordHash(hooks_.settingsFile, hash);
                                        },
                                        hooks_.window);
            connect(&dialog, &ChangePasswordDialog::refusalShown, this,
                    [this](const QString& text) {
                        if (hooks_.warning) hooks_.warning(text);
                    });
            dialog.exec();
        });
    }
}

MaintenanceController::~MaintenanceController() = default;

bool MaintenanceController::askPassword() {
    password_->exec();
    // exec()'s own return value is ignored; result() then gives the accept or reject outcome.
    return password_->result() == QDialog::Accepted;
}

// Drives the password dialog as a user would: the text is put in Edit1 and OK is clicked. The
// result is true only if the acceptance handler has run by the time click() returns, or if an
// earlier unlock already set unlocked_.
bool MaintenanceController::unlockWith(const QString& password) {
    password_->Edit1()->setText(password);
    password_->OK()->click();
    return unlocked_;
}

void MaintenanceController::buildMapEditors(EditorDialogs* dialogs) {
    MapWidget* map = hooks_.map;
    // Without a map, neither the segment editor nor the graphic corrections exist, and their menu
    // items are left unwired.
    if (!map) return;
    EditorDialogs* segmentDialogs = dialogs;
    EditorDialogs* graphicsDialogs = dialogs;
    if (!dialogs) {
        segmentBoxes_ = std::make_unique<EditorMessageBoxes>(nullptr);
        graphicsBoxes_ = std::make_unique<EditorMessageBoxes>(nullptr);
        segmentDialogs = segmentBoxes_.get();
        graphicsDialogs = graphicsBoxes_.get();
    }
    segments_ = std::make_unique<SegmentEditor>(data_, *segmentDialogs, map->controller());
    segmentWindow_ = std::make_unique<SegmentEditorWindow>(*segments_);
    graphics_ = std::make_unique<GraphicCorrections>(data_, *graphicsDialogs, map->controller());
    graphicsWindow_ = std::make_unique<GraphicCorrectionsWindow>(*graphics_);
    if (segmentBoxes_) segmentBoxes_->setParent(segmentWindow_.get());
    if (graphicsBoxes_) graphicsBoxes_->setParent(graphicsWindow_.get());

    // redraw captures the map, and it is connected with the map as context, so Qt drops the
    // connection if the map is destroyed.
    const auto redraw = [map] { map->update(); };
    connect(segmentWindow_.get(), &SegmentEditorWindow::mapChanged, map, redraw);
    connect(graphicsWindow_.get(), &GraphicCorrectionsWindow::mapChanged, map, redraw);
    connect(segmentWindow_.get(), &SegmentEditorWindow::segmentRemoved, this,
            [this](int n) { editor_->segmentRemoved(n); });
    connect(map, &MapWidget::maintenancePick, this, &MaintenanceController::mapPick);
    // Any press on the map in a correction mode brings the window back to the front.
    connect(map, &MapWidget::correctionsRequested, this, [this] {
        // The mode is read from the map's controller at press time, and presses outside the two
        // correction modes are ignored.
        const MapMode mode = hooks_.map->controller().ModHarta;
        if (mode != MapMode::NetworkCorrection && mode != MapMode::LabelCorrection) return;
        if (!graphicsWindow_->isVisible()) graphicsWindow_->showNormal();
        graphicsWindow_->raise();
    });
}

void MaintenanceController::mapPick(const MapPick& pick) {
    // Segment picks go to the segment window, with true marking the end point. Node presses and
    // label clicks go through the graphics window's run path. A finished node move goes straight
    // to the core, with no form round trip and no mapChanged.
    switch (pick.kind) {
    case MapPickKind::SegmentStart:
    case MapPickKind::SegmentEnd:
        segmentWindow_->mapClick(pick.kind == MapPickKind::SegmentEnd, pick.x, pick.y);
        break;
    case MapPickKind::Node:
        graphicsWindow_->nodePressed();
        break;
    case MapPickKind::NodeMoved:
        graphics_->nodeMoved();
        break;
    case MapPickKind::Label:
        graphicsWindow_->labelClick(pick.x, pick.y);
        break;
    }
}

void MaintenanceController::showSegmentEditor() {
    if (!segmentWindow_) return;
    // Closing the graphics window triggers its closeEvent and so the core's close(), and only then
    // is SegmentPlacement set.
    graphicsWindow_->close(); // one map mode at a time
    hooks_.map->controller().ModHarta = MapMode::SegmentPlacement;
    segmentWindow_->showNormal();
    segmentWindow_->raise();
    segmentWindow_->activateWindow();
    hooks_.map->update();
}

void MaintenanceController::showGraphicCorrections() {
    if (!graphicsWindow_) return;
    // The segment-number and grid aids are cleared before the window shows. The map mode is not
    // set here.
    segmentWindow_->close();
    MapAids& aids = hooks_.map->controller().aids;
    aids.ArataNrSegmente = false;
    aids.ArataCaroiaj = false;
    graphicsWindow_->showNormal();
    graphicsWindow_->raise();
    graphicsWindow_->activateWindow();
    hooks_.map->update();
}

void MaintenanceController::prepareEditors(TrainListSource source) {
    // The via and segment windows are prepared only from the data file, while the train editor is
    // prepared for either source.
    if (source == TrainListSource::DataFile) viaWindow_->prepare();
    if (source == TrainListSource::DataFile && segmentWindow_) segmentWindow_->prepare();
    editor_->prepare(source);
    // The station list is filled again at each preparation: a station rebuild
    // renames and renumbers stations while the program runs.
    window_->fillStationPicker();
    window_->showForm();
}

void MaintenanceController::showFareEditor() {
    fareWindow_->showNormal();
    fareWindow_->raise();
    fareWindow_->activateWindow();
}

void MaintenanceController::showViaEditor() {
    viaWindow_->showNormal();
    viaWindow_->raise();
    viaWindow_->activateWindow();
}

void MaintenanceController::rebuildStations() {
    // busy(true) also handles pending non-input events, so the wait cursor can appear before the
    // rebuild blocks.
    const auto busy = [](bool on) {
        if (on) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };
    // When the command returns false, the editors are not prepared again and stationsRebuilt is
    // not emitted.
    if (!runRebuildStationsCommand(data_, *dialogs_, hooks_.today, busy)) return;
    // The editors' lists name stations by number: prepare them on the new tables.
    prepareEditors(TrainListSource::DataFile);
    emit stationsRebuilt();
}

void MaintenanceController::trainCorrections() {
    // The password is asked only while locked. Its acceptance handler already prepares from the
    // data file, and the preparation from the table below still follows.
    if (!unlocked_ && !askPassword()) return;
    prepareEditors(TrainListSource::Table);
    showWindow();
}

void MaintenanceController::showTrainEditor() {
    // Unlike trainCorrections, this does no password check and no preparation.
    showWindow();
}

void MaintenanceController::showWindow() {
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

} // namespace kalvinor
