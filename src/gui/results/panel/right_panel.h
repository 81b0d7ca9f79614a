#pragma once
// The right half of the connections window: the route sketch on the miniature
// map above, the detail panel with its page buttons below, and the sketch's
// animation timer. The window creates one, keeps it informed of the query
// (language, map style, the ends' map positions) and calls its selections; the
// panel draws itself in two child widgets so that an animation tick repaints
// only the sketch.

#include "core/app/startup.h"
#include "core/results/route_preparation.h"
#include "core/results/route_sketch.h"
#include "core/results/train_information.h"
#include "gui/results/panel/miniature_map.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QPainter;
class QWidget;

namespace kalvinor {

class BevelButton;

class RightPanel : public QObject {
    Q_OBJECT
  public:
    // `host` is the window the panel's widgets go into; `table` and `route` are
    // the query's connection table and route state, read on every selection.
    // The page buttons are the window's TntColorButton1 and TntColorButton2
    // when given, else the panel makes its own.
    RightPanel(QWidget* host, LoadedData& data, const ConnectionTable& table,
               const RouteState& route, BevelButton* previous = nullptr,
               BevelButton* next = nullptr);
    ~RightPanel() override;

    // The query's surroundings.
    void setEnglish(bool english);
    void setModelGrafic(int model);
    void setModInformatii(bool mode) { ModInformatii_ = mode; }
    void setEndsProvider(std::function<SketchEnds()> provider) { ends_ = std::move(provider); }
    // The station board's marker on the sketch; nothing = none.
    void setStationMarker(std::optional<StationMarker> marker);
    // Places the widgets for the current screen values and resolves the map labels again.
    void applyScreen();

    // Calcul_trenuri for connection n, shown from page 1 with its route on the sketch.
    void showConnection(int n);
    // Calcul_tren for the train or transfer `name`, with its path on the sketch.
    // False, and the panel as it was, when no train has that name.
    bool showTrain(std::string_view name);
    // The connection a train box belongs to (LegaturaCurenta) before its train is described.
    void setConnection(int n) { connection_ = n; }
    // The animation from its first step again (a new query from the menu).
    void resumeAnimation() { animation_ = SketchAnimation{}; }
    // An empty panel and no route (the window is shown again, the station board).
    void clearText();
    // ScrieDreapta: the text is drawn with the frame (off while the station board repaints the
    // frame).
    void setScrieDreapta(bool write);

    // The panel's page buttons (TntColorButton1MouseDown / TntColorButton2MouseDown).
    void previousPage();
    void nextPage();

    // Timer1: started by every selection, stopped by the station board and on closing.
    void startAnimation();
    void stopAnimation();
    void Timer1Timer();

    // DrawDreapta and Ecran onto any painter, in window pixels.
    void draw(QPainter& p) const;

    const PanelInformation& information() const { return information_; }
    int PaginaDreapta() const { return PaginaDreapta_; }
    const SketchAnimation& animation() const { return animation_; }
    const SketchData& sketch() const { return sketch_; }
    QTimer& Timer1() { return timer1_; }
    BevelButton* TntColorButton1() const { return previousButton_; }
    BevelButton* TntColorButton2() const { return nextButton_; }
    QWidget* sketchWidget() const { return sketchWidget_; }
    QWidget* widgetText() const { return widgetText_; }

  signals:
    // A press in the panel: ContorInactivitate := 120 and the idle timer on.
    void activity();
    // The next-page button stops the main window's idle timer before acting.
    void idleStopped();

  private:
    InformationContext context() const;
    void prepareSketch();
    void afterText();
    void sketchPaint(QPainter& p) const;
    void paintText(QPainter& p) const;
    friend class PanelWidget;

    LoadedData& data_;
    const ConnectionTable& table_;
    const RouteState& route_;
    std::function<SketchEnds()> ends_;
    bool English_ = false;
    int ModelGrafic_ = 1;
    bool ModInformatii_ = false;
    bool ScrieDreapta_ = true;
    int connection_ = 0; // the connection whose route the sketch shows when TrenSchita is 0

    PanelInformation information_;
    int PaginaDreapta_ = 1;
    SketchAnimation animation_;
    SketchData sketch_;
    std::optional<StationMarker> marker_;
    // The sketch computes its route on its own copy of the query, so that the
    // query's manual vias survive for the return journey.
    std::unique_ptr<RouteState> sketchRoute_;
    std::array<MapLabel, kLabelsCount + 1> labels_{};

    QTimer timer1_;
    QWidget* sketchWidget_ = nullptr;
    QWidget* widgetText_ = nullptr;
    BevelButton* previousButton_ = nullptr;
    BevelButton* nextButton_ = nullptr;
};

} // namespace kalvinor
