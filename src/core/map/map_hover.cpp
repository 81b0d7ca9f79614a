#include "core/map/map_hover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalvinor {

namespace {

struct Linie {
    float a = 0, b = 0;
}; // y = a·x + b, screen pixels, single precision

Linie linie(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1;
    Linie l;
    l.a = static_cast<float>((static_cast<double>(y2) - y1) / dx);
    l.b = static_cast<float>((static_cast<double>(x2) * y1 - static_cast<double>(x1) * y2) / dx);
    return l;
}

// The original compares with the absolute value of each lower bound.
bool intre(int jos, int v, int sus) {
    return std::abs(jos) <= v && v <= sus;
}

// Position 0..29 of the station under the mouse on a hit segment.
int pozitieGara(const SegmentDesen& seg, int nrGari, int x1, int y1, int x2, int y2, bool vertical,
                bool abrupt, int cx, int cy) {
    // Fewer than two stations would divide by zero: the only candidate is the first.
    if (nrGari < 2) return 0;
    const int lungime = vertical ? std::abs(y2 - y1) : std::abs(x2 - x1);
    float pas = static_cast<float>(lungime) / static_cast<float>(nrGari - 1);
    if (pas == 0.0f) pas = 1.0f;
    int distanta;
    if (vertical) {
        distanta = std::abs(std::max(y1, y2) - cy);
    } else if (abrupt) {
        distanta = std::abs((y1 > y2 ? x1 : x2) - cx);
    } else {
        distanta = std::abs((x1 > x2 ? x1 : x2) - cx);
    }
    int p = std::min(roundHalfEven(static_cast<double>(distanta) / pas), 29);
    if (seg.Sens == 0) p = nrGari - p - 1;
    if (p < 0 || p > 29) p = 0;
    return p;
}

} // namespace

void Tratare_misc(StareMouse& stare, const MapView& view, const MapFrame& frame, Network& retea) {
    const int cx = stare.CursorX, cy = stare.CursorY;
    stare.NumeSubMouse.clear();
    const int celula = celulaPunct(view, frame, cx, cy);
    if (celula < 1 || celula > static_cast<int>(kCelule)) {
        stare.ZonaSosire = 1;
        return;
    }
    stare.ZonaSosire = celula;
    const int nrSegmente = retea.celule.NrSegmenteCelula[celula];
    if (nrSegmente < 1 || nrSegmente > static_cast<int>(kSegmentePeCelula)) return;

    const int z = view.FactorMarire;
    const int t = kToleranta;
    for (int k = 1; k <= nrSegmente; ++k) {
        const int s = retea.celule.SegmenteCelula[celula][k];
        if (s < 1 || s >= static_cast<int>(retea.Segmente.size())) continue;
        const SegmentDesen& seg = retea.Segmente[s];
        const int x1 = z * seg.X1 + view.DeplasareX, y1 = z * seg.Y1 + view.DeplasareY;
        const int x2 = z * seg.X2 + view.DeplasareX, y2 = z * seg.Y2 + view.DeplasareY;
        const int minX = std::min(x1, x2), maxX = std::max(x1, x2);
        const int minY = std::min(y1, y2), maxY = std::max(y1, y2);
        const bool vertical = x1 == x2;
        const bool abrupt = !vertical && std::abs(x1 - x2) < std::abs(y1 - y2);
        Linie l;
        bool lovit;
        if (vertical) {
            lovit = intre(minY - t, cy, maxY + t) && intre(minX - t, cx, maxX + t);
        } else {
            l = linie(x1, y1, x2, y2);
            if (abrupt) {
                const int v = roundHalfEven((static_cast<double>(cy) - l.b) / l.a);
                lovit = intre(v - t, cx, v + t) && intre(minY - t, cy, maxY + t);
            } else {
                const int v = roundHalfEven(static_cast<double>(cx) * l.a + l.b);
                lovit = intre(v - t, cy, v + t) && intre(minX - t, cx, maxX + t);
            }
        }
        if (!lovit) continue;

        const int nrGari = retea.NrGariSegment[s];
        const int p = pozitieGara(seg, nrGari, x1, y1, x2, y2, vertical, abrupt, cx, cy);
        stare.PozitieSubMouse = p;
        std::uint16_t& intrare = retea.GariSegment[s][p + 1]; // the list is 1-based
        if (intrare > retea.NrNoduri) intrare = 0;
        stare.GaraSubMouse = intrare;
        stare.NumeSubMouse = intrare <= kMaxGari ? retea.NumeGari[intrare] : std::string();
        if (!stare.NumeSubMouse.empty()) {
            stare.XSosire = roundHalfEven(static_cast<double>(cx - view.DeplasareX) / z);
            const double y =
                vertical ? static_cast<double>(cy) : static_cast<double>(cx) * l.a + l.b;
            stare.YSosire = roundHalfEven((y - view.DeplasareY) / z);
        }
    }
}

} // namespace kalvinor
