#pragma once
// The main window's map as a state machine: the window forwards mouse, wheel,
// key and timer events here and carries out the reaction (repaint, warning box,
// search); the toolbar, timers and cursor follow the state this class exposes.

#include "core/data/network.h"
#include "core/map/map_aids.h"
#include "core/map/map_geometry.h"
#include "core/map/map_hover.h"
#include "core/map/map_mode.h"
#include "core/map/map_pan.h"
#include "core/map/map_selection.h"
#include "core/map/map_view.h"
#include "core/map/map_zoom.h"
#include "core/map/node_drag.h"

#include <optional>
#include <string>

namespace kalvinor {

enum class PointerButton { Left, Right, Other };

// Cursor numbers 1..4 are the block arrows of the four edges.
enum class MapCursor { Arrow = 0, Top = 1, Bottom = 2, Right = 3, Left = 4 };

// A click a maintenance mode hands to its editor, in base coordinates (at zoom 1
// these are the click's own pixels).
enum class MapPickKind {
    SegmentStart, // segment mode, left button
    SegmentEnd,   // segment mode, right button
    Node,         // network correction: a node was pressed (nodeSelection() holds it)
    NodeMoved,    // network correction: the pressed node was released at (x, y)
    Label,        // label correction at zoom 1: the label goes here
};
struct MapPick {
    MapPickKind kind = MapPickKind::SegmentStart;
    int x = 0, y = 0;
};

struct Reaction {
    bool redraw = false;
    std::optional<std::string> warning; // text of the "Mesaj de atentionare !" box
    bool search = false;          // a destination was chosen: run the search, then afterSearch()
    bool resetQuery = false;      // double click: travel date and options back to their
                                  // start values (the graphic model here is reset already)
    bool hideHelp = false;        // a click on the map hides the help text
    std::optional<MapPick> pick;  // for the editor of the maintenance mode
    bool showCorrections = false; // the graphic-corrections window comes to the front
};

class MapController {
  public:
    MapController(Network& network, const MapGeometry& map, const MapFrame& frame);

    void setFrame(const MapFrame& frame) { frame_ = frame; }
    const MapFrame& frame() const { return frame_; }

    Reaction mouseMove(int x, int y);
    Reaction mouseDown(PointerButton button, int x, int y);
    Reaction mouseUp(PointerButton button, int x, int y);
    Reaction click();
    Reaction wheel(bool up, int x, int y);
    Reaction doubleClick();
    Reaction panTick(); // the 50 ms map-scrolling timer
    Reaction keyF3();   // cycles the graphic model
    void afterSearch() { mouse_.GaraSubMouse = 0; }

    // The toolbar's zoom buttons (a group: at most one is down).
    void setZoomButton(ZoomButton b) { button_ = b; }
    ZoomButton zoomButton() const { return button_; }

    // Timers the window runs for the map.
    bool activePanTimer() const { return panTimer_; }
    bool clockDisplayTimerActive() const { return clockDisplayTimer_; }
    // The clock display timer's rule: clock shown at zoom 1 only.
    bool visibleClock() const { return view_.FactorMarire == 1; }

    MapCursor cursor() const { return cursor_; }
    // The name kind shows NumeGariW[mouseState().GaraSubMouse] while this is true.
    bool visibleName() const { return visibleName_; }
    bool mainStation(int station) const;

    const MapView& view() const { return view_; }
    MapView& view() { return view_; }
    const MouseState& mouseState() const { return mouse_; }
    const MapSelection& selection() const { return selection_; }
    MapSelection& selection() { return selection_; }
    const TragereHarta& drag() const { return drag_; }
    const std::string& UltimulNume() const { return lastName_; }

    int ModelGrafic = 1; // colour scheme 1..4, the search option the map is drawn with
    MapMode ModHarta = MapMode::Normal; // the correction and placement modes belong to the editors
    MapAids aids;                       // zone grid, highlighted cells, segment and label numbers

    // Network correction (mode 1): the node pressed last, with its segments.
    const NodeSelection& nodeSelection() const { return node_; }
    NodeSelection& nodeSelection() { return node_; }

  private:
    void updateCursor();
    void updateName();

    Network& network_; // the node drag of network correction moves segment ends in place
    const MapGeometry& map_;
    MapFrame frame_;
    MapView view_;
    ZoomButton button_ = ZoomButton::None;
    MouseState mouse_;
    TragereHarta drag_;
    MapSelection selection_;
    NodeSelection node_;
    bool panTimer_ = false;
    bool clockDisplayTimer_ = true;
    MapCursor cursor_ = MapCursor::Arrow;
    bool visibleName_ = false;
    std::string lastName_ = " ";
};

} // namespace kalvinor
