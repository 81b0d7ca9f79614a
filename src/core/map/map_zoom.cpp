#include "core/map/map_zoom.h"

#include <algorithm>

namespace kalvinor {

namespace {
// Pan steps beyond this lie far outside any map at the highest zoom; the limit
// keeps the offsets (50 pixels a step) and the screen positions within int.
constexpr int kPasiMaxim = 1000000;

// The pan steps that bring a base coordinate, already multiplied by the new
// zoom, back under screen coordinate c.
int pasiRecentrare(double bazaScalata, int c) {
    return std::clamp(roundHalfEven((bazaScalata - c) / kPasDeplasare), -kPasiMaxim, kPasiMaxim);
}

// Screen position minus offset, without overflowing for far-off positions.
double relativ(int ecran, int deplasare) {
    return static_cast<double>(ecran) - static_cast<double>(deplasare);
}
} // namespace

RezultatMarire pasMarire(MapView& view, ButonMarire& buton, int x, int y) {
    if (buton == ButonMarire::Marire) {
        if (view.TreaptaMarire > kZoomMaximButoane - 1)
            buton = ButonMarire::Niciunul;
        else
            ++view.TreaptaMarire;
    } else if (buton == ButonMarire::Micsorare) {
        if (view.TreaptaMarire < 2) {
            view.TreaptaMarire = 1;
            view.FactorMarire = 1;
            buton = ButonMarire::Niciunul;
        } else {
            --view.TreaptaMarire;
        }
    }
    const int vechiZ = view.FactorMarire;
    const int vechiDX = view.DeplasareX, vechiDY = view.DeplasareY;
    const int nouZ = view.TreaptaMarire;
    view.FactorMarire = nouZ;
    view.reseteazaDeplasarea();

    RezultatMarire r;
    r.redesenare = true;
    if (nouZ == 1) {
        r.timerCeas = true;
    } else {
        const int bazaX = roundHalfEven(relativ(x, vechiDX) / vechiZ);
        const int bazaY = roundHalfEven(relativ(y, vechiDY) / vechiZ);
        view.PasiX = pasiRecentrare(static_cast<double>(bazaX) * nouZ, x);
        view.PasiY = pasiRecentrare(static_cast<double>(bazaY) * nouZ, y);
        view.DeplasareX = -kPasDeplasare * view.PasiX;
        view.DeplasareY = -kPasDeplasare * view.PasiY;
        r.timerCeas = false;
    }
    if (view.FactorMarire > kZoomMaximButoane - 1 || view.FactorMarire == 1)
        buton = ButonMarire::Niciunul;
    return r;
}

bool roataMouse(MapView& view, ButonMarire& buton, bool inSus, int x, int y) {
    const bool actioneaza = !view.RoataPar;
    view.RoataPar = !view.RoataPar;
    if (!actioneaza) return false;

    const int vechiZ = view.FactorMarire;
    if (inSus) {
        if (view.FactorMarire >= kZoomMaxim) return false;
        ++view.FactorMarire;
    } else {
        if (view.FactorMarire <= 1) return false;
        if (view.TreaptaMarire < 2) {
            view.TreaptaMarire = 1;
            view.FactorMarire = 1;
            if (buton == ButonMarire::Micsorare) buton = ButonMarire::Niciunul;
        } else {
            --view.TreaptaMarire;
            view.FactorMarire = view.TreaptaMarire;
        }
    }
    const int vechiDX = view.DeplasareX, vechiDY = view.DeplasareY;
    const int nouZ = view.FactorMarire;
    view.TreaptaMarire = nouZ;
    view.reseteazaDeplasarea();
    if (nouZ > 1) {
        // The base position under the mouse, kept in single precision.
        const float bazaX = static_cast<float>(relativ(x, vechiDX)) / static_cast<float>(vechiZ);
        const float bazaY = static_cast<float>(relativ(y, vechiDY)) / static_cast<float>(vechiZ);
        view.PasiX = pasiRecentrare(static_cast<double>(nouZ) * bazaX, x);
        view.PasiY = pasiRecentrare(static_cast<double>(nouZ) * bazaY, y);
        view.DeplasareX = -kPasDeplasare * view.PasiX;
        view.DeplasareY = -kPasDeplasare * view.PasiY;
    }
    if (view.FactorMarire >= kZoomMaxim || view.FactorMarire == 1) buton = ButonMarire::Niciunul;
    return true;
}

} // namespace kalvinor
