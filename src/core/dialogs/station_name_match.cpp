/*
 * Matches typed station names against NumeGari by folding both sides to a plain upper-case form.
 * foldName does the folding and nameMatch ranks a folded name against folded text to narrow the
 * list. stationsForList builds the sorted combo-box order, and lookUpStation resolves a typed
 * name, trying findStation on ASCII text before the folded comparison.
 */
#include "core/dialogs/station_name_match.h"

#include "core/results/unicode_text.h"
#include "core/routing/station_lookup.h"

#include <algorithm>

namespace kalvinor {

namespace {

// The comma-below (ș ț) and cedilla (ş ţ) forms of the Romanian letters map to the same plain
// letter, so names stored with either spelling compare equal.
char16_t letterWithoutDiacritics(char16_t c) {
    switch (c) {
    case u'ă':
    case u'Ă':
    case u'â':
    case u'Â':
    case u'á':
    case u'Á':
    case u'à':
    case u'À':
    case u'ä':
    case u'Ä':
    case u'ã':
    case u'Ã':
    case u'å':
    case u'Å':
    case u'ą':
    case u'Ą':
        return u'A';
    case u'î':
    case u'Î':
    case u'í':
    case u'Í':
    case u'ì':
    case u'Ì':
    case u'ï':
    case u'Ï':
        return u'I';
    case u'ș':
    case u'Ș':
    case u'ş':
    case u'Ş':
    case u'ś':
    case u'Ś':
    case u'š':
    case u'Š':
        return u'S';
    case u'ț':
    case u'Ț':
    case u'ţ':
    case u'Ţ':
    case u'ť':
    case u'Ť':
        return u'T';
    case u'é':
    case u'É':
    case u'è':
    case u'È':
    case u'ë':
    case u'Ë':
    case u'ê':
    case u'Ê':
    case u'ę':
    case u'Ę':
    case u'ě':
    case u'Ě':
        return u'E';
    case u'ó':
    case u'Ó':
    case u'ò':
    case u'Ò':
    case u'ö':
    case u'Ö':
    case u'ő':
    case u'Ő':
    case u'ô':
    case u'Ô':
    case u'õ':
    case u'Õ':
        return u'O';
    case u'ú':
    case u'Ú':
    case u'ù':
    case u'Ù':
    case u'ü':
    case u'Ü':
    case u'ű':
    case u'Ű':
    case u'û':
    case u'Û':
    case u'ů':
    case u'Ů':
        return u'U';
    case u'ç':
    case u'Ç':
    case u'č':
    case u'Č':
    case u'ć':
    case u'Ć':
        return u'C';
    case u'ñ':
    case u'Ñ':
    case u'ń':
    case u'Ń':
    case u'ň':
    case u'Ň':
        return u'N';
    case u'ý':
    case u'Ý':
    case u'ÿ':
        return u'Y';
    case u'ž':
    case u'Ž':
    case u'ź':
    case u'Ź':
    case u'ż':
    case u'Ż':
        return u'Z';
    default:
        break;
    }
    // Only ASCII a-z is raised by arithmetic; any other letter not listed above is returned as it
    // is, while "Brașov" folds to "BRASOV".
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    if (c == u'-') return u' '; // "Cluj-Napoca" is written both ways
    return c;
}

// Characters after which a match counts as the start of a word, rank 1 in nameMatch.
bool isSeparator(char16_t c) {
    return c == u' ' || c == u'-' || c == u'.' || c == u'(';
}

std::u16string_view withoutEdgeSpaces(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    return text;
}

bool isAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

} // namespace

std::u16string foldName(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result)
        c = letterWithoutDiacritics(c);
    return result;
}

int nameMatch(std::u16string_view foldedName, std::u16string_view foldedText) {
    if (foldedText.empty()) return 0;
    int best = -1;
    for (std::size_t pos = foldedName.find(foldedText); pos != std::u16string_view::npos;
         pos = foldedName.find(foldedText, pos + 1)) {
        // Every occurrence is tried and the lowest rank kept. "SATU MARE" against "MARE" matches
        // at position 5 after a space, rank 1; against "ARE" it matches at position 6 after "M",
        // rank 2.
        const int rank = pos == 0 ? 0 : isSeparator(foldedName[pos - 1]) ? 1 : 2;
        if (best < 0 || rank < best) best = rank;
        if (best == 0) break;
    }
    return best;
}

std::vector<std::uint16_t> stationsForList(const Network& network) {
    struct Entry {
        std::u16string key; // folded, for the order
        std::string name;
        std::uint16_t station;
    };
    std::vector<Entry> entries;
    const std::size_t lastIndex =
        std::min<std::size_t>(network.NrGari, network.NumeGari.size() - 1);
    for (std::size_t i = 1; i <= lastIndex; ++i) {
        const std::string& name = network.NumeGari[i];
        if (name.find_first_not_of(' ') == std::string::npos) continue;
        entries.push_back({foldName(fromBytesLatin1(name)), name, static_cast<std::uint16_t>(i)});
    }
    // Ties on the folded key are ordered by raw name. The sort is stable and entries were added in
    // station order, so equal names sit together with the lowest station first, and the loop below
    // keeps only that one.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.name < b.name;
    });
    std::vector<std::uint16_t> stations;
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (k == 0 || entries[k].name != entries[k - 1].name)
            stations.push_back(entries[k].station);
    return stations;
}

std::uint16_t lookUpStation(const Network& network, std::u16string_view text) {
    text = withoutEdgeSpaces(text);
    if (text.empty()) return 0;
    if (isAscii(text)) {
        // Each char16_t is narrowed to char, which is exact only because the text was checked to
        // be ASCII.
        const std::string ascii(text.begin(), text.end());
        if (const std::uint16_t station = findStation(network, ascii)) return station;
    }
    const std::u16string searched = foldName(text);
    const std::size_t lastIndex =
        std::min<std::size_t>(network.NrGari, network.NumeGari.size() - 1);
    // Each call folds every name again in one linear pass; the first station whose folded name
    // equals the folded text wins.
    for (std::size_t i = 1; i <= lastIndex; ++i)
        if (foldName(fromBytesLatin1(network.NumeGari[i])) == searched)
            return static_cast<std::uint16_t>(i);
    return 0;
}

} // namespace kalvinor
