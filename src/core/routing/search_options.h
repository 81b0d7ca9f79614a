#pragma once
// The search options (TOptiuni): which train ranks may be used, the travel date,
// the time window, the longest wait, the highest number of changes and how many
// connections to keep. Held by the application for the whole run, never saved.

#include "core/data/train_record.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvinor {

struct TOptiuni {
    bool OptRegio = true;                // names starting with "R"
    bool OptInterregio = true;           // names starting with "I" but not "IC"
    bool OptInterregioNoapte = true;     // the same (the night Interregio choice)
    bool OptIntercity = true;            // names starting with "IC" or "E"
    bool OptToate = true;                // the choice of all ranks was made; stored only
    TDate DataCalatoriei = 0;            // travel date, whole day; today at start-up
    std::int32_t PlecareDupa = 0;        // minutes after midnight; a connection must leave after it
    std::int32_t SosireInainte = 1439;   // minutes after midnight; 0 is read as 1439
    std::uint16_t AsteptareMaxima = 300; // longest wait at a change, minutes
    std::int16_t NrMaximSchimbari = 2;   // 0..6
    std::uint8_t NrLegaturiAfisate = 20; // connections kept and listed
    std::uint16_t ModelGrafic = 1;       // graphic model 1..4 of the map and the connections window
};

// The start-up defaults with the given travel date.
inline TOptiuni optionsAtStartup(TDate today) {
    TOptiuni o;
    o.DataCalatoriei = today;
    return o;
}

// The five rank choices of the options dialog; each admits the ranks above it.
enum class RankChoice { Regio, Interregio, NightInterregio, Intercity, All };

// Sets the five rank flags as the choice implies.
void applyRankChoice(TOptiuni& options, RankChoice choice);

// "regio", "interregio", "interregio-night", "intercity", "all"; nothing otherwise.
std::optional<RankChoice> rankChoiceFromText(std::string_view text);

} // namespace kalvinor
