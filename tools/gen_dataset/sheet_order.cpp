#include "gen_dataset/sheet_order.h"

#include <algorithm>
#include <map>

namespace kalvinor::gen {

void numberStationsInSheetOrder(GenNetwork& net, GenReport& report) {
    const std::size_t n = static_cast<std::size_t>(net.nrGari());
    std::vector<int> renumbered(n + 1, 0);
    int next = 0;
    for (std::size_t s = 1; s < net.segmente.size(); ++s)
        for (int g : net.segmente[s].gari)
            if (renumbered[static_cast<std::size_t>(g)] == 0)
                renumbered[static_cast<std::size_t>(g)] = ++next;
    int offSegments = 0;
    for (std::size_t g = 1; g <= n; ++g)
        if (renumbered[g] == 0) {
            renumbered[g] = ++next;
            ++offSegments;
        }
    if (offSegments)
        report.note("stations on no segment (lost by a station-code rebuild): " +
                    std::to_string(offSegments));

    std::vector<GenStation> gari(n + 1);
    for (std::size_t g = 1; g <= n; ++g)
        gari[static_cast<std::size_t>(renumbered[g])] = std::move(net.gari[g]);
    net.gari = std::move(gari);
    for (auto& [code, nr] : net.nrByCode)
        nr = renumbered[static_cast<std::size_t>(nr)];

    std::map<std::pair<int, int>, const GenLink*> linkOf;
    for (const auto& l : net.links)
        linkOf[std::minmax(l.a, l.b)] = &l;
    std::vector<GenLink> links;
    std::vector<char> used(net.links.size(), 0);
    for (std::size_t s = 1; s < net.segmente.size(); ++s) {
        auto& seg = net.segmente[s];
        for (std::size_t k = 1; k < seg.gari.size(); ++k) {
            const auto it = linkOf.find(std::minmax(seg.gari[k - 1], seg.gari[k]));
            GenLink l;
            if (it != linkOf.end()) {
                l = *it->second;
                used[static_cast<std::size_t>(it->second - net.links.data())] = 1;
            }
            l.a = renumbered[static_cast<std::size_t>(seg.gari[k - 1])];
            l.b = renumbered[static_cast<std::size_t>(seg.gari[k])];
            l.km = seg.km[k] - seg.km[k - 1];
            l.segment = static_cast<int>(s);
            links.push_back(l);
        }
        for (int& g : seg.gari)
            g = renumbered[static_cast<std::size_t>(g)];
    }
    for (std::size_t i = 0; i < net.links.size(); ++i)
        if (!used[i]) {
            GenLink l = net.links[i];
            l.a = renumbered[static_cast<std::size_t>(l.a)];
            l.b = renumbered[static_cast<std::size_t>(l.b)];
            links.push_back(l);
        }
    net.links = std::move(links);
}

} // namespace kalvinor::gen
