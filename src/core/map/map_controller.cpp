#include "core/map/map_controller.h"

#include "core/map/map_colours.h"
#include "core/map/map_snap.h"

namespace kalvinor {

MapController::MapController(Network& retea, const MapGeometry& harta, const MapFrame& frame)
    : retea_(retea), harta_(harta), frame_(frame) {}

bool MapController::garaPrincipala(int gara) const {
    if (gara == 0) return false;
    for (std::size_t k = 1; k < retea_.GariPrincipale.size(); ++k)
        if (retea_.GariPrincipale[k] == gara) return true;
    return false;
}

void MapController::actualizeazaCursor() {
    cursor_ = CursorHarta::Sageata;
    if (view_.FactorMarire < 2) return;
    const ZoneEcran z = zoneEcran(frame_, mouse_.CursorX, mouse_.CursorY);
    // Where zones overlap, the later one in this order wins.
    if (z.sus) cursor_ = CursorHarta::Sus;
    if (z.jos) cursor_ = CursorHarta::Jos;
    if (z.stanga) cursor_ = CursorHarta::Stanga;
    if (z.dreapta) cursor_ = CursorHarta::Dreapta;
}

void MapController::actualizeazaNume() {
    const std::string& nume = mouse_.NumeSubMouse;
    if (!nume.empty() && nume != " ") {
        ultimulNume_ = nume;
        numeVizibil_ = true;
    } else {
        numeVizibil_ = false;
        mouse_.GaraSubMouse = 0;
    }
}

Reactie MapController::mouseMove(int x, int y) {
    mouse_.CursorX = x;
    mouse_.CursorY = y;
    Reactie r;
    if (!tragere_.activa) {
        actualizeazaCursor();
        mouse_.NumeSubMouse.clear();
        Tratare_misc(mouse_, view_, frame_, retea_);
        actualizeazaNume();
    } else if (view_.FactorMarire > 1) {
        r.redesenare = trageHarta(view_, tragere_, frame_, harta_, x, y);
    }
    return r;
}

Reactie MapController::mouseDown(ButonMouse buton, int x, int y) {
    mouse_.CursorX = x;
    mouse_.CursorY = y;
    Reactie r;
    if (buton == ButonMouse::Dreapta) {
        if (buton_ != ButonMarire::Niciunul) {
            buton_ = ButonMarire::Niciunul;
            return r;
        }
        if (ModHarta == 1 || ModHarta == 10) return r; // the editors handle these modes
        switch (alegeDreapta(selectie_, mouse_.GaraSubMouse, retea_.NrNoduri)) {
        case AlegereDreapta::Destinatie:
            r.cautare = true;
            return r; // GaraSubMouse is cleared by dupaCautare() once the search is over
        case AlegereDreapta::FaraDestinatie:
            r.avertisment = std::string(kMesajFaraDestinatie);
            break;
        case AlegereDreapta::FaraPlecare:
            r.avertisment = std::string(kMesajFaraPlecare);
            break;
        }
        mouse_.GaraSubMouse = 0;
        return r;
    }
    if (buton != ButonMouse::Stanga) return r;

    const ZoneEcran zone = zoneEcran(frame_, x, y);
    if (view_.FactorMarire > 1 && mouse_.GaraSubMouse == 0) {
        if (zone.interior()) {
            tragere_ = {true, x, y};
        } else {
            timerDeplasare_ = true;
            tragere_.activa = false;
            return r;
        }
    }
    if (buton_ != ButonMarire::Niciunul && zone.interior()) {
        mouse_.GaraSubMouse = 0;
        const RezultatMarire m = pasMarire(view_, buton_, x, y);
        if (m.timerCeas) timerAfisareCeas_ = *m.timerCeas;
        r.redesenare = m.redesenare;
        return r;
    }
    // Node, label and segment picking belong to the editors; a click in the
    // margin is a normal click in every mode.
    if ((ModHarta == 1 || ModHarta == 3 || ModHarta == 10) && !inMargineClic(frame_, x, y))
        return r;

    const int zona = celulaPunct(view_, frame_, x, y);
    const PunctBaza p = Ajustare_coord(retea_, view_.bazaX(x), view_.bazaY(y), zona);
    switch (alegeStanga(selectie_, mouse_.GaraSubMouse, p.x, p.y, zona, x != 0 && y != 0)) {
    case AlegereStanga::Plecare:
    case AlegereStanga::Via:
        r.redesenare = true;
        break;
    case AlegereStanga::PreaMulteVii:
        r.avertisment = std::string(kMesajPreaMulteVii);
        break;
    case AlegereStanga::Nimic:
        break;
    }
    mouse_.GaraSubMouse = 0;
    return r;
}

Reactie MapController::mouseUp(ButonMouse buton, int, int) {
    Reactie r;
    if (buton != ButonMouse::Stanga) return r;
    timerDeplasare_ = false;
    if (tragere_.activa) {
        tragere_.activa = false;
        r.redesenare = true;
    }
    return r;
}

Reactie MapController::click() {
    Reactie r;
    r.ascundeAjutor = true;
    return r;
}

Reactie MapController::roata(bool inSus, int x, int y) {
    Reactie r;
    if (roataMouse(view_, buton_, inSus, x, y)) {
        mouse_.GaraSubMouse = 0;
        r.redesenare = true;
    }
    return r;
}

Reactie MapController::dubluClic() {
    reseteazaSelectia(selectie_);
    timerDeplasare_ = false;
    ModelGrafic = 1;
    Reactie r;
    r.resetareInterogare = true;
    r.redesenare = true;
    return r;
}

Reactie MapController::tickDeplasare() {
    Reactie r;
    if (!timerDeplasare_) return r;
    r.redesenare =
        deplasareLaMargine(view_, frame_, zoneEcran(frame_, mouse_.CursorX, mouse_.CursorY));
    return r;
}

Reactie MapController::tastaF3() {
    ModelGrafic = urmatorulModelGrafic(ModelGrafic);
    Reactie r;
    r.redesenare = true;
    return r;
}

} // namespace kalvinor
