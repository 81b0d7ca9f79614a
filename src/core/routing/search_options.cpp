#include "core/routing/search_options.h"

namespace kalvinor {

void aplicaAlegereRang(TOptiuni& o, AlegereRang alegere) {
    const int nivel = static_cast<int>(alegere);
    o.OptRegio = true;
    o.OptInterregio = nivel >= static_cast<int>(AlegereRang::Interregio);
    o.OptInterregioNoapte = nivel >= static_cast<int>(AlegereRang::InterregioNoapte);
    o.OptIntercity = nivel >= static_cast<int>(AlegereRang::Intercity);
    o.OptToate = alegere == AlegereRang::Toate;
}

std::optional<AlegereRang> alegereRangDinText(std::string_view text) {
    if (text == "regio") return AlegereRang::Regio;
    if (text == "interregio") return AlegereRang::Interregio;
    if (text == "interregio-night") return AlegereRang::InterregioNoapte;
    if (text == "intercity") return AlegereRang::Intercity;
    if (text == "all") return AlegereRang::Toate;
    return std::nullopt;
}

} // namespace kalvinor
