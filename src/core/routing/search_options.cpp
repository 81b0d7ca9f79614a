/*
 * Maps the options dialog's rank choice, given as the enum or as its text key, onto the five rank
 * flags of TOptiuni.
 */
#include "core/routing/search_options.h"

namespace kalvinor {

void applyRankChoice(TOptiuni& o, RankChoice choice) {
    // The comparisons rely on the enum order; e.g. NightInterregio (2) sets Regio, Interregio and
    // the night flag but clears Intercity, and OptToate is set only for All.
    const int level = static_cast<int>(choice);
    o.OptRegio = true;
    o.OptInterregio = level >= static_cast<int>(RankChoice::Interregio);
    o.OptInterregioNoapte = level >= static_cast<int>(RankChoice::NightInterregio);
    o.OptIntercity = level >= static_cast<int>(RankChoice::Intercity);
    o.OptToate = choice == RankChoice::All;
}

std::optional<RankChoice> rankChoiceFromText(std::string_view text) {
    if (text == "regio") return RankChoice::Regio;
    if (text == "interregio") return RankChoice::Interregio;
    if (text == "interregio-night") return RankChoice::NightInterregio;
    if (text == "intercity") return RankChoice::Intercity;
    if (text == "all") return RankChoice::All;
    return std::nullopt;
}

} // namespace kalvinor
