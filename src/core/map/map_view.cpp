#include "core/map/map_view.h"

namespace kalvinor {

int MapView::bazaX(int ecranXPx) const {
    return roundHalfEven(static_cast<double>(ecranXPx - DeplasareX) / FactorMarire);
}
int MapView::bazaY(int ecranYPx) const {
    return roundHalfEven(static_cast<double>(ecranYPx - DeplasareY) / FactorMarire);
}

int celulaPunct(const MapView& view, const MapFrame& frame, int x, int y) {
    const int z = view.FactorMarire;
    const int latime = (frame.latimeFereastra() - 30) * z / 10;
    const int inaltime = (frame.inaltimeFereastra() - 30) * z / 10;
    if (latime <= 0 || inaltime <= 0) return 0; // a window too small for a grid: off the map
    return (x - view.DeplasareX - 1) / latime + ((y - view.DeplasareY - 1) / inaltime) * 10 + 1;
}

ZoneEcran zoneEcran(const MapFrame& frame, int x, int y) {
    const Screen& e = frame.ecran;
    const int t = frame.bara();
    ZoneEcran z;
    z.stanga = x < roundHalfEven(20.0 * e.ScaraX);
    z.dreapta = x > frame.clientRight - roundHalfEven(20.0 * e.ScaraX);
    z.sus = t < y && y < t + roundHalfEven(15.0 * e.ScaraY);
    z.jos = y > frame.clientBottom - frame.taskbar - roundHalfEven(10.0 * e.ScaraY);
    return z;
}

bool inMargineClic(const MapFrame& frame, int x, int y) {
    const Screen& e = frame.ecran;
    const int t = frame.bara();
    return x < roundHalfEven(15.0 * e.ScaraX) ||
           x > frame.clientRight - roundHalfEven(20.0 * e.ScaraX) ||
           (t < y && y < t + roundHalfEven(15.0 * e.ScaraY)) ||
           y > frame.clientBottom - roundHalfEven(15.0 * e.ScaraY);
}

} // namespace kalvinor
