#include "core/text/title_text.h"

#include "core/data/calendar.h"

#include <cstdio>

namespace kalvinor {

const std::array<std::string_view, 12> kLuniScurteRomana{"Ian", "Feb", "Mar", "Apr", "Mai", "Iun",
                                                         "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"};
const std::array<std::string_view, 12> kLuniScurteEngleza{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dataScurta(TDate data, bool engleza) {
    const auto d = ymdFromDate(data);
    const auto luna =
        (engleza ? kLuniScurteEngleza : kLuniScurteRomana)[static_cast<std::size_t>(d.luna - 1)];
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%.*s-%04d", d.zi, static_cast<int>(luna.size()),
                  luna.data(), d.an);
    return buf;
}

std::string titluFereastra(TDate valabilDeLa, TDate valabilPanaLa, bool engleza) {
    if (engleza)
        return "RAILWAY TIMETABLE,  VALIDITY : " + dataScurta(valabilDeLa, true) + "  to  " +
               dataScurta(valabilPanaLa, true);
    return "KALVINOR DE CALATORI,  VALABIL INTRE " + dataScurta(valabilDeLa, false) + " si " +
           dataScurta(valabilPanaLa, false);
}

std::string titluAvertizare(bool expirat, TDate valabilDeLa, TDate valabilPanaLa, bool engleza) {
    if (engleza)
        return expirat
                   ? "WARNING: THE TIMETABLE VALID " + dataScurta(valabilDeLa, true) + "  to  " +
                         dataScurta(valabilPanaLa, true) +
                         " HAS EXPIRED AND NO VALID NEXT TIMETABLE IS PRESENT"
                   : "WARNING: THE TIMETABLE IS NOT VALID BEFORE " + dataScurta(valabilDeLa, true);
    return expirat ? "ATENTIE: MERSUL TRENURILOR VALABIL INTRE " + dataScurta(valabilDeLa, false) +
                         " si " + dataScurta(valabilPanaLa, false) +
                         " A EXPIRAT SI NU EXISTA UN MERS URMATOR VALABIL"
                   : "ATENTIE: MERSUL TRENURILOR ESTE VALABIL ABIA DE LA " +
                         dataScurta(valabilDeLa, false);
}

} // namespace kalvinor
