/*
 * Turns pointer, wheel and key events on the map into changes of the controller's view, drag,
 * node-drag and selection state. Each event returns a Reaction that tells the caller what to do
 * next: redraw, report a pick, start a search or show a warning. ModHarta decides whether a left
 * press selects stations or becomes a pick for an editor. A press starts a map drag or node drag
 * that mouseMove continues and mouseUp ends. Network is held writable because dragged nodes are
 * moved in it.
 */
#include "core/map/map_controller.h"

#include "core/map/map_colours.h"
#include "core/map/map_snap.h"

namespace kalvinor {

MapController::MapController(Network& network, const MapGeometry& map, const MapFrame& frame)
    : network_(network), map_(map), frame_(frame) {}

bool MapController::mainStation(int station) const {
    // Station 0 is never main; the list is searched from index 1.
    if (station == 0) return false;
    for (std::size_t k = 1; k < network_.GariPrincipale.size(); ++k)
        if (network_.GariPrincipale[k] == station) return true;
    return false;
}

void MapController::updateCursor() {
    cursor_ = MapCursor::Arrow;
    // On the whole map (factor 1) no pan cursor is shown; only a zoomed map can pan at its edges.
    if (view_.FactorMarire < 2) return;
    const ScreenZone z = screenZone(frame_, mouse_.CursorX, mouse_.CursorY);
    // Where zones overlap, the later one in this order wins.
    if (z.top) cursor_ = MapCursor::Top;
    if (z.bottom) cursor_ = MapCursor::Bottom;
    if (z.left) cursor_ = MapCursor::Left;
    if (z.right) cursor_ = MapCursor::Right;
}

// A real name is kept in lastName_ and shown. An empty name or " " hides it and also clears
// GaraSubMouse, so a later click does not use a station no longer under the mouse.
void MapController::updateName() {
    const std::string& name = mouse_.NumeSubMouse;
    if (!name.empty() && name != " ") {
        lastName_ = name;
        visibleName_ = true;
    } else {
        visibleName_ = false;
        mouse_.GaraSubMouse = 0;
    }
}

Reaction MapController::mouseMove(int x, int y) {
    mouse_.CursorX = x;
    mouse_.CursorY = y;
    Reaction r;
    // A dragged node moves with each move event, in base-map coordinates.
    if (node_.TragereNod) {
        // The dragged ends follow the mouse, so the map shows where they go.
        moveNode(network_, node_, view_.baseX(x), view_.baseY(y));
        r.redraw = true;
    }
    if (!drag_.active) {
        updateCursor();
        // Cleared first so that updateName does not see a name left from an earlier move.
        mouse_.NumeSubMouse.clear();
        Tratare_misc(mouse_, view_, frame_, network_);
        updateName();
    } else if (view_.FactorMarire > 1) {
        r.redraw = dragMap(view_, drag_, frame_, map_, x, y);
    }
    return r;
}

Reaction MapController::mouseDown(PointerButton button, int x, int y) {
    mouse_.CursorX = x;
    mouse_.CursorY = y;
    Reaction r;
    // Set on every press in the two correction modes, even on the early returns below.
    r.showCorrections =
        ModHarta == MapMode::NetworkCorrection || ModHarta == MapMode::LabelCorrection;
    if (button == PointerButton::Right) {
        // While a zoom button is chosen, a right press only cancels it.
        if (button_ != ZoomButton::None) {
            button_ = ZoomButton::None;
            return r;
        }
        if (ModHarta == MapMode::NetworkCorrection) return r;
        if (ModHarta == MapMode::SegmentPlacement) {
            r.pick = MapPick{MapPickKind::SegmentEnd, view_.baseX(x), view_.baseY(y)};
            return r;
        }
        // A Destination choice returns before GaraSubMouse is cleared; the other two choices clear
        // it below.
        switch (chooseRight(selection_, mouse_.GaraSubMouse, network_.NrNoduri)) {
        case RightChoice::Destination:
            r.search = true;
            return r; // GaraSubMouse is cleared by afterSearch() once the search is over
        case RightChoice::WithoutDestination:
            r.warning = std::string(kMessageNoDestination);
            break;
        case RightChoice::WithoutDeparture:
            r.warning = std::string(kMessageNoDeparture);
            break;
        }
        mouse_.GaraSubMouse = 0;
        return r;
    }
    if (button != PointerButton::Left) return r;

    const ScreenZone zone = screenZone(frame_, x, y);
    // A press in the click margin counts as a normal click even in an editor mode.
    const bool editorClick = ModHarta != MapMode::Normal && !inClickMargin(frame_, x, y);
    // A press on a node in network correction drags the node, not the map.
    const NodeSelection pressed = editorClick && ModHarta == MapMode::NetworkCorrection
                                      ? selectNode(network_, view_, x, y)
                                      : NodeSelection{};
    // On a zoomed map, with no station under the mouse and no node pressed, an interior press
    // starts a map drag, while an edge press starts edge panning and ends the press.
    if (view_.FactorMarire > 1 && mouse_.GaraSubMouse == 0 && pressed.empty()) {
        if (zone.interior()) {
            drag_ = {true, x, y};
        } else {
            panTimer_ = true;
            drag_.active = false;
            return r;
        }
    }
    // A chosen zoom button turns an interior press into a zoom step at that point, ahead of any
    // selection.
    if (button_ != ZoomButton::None && zone.interior()) {
        mouse_.GaraSubMouse = 0;
        const ZoomResult m = zoomStep(view_, button_, x, y);
        if (m.clockTimer) clockDisplayTimer_ = *m.clockTimer;
        r.redraw = m.redraw;
        return r;
    }
    // Node, label and segment picking belong to the editors; a click in the
    // margin is a normal click in every mode.
    if (editorClick) {
        switch (ModHarta) {
        case MapMode::NetworkCorrection:
            node_ = pressed;
            node_.TragereNod = !node_.empty();
            if (node_.TragereNod)
                r.pick = MapPick{MapPickKind::Node, view_.baseX(x), view_.baseY(y)};
            break;
        case MapMode::LabelCorrection:
            // Labels are placed on the whole map only, where screen and base pixels agree.
            if (view_.FactorMarire == 1) r.pick = MapPick{MapPickKind::Label, x, y};
            break;
        case MapMode::SegmentPlacement:
            r.pick = MapPick{MapPickKind::SegmentStart, view_.baseX(x), view_.baseY(y)};
            break;
        case MapMode::Normal: // not an editor click
            break;
        }
        return r;
    }

    // A normal click selects a station: the point is adjusted within its cell, and chooseLeft
    // decides between departure, via or the too-many-vias warning.
    const int cell = pointCell(view_, frame_, x, y);
    const BasePoint p = Ajustare_coord(network_, view_.baseX(x), view_.baseY(y), cell);
    switch (chooseLeft(selection_, mouse_.GaraSubMouse, p.x, p.y, cell, x != 0 && y != 0)) {
    case LeftChoice::Departure:
    case LeftChoice::Via:
        r.redraw = true;
        break;
    case LeftChoice::TooManyVias:
        r.warning = std::string(kMessageTooManyVias);
        break;
    case LeftChoice::Nothing:
        break;
    }
    // Cleared after every left choice, so the next click starts fresh.
    mouse_.GaraSubMouse = 0;
    return r;
}

Reaction MapController::mouseUp(PointerButton button, int x, int y) {
    Reaction r;
    if (button != PointerButton::Left) return r;
    // Any left release stops edge panning and ends a map drag.
    panTimer_ = false;
    if (drag_.active) {
        drag_.active = false;
        r.redraw = true;
    }
    if (node_.TragereNod) {
        // The drop point is applied once more so that the node lands exactly where the button was
        // released, and NodeMoved reports it to the editor.
        moveNode(network_, node_, view_.baseX(x), view_.baseY(y));
        node_.TragereNod = false;
        r.redraw = true;
        r.pick = MapPick{MapPickKind::NodeMoved, view_.baseX(x), view_.baseY(y)};
    }
    return r;
}

Reaction MapController::click() {
    Reaction r;
    // A click only hides the help; the press itself was handled in mouseDown.
    r.hideHelp = true;
    return r;
}

Reaction MapController::wheel(bool up, int x, int y) {
    Reaction r;
    if (mouseWheel(view_, button_, up, x, y)) {
        mouse_.GaraSubMouse = 0;
        r.redraw = true;
    }
    return r;
}

Reaction MapController::doubleClick() {
    // A double click clears the selection, stops panning and goes back to graphic model 1.
    resetSelection(selection_);
    panTimer_ = false;
    ModelGrafic = 1;
    Reaction r;
    r.resetQuery = true;
    r.redraw = true;
    return r;
}

Reaction MapController::panTick() {
    Reaction r;
    // Panning runs only while panTimer_ is set, which an edge press on a zoomed map does and a
    // left release undoes.
    if (!panTimer_) return r;
    r.redraw = panAtEdge(view_, frame_, screenZone(frame_, mouse_.CursorX, mouse_.CursorY));
    return r;
}

Reaction MapController::keyF3() {
    // Cycles 1, 2, 3, 4 and back to 1; the map redraws in the new model.
    ModelGrafic = nextModelGrafic(ModelGrafic);
    Reaction r;
    r.redraw = true;
    return r;
}

} // namespace kalvinor
