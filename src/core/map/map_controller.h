#pragma once
// The main window's map as a state machine: the window forwards mouse, wheel,
// key and timer events here and carries out the reaction (repaint, warning box,
// search); the toolbar, timers and cursor follow the state this class exposes.

#include "core/data/network.h"
#include "core/map/map_geometry.h"
#include "core/map/map_hover.h"
#include "core/map/map_pan.h"
#include "core/map/map_selection.h"
#include "core/map/map_view.h"
#include "core/map/map_zoom.h"

#include <optional>
#include <string>

namespace kalvinor {

enum class ButonMouse { Stanga, Dreapta, Altul };

// Cursor numbers 1..4 are the block arrows of the four edges.
enum class CursorHarta { Sageata = 0, Sus = 1, Jos = 2, Dreapta = 3, Stanga = 4 };

struct Reactie {
    bool redesenare = false;
    std::optional<std::string> avertisment; // text of the "Mesaj de atentionare !" box
    bool cautare = false;            // a destination was chosen: run the search, then dupaCautare()
    bool resetareInterogare = false; // double click: travel date and options back to their
                                     // start values (the graphic model here is reset already)
    bool ascundeAjutor = false;      // a click on the map hides the help text
};

class MapController {
  public:
    MapController(Network& retea, const MapGeometry& harta, const MapFrame& frame);

    void setFrame(const MapFrame& frame) { frame_ = frame; }
    const MapFrame& frame() const { return frame_; }

    Reactie mouseMove(int x, int y);
    Reactie mouseDown(ButonMouse buton, int x, int y);
    Reactie mouseUp(ButonMouse buton, int x, int y);
    Reactie click();
    Reactie roata(bool inSus, int x, int y);
    Reactie dubluClic();
    Reactie tickDeplasare(); // the 50 ms map-scrolling timer
    Reactie tastaF3();       // cycles the graphic model
    void dupaCautare() { mouse_.GaraSubMouse = 0; }

    // The toolbar's zoom buttons (a group: at most one is down).
    void setButonMarire(ButonMarire b) { buton_ = b; }
    ButonMarire butonMarire() const { return buton_; }

    // Timers the window runs for the map.
    bool timerDeplasareActiv() const { return timerDeplasare_; }
    bool timerAfisareCeasActiv() const { return timerAfisareCeas_; }
    // The clock display timer's rule: clock shown at zoom 1 only.
    bool ceasVizibil() const { return view_.FactorMarire == 1; }

    CursorHarta cursor() const { return cursor_; }
    // The name tip shows NumeGariW[stareMouse().GaraSubMouse] while this is true.
    bool numeVizibil() const { return numeVizibil_; }
    bool garaPrincipala(int gara) const;

    const MapView& view() const { return view_; }
    MapView& view() { return view_; }
    const StareMouse& stareMouse() const { return mouse_; }
    const SelectieHarta& selectie() const { return selectie_; }
    SelectieHarta& selectie() { return selectie_; }
    const TragereHarta& tragere() const { return tragere_; }
    const std::string& UltimulNume() const { return ultimulNume_; }

    int ModelGrafic = 1; // colour scheme 1..4, the search option the map is drawn with
    int ModHarta = 0;    // 0 = normal map; maintenance modes 1, 3 and 10 belong to the editors

  private:
    void actualizeazaCursor();
    void actualizeazaNume();

    Network& retea_;
    const MapGeometry& harta_;
    MapFrame frame_;
    MapView view_;
    ButonMarire buton_ = ButonMarire::Niciunul;
    StareMouse mouse_;
    TragereHarta tragere_;
    SelectieHarta selectie_;
    bool timerDeplasare_ = false;
    bool timerAfisareCeas_ = true;
    CursorHarta cursor_ = CursorHarta::Sageata;
    bool numeVizibil_ = false;
    std::string ultimulNume_ = " ";
};

} // namespace kalvinor
