#include "core/dialogs/dialog_texts.h"

namespace kalvinor {

namespace {

constexpr TexteOptiuni kOptiuniRo{
    "Optiuni la Calculul legaturilor",
    "RANGUL TRENURILOR DIN LEGATURI",
    {"Trenuri Regio", "Trenuri Interregio", "Trenuri Interregio night", "Trenuri Intercity",
     "Toate Tipurile de Trenuri"},
    "Selectie Data Calatoriei",
    "Cu plecare dupa ora :",
    "Cu sosire inainte de ora :",
    "Timp maxim de Asteptare",
    "Nr.maxim Schimbari",
    "Nr.Legaturi Afisate",
    "Model Grafic",
    "RENUNTARE",
    "OK",
};

constexpr TexteOptiuni kOptiuniEn{
    "Options",
    "TYPE OF TRAINS",
    {"Regio", "Interregio", "Interregio night", "Intercity", "All Train Types"},
    "Travel Date",
    "Departure after :",
    "Arrival before :",
    "Waiting time",
    "Changes",
    "Connec. displayed",
    "Graphic Pattern",
    "CANCEL",
    "OK",
};

constexpr TexteRelatie kRelatieRo{
    "Selectie relatie", "ORIGINE :", "VIA :", "DESTINATIE :", "RENUNTARE", "CALCULEAZA LEGATURI"};
constexpr TexteRelatie kRelatieEn{
    "Select Relation", "DEPARTURE :", "WAY :", "ARRIVAL :", "CANCEL", "CALCULATE"};

constexpr std::string_view kArial = "Arial";
constexpr std::string_view kTimes = "Times New Roman";

bool ecranIngust(const Screen& ecran) {
    return ecran.LatimeEcran < 900;
}

int scalat(int k, const Screen& ecran) {
    return roundHalfEven(static_cast<double>(k) * static_cast<double>(ecran.ScaraY));
}

} // namespace

const TexteOptiuni& texteOptiuni(bool Engleza) {
    return Engleza ? kOptiuniEn : kOptiuniRo;
}
const TexteRelatie& texteRelatie(bool Engleza) {
    return Engleza ? kRelatieEn : kRelatieRo;
}

FontButon fontButoaneOptiuni(const Screen& ecran) {
    const bool ingust = ecranIngust(ecran);
    const int k = ecran.FonturiMari ? (ingust ? 8 : 6) : (ingust ? 10 : 9);
    return {ingust ? kArial : kTimes, scalat(k, ecran)};
}

FontButon fontButoaneRelatie(const Screen& ecran) {
    const bool ingust = ecranIngust(ecran);
    if (ecran.FonturiMari) return {ingust ? kArial : kTimes, scalat(ingust ? 9 : 6, ecran)};
    return {ingust ? kArial : kTimes, ingust ? scalat(10, ecran) : 11};
}

} // namespace kalvinor
