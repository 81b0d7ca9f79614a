#pragma once
// Administrator access on the main window: F1 opens the password dialog, the
// right password shows the "Corectii" menu and prepares the editors, and
// "Corectii trenuri" asks for the password once per run before the train editor.

#include "core/app/startup.h"
#include "core/maintenance/fare_editor.h"
#include "core/maintenance/graphic_corrections.h"
#include "core/maintenance/segment_editor.h"
#include "core/maintenance/train_editor.h"
#include "core/maintenance/via_editor.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace kalvinor {

class ChangePasswordDialog;
class EditorMessageBoxes;
class GraphicCorrectionsWindow;
class MapWidget;
struct MapPick;
class SegmentEditorWindow;
class FareEditorWindow;
class ViaEditorWindow;
class PasswordDialog;
class TrainEditorWindow;

// The parts of the main window that maintenance uses.
struct MaintenanceHooks {
    QWidget* window = nullptr;
    QAction* trainCorrections = nullptr; // "Corectii trenuri"
    QMenu* corrections = nullptr;        // "Corectii", hidden until the password is given
    std::function<void(const QString&)> plainMessage; // the platform's plain message box
    std::function<void(const QString&)> warning;      // "Mesaj de atentionare !"
    MapWidget* map = nullptr;     // the main map the segment and graphic editors work on
    std::function<TDate()> today; // the day the program takes as today; empty = the clock
    // The settings file holding the password hash (--config); empty = the user's own.
    std::filesystem::path settingsFile;
};

class MaintenanceController : public QObject {
    Q_OBJECT
  public:
    // dialogs: the editors' message boxes; nullptr = real boxes over the editor.
    MaintenanceController(LoadedData& data, MaintenanceHooks hooks,
                          EditorDialogs* dialogs = nullptr, QObject* parent = nullptr);
    ~MaintenanceController() override;

    // F1: the password dialog, modal. True when the right password was given.
    bool askPassword();
    // The password given without the dialog (scripted runs): as OK with that entry.
    bool unlockWith(const QString& password);
    // "Corectii trenuri".
    void trainCorrections();
    // "Corectii" → "&Trenuri": the train editor as the password prepared it.
    void showTrainEditor();
    // "Corectii" → "&Segmente": the map in segment mode and the segment editor.
    void showSegmentEditor();
    // "Corectii" → "&Grafica Retea": the segment editor closed, the map's aids
    // off, the graphic-corrections window shown.
    void showGraphicCorrections();
    // "Corectii" → "&Preturi", or the train editor's "Corectie preturi".
    void showFareEditor();
    // "Corectii" → "&Via".
    void showViaEditor();
    // "Corectii" → "Refacere gari": the station-code rebuild, after a question.
    void rebuildStations();

    bool unlocked() const { return unlocked_; }
    PasswordDialog* passwordDialog() const { return password_.get(); }
    TrainEditorWindow* trainEditorWindow() const { return window_.get(); }
    TrainEditor& trainEditor() { return *editor_; }
    SegmentEditorWindow* segmentEditorWindow() const { return segmentWindow_.get(); }
    SegmentEditor* segmentEditor() const { return segments_.get(); }
    GraphicCorrectionsWindow* graphicCorrectionsWindow() const { return graphicsWindow_.get(); }
    GraphicCorrections* graphicCorrections() const { return graphics_.get(); }
    FareEditorWindow* fareEditorWindow() const { return fareWindow_.get(); }
    ViaEditorWindow* viaEditorWindow() const { return viaWindow_.get(); }
    QAction* changePasswordAction() const { return changePassword_; }
    QAction* rebuildStationsAction() const { return rebuildStations_; }

  signals:
    void timetableSaved();  // the planner's train tables were replaced
    void faresChanged();    // the fare table was applied
    void viasChanged();     // the via table was applied
    void stationsRebuilt(); // every table was reloaded from the rebuilt files
    // The map's zone grid while the via editor is shown (origin and destination cells).
    void zoneGridChanged(bool shown, int origin, int destination);

  private:
    void prepareEditors(TrainListSource source);
    void showWindow();
    void buildMapEditors(EditorDialogs* dialogs);
    void mapPick(const MapPick& pick);

    LoadedData& data_;
    MaintenanceHooks hooks_;
    std::unique_ptr<EditorMessageBoxes> boxes_;
    std::unique_ptr<TrainEditor> editor_;
    std::unique_ptr<TrainEditorWindow> window_;
    std::unique_ptr<EditorMessageBoxes> segmentBoxes_, graphicsBoxes_;
    std::unique_ptr<SegmentEditor> segments_;
    std::unique_ptr<SegmentEditorWindow> segmentWindow_;
    std::unique_ptr<GraphicCorrections> graphics_;
    std::unique_ptr<GraphicCorrectionsWindow> graphicsWindow_;
    std::unique_ptr<FareEditor> fares_;
    std::unique_ptr<FareEditorWindow> fareWindow_;
    std::unique_ptr<ViaEditor> vias_;
    std::unique_ptr<ViaEditorWindow> viaWindow_;
    std::unique_ptr<PasswordDialog> password_;
    QAction* changePassword_ = nullptr;
    QAction* rebuildStations_ = nullptr;
    EditorDialogs* dialogs_ = nullptr;
    bool unlocked_ = false;
};

} // namespace kalvinor
