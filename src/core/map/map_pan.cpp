#include "core/map/map_pan.h"

#include <cstdlib>

namespace kalvinor {

namespace {
constexpr int kPragTragere = 9; // pixels the mouse must move before the map follows

void mutaX(MapView& v, int pasi) {
    v.PasiX += pasi;
    v.DeplasareX -= kPasDeplasare * pasi;
}
void mutaY(MapView& v, int pasi) {
    v.PasiY += pasi;
    v.DeplasareY -= kPasDeplasare * pasi;
}
} // namespace

bool trageHarta(MapView& view, TragereHarta& t, const MapFrame& frame, const MapGeometry& harta,
                int x, int y) {
    if (!t.activa || view.FactorMarire < 2) return false;
    const int z = view.FactorMarire;
    const Screen& e = frame.ecran;
    bool mutat = false;
    if (std::abs(y - t.TragereY) > kPragTragere) {
        const bool inJos = y > t.TragereY;
        t.TragereY = y;
        if (inJos) {
            if (harta.ConturMinY * z + view.DeplasareY < roundHalfEven(100.0 * e.ScaraY)) {
                mutaY(view, -1);
                mutat = true;
            }
        } else if (frame.clientBottom - roundHalfEven(100.0 * e.ScaraY) <
                   harta.ConturMaxY * z + view.DeplasareY) {
            mutaY(view, +1);
            mutat = true;
        }
    }
    if (std::abs(x - t.TragereX) > kPragTragere) {
        const bool spreDreapta = x > t.TragereX;
        t.TragereX = x;
        if (spreDreapta) {
            if (harta.ConturMinX * z + view.DeplasareX < 0) {
                mutaX(view, -1);
                mutat = true;
            }
        } else if (frame.clientRight < harta.ConturMaxX * z + view.DeplasareX) {
            mutaX(view, +1);
            mutat = true;
        }
    }
    return mutat;
}

bool deplasareLaMargine(MapView& view, const MapFrame& frame, const ZoneEcran& zone) {
    const int z = view.FactorMarire;
    const int w = frame.latimeFereastra(), h = frame.inaltimeFereastra();
    bool mutat = false;
    if (zone.dreapta && w - 200 < (w - 30) * z + view.DeplasareX) {
        mutaX(view, +1);
        mutat = true;
    }
    if (zone.stanga && view.DeplasareX < 200) {
        mutaX(view, -1);
        mutat = true;
    }
    if (zone.sus && view.DeplasareY < 200) {
        mutaY(view, -1);
        mutat = true;
    }
    if (zone.jos && h - 200 < (h - 30) * z + view.DeplasareY) {
        mutaY(view, +1);
        mutat = true;
    }
    return mutat;
}

} // namespace kalvinor
