/*
 * Matches map labels to stations by comparing capitalised names. resolveLabels first maps each
 * station's suffix-less, capitalised NumeGari to its number, then looks up each non-empty label
 * text in that map.
 */
#include "core/map/map_labels.h"

#include "core/data/station_names.h"

#include <unordered_map>

namespace kalvinor {

// Only ASCII 'a'..'z' count as lower case, so an empty text counts as all capitals.
bool capitalsText(std::string_view text) {
    for (char c : text)
        if (c >= 'a' && c <= 'z') return false;
    return true;
}

std::array<MapLabel, kLabelsCount + 1> resolveLabels(const Network& network,
                                                     const MapGeometry& map) {
    std::unordered_map<std::string, int> firstStation;
    // try_emplace leaves an existing key alone, so of two stations with the same name the lower
    // number is kept.
    for (int i = 1;
         i <= static_cast<int>(kMaxStations) && i < static_cast<int>(network.NumeGari.size()); ++i)
        firstStation.try_emplace(asciiCapitals(FaraExtensie(network.NumeGari[i])), i);

    std::array<MapLabel, kLabelsCount + 1> result{};
    for (std::size_t k = 1; k <= kLabelsCount; ++k) {
        const TEticheta& e = map.Etichete[k];
        if (e.TextEticheta.empty()) continue;
        auto it = firstStation.find(asciiCapitals(e.TextEticheta.view()));
        if (it == firstStation.end()) continue;
        result[k].station = it->second;
        result[k].name = FaraExtensiedia(network.NumeGariW[it->second]);
        result[k].main = capitalsText(e.TextEticheta.view());
    }
    return result;
}

} // namespace kalvinor
