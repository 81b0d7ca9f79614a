/*
 * Table-driven unit tests for the search rules: on which dates a train runs, which day of the run
 * each stop falls on, which train names pass the rank filter, how rank choices map to option flags
 * and command-line names, and the options set at startup. Each table row gives its own name, and
 * that name is streamed into the failure message so a failing case can be told apart. Trains are
 * built inline with only the fields the rule under test reads.
 */
#include "core/routing/search_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kalvinor {
namespace {

// Fills only period slot 1, so each case exercises one period; state 1 runs, and state 0 is used
// by the suspended case.
TTren trainWith(std::uint16_t days, RunningPeriod period, std::uint8_t state = 1) {
    TTren t;
    t.Stare = state;
    t.Zile = days;
    t.Perioade[1] = period;
    return t;
}

TEST(RunsOnDate, PeriodsDaysHolidaysAndService) {
    const TDate wednesday = dateFromYmd(2026, 3, 4);
    const TDate easterMonday = dateFromYmd(2026, 4, 13); // Easter Monday, a Monday
    // The 0.75 fraction on the end date adds a time of day, which the first-day and last-day cases
    // show is ignored when comparing dates.
    const RunningPeriod march = {dateFromYmd(2026, 3, 1), dateFromYmd(2026, 3, 31) + 0.75};
    struct Case {
        const char* name;
        TTren train;
        TDate data;
        bool runs;
    };
    const Case cases[] = {
        {"inside the period", trainWith(0, march), wednesday, true},
        {"first day, time of day ignored", trainWith(0, {wednesday + 0.9, wednesday + 5}),
         wednesday, true},
        {"last day", trainWith(0, {wednesday - 5, wednesday}), wednesday + 0.5, true},
        {"outside every period", trainWith(0, {wednesday + 1, wednesday + 5}), wednesday, false},
        {"unused period 0-0", trainWith(0, {0, 0}), wednesday, false},
        {"unused periods on day 0", trainWith(0, {0, 0}), 0.0, false},
        {"not on Wednesdays", trainWith(kNotWednesday, march), wednesday, false},
        {"not on Sundays, a Wednesday", trainWith(kNotSunday, march), wednesday, true},
        {"suspended", trainWith(0, march, 0), wednesday, false},
        {"not on holidays, Easter Monday", trainWith(kNotHolidays, {easterMonday, easterMonday}),
         easterMonday, false},
        {"not on Mondays, but on holidays",
         trainWith(kNotMonday | kOnlyHolidays, {easterMonday, easterMonday}), easterMonday, true},
        {"not on Mondays, an ordinary Monday",
         trainWith(kNotMonday | kOnlyHolidays, {easterMonday, easterMonday + 7}), easterMonday + 7,
         false},
    };
    // The day mask is computed from the same date as the one checked, so the two always agree.
    for (const Case& c : cases)
        EXPECT_EQ(runsOnDate(c.train, c.data, computeDayMask(c.data)), c.runs) << c.name;
}

// A time that is not later than the last time seen moves the stop to the next day: in "arrives
// after midnight", the departure is 1380 and the next arrival is 30, and 30 ≤ 1380 puts that stop
// on day 1.
TEST(StopDays, ATimeNotLaterThanTheOneBeforeIsTheNextDay) {
    // Stops as (arrival, departure) minutes; 0 = no time.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> stops;
        std::vector<int> days;
    };
    const Case cases[] = {
        {"within a day", {{0, 600}, {660, 665}, {700, 0}}, {0, 0, 0}},
        {"arrives after midnight", {{0, 1380}, {30, 35}, {90, 0}}, {0, 1, 1}},
        {"leaves after midnight", {{0, 1380}, {1430, 5}, {90, 0}}, {0, 1, 1}},
        {"arrival equal to the departure before", {{0, 600}, {600, 610}}, {0, 1}},
        {"no dwell", {{0, 600}, {660, 660}, {700, 0}}, {0, 0, 0}},
        {"missing times skipped", {{0, 1380}, {0, 0}, {20, 0}}, {0, 0, 1}},
        {"the first arrival is not a time of the run", {{1400, 10}, {60, 0}}, {0, 0}},
    };
    for (const Case& c : cases) {
        TTren t;
        // Station numbers start at 1, so every listed stop counts as present, even when both of
        // its times are 0.
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            t.Gari[i] = static_cast<std::uint16_t>(i + 1);
            t.Sosiri[i] = static_cast<std::uint16_t>(c.stops[i].first);
            t.Plecari[i] = static_cast<std::uint16_t>(c.stops[i].second);
        }
        // Prefilled with 99, so any entry that stopDays leaves unwritten shows up; only the first
        // c.days.size() entries are compared.
        std::vector<std::uint8_t> days(kStopsPerTrain, 99);
        stopDays(t, static_cast<int>(c.stops.size()), days);
        EXPECT_EQ(std::vector<int>(days.begin(),
                                   days.begin() + static_cast<std::ptrdiff_t>(c.days.size())),
                  c.days)
            << c.name;
    }
}

TEST(PassesRankFilter, EachChoiceAdmitsTheRanksAboveIt) {
    // Rows: Regio, Interregio, Interregio night, Intercity, all. Columns: names.
    const char* name[] = {"R 3001", "IR 1651", "IRN 1741", "IC 531", "EC 70",
                          "EN 473", "T 1",     "P 9001",   "A 1",    ""};
    // The rows for Intercity and all are identical. "T" passes under every choice, while "P", "A"
    // and the empty name never pass.
    const bool expected[5][10] = {
        {true, false, false, false, false, false, true, false, false, false},
        {true, true, true, false, false, false, true, false, false, false}, // "IC" needs Intercity
        {true, true, true, false, false, false, true, false, false, false},
        {true, true, true, true, true, true, true, false, false, false},
        {true, true, true, true, true, true, true, false, false, false},
    };
    for (int choice = 0; choice < 5; ++choice) {
        TOptiuni o;
        applyRankChoice(o, static_cast<RankChoice>(choice));
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(passesRankFilter(name[n], o), expected[choice][n])
                << "choice " << choice << ", " << name[n];
    }
    // Clearing the three lower flags directly, without applyRankChoice, shows that each flag is
    // read on its own: Intercity still passes when Regio is off.
    TOptiuni onlyIntercity;
    onlyIntercity.OptRegio = onlyIntercity.OptInterregio = onlyIntercity.OptInterregioNoapte =
        false;
    EXPECT_TRUE(passesRankFilter("IC 531", onlyIntercity));
    EXPECT_FALSE(passesRankFilter("IR 1651", onlyIntercity));
}

TEST(RankChoice, FlagsAndCommandLineNames) {
    TOptiuni o;
    applyRankChoice(o, RankChoice::NightInterregio);
    EXPECT_TRUE(o.OptRegio && o.OptInterregio && o.OptInterregioNoapte);
    EXPECT_FALSE(o.OptIntercity || o.OptToate);
    EXPECT_EQ(rankChoiceFromText("interregio-night"), RankChoice::NightInterregio);
    EXPECT_EQ(rankChoiceFromText("all"), RankChoice::All);
    // Names are matched exactly as written, so a different case gives an empty result.
    EXPECT_FALSE(rankChoiceFromText("Regio"));
}

TEST(TOptiuni, StartUpDefaults) {
    // The travel date is stored unchanged, and 1439 is 23 × 60 + 59, the last minute of the day.
    const TOptiuni o = optionsAtStartup(46000);
    EXPECT_EQ(o.DataCalatoriei, 46000);
    EXPECT_TRUE(o.OptRegio && o.OptInterregio && o.OptInterregioNoapte && o.OptIntercity &&
                o.OptToate);
    EXPECT_EQ(o.PlecareDupa, 0);
    EXPECT_EQ(o.SosireInainte, 1439);
    EXPECT_EQ(o.AsteptareMaxima, 300);
    EXPECT_EQ(o.NrMaximSchimbari, 2);
    EXPECT_EQ(o.NrLegaturiAfisate, 20);
    EXPECT_EQ(o.ModelGrafic, 1);
}

} // namespace
} // namespace kalvinor
