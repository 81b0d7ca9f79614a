/*
 * Builds and reads the items of the information-mode train list. trainListItems makes one "name:
 * relation" item per train and sorts the items with listBoxLess, and jumpPositions finds the first
 * item of each group in that sorted order. trainNameFromItem, itemShownText and elementColour take
 * an item apart, whether or not it has an hour key before "=". kindButtonCaptions picks the
 * type-button captions by the date.
 */
#include "core/results/train_list.h"

#include "core/results/train_category.h"
#include "core/results/unicode_text.h"

#include <algorithm>
#include <cmath>

namespace kalvinor {

namespace {

constexpr double kNewGroupsDay = 40888; // 11 December 2011

bool beginWith(std::u16string_view text, std::u16string_view prefix) {
    // substr clamps at the end of the text, so a text shorter than the prefix simply fails to
    // match.
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::u16string relationText(const TTren& train, const Network& network, bool withoutDiacritics) {
    std::u16string text;
    for (std::size_t r = 0; r < train.Relatie.size(); ++r) {
        const std::uint16_t station = train.Relatie[r];
        if (station == 0) continue;
        // The bound is checked against NumeGariW for both name tables; an index outside it adds no
        // name.
        if (station < network.NumeGariW.size())
            text += withoutDiacritics ? fromBytesLatin1(network.NumeGari[station])
                                      : network.NumeGariW[station];
        if (r + 1 < train.Relatie.size() && train.Relatie[r + 1] != 0) text += u'-';
    }
    return text;
}

bool listBoxLess(std::u16string_view a, std::u16string_view b) {
    // Both sides are compared after atCapitals, so letter case does not change the order.
    return atCapitals(a) < atCapitals(b);
}

std::vector<std::u16string> trainListItems(const Timetable& timetable, const Network& network,
                                           bool withoutDiacritics) {
    std::vector<std::u16string> items;
    const int trainCount =
        std::min<int>(timetable.NrTrenuri, static_cast<int>(timetable.Trenuri.size()) - 1);
    for (int i = 1; i <= trainCount; ++i) {
        const TTren& train = timetable.Trenuri[static_cast<std::size_t>(i)];
        // Trains with Stare 0, an empty name or a transfer name get no item.
        if (train.Stare == 0 || train.Nume.empty() || isTransfer(train.Nume.view())) continue;
        items.push_back(fromBytesLatin1(train.Nume.view()) + u": " +
                        relationText(train, network, withoutDiacritics));
    }
    // stable_sort keeps timetable order for items that compare equal.
    std::stable_sort(
        items.begin(), items.end(),
        [](const std::u16string& a, const std::u16string& b) { return listBoxLess(a, b); });
    return items;
}

JumpPositions jumpPositions(const std::vector<std::u16string>& items) {
    JumpPositions p;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::u16string_view e = items[i];
        if (!p.Regio && beginWith(e, u"R")) p.Regio = i;
        if (!p.Interregio && beginWith(e, u"IR")) p.Interregio = i;
        // An "I" alone does not count: the second character must exist and differ from R, so "IC
        // ..." and "I 5 ..." items are Intercity.
        if (!p.Intercity && e.size() >= 2 && e[0] == u'I' && e[1] != u'R') p.Intercity = i;
        if (!p.EuroCity && beginWith(e, u"E")) p.EuroCity = i;
    }
    return p;
}

std::string trainNameFromItem(std::u16string_view element) {
    const std::size_t equal = element.find(u'=');
    // The text up to the first "=" is a board item's hour key; without "=" the whole item is used.
    if (equal != std::u16string_view::npos) element.remove_prefix(equal + 1);
    element = element.substr(0, element.find(u':'));
    std::string name;
    for (char16_t c : element)
        name += c < 0x100 ? static_cast<char>(c) : '?';
    return name;
}

std::u16string_view itemShownText(std::u16string_view element) {
    const std::size_t equal = element.find(u'=');
    return equal == std::u16string_view::npos ? element : element.substr(equal + 1);
}

std::optional<int> elementColour(std::u16string_view element) {
    const std::u16string_view text = itemShownText(element);
    if (text.empty()) return std::nullopt;
    switch (text[0]) {
    case u'A':
        return kRed;
    case u'E':
        return kGreen;
    case u'I':
        // The same rule as pageTrainColour, applied to the shown text without the hour key.
        return (text.size() >= 2 && text[1] != u'C') ? kRed : kGreen;
    case u'P':
    case u'R':
        return kBlue;
    case u'T':
        return kBlack;
    default:
        return std::nullopt;
    }
}

std::array<std::u16string, 4> kindButtonCaptions(TDate today, bool Engleza) {
    // floor drops the time of day, so the new captions already show for the whole of day
    // kNewGroupsDay.
    if (std::floor(today) >= kNewGroupsDay)
        return {u"Regio", u"Interregio", u"Intercity", u"Eurocity"};
    if (Engleza) return {u"Personal", u"Accelerat", u"Rapid", u"Intercity"};
    return {u"Tren Personal", u"Tren Accelerat", u"Tren Rapid", u"Tren Intercity"};
}

} // namespace kalvinor
