#include "core/data/station_tables.h"

#include <array>

namespace kalvinor {

namespace {

// NumeDia up to, not including, the first pair of spaces; empty when the 30
// characters hold no such pair.
std::u16string nameWithDiacritics(const std::array<char16_t, 30>& diacriticName) {
    for (std::size_t i = 0; i + 1 < diacriticName.size(); ++i)
        if (diacriticName[i] == u' ' && diacriticName[i + 1] == u' ')
            return std::u16string(diacriticName.data(), i);
    return {};
}

} // namespace

void Numele_garilor(Network& network, const std::vector<TGara>& entries) {
    // Stale entries of an earlier load must not survive a shorter station list.
    std::fill(network.GariSirues.begin(), network.GariSirues.end(), TGara{});
    std::fill(network.NumeGari.begin(), network.NumeGari.end(), std::string{});
    std::fill(network.NumeGariW.begin(), network.NumeGariW.end(), std::u16string{});

    // The first entry (file order) carrying each station number; the quadratic
    // search of the numbering rule reduces to this table.
    std::array<const TGara*, kMaxStations + 1> firstWithNumber{};
    std::size_t entryCount = 0;
    for (const TGara& g : entries) {
        if (g.NumeSimplu.empty()) continue;
        ++entryCount;
        if (g.NrGara >= 1 && g.NrGara <= static_cast<std::int32_t>(kMaxStations) &&
            firstWithNumber[static_cast<std::size_t>(g.NrGara)] == nullptr)
            firstWithNumber[static_cast<std::size_t>(g.NrGara)] = &g;
    }

    std::size_t i = 1;
    for (std::size_t step = 0; step < entryCount && i <= kMaxStations; ++step) {
        const TGara* g = firstWithNumber[i];
        if (g == nullptr) break; // the number stays missing for every later step
        network.GariSirues[i] = *g;
        network.NumeGari[i] = std::string(g->NumeSimplu.view().substr(0, 25));
        network.NumeGariW[i] = nameWithDiacritics(g->NumeDia);
        ++i;
    }
    network.NrGari = static_cast<std::uint16_t>(i - 1);
}

std::optional<std::uint16_t> stationNumberFromCode(const Network& network, std::int32_t code) {
    for (std::size_t k = 1; k <= network.NrGari; ++k)
        if (network.GariSirues[k].CodSirues == code)
            return static_cast<std::uint16_t>(network.GariSirues[k].NrGara);
    return std::nullopt;
}

std::optional<std::int32_t> codeFromStationNumber(const Network& network,
                                                  std::uint16_t stationNumber) {
    for (std::size_t k = 1; k <= network.NrGari; ++k)
        if (network.GariSirues[k].NrGara == stationNumber) return network.GariSirues[k].CodSirues;
    return std::nullopt;
}

} // namespace kalvinor
