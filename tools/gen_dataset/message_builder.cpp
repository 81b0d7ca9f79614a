/*
 * Builds each train's message texts and then a shared table that numbers them. withoutDiacritics
 * maps the listed letters to their ASCII base letter and turns any other non-ASCII unit into '?'.
 * trainMessages gives a transfer one fixed text. Any other train gets an optional coach text, the
 * operator, the running days and the exception day lists, each cut to 200 bytes. buildMessageTable
 * then numbers the texts by use and turns every train's texts into numbers.
 */
#include "gen_dataset/message_builder.h"

#include "gen_dataset/running_days.h"

#include <algorithm>
#include <map>

namespace kalvinor::gen {

std::string withoutDiacritics(const std::string& utf8) {
    // The text is walked in UTF-16 units, so a character outside the BMP gives two units, each
    // written as '?'.
    const std::u16string w = utf8ToUtf16(utf8);
    std::string out;
    for (char16_t c : w) {
        switch (c) {
        case u'\u0103':
        case u'\u00E2':
            out += 'a';
            break;
        case u'\u0102':
        case u'\u00C2':
            out += 'A';
            break;
        case u'\u00EE':
            out += 'i';
            break;
        case u'\u00CE':
            out += 'I';
            break;
        // Both the comma-below and the cedilla forms of s and t map to the same letter.
        case u'\u0219':
        case u'\u015F':
            out += 's';
            break;
        case u'\u0218':
        case u'\u015E':
            out += 'S';
            break;
        case u'\u021B':
        case u'\u0163':
            out += 't';
            break;
        case u'\u021A':
        case u'\u0162':
            out += 'T';
            break;
        default:
            out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

std::vector<std::string> trainMessages(const GenTrain& t, Validity v) {
    std::vector<std::string> m;
    // A transfer returns at once, with no operator or day texts.
    if (t.transfer) {
        m.push_back("Transfer intre gari cu alte mijloace (metrou, taxi, pe jos)");
        return m;
    }
    if (t.coach) m.push_back("Autobuz in locul trenului, pe linia inchisa pentru lucrari");
    m.push_back("Operator: " + withoutDiacritics(t.agency));
    DayEncoding enc;
    enc.periods = t.periods;
    enc.days = t.days;
    m.push_back(describeRunningDays(enc, v.from, v.to));
    const std::string no = "Nu circula in zilele: ";
    const std::string da = "Circula si in zilele: ";
    // Both prefixes are 22 bytes, so describeDays gets a budget of 200 - 22 - 5 = 173.
    if (!t.wrongDaysNo.empty()) m.push_back(no + describeDays(t.wrongDaysNo, 200 - no.size() - 5));
    if (!t.wrongDaysYes.empty())
        m.push_back(da + describeDays(t.wrongDaysYes, 200 - da.size() - 5));
    for (auto& s : m)
        if (s.size() > 200) s.resize(200);
    return m;
}

MessageTable buildMessageTable(const std::vector<std::vector<std::string>>& perTrain,
                               GenReport& report, const std::string& fileName) {
    std::map<std::string, int> uses;
    for (const auto& v : perTrain)
        for (const auto& s : v)
            ++uses[s];
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [s, n] : uses)
        order.push_back({n, s});
    // std::map yields the texts in byte order, and the stable sort keeps that order among equal
    // counts, so ties fall alphabetically.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    MessageTable t;
    std::map<std::string, int> number;
    for (const auto& [n, s] : order) {
        if (t.texts.size() >= 800) break;
        t.texts.push_back(s);
        // Numbers are 1-based positions in texts.
        number[s] = static_cast<int>(t.texts.size());
    }
    if (order.size() > 800)
        report.warn(fileName + ": " + std::to_string(order.size() - 800) +
                    " rare messages left out (800 slots)");
    for (const auto& v : perTrain) {
        std::vector<int> nums;
        for (const auto& s : v) {
            const auto it = number.find(s);
            // A text beyond the 800 slots has no number and is dropped from the train's list. Each
            // train keeps at most its first 8 numbered texts, in its own order.
            if (it != number.end() && nums.size() < 8) nums.push_back(it->second);
        }
        t.numbers.push_back(std::move(nums));
    }
    report.note(fileName + ": " + std::to_string(t.texts.size()) + " messages");
    return t;
}

} // namespace kalvinor::gen
