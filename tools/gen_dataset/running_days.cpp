/*
 * Turns a train's list of running days into a compact encoding and lists the days on which that
 * encoding is wrong. The encoding has up to three date periods, a mask of weekdays on which the
 * train does not run, and two holiday flags. encodeRunningDays tries candidate period splits and
 * masks and keeps the one with the fewest wrong days. listWrongDays then fills the two exception
 * lists with the rule encodingRuns applies. describeDays and describeRunningDays render day lists
 * and encodings as Romanian text. Holidays come from a caller-supplied rule.
 */
#include "gen_dataset/running_days.h"

#include "core/data/calendar.h"
#include "gen_dataset/day_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>

namespace kalvinor::gen {

namespace {

// Bit of Zile / MascaZi for a day: Sunday 1, Monday 2, … Saturday 64.
std::uint16_t weekdayBit(int day) {
    // Monday to Saturday shift 1 by their weekday number, so Saturday is 1 << 6 = 64; Sunday (7)
    // wraps to bit 0.
    const int w = weekdayOfDay(day); // Monday = 1 … Sunday = 7
    return static_cast<std::uint16_t>(w == 7 ? 1 : 1 << w);
}

} // namespace

bool programHoliday(int day) {
    return isPublicHoliday(static_cast<TDate>(day));
}

// A set weekday bit means the train does not run on that weekday. On a holiday, 0x80 also stops
// it, while 0x100 makes it run regardless. With days = 0x141, Saturdays and Sundays are off, yet a
// Saturday holiday still runs.
bool encodingRuns(const std::vector<GenPeriod>& periods, std::uint16_t days, int day,
                  const HolidayRule& holiday) {
    const bool inPeriod = std::any_of(periods.begin(), periods.end(), [&](const GenPeriod& p) {
        return p.from <= day && day <= p.to;
    });
    // Outside every period the train never runs, whatever the bits say.
    if (!inPeriod) return false;
    const bool onHoliday = holiday(day);
    const std::uint16_t mask = static_cast<std::uint16_t>(weekdayBit(day) | (onHoliday ? 0x80 : 0));
    const std::uint16_t holidayFlag = onHoliday ? 0x100 : 0;
    return (days & mask) == 0 || (days & holidayFlag) != 0;
}

void listWrongDays(DayEncoding& enc, const std::vector<int>& days, int firstDay, int lastDay,
                   const HolidayRule& holiday) {
    // withoutRunning gets days the encoding predicts but the train does not run; withRunning gets
    // running days the encoding fails to predict.
    enc.withoutRunning.clear();
    enc.withRunning.clear();
    const std::set<int> runs(days.begin(), days.end());
    for (int d = firstDay; d <= lastDay; ++d) {
        const bool predicted = encodingRuns(enc.periods, enc.days, d, holiday);
        const bool real = runs.count(d) > 0;
        if (predicted && !real) enc.withoutRunning.push_back(d);
        if (!predicted && real) enc.withRunning.push_back(d);
    }
}

DayEncoding encodeRunningDays(const std::vector<int>& days, int firstDay, int lastDay,
                              const HolidayRule& holiday) {
    DayEncoding best;
    // No running days or an inverted range gives the default encoding with empty exception lists.
    if (days.empty() || lastDay < firstDay) return best;
    std::vector<int> sorted(days);
    std::sort(sorted.begin(), sorted.end());
    const std::size_t span = static_cast<std::size_t>(lastDay - firstDay + 1);
    // These per-day tables are indexed from firstDay so that the search never recomputes holidays
    // or weekdays; running days outside the range are ignored here.
    std::vector<char> runs(span, 0), hol(span, 0);
    std::vector<std::uint16_t> bit(span, 0);
    for (int d : sorted)
        if (d >= firstDay && d <= lastDay) runs[static_cast<std::size_t>(d - firstDay)] = 1;
    for (std::size_t i = 0; i < span; ++i) {
        const int d = firstDay + static_cast<int>(i);
        hol[i] = holiday(d);
        bit[i] = weekdayBit(d);
    }
    // Candidate breaks between periods: the longest stretches without running.
    std::vector<std::size_t> gaps; // index i: break between sorted[i] and sorted[i+1]
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        if (sorted[i + 1] - sorted[i] > 1) gaps.push_back(i);
    // Longest gaps come first, and the stable sort keeps earlier gaps ahead on equal lengths; only
    // the 12 longest are kept.
    std::stable_sort(gaps.begin(), gaps.end(), [&](std::size_t a, std::size_t b) {
        return sorted[a + 1] - sorted[a] > sorted[b + 1] - sorted[b];
    });
    if (gaps.size() > 12) gaps.resize(12);
    // The break sets are: none, each single gap, and each pair of gaps. That makes at most 1 + 12
    // + 66 = 79 sets, each splitting the days into one to three groups.
    std::vector<std::vector<std::size_t>> breakSets{{}};
    for (std::size_t a = 0; a < gaps.size(); ++a) {
        breakSets.push_back({gaps[a]});
        for (std::size_t b = a + 1; b < gaps.size(); ++b)
            breakSets.push_back({std::min(gaps[a], gaps[b]), std::max(gaps[a], gaps[b])});
    }
    std::size_t bestWrong = SIZE_MAX;
    for (const auto& breaks : breakSets) {
        std::vector<GenPeriod> groups;
        std::size_t from = 0;
        for (std::size_t b : breaks) {
            // Each group starts and ends on a running day, so every period does too.
            groups.push_back({sorted[from], sorted[b]});
            from = b + 1;
        }
        groups.push_back({sorted[from], sorted.back()});
        // Any non-empty choice of the groups may become the periods: a part of
        // the year with another weekday pattern can be left out whole.
        for (unsigned mask = 1; mask < (1u << groups.size()); ++mask) {
            std::vector<GenPeriod> periods;
            for (std::size_t g = 0; g < groups.size(); ++g)
                if (mask & (1u << g)) periods.push_back(groups[g]);
            std::vector<char> inPeriod(span, 0);
            for (const auto& p : periods)
                for (int d = std::max(p.from, firstDay); d <= std::min(p.to, lastDay); ++d)
                    inPeriod[static_cast<std::size_t>(d - firstDay)] = 1;
            // Weekday bits from the ordinary days inside the periods: a weekday
            // is marked "does not run" when the train misses it more often than not.
            std::array<int, 7> runCount{}, missCount{};
            for (std::size_t i = 0; i < span; ++i) {
                // Holidays are left out of the count because the holiday flags decide them.
                if (!inPeriod[i] || hol[i]) continue;
                const std::size_t w = static_cast<std::size_t>(std::countr_zero(bit[i]));
                (runs[i] ? runCount : missCount)[w]++;
            }
            std::uint16_t bits = 0;
            for (std::size_t w = 0; w < 7; ++w)
                if (missCount[w] > runCount[w]) bits |= static_cast<std::uint16_t>(1u << w);
            for (std::uint16_t flag :
                 {std::uint16_t{0}, std::uint16_t{0x80}, std::uint16_t{0x100}}) {
                const std::uint16_t tried = static_cast<std::uint16_t>(bits | flag);
                std::size_t wrong = 0;
                // Days outside the periods count as predicted not running. The count stops once it
                // passes the best so far, but still finishes on a tie.
                for (std::size_t i = 0; i < span && wrong <= bestWrong; ++i) {
                    bool predicted = false;
                    if (inPeriod[i]) {
                        const std::uint16_t dayMask =
                            static_cast<std::uint16_t>(bit[i] | (hol[i] ? 0x80 : 0));
                        // The same rule as encodingRuns, applied to the precomputed tables.
                        predicted = (tried & dayMask) == 0 || (hol[i] && (tried & 0x100));
                    }
                    wrong += predicted != static_cast<bool>(runs[i]);
                }
                // Ties go to fewer periods, then to the earlier candidate, which makes the
                // unbroken single period tried first the preferred one.
                if (wrong < bestWrong ||
                    (wrong == bestWrong && periods.size() < best.periods.size())) {
                    bestWrong = wrong;
                    best.periods = periods;
                    best.days = tried;
                }
            }
        }
    }
    // The exception lists are rebuilt from the chosen encoding with the caller's holiday rule.
    listWrongDays(best, sorted, firstDay, lastDay, holiday);
    return best;
}

// For each month, day numbers are joined by commas, with consecutive runs written as first-last,
// then followed by ".MM.YYYY"; months are joined by "; ". Days 3, 4, 5 and 9 of one month give
// "3-5,9" plus that month's suffix.
std::string describeDays(const std::vector<int>& days, std::size_t maxLength) {
    // Runs of consecutive days within a month become "1-4", months "…01.2026".
    std::string out;
    std::size_t i = 0;
    while (i < days.size()) {
        const Ymd first = ymdFromDay(days[i]);
        std::string month;
        // A month's part collects days until one falls in another month, so ascending input gives
        // one part per month.
        while (i < days.size()) {
            const Ymd d = ymdFromDay(days[i]);
            if (d.month != first.month || d.an != first.an) break;
            std::size_t j = i;
            // A run also stops at the month's end, because the next day number then belongs to the
            // following month.
            while (j + 1 < days.size() && days[j + 1] == days[j] + 1 &&
                   ymdFromDay(days[j + 1]).month == d.month)
                ++j;
            if (!month.empty()) month += ",";
            month += std::to_string(d.day);
            if (j > i) {
                month += '-';
                month += std::to_string(ymdFromDay(days[j]).day);
            }
            i = j + 1;
        }
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%02d.%04d", first.month, first.an);
        const std::string part = (out.empty() ? "" : "; ") + month + suffix;
        // When the next month would push the text past maxLength, " s.a." is appended instead and
        // the rest is dropped, so the result may exceed maxLength by those five characters.
        if (out.size() + part.size() > maxLength) {
            out += " s.a.";
            break;
        }
        out += part;
    }
    return out;
}

std::string describeRunningDays(const DayEncoding& enc, int firstDay, int lastDay) {
    static const char* kName[7] = {"luni",   "marti",   "miercuri", "joi",
                                   "vineri", "sambata", "duminica"};
    std::vector<int> runsOn; // Monday = 1 …
    // A weekday runs when its does-not-run bit is clear, using the same bit layout as weekdayBit.
    for (int w = 1; w <= 7; ++w)
        if (!(enc.days & (w == 7 ? 1 : 1 << w))) runsOn.push_back(w);
    std::string s;
    // Fixed phrases cover all days, no weekday, Monday to Friday, Monday to Saturday and the
    // weekend. Six days name the one missing; any other set lists the days, with " si " before the
    // last.
    if (runsOn.size() == 7)
        s = "Circula zilnic";
    else if (runsOn.empty())
        s = "Circula numai in sarbatori legale";
    else if (runsOn == std::vector<int>{1, 2, 3, 4, 5})
        s = "Circula de luni pana vineri";
    else if (runsOn == std::vector<int>{1, 2, 3, 4, 5, 6})
        s = "Circula de luni pana sambata";
    else if (runsOn == std::vector<int>{6, 7})
        s = "Circula sambata si duminica";
    else if (runsOn.size() == 6) {
        for (int w = 1; w <= 7; ++w)
            if (std::find(runsOn.begin(), runsOn.end(), w) == runsOn.end())
                s = std::string("Circula zilnic, mai putin ") + kName[w - 1];
    } else {
        s = "Circula ";
        for (std::size_t i = 0; i < runsOn.size(); ++i) {
            if (i > 0) s += i + 1 == runsOn.size() ? " si " : ", ";
            s += kName[runsOn[i] - 1];
        }
    }
    // The holiday clause appears only when some weekday runs; 0x100 is checked first, so it wins
    // when both flags are set.
    if (!runsOn.empty()) {
        if (enc.days & 0x100)
            s += ", si in sarbatori legale";
        else if (enc.days & 0x80)
            s += ", nu in sarbatori legale";
    }
    // Periods are named unless there is exactly one covering firstDay to lastDay. Since
    // encodeRunningDays bounds periods by running days, that requires the train to run on both
    // ends of the range.
    const bool wholeYear =
        enc.periods.size() == 1 && enc.periods[0].from == firstDay && enc.periods[0].to == lastDay;
    if (!wholeYear && !enc.periods.empty()) {
        s += enc.periods.size() == 1 ? ", in perioada " : ", in perioadele ";
        for (std::size_t i = 0; i < enc.periods.size(); ++i) {
            if (i > 0) s += ", ";
            if (enc.periods[i].from == enc.periods[i].to)
                s += formatDayRo(enc.periods[i].from);
            else
                s += formatDayRo(enc.periods[i].from) + "-" + formatDayRo(enc.periods[i].to);
        }
    }
    return s;
}

} // namespace kalvinor::gen
