/*
 * Implements the tests the connection builder applies per train and per station. They cover
 * whether a train runs on a date, on which day of its run it reaches each stop, whether its name
 * passes the rank filter, and which name-based station rules apply. computeStationRules folds the
 * name tests into one byte per station number, so a search reads them by index instead of
 * comparing names.
 */
#include "core/routing/search_rules.h"

#include <algorithm>
#include <array>

namespace kalvinor {

bool runsOnDate(const TTren& train, TDate date, TravelDayMask mask) {
    const std::int32_t day = wholeDay(date);
    bool inPeriod = false;
    for (const RunningPeriod& p : train.Perioade)
        if (p != RunningPeriod{} && wholeDay(p.DeLa) <= day && day <= wholeDay(p.PanaLa)) {
            inPeriod = true;
            break;
        }
    if (!inPeriod) return false;
    // Both tests are bitwise ANDs with Zile, so any shared bit counts; when no MascaZi bit is
    // shared the day is allowed whatever the holiday bit says.
    if ((train.Zile & mask.MascaZi) != 0 && (train.Zile & mask.EsteSarbatoare) == 0) return false;
    return train.Stare != 0;
}

void stopDays(const TTren& train, int n, std::span<std::uint8_t> days) {
    int day = 0, previous = -1;
    // pass keeps the previous nonzero time; a time earlier than it, or an arrival equal to it,
    // moves to the next day. E.g. a departure at 1430 followed by an arrival at 20 gives day 1
    // from that stop on.
    const auto pass = [&](int minute, bool arrival) {
        if (minute == 0) return;
        if (previous >= 0 && (minute < previous || (arrival && minute == previous))) ++day;
        previous = minute;
    };
    // The loop also stops at days.size(), so a short span leaves later stops unwritten; day counts
    // above 255 are clamped.
    for (int i = 1; i <= n && static_cast<std::size_t>(i) <= days.size(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (i > 1) pass(train.Sosiri[k], true);
        pass(train.Plecari[k], false);
        days[k] = static_cast<std::uint8_t>(std::min(day, 255));
    }
}

bool passesRankFilter(std::string_view name, const TOptiuni& o) {
    if (name.empty()) return false;
    switch (name[0]) {
    case 'R':
        return o.OptRegio;
    case 'I':
        // Intercity trains ("IC...") need the Intercity choice; the other "I"
        // names are Interregio trains, by day or by night.
        if (name.size() > 1 && name[1] == 'C') return o.OptIntercity;
        return o.OptInterregio || o.OptInterregioNoapte;
    case 'E':
        return o.OptIntercity;
    case 'T':
        return true;
    default:
        return false;
    }
}

bool isBucurestiStationFive(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kStations = {
        "Bucuresti Basarab", "Bucuresti Obor", "Bucuresti Progresu", "Titan Sud Hm",
        "Bucuresti Baneasa"};
    for (const auto g : kStations)
        if (name == g) return true;
    return false;
}

bool isBucurestiStationFour(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kStations = {
        "Carpati h", "Bucuresti Basarab h", "Bucuresti Basarab", "Bucuresti Nord"};
    for (const auto g : kStations)
        if (name == g) return true;
    return false;
}

bool isBordeiHc(std::string_view name) {
    return name == "Bordei hc";
}
bool isCraiova(std::string_view name) {
    return name == "Craiova";
}

void computeStationRules(const Network& network, std::vector<std::uint8_t>& rules) {
    // assign resets every slot, so stations with no name, or beyond NumeGari, keep 0.
    rules.assign(kMaxStations + 1, 0);
    for (std::size_t g = 1; g <= kMaxStations && g < network.NumeGari.size(); ++g) {
        const std::string_view name = network.NumeGari[g];
        if (name.empty()) continue;
        std::uint8_t r = 0;
        if (isBucurestiStationFive(name)) r |= kStationFive;
        if (isBucurestiStationFour(name)) r |= kStationFour;
        if (isBordeiHc(name)) r |= kBordeiStation;
        if (isCraiova(name)) r |= kCraiovaStation;
        rules[g] = r;
    }
}

} // namespace kalvinor
