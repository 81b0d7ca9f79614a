#include "csa_yardstick.h"

#include "core/data/calendar.h"
#include "core/routing/search_rules.h"

#include <algorithm>
#include <limits>

namespace kalvinor::bench {

void CsaYardstick::pregateste(const Timetable& mers, TDate zi) {
    const MascaZiData masca = calculMascaZi(zi);
    conexiuni_.clear();
    for (int t = 1; t <= mers.NrTrenuri; ++t) {
        const TTren& tren = mers.Trenuri[static_cast<std::size_t>(t)];
        if (!circulaLaData(tren, zi, masca)) continue;
        // A time not later than the one before it lies on the next day.
        std::int32_t ziua = 0, ultima = -1, plecare = 0;
        for (std::size_t i = 0; i < kStatiiPeTren && tren.Gari[i] != 0; ++i) {
            if (i > 0) {
                std::int32_t sosire = tren.Sosiri[i] + ziua;
                if (sosire <= ultima) sosire += 1440, ziua += 1440;
                conexiuni_.push_back({plecare, sosire, tren.Gari[i - 1], tren.Gari[i],
                                      static_cast<std::uint32_t>(t)});
                ultima = sosire;
            }
            plecare = tren.Plecari[i] + ziua;
            if (plecare < ultima) plecare += 1440, ziua += 1440;
            ultima = plecare;
        }
    }
    std::sort(conexiuni_.begin(), conexiuni_.end(),
              [](const Conexiune& a, const Conexiune& b) { return a.plecare < b.plecare; });
    sosire_.assign(kMaxGari + 1, std::numeric_limits<std::int32_t>::max());
    trenAtins_.assign(static_cast<std::size_t>(std::max<int>(mers.NrTrenuri, 0)) + 1, 0);
}

std::int32_t CsaYardstick::sosireaCeaMaiDevreme(std::uint16_t de, std::uint16_t la) {
    std::fill(sosire_.begin(), sosire_.end(), std::numeric_limits<std::int32_t>::max());
    std::fill(trenAtins_.begin(), trenAtins_.end(), 0);
    sosire_[de] = 0;
    for (const Conexiune& c : conexiuni_) {
        if (c.plecare >= sosire_[la]) break;
        if (trenAtins_[c.tren] || sosire_[c.de] <= c.plecare) {
            trenAtins_[c.tren] = 1;
            if (c.sosire < sosire_[c.la]) sosire_[c.la] = c.sosire;
        }
    }
    return sosire_[la] == std::numeric_limits<std::int32_t>::max() ? -1 : sosire_[la];
}

} // namespace kalvinor::bench
