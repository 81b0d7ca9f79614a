/*
 * Builds the alphabetical station index from the network's name table. Names are collected, sorted
 * without regard to case with a byte-order tiebreak, and each sorted name is then mapped to the
 * smallest station number that carries it. encodeStationIndex packs that array with encodeCodGari
 * into a buffer of kCodGariFileSize bytes.
 */
#include "core/maintenance/station_index.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace kalvinor {

namespace {

// Three-way comparison giving -1, 0 or 1. Bytes go through unsigned char, so values above 127
// never reach tolower as negatives. On a common prefix the shorter name comes first, e.g. "ab"
// before "Abc".
int compareWithoutCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace

void sortStationNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compareWithoutCase(a, b);
        // Names equal without case fall back to byte order, so "Arad" sorts before "arad". The
        // order stays total and the sort result fixed.
        return c != 0 ? c < 0 : a < b;
    });
}

std::array<std::int16_t, kMaxStations> stationIndex(const Network& network) {
    std::vector<std::string> names;
    // Entry 0 of the name table is skipped; at most kMaxStations names are taken, starting from 1.
    for (std::size_t s = 1; s <= kMaxStations && s < network.NumeGari.size(); ++s) {
        const std::string& name = network.NumeGari[s];
        if (!name.empty() && name != " ") names.push_back(name);
    }
    sortStationNames(names);

    std::unordered_map<std::string, std::int16_t> first; // name → first station number
    // Walking down from NrGari lets lower numbers overwrite higher ones, so each name keeps its
    // smallest number. A name found only above NrGari gets no entry and maps to 0.
    for (std::size_t s = network.NrGari; s >= 1; --s)
        if (s < network.NumeGari.size()) first[network.NumeGari[s]] = static_cast<std::int16_t>(s);

    // Zero-initialised, so entries after the last name stay 0. A name that appears twice in the
    // table is listed twice, both times with the same first number.
    std::array<std::int16_t, kMaxStations> index{};
    for (std::size_t i = 0; i < names.size() && i < index.size(); ++i) {
        const auto it = first.find(names[i]);
        index[i] = it == first.end() ? 0 : it->second;
    }
    return index;
}

std::vector<std::uint8_t> encodeStationIndex(const Network& network) {
    std::vector<std::uint8_t> bytes(kCodGariFileSize);
    encodeCodGari(stationIndex(network), bytes);
    return bytes;
}

} // namespace kalvinor
