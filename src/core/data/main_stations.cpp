/*
 * Holds the names of the main stations and turns them into station numbers by exact comparison
 * with the loaded station names. Run it after NumeGari and NrGari are loaded.
 */
#include "core/data/main_stations.h"

namespace kalvinor {

// Entry k - 1 gives GariPrincipale[k]; a name spelled differently in NumeGari is not found and
// leaves 0.
const std::array<std::string_view, kMainStationCount> NumeGariPrincipale{
    "Alba Iulia",
    "Arad",
    "Bacau",
    "Baia Mare",
    "Beclean pe Somes",
    "Barlad",
    "Bistrita Nord",
    "Blaj",
    "Brasov",
    "Braila",
    "Buzau",
    "Bucuresti Nord",
    "Cluj Napoca",
    "Constanta",
    "Craiova",
    "Deda",
    "Dej Calatori",
    "Deva",
    "Drobeta Turnu Severin",
    "Fagaras",
    "Focsani",
    "Galati",
    "Giurgiu",
    "Gura Humorului Oras",
    "Hunedoara",
    "Iasi",
    "Medias",
    "Miercurea Ciuc",
    "Oradea",
    "Pascani",
    "Petrosani",
    "Piatra Neamt",
    "Pitesti",
    "Ploiesti Sud",
    "Ploiesti Vest",
    "Predeal",
    "Razboieni",
    "Reghin",
    "Ramnicu Valcea",
    "Satu Mare",
    "Sibiu",
    "Sighisoara",
    "Simeria",
    "Sinaia",
    "Suceava Nord",
    "Targoviste",
    "Targu Mures",
    "Teius",
    "Timisoara Nord",
    "Tulcea Oras",
};

void computeMainStations(Network& network) {
    // Cleared first, so a name not found stays 0 after a reload.
    network.GariPrincipale.fill(0);
    for (std::size_t k = 1; k <= kMainStationCount; ++k) {
        // Stations are scanned in number order and the scan stops at the first match, so with
        // duplicate names the lowest station number wins.
        for (std::size_t n = 1; n <= network.NrGari; ++n) {
            const std::string& name = network.NumeGari[n];
            if (name == NumeGariPrincipale[k - 1] && name != " ") {
                network.GariPrincipale[k] = static_cast<std::int32_t>(n);
                break;
            }
        }
    }
}

} // namespace kalvinor
