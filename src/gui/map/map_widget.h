#pragma once
// The main window's map: paints through the renderer and forwards mouse, wheel
// and timer events to the MapController, which holds all the logic.

#include "core/app/loaded_data.h"
#include "core/map/map_controller.h"
#include "core/map/map_labels.h"
#include "gui/map/map_renderer.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace kalvinor {

struct LoadedData;

class MapWidget : public QWidget {
    Q_OBJECT
  public:
    MapWidget(LoadedData& data, QWidget* parent = nullptr);
    ~MapWidget() override;

    MapController& controller() { return *controller_; }
    const MapController& controller() const { return *controller_; }
    // After the tables change (a load, an editor): labels are resolved again.
    // An editor's change (notifyDataChanged) calls it by itself.
    void tablesChanged();
    // The zone grid of the via editor, with its origin and destination cells.
    void setZoneGrid(bool shown, int origin, int destination);
    // The block-arrow cursors are used once start-up has registered them; the
    // map then starts with cursor number 1 until the mouse first moves.
    void activateCursors(bool da);
    // The scene as the map is drawn now (for tests and the miniature's reuse).
    MapScene scene() const;
    QLabel* nameLabel() const { return name_; }

  signals:
    void warning(const QString& text);
    void chosenDestination();
    void queryReset();
    void clickOnMap();
    void changedState(); // zoom buttons, clock timer or view changed
    // Maintenance modes: a click for the editor of the mode, and the request to
    // bring the graphic-corrections window to the front (any press in modes 1, 3).
    void maintenancePick(const kalvinor::MapPick& pick);
    void correctionsRequested();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    void handle(const Reaction& r);
    void applyCursor();
    void updateName();
    void syncTimer();

    LoadedData& data_;
    std::unique_ptr<MapController> controller_;
    std::array<MapLabel, kLabelsCount + 1> labels_{};
    QTimer panTimer_;
    QLabel* name_ = nullptr;
    bool cursors_ = false;
    int accumulatedWheel_ = 0; // wheel angle not yet turned into notches (1/8 degree)
    DataChangeListeners::Subscription dataChanged_;
};

} // namespace kalvinor
