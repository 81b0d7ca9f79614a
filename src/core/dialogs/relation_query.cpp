#include "core/dialogs/relation_query.h"

#include "core/dialogs/station_name_match.h"
#include "core/map/station_position.h"
#include "core/routing/route_distance.h"
#include "core/routing/shortest_path.h"

namespace kalvinor {

std::string numeGaraPlecare(const Network& retea, const RouteState& drum) {
    const std::size_t g = drum.GaraPlecare;
    if (g == 0 || g > retea.NrGari || g >= retea.NumeGari.size()) return {};
    return retea.NumeGari[g];
}

void deschideRelatia(RouteState& drum, bool& DialogRelatie) {
    drum.Vii.fill(0);
    drum.NrViiManuale = 0;
    DialogRelatie = true;
}

int zonaPozitiei(std::int32_t x, std::int32_t y, int latimeFereastra, int inaltimeFereastra) {
    const int latimeZona = latimeFereastra / 10;
    const int inaltimeZona = inaltimeFereastra / 10;
    if (latimeZona <= 0 || inaltimeZona <= 0) return 1;
    // Integer division truncates towards zero, as the zones were always numbered.
    const long coloana = (static_cast<long>(x) - 1) / latimeZona;
    const long rand = (static_cast<long>(y) - 1) / inaltimeZona;
    if (coloana < 0 || coloana > 9 || rand < 0 || rand > 9) return 1;
    return static_cast<int>(coloana + 10 * rand + 1);
}

RezultatRelatie calculeazaRelatia(Network& retea, RouteState& drum, CandidateList& candidate,
                                  const NumeRelatie& nume, int latimeFereastra,
                                  int inaltimeFereastra) {
    drum.GaraPlecare = 0;
    drum.GaraSosire = 0;
    drum.TraseuManual = false;
    drum.Vii.fill(0);
    drum.ViiManuale.fill(0);
    drum.NrViiManuale = 0;

    drum.GaraPlecare = gasesteGara(retea, nume.origine);
    drum.GaraSosire = gasesteGara(retea, nume.destinatie);
    if (const std::uint16_t via = gasesteGara(retea, nume.via)) {
        drum.Vii[1] = via;
        drum.ViiManuale[1] = via;
        drum.TraseuManual = true;
    }

    RezultatRelatie rezultat;
    if (drum.GaraPlecare == 0 || drum.GaraSosire == 0 || drum.GaraPlecare > retea.NrNoduri ||
        drum.GaraSosire > retea.NrNoduri || drum.GaraPlecare == drum.GaraSosire)
        return rezultat;

    drum.NrSegmenteDrum = 0;
    drum.DrumGari[0] = drum.GaraPlecare;
    drum.DrumKm[0] = 0;
    drum.DistantaTotala = 0;
    Calcul_Dist_Pret(retea, drum, candidate, drum.GaraPlecare, drum.GaraSosire);

    // With no segment (a route that failed) both ends fall on segment 0, that
    // is on (0, 0), and so in zone 1.
    const std::uint16_t primul = drum.NrSegmenteDrum > 0 ? drum.DrumSegmente[1] : 0;
    const std::uint16_t ultimul =
        drum.NrSegmenteDrum > 0 ? drum.DrumSegmente[drum.NrSegmenteDrum] : 0;
    Calcul_CoXY(retea, primul, drum.GaraPlecare, rezultat.XPlecare, rezultat.YPlecare);
    Calcul_CoXY(retea, ultimul, drum.GaraSosire, rezultat.XSosire, rezultat.YSosire);
    drum.ZonaPlecare =
        zonaPozitiei(rezultat.XPlecare, rezultat.YPlecare, latimeFereastra, inaltimeFereastra);
    drum.ZonaSosire =
        zonaPozitiei(rezultat.XSosire, rezultat.YSosire, latimeFereastra, inaltimeFereastra);
    rezultat.valida = true;
    return rezultat;
}

void inchideRelatia(RouteState& drum, CandidateList& candidate, bool& DialogRelatie) {
    DialogRelatie = false;
    drum.GaraSosire = 0;
    Initializare(drum, candidate, true, 0, 1.0f);
}

} // namespace kalvinor
