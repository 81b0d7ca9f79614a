/*
 * Turns map clicks into changes of a MapSelection. A left click on a station picks the origin when
 * none is set; otherwise it appends a via. A right click sets the destination, and drops the last
 * via when that via is the same station. resetSelection clears only the origin and destination,
 * and a new origin empties the via table, so vias last from one origin to the next.
 */
#include "core/map/map_selection.h"

#include "core/data/station_record.h"

namespace kalvinor {

LeftChoice chooseLeft(MapSelection& s, std::int32_t station, int x, int y, int zone,
                      bool nonnullCursor) {
    if (station >= 1 && station <= static_cast<int>(kMaxStations) && s.GaraPlecare == 0) {
        s.GaraPlecare = station;
        s.TraseuManual = false;
        s.GaraSosire = 0;
        s.ZonaPlecare = zone;
        s.XPlecare = x;
        s.YPlecare = y;
        s.NrViiManuale = 0;
        // The via markers' XVii/YVii positions are not cleared here; only slots up to NrViiManuale
        // are meaningful.
        s.ViiManuale.fill(0);
        return LeftChoice::Departure;
    }
    if (s.GaraPlecare == 0 || !nonnullCursor || station == 0 || station == s.GaraPlecare)
        return LeftChoice::Nothing;
    // With 100 vias already stored the click is refused and nothing changes; the pre-increment
    // below makes the first via land in slot 1.
    if (s.NrViiManuale >= kMaxViiManuale) return LeftChoice::TooManyVias;
    const int n = ++s.NrViiManuale;
    s.ViiManuale[n] = station;
    s.TraseuManual = true;
    s.XVii[n] = x;
    s.YVii[n] = y;
    return LeftChoice::Via;
}

RightChoice chooseRight(MapSelection& s, std::int32_t station, int nodeCount) {
    if (s.GaraPlecare != 0 && station >= 1 && station <= nodeCount && station != s.GaraPlecare) {
        // Right-clicking the station that was the last via turns it into the destination instead
        // of leaving it listed twice.
        if (s.NrViiManuale > 0 && s.ViiManuale[s.NrViiManuale] == station) {
            s.ViiManuale[s.NrViiManuale] = 0;
            --s.NrViiManuale;
        }
        if (s.NrViiManuale == 0) s.TraseuManual = false;
        s.GaraSosire = station;
        return RightChoice::Destination;
    }
    return s.GaraPlecare != 0 ? RightChoice::WithoutDestination : RightChoice::WithoutDeparture;
}

void resetSelection(MapSelection& s) {
    s.GaraPlecare = 0;
    s.GaraSosire = 0;
}

} // namespace kalvinor
