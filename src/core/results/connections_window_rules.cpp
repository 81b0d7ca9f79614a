#include "core/results/connections_window_rules.h"

#include <utility>

namespace kalvinor {

namespace {

int px(int x, const Screen& e) {
    return roundHalfEven(x * static_cast<double>(e.ScaraX));
}
int py(int y, const Screen& e) {
    return roundHalfEven(y * static_cast<double>(e.ScaraY));
}

bool intre(int a, int v, int b) {
    return a < v && v < b;
}

} // namespace

SelectieLista selectieLaClic(const PaginaLegaturi& pagina, const Screen& e, int X, int Y) {
    SelectieLista s;
    if (!intre(px(17, e), X, px(496, e)) || !intre(py(70, e), Y, py(750, e))) return s;
    for (const ZonaLegatura& z : pagina.ZoneLegaturi) {
        if (z.legatura == 0) continue;
        if (intre(py(z.y, e), Y, py(z.y + 30, e)) && intre(px(20, e), X, px(50, e))) {
            s.tip = TipSelectie::Legatura;
            s.legatura = z.legatura;
            return s;
        }
    }
    for (const ZonaTren& z : pagina.ZoneTrenuri) {
        if (z.legatura == 0) continue;
        if (intre(py(z.y, e), Y, py(z.y + 23, e)) && intre(px(298, e), X, px(z.xDreapta, e))) {
            s.tip = TipSelectie::Tren;
            s.legatura = z.legatura;
            s.tren = z.tren;
            return s;
        }
    }
    return s;
}

bool mainaPeZona(const PaginaLegaturi& pagina, const Screen& e, int X, int Y) {
    for (const ZonaLegatura& z : pagina.ZoneLegaturi)
        if (z.legatura != 0 && intre(py(z.y, e), Y, py(z.y + 23, e)) &&
            intre(px(20, e), X, px(50, e)))
            return true;
    for (const ZonaTren& z : pagina.ZoneTrenuri)
        if (z.legatura != 0 && intre(py(z.y, e), Y, py(z.y + 23, e)) &&
            intre(px(298, e), X, px(z.xDreapta, e)))
            return true;
    return false;
}

bool poateIntoarcerea(const RouteState& drum) {
    return drum.GaraPlecare != 0 && drum.GaraSosire != 0 && drum.GaraPlecare != drum.GaraSosire;
}

void schimbaCapetele(RouteState& drum, CapeteHarta& capete) {
    std::swap(drum.GaraPlecare, drum.GaraSosire);
    std::swap(capete.XPlecare, capete.XSosire);
    std::swap(capete.YPlecare, capete.YSosire);
    std::swap(drum.ZonaPlecare, drum.ZonaSosire);
}

void reseteazaLaInchidere(RouteState& drum, CapeteHarta& capete) {
    if (drum.Intoarcere) schimbaCapetele(drum, capete);
    drum.Intoarcere = false;
    drum.Vii.fill(0);
    drum.ViiManuale.fill(0);
    drum.NrViiManuale = 0;
    drum.TraseuManual = false;
    drum.GaraSosire = 0;
}

} // namespace kalvinor
