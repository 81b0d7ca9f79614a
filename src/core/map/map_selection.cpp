#include "core/map/map_selection.h"

#include "core/data/station_record.h"

namespace kalvinor {

AlegereStanga alegeStanga(SelectieHarta& s, std::int32_t gara, int x, int y, int zona,
                          bool cursorNenul) {
    if (gara >= 1 && gara <= static_cast<int>(kMaxGari) && s.GaraPlecare == 0) {
        s.GaraPlecare = gara;
        s.TraseuManual = false;
        s.GaraSosire = 0;
        s.ZonaPlecare = zona;
        s.XPlecare = x;
        s.YPlecare = y;
        s.NrViiManuale = 0;
        s.ViiManuale.fill(0);
        return AlegereStanga::Plecare;
    }
    if (s.GaraPlecare == 0 || !cursorNenul || gara == 0 || gara == s.GaraPlecare)
        return AlegereStanga::Nimic;
    if (s.NrViiManuale >= kMaxViiManuale) return AlegereStanga::PreaMulteVii;
    const int n = ++s.NrViiManuale;
    s.ViiManuale[n] = gara;
    s.TraseuManual = true;
    s.XVii[n] = x;
    s.YVii[n] = y;
    return AlegereStanga::Via;
}

AlegereDreapta alegeDreapta(SelectieHarta& s, std::int32_t gara, int nrNoduri) {
    if (s.GaraPlecare != 0 && gara >= 1 && gara <= nrNoduri && gara != s.GaraPlecare) {
        if (s.NrViiManuale > 0 && s.ViiManuale[s.NrViiManuale] == gara) {
            s.ViiManuale[s.NrViiManuale] = 0;
            --s.NrViiManuale;
        }
        if (s.NrViiManuale == 0) s.TraseuManual = false;
        s.GaraSosire = gara;
        return AlegereDreapta::Destinatie;
    }
    return s.GaraPlecare != 0 ? AlegereDreapta::FaraDestinatie : AlegereDreapta::FaraPlecare;
}

void reseteazaSelectia(SelectieHarta& s) {
    s.GaraPlecare = 0;
    s.GaraSosire = 0;
}

} // namespace kalvinor
