#include "core/routing/station_lookup.h"

#include "core/data/station_names.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace kalvinor {

namespace {

std::size_t distantaEditare(const std::string& a, const std::string& b) {
    std::vector<std::size_t> rand(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        rand[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonala = rand[0];
        rand[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t sus = rand[j];
            rand[j] = std::min(
                {rand[j] + 1, rand[j - 1] + 1, diagonala + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonala = sus;
        }
    }
    return rand[b.size()];
}

} // namespace

std::uint16_t cautaGara(const Network& retea, std::string_view nume) {
    const std::string cautat = majusculeAscii(nume);
    if (cautat.empty()) return 0;
    for (std::size_t i = 1; i <= retea.NrGari && i < retea.NumeGari.size(); ++i)
        if (majusculeAscii(retea.NumeGari[i]) == cautat) return static_cast<std::uint16_t>(i);
    return 0;
}

std::vector<std::uint16_t> gariAsemanatoare(const Network& retea, std::string_view nume,
                                            std::size_t maxim) {
    const std::string cautat = majusculeAscii(nume);
    if (cautat.empty()) return {};
    const std::size_t toleranta = std::max<std::size_t>(2, cautat.size() / 4);
    // (kind: 0 starts with the text, 1 contains it, 2 a few letters off; edit distance; station)
    std::vector<std::tuple<int, std::size_t, std::uint16_t>> gasite;
    for (std::size_t i = 1; i <= retea.NrGari && i < retea.NumeGari.size(); ++i) {
        if (retea.NumeGari[i].empty()) continue;
        const std::string numeGara = majusculeAscii(retea.NumeGari[i]);
        // Longer than the name by more than the tolerance: it can neither lie
        // inside the name nor be a few letters off, so no distance is computed.
        if (cautat.size() > numeGara.size() + toleranta) continue;
        const std::size_t poz = numeGara.find(cautat);
        const std::size_t dist = distantaEditare(cautat, numeGara);
        const auto gara = static_cast<std::uint16_t>(i);
        if (poz == 0)
            gasite.emplace_back(0, dist, gara);
        else if (poz != std::string::npos)
            gasite.emplace_back(1, dist, gara);
        else if (dist <= toleranta)
            gasite.emplace_back(2, dist, gara);
    }
    std::sort(gasite.begin(), gasite.end(), [&](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
        return retea.NumeGari[std::get<2>(a)] < retea.NumeGari[std::get<2>(b)];
    });
    std::vector<std::uint16_t> rezultat;
    for (std::size_t i = 0; i < gasite.size() && rezultat.size() < maxim; ++i)
        rezultat.push_back(std::get<2>(gasite[i]));
    return rezultat;
}

} // namespace kalvinor
