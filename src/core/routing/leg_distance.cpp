#include "core/routing/leg_distance.h"

#include "core/routing/route_state.h"
#include "core/routing/shortest_path.h"

namespace kalvinor {

namespace {

constexpr std::size_t kIntrariCache = std::size_t{1} << 15;
constexpr std::size_t kIncercari = 8;

} // namespace

void LegDistance::uita() {
    cache_.assign(kIntrariCache, Intrare{});
    amprenta_ = 0;
}

void LegDistance::pentruGraful(const Network& retea) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ retea.NrNoduri;
    const auto amesteca = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    for (std::size_t n = 1; n <= retea.NrNoduri && n < retea.Noduri.size(); ++n)
        amesteca(static_cast<std::uint32_t>(retea.Noduri[n].Vecini));
    for (const TMuchie& m : retea.Muchii)
        amesteca((std::uint64_t{m.Nod} << 48) ^ (std::uint64_t{m.Km} << 32) ^
                 static_cast<std::uint32_t>(m.Urm));
    if (h == 0) h = 1;
    if (h != amprenta_ || cache_.empty()) {
        uita();
        amprenta_ = h;
    }
}

LegDistance::Tronson LegDistance::tronson(Network& retea, std::uint16_t de, std::uint16_t la) {
    if (cache_.empty()) pentruGraful(retea);
    const std::uint32_t cheie = (std::uint32_t{de} << 16) | la;
    const std::size_t acasa = (cheie * 2654435761u) >> (32 - 15);
    for (std::size_t i = 0; i < kIncercari; ++i) {
        const Intrare& e = cache_[(acasa + i) & (kIntrariCache - 1)];
        if (e.cheie == cheie) return e.valoare;
        if (e.cheie == 0) break;
    }

    Tronson t;
    t.km = Drumul_Cel_Mai_Scurt(retea, de, la);
    if (t.km >= 0)
        for (std::uint16_t nod = la; nod != de; nod = retea.Noduri[nod].Pred)
            if (++t.statii > retea.NrNoduri) {
                t.km = -1; // a predecessor chain that never reaches the start
                break;
            }

    std::size_t loc = acasa & (kIntrariCache - 1);
    for (std::size_t i = 0; i < kIncercari; ++i) {
        const std::size_t k = (acasa + i) & (kIntrariCache - 1);
        if (cache_[k].cheie == 0) {
            loc = k;
            break;
        }
    }
    cache_[loc] = {cheie, t};
    return t;
}

std::int32_t LegDistance::km(Network& retea, std::uint16_t urcare, std::uint16_t coborare,
                             std::span<const std::uint16_t> vii) {
    if (urcare == 0 || urcare > retea.NrNoduri || coborare == 0 || coborare > retea.NrNoduri)
        return 0;
    std::int32_t total = 0;
    std::size_t p = 1; // next index of the route tables
    std::uint16_t start = urcare;
    const auto incape = [&](const Tronson& t) {
        return t.km >= 0 && p + static_cast<std::size_t>(t.statii) - 1 <= kMaxDrum;
    };
    for (std::size_t k = 0;
         k < vii.size() && k < kMaxDrum && vii[k] != 0 && vii[k] <= retea.NrNoduri; ++k) {
        const Tronson t = tronson(retea, start, vii[k]);
        if (!incape(t)) return 0;
        total += t.km;
        p += static_cast<std::size_t>(t.statii);
        start = vii[k];
    }
    if (total == 0) {
        p = 1;
        const Tronson t = tronson(retea, urcare, coborare);
        return incape(t) ? t.km : 0;
    }
    const Tronson t = tronson(retea, start, coborare);
    return incape(t) ? total + t.km : 0;
}

} // namespace kalvinor
