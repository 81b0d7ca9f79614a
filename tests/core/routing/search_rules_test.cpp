#include "core/routing/search_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kalvinor {
namespace {

TTren trenCu(std::uint16_t zile, TPerioada perioada, std::uint8_t stare = 1) {
    TTren t;
    t.Stare = stare;
    t.Zile = zile;
    t.Perioade[1] = perioada;
    return t;
}

TEST(CirculaLaData, PeriodsDaysHolidaysAndService) {
    const TDate miercuri = dateFromYmd(2026, 3, 4);
    const TDate luniPaste = dateFromYmd(2026, 4, 13); // Easter Monday, a Monday
    const TPerioada martie = {dateFromYmd(2026, 3, 1), dateFromYmd(2026, 3, 31) + 0.75};
    struct Caz {
        const char* nume;
        TTren tren;
        TDate data;
        bool circula;
    };
    const Caz cazuri[] = {
        {"inside the period", trenCu(0, martie), miercuri, true},
        {"first day, time of day ignored", trenCu(0, {miercuri + 0.9, miercuri + 5}), miercuri,
         true},
        {"last day", trenCu(0, {miercuri - 5, miercuri}), miercuri + 0.5, true},
        {"outside every period", trenCu(0, {miercuri + 1, miercuri + 5}), miercuri, false},
        {"unused period 0-0", trenCu(0, {0, 0}), miercuri, false},
        {"unused periods on day 0", trenCu(0, {0, 0}), 0.0, false},
        {"not on Wednesdays", trenCu(kNuMiercuri, martie), miercuri, false},
        {"not on Sundays, a Wednesday", trenCu(kNuDuminica, martie), miercuri, true},
        {"suspended", trenCu(0, martie, 0), miercuri, false},
        {"not on holidays, Easter Monday", trenCu(kNuSarbatori, {luniPaste, luniPaste}), luniPaste,
         false},
        {"not on Mondays, but on holidays",
         trenCu(kNuLuni | kNumaiSarbatori, {luniPaste, luniPaste}), luniPaste, true},
        {"not on Mondays, an ordinary Monday",
         trenCu(kNuLuni | kNumaiSarbatori, {luniPaste, luniPaste + 7}), luniPaste + 7, false},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(circulaLaData(c.tren, c.data, calculMascaZi(c.data)), c.circula) << c.nume;
}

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
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            t.Gari[i] = static_cast<std::uint16_t>(i + 1);
            t.Sosiri[i] = static_cast<std::uint16_t>(c.stops[i].first);
            t.Plecari[i] = static_cast<std::uint16_t>(c.stops[i].second);
        }
        std::vector<std::uint8_t> days(kStatiiPeTren, 99);
        stopDays(t, static_cast<int>(c.stops.size()), days);
        EXPECT_EQ(std::vector<int>(days.begin(),
                                   days.begin() + static_cast<std::ptrdiff_t>(c.days.size())),
                  c.days)
            << c.name;
    }
}

TEST(TreceFiltrulDeRang, EachChoiceAdmitsTheRanksAboveIt) {
    // Rows: Regio, Interregio, Interregio night, Intercity, all. Columns: names.
    const char* nume[] = {"R 3001", "IR 1651", "IRN 1741", "IC 531", "EC 70",
                          "EN 473", "T 1",     "P 9001",   "A 1",    ""};
    const bool asteptat[5][10] = {
        {true, false, false, false, false, false, true, false, false, false},
        {true, true, true, true, false, false, true, false, false, false}, // "IC" starts with "I"
        {true, true, true, true, false, false, true, false, false, false},
        {true, true, true, true, true, true, true, false, false, false},
        {true, true, true, true, true, true, true, false, false, false},
    };
    for (int alegere = 0; alegere < 5; ++alegere) {
        TOptiuni o;
        aplicaAlegereRang(o, static_cast<AlegereRang>(alegere));
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(treceFiltrulDeRang(nume[n], o), asteptat[alegere][n])
                << "choice " << alegere << ", " << nume[n];
    }
    TOptiuni doarIntercity;
    doarIntercity.OptRegio = doarIntercity.OptInterregio = doarIntercity.OptInterregioNoapte =
        false;
    EXPECT_TRUE(treceFiltrulDeRang("IC 531", doarIntercity));
    EXPECT_FALSE(treceFiltrulDeRang("IR 1651", doarIntercity));
}

TEST(AlegereRang, FlagsAndCommandLineNames) {
    TOptiuni o;
    aplicaAlegereRang(o, AlegereRang::InterregioNoapte);
    EXPECT_TRUE(o.OptRegio && o.OptInterregio && o.OptInterregioNoapte);
    EXPECT_FALSE(o.OptIntercity || o.OptToate);
    EXPECT_EQ(alegereRangDinText("interregio-night"), AlegereRang::InterregioNoapte);
    EXPECT_EQ(alegereRangDinText("all"), AlegereRang::Toate);
    EXPECT_FALSE(alegereRangDinText("Regio"));
}

TEST(TOptiuni, StartUpDefaults) {
    const TOptiuni o = optiuniLaPornire(46000);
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
