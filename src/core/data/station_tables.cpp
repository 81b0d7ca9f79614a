/*
 * Builds the network's station tables from the entries of NUMGSIRUESN.DAT and maps between station
 * codes and station numbers. Numele_garilor first indexes the entries by NrGara, dropping numbers
 * that are out of range or repeated. It then copies stations 1, 2, 3 and so on into GariSirues,
 * NumeGari and NumeGariW until a number is missing, and sets NrGari to the count copied. Both
 * lookups scan only GariSirues[1..NrGari], so they see whatever the last load set.
 */
#include "core/data/station_tables.h"

#include <algorithm>
#include <array>

namespace kalvinor {

namespace {

// NumeDia up to, not including, the first pair of spaces. A name that fills all
// 30 characters has no such pair and is taken whole (without a trailing space).
std::u16string nameWithDiacritics(const std::array<char16_t, 30>& diacriticName) {
    // A run of two spaces ends the name; for example "Ab  " padded to 30 gives "Ab". Trailing
    // spaces are trimmed only when no such pair exists, so a single space inside a name survives.
    for (std::size_t i = 0; i + 1 < diacriticName.size(); ++i)
        if (diacriticName[i] == u' ' && diacriticName[i + 1] == u' ')
            return std::u16string(diacriticName.data(), i);
    std::size_t n = diacriticName.size();
    while (n > 0 && diacriticName[n - 1] == u' ')
        --n;
    return std::u16string(diacriticName.data(), n);
}

// True when every byte is a space or a control byte (at most ' '), and also for an empty name, so
// such a station is reported as nameless.
bool withoutLetters(std::string_view name) {
    for (const char c : name)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

constexpr const char* kFile = "NUMGSIRUESN.DAT";

// Prefix for warnings, where r is the 0-based index into entries; for example, r = 7 gives
// "NUMGSIRUESN.DAT record 7: ".
std::string recordText(std::size_t r) {
    return std::string(kFile) + " record " + std::to_string(r) + ": ";
}

} // namespace

void Numele_garilor(Network& network, const std::vector<TGara>& entries, LoadWarnings* warnings) {
    // Stale entries of an earlier load must not survive a shorter station list.
    std::fill(network.GariSirues.begin(), network.GariSirues.end(), TGara{});
    std::fill(network.NumeGari.begin(), network.NumeGari.end(), std::string{});
    std::fill(network.NumeGariW.begin(), network.NumeGariW.end(), std::u16string{});
    const auto warn = [&](std::string text) {
        if (warnings) warnings->add(std::move(text));
    };

    // The first entry (file order) carrying each station number; the quadratic
    // search of the numbering rule reduces to this table.
    std::array<const TGara*, kMaxStations + 1> firstWithNumber{};
    // File index of the entry kept in firstWithNumber, so warnings about repeats and nameless
    // stations can name the record they come from.
    std::array<std::size_t, kMaxStations + 1> recordOf{};
    std::size_t entryCount = 0;
    for (std::size_t r = 0; r < entries.size(); ++r) {
        const TGara& g = entries[r];
        // Entries with an empty NumeSimplu are skipped silently and not counted. entryCount bounds
        // the numbering loop below, which loads at most one station per counted entry.
        if (g.NumeSimplu.empty()) continue;
        ++entryCount;
        if (g.NumeSimplu.raw[0] > decltype(g.NumeSimplu)::capacity)
            warn(recordText(r) + "NumeSimplu length " + std::to_string(g.NumeSimplu.raw[0]) +
                 " above 30, limited to 30");
        if (g.NrGara < 1 || g.NrGara > static_cast<std::int32_t>(kMaxStations)) {
            warn(recordText(r) + "NrGara = " + std::to_string(g.NrGara) +
                 " outside 1..2500, entry not loaded");
            continue;
        }
        const auto nr = static_cast<std::size_t>(g.NrGara);
        if (firstWithNumber[nr] != nullptr) {
            warn(recordText(r) + "NrGara = " + std::to_string(nr) + " repeats record " +
                 std::to_string(recordOf[nr]) + "'s, entry not loaded");
            continue;
        }
        firstWithNumber[nr] = &g;
        recordOf[nr] = r;
    }

    std::size_t i = 1;
    // Example: with numbers 1, 2 and 4 present, i = 3 at the break, so NrGari = 2, and station 4
    // is counted below as not loaded.
    for (std::size_t step = 0; step < entryCount && i <= kMaxStations; ++step) {
        const TGara* g = firstWithNumber[i];
        if (g == nullptr) break; // the number stays missing for every later step
        network.GariSirues[i] = *g;
        auto& length = network.GariSirues[i].NumeSimplu.raw[0];
        length = std::min<std::uint8_t>(length, decltype(g->NumeSimplu)::capacity);
        // NumeGari keeps at most the first 25 characters of NumeSimplu.
        network.NumeGari[i] = std::string(g->NumeSimplu.view().substr(0, 25));
        network.NumeGariW[i] = nameWithDiacritics(g->NumeDia);
        if (withoutLetters(network.NumeGari[i]))
            warn(recordText(recordOf[i]) + "station " + std::to_string(i) + " has no name");
        if (network.NumeGariW[i].empty()) {
            // Each byte of NumeGari becomes one UTF-16 unit of the same value, so the fallback
            // shows only the plain name of up to 25 characters.
            for (const char c : network.NumeGari[i])
                network.NumeGariW[i].push_back(
                    static_cast<char16_t>(static_cast<unsigned char>(c)));
            warn(recordText(recordOf[i]) + "station " + std::to_string(i) +
                 " has no NumeDia, its NumeSimplu is shown");
        }
        ++i;
    }
    network.NrGari = static_cast<std::uint16_t>(i - 1);
    std::size_t neincarcate = 0;
    // Counts the valid, first-seen entries numbered above the gap; they were indexed but never
    // copied.
    for (std::size_t nr = i + 1; nr <= kMaxStations; ++nr)
        if (firstWithNumber[nr] != nullptr) ++neincarcate;
    if (neincarcate > 0)
        warn(std::string(kFile) + ": no station numbered " + std::to_string(i) + ", the " +
             std::to_string(neincarcate) + " numbered above it not loaded");
}

// Linear scan. With duplicate codes the lowest-numbered station wins, and with NrGari = 0 the
// result is always nothing.
std::optional<std::uint16_t> stationNumberFromCode(const Network& network, std::int32_t code) {
    for (std::size_t k = 1; k <= network.NrGari; ++k)
        if (network.GariSirues[k].CodSirues == code)
            return static_cast<std::uint16_t>(network.GariSirues[k].NrGara);
    return std::nullopt;
}

std::optional<std::int32_t> codeFromStationNumber(const Network& network,
                                                  std::uint16_t stationNumber) {
    // After a load, entry k carries NrGara == k, so this finds only the numbers 1..NrGari.
    for (std::size_t k = 1; k <= network.NrGari; ++k)
        if (network.GariSirues[k].NrGara == stationNumber) return network.GariSirues[k].CodSirues;
    return std::nullopt;
}

} // namespace kalvinor
