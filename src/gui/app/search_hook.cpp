/*
 * Runs the connection search for a relation picked on the map and words its result. cauta fills a
 * fresh RouteState from the selection. It then hands that state to CalculLegaturi together with
 * the loaded network, the timetable, the options and the object's own candidate list, connection
 * table and search state. drum, tabela and mesaj then read what that last search left behind.
 */
#include "gui/app/search_hook.h"

#include "core/data/startup.h"
#include "core/map/map_selection.h"

namespace kalvinor {

CautareDePeHarta::CautareDePeHarta(LoadedData& date)
    : date_(date), drum_(std::make_unique<RouteState>()),
      tabela_(std::make_unique<ConnectionTable>()) {}

CautareDePeHarta::~CautareDePeHarta() = default;

int CautareDePeHarta::cauta(const SelectieHarta& s, int zonaSosire, const TOptiuni& optiuni) {
    RouteState& d = *drum_;
    // The route and the search state start empty on every call, so no origin, via or state carries
    // over from an earlier search.
    d = RouteState{};
    stare_ = StareCautare{};
    d.GaraPlecare = static_cast<std::uint16_t>(s.GaraPlecare);
    d.GaraSosire = static_cast<std::uint16_t>(s.GaraSosire);
    d.ZonaPlecare = s.ZonaPlecare;
    d.ZonaSosire = zonaSosire;
    d.NrViiManuale = static_cast<std::int16_t>(s.NrViiManuale);
    // Vias are 1-based: slots 1..NrViiManuale are copied into both the manual list and Vii.
    for (int k = 1; k <= s.NrViiManuale; ++k) {
        d.ViiManuale[k] = static_cast<std::uint16_t>(s.ViiManuale[k]);
        d.Vii[k] = d.ViiManuale[k];
    }
    d.TraseuManual = s.TraseuManual;
    // The route's first station is the origin; the total distance starts from 0.
    d.DrumGari[0] = s.GaraPlecare;
    d.DistantaTotala = 0;
    const InterogareLegaturi q{date_.retea, date_.mers, optiuni, d, candidate_, *tabela_, stare_};
    return motor_.CalculLegaturi(q);
}

QString CautareDePeHarta::mesaj(int nr, bool engleza) const {
    auto nume = [this](int g) {
        // A station number outside 1..size-1 gives an empty name instead of reading out of range.
        return g >= 1 && g < static_cast<int>(date_.retea.NumeGariW.size())
                   ? QString::fromStdU16String(date_.retea.NumeGariW[g])
                   : QString();
    };
    const QString de = nume(drum_->GaraPlecare), la = nume(drum_->GaraSosire);
    if (engleza)
        return nr == 1 ? QStringLiteral("1 connection found from %1 to %2.").arg(de, la)
                       : QStringLiteral("%1 connections found from %2 to %3.").arg(nr).arg(de, la);
    return nr == 1 ? QStringLiteral("S-a gasit o legatura de la %1 la %2.").arg(de, la)
                   : QStringLiteral("S-au gasit %1 legaturi de la %2 la %3.").arg(nr).arg(de, la);
}

} // namespace kalvinor
