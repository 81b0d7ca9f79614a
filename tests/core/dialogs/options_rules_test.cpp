/*
 * Tests the rules behind the options dialog without any window. These cover reading TOptiuni into
 * OptionsControls and back, and turning the rank choice into the rank flags. They also cover
 * parsing the three list texts by their digits, refusing an out-of-range connection count, the
 * reset, and turning minutes into a picker value. Most tests start from changedOptions, so any
 * value the code fails to write keeps a distinctive non-default value.
 */
#include "core/dialogs/options_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace kalvinor {
namespace {

constexpr TDate kToday = 46100; // a day of 2026

// Options that differ from the start-up values everywhere.
TOptiuni changedOptions() {
    // Thirty days before kToday, so that the travel date also differs from the start-up date.
    TOptiuni o = optionsAtStartup(kToday - 30);
    applyRankChoice(o, RankChoice::Interregio);
    o.PlecareDupa = 480;
    o.SosireInainte = 1200;
    o.AsteptareMaxima = 45;
    o.NrMaximSchimbari = 5;
    o.NrLegaturiAfisate = 35;
    o.ModelGrafic = 3;
    return o;
}

TEST(OptionsRules, OpeningShowsTheValuesAndKeepsTheRankChoice) {
    const TOptiuni o = changedOptions();
    const OptionsControls c = controlsFromOptions(o, RankChoice::Regio);
    // The flags in o say Interregio, yet the control shows the rank passed in.
    EXPECT_EQ(c.rank, RankChoice::Regio); // not derived from the flags
    EXPECT_EQ(c.DataCalatoriei, kToday - 30);
    EXPECT_EQ(c.PlecareDupa, 480);
    EXPECT_EQ(c.SosireInainte, 1200);
    EXPECT_EQ(c.AsteptareMaxima, 45);
    // The three counts appear as decimal text in their lists.
    EXPECT_EQ(c.changesText, "5");
    EXPECT_EQ(c.connectionsText, "35");
    EXPECT_EQ(c.textModel, "3");
}

TEST(OptionsRules, OpeningThenOkChangesNothing) {
    TOptiuni o = changedOptions();
    const TOptiuni before = o;
    // The rank passed in matches the one changedOptions applied, so a full round trip must leave
    // every compared field unchanged.
    applyControls(o, controlsFromOptions(o, RankChoice::Interregio));
    EXPECT_EQ(std::tie(o.OptRegio, o.OptInterregio, o.OptInterregioNoapte, o.OptIntercity,
                       o.OptToate, o.DataCalatoriei, o.PlecareDupa, o.SosireInainte,
                       o.AsteptareMaxima, o.NrMaximSchimbari, o.NrLegaturiAfisate, o.ModelGrafic),
              std::tie(before.OptRegio, before.OptInterregio, before.OptInterregioNoapte,
                       before.OptIntercity, before.OptToate, before.DataCalatoriei,
                       before.PlecareDupa, before.SosireInainte, before.AsteptareMaxima,
                       before.NrMaximSchimbari, before.NrLegaturiAfisate, before.ModelGrafic));
}

// Each rank choice includes the ones above it; only "all" sets OptToate.
TEST(OptionsRules, RankChoiceSetsTheFlags) {
    struct Case {
        RankChoice rank;
        bool regio, interregio, night, intercity, all;
    };
    const Case cases[] = {
        {RankChoice::Regio, true, false, false, false, false},
        {RankChoice::Interregio, true, true, false, false, false},
        {RankChoice::NightInterregio, true, true, true, false, false},
        {RankChoice::Intercity, true, true, true, true, false},
        {RankChoice::All, true, true, true, true, true},
    };
    for (const Case& testCase : cases) {
        TOptiuni o = changedOptions();
        // The rank reaches the flags only through applyControls; controlsFromOptions just carries
        // it.
        applyControls(o, controlsFromOptions(o, testCase.rank));
        SCOPED_TRACE(static_cast<int>(testCase.rank));
        EXPECT_EQ(o.OptRegio, testCase.regio);
        EXPECT_EQ(o.OptInterregio, testCase.interregio);
        EXPECT_EQ(o.OptInterregioNoapte, testCase.night);
        EXPECT_EQ(o.OptIntercity, testCase.intercity);
        EXPECT_EQ(o.OptToate, testCase.all);
    }
}

// The three lists keep only the digits of what was typed. Starting values:
// 5 changes, 35 listed, model 3.
TEST(OptionsRules, OkKeepsTheDigitsOfTheLists) {
    struct Case {
        std::string changes, connections, model;
        int changeCount, connectionCount, graphicModel;
    };
    // In the row of 20-digit texts, digitsValue saturates to 0xFFFFFFFF. The change count is then
    // outside 0..6 and falls back to 2, the count of connections is refused and stays 35, and
    // model 65538 becomes 1.
    const Case cases[] = {
        {"8", "300", "0", 2, 35, 1},   // out of 0..6 → 2; 300 refused, 35 stays; model 0 → 1
        {"", "", "7", 5, 25, 1},       // empty changes keep 5; empty listed → 25; 7 → 1
        {"a3b", "1x5", "x", 3, 15, 3}, // letters dropped; no digit keeps the model
        {"0", "256", "4", 0, 35, 4},   // 0 changes allowed; 256 refused
        {"6", "50", " 2 ", 6, 50, 2},
        {"99999999999999999999", "99999999999999999999", "65538", 2, 35, 1},
        {"1", "255", "1", 1, 255, 1},
    };
    for (const Case& testCase : cases) {
        TOptiuni o = changedOptions();
        // Each case starts again from 5 changes, 35 listed and model 3, so a kept value shows as
        // that start value.
        OptionsControls c = controlsFromOptions(o, RankChoice::All);
        c.changesText = testCase.changes;
        c.connectionsText = testCase.connections;
        c.textModel = testCase.model;
        applyControls(o, c);
        SCOPED_TRACE(testCase.changes + " / " + testCase.connections + " / " + testCase.model);
        EXPECT_EQ(o.NrMaximSchimbari, testCase.changeCount);
        EXPECT_EQ(o.NrLegaturiAfisate, testCase.connectionCount);
        EXPECT_EQ(o.ModelGrafic, testCase.graphicModel);
    }
}

// A count of connections listed outside 1..255 would list nothing (the byte
// keeps 0 for 0 and 256): "OK" is refused with the warning instead.
TEST(OptionsRules, CountOutsideOneTo255IsRefused) {
    struct Case {
        const char* text;
        bool refused;
    };
    // "000" is refused because its value is 0, while "0255" passes because leading zeros give 255.
    // Texts with no digits ("" and "x") are not refused here.
    for (const Case c : {Case{"0", true}, Case{"256", true}, Case{"300", true}, Case{"000", true},
                         Case{"99999999999999999999", true}, Case{"1", false}, Case{"255", false},
                         Case{"0255", false}, Case{"", false}, Case{"x", false}}) {
        // The controls are default-built, so only connectionsText varies between cases.
        OptionsControls controls;
        controls.connectionsText = c.text;
        const auto refusal = controlsRefusal(controls);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.text;
        if (refusal) {
            EXPECT_EQ(*refusal, "Numarul de legaturi afisate trebuie sa fie intre 1 si 255 !");
        }
    }
}

TEST(OptionsRules, OkTakesTheWholeDayAndTheMinutes) {
    TOptiuni o = changedOptions();
    OptionsControls c = controlsFromOptions(o, RankChoice::All);
    // 3.75 days past kToday must be cut down to the whole day kToday + 3.
    c.DataCalatoriei = kToday + 3.75; // 18:00 on the day
    c.PlecareDupa = 0;
    c.SosireInainte = 0; // 00:00: the search reads it as 23:59
    c.AsteptareMaxima = 90;
    applyControls(o, c);
    EXPECT_EQ(o.DataCalatoriei, kToday + 3);
    EXPECT_EQ(o.PlecareDupa, 0);
    EXPECT_EQ(o.SosireInainte, 0);
    EXPECT_EQ(o.AsteptareMaxima, 90);
}

TEST(OptionsRules, DigitHelpers) {
    // Every character that is not a digit is dropped, including spaces, signs and dots.
    EXPECT_EQ(keepDigits("a1 b-2.3c"), "123");
    EXPECT_EQ(keepDigits("ab"), "");
    EXPECT_FALSE(digitsValue("").has_value());
    EXPECT_EQ(digitsValue("0042"), 42u);
    // Values that do not fit are saturated to 0xFFFFFFFF rather than wrapped.
    EXPECT_EQ(digitsValue("123456789012345678901234567890"), 0xFFFFFFFFu);
    // The second argument caps the result: 1234 with a cap of 100 gives 100.
    EXPECT_EQ(digitsValue("1234", 100), 100u);
}

TEST(OptionsRules, DoubleClickResetRestoresTheStartValuesButNotTheRanks) {
    TOptiuni o = changedOptions();
    // Resetting sets the date to the day given and the other fields to the start-up values, but
    // leaves the rank flags as changedOptions set them.
    resetOptions(o, kToday);
    const TOptiuni defaults = optionsAtStartup(kToday);
    EXPECT_EQ(o.DataCalatoriei, kToday);
    EXPECT_EQ(o.NrMaximSchimbari, defaults.NrMaximSchimbari);
    EXPECT_EQ(o.AsteptareMaxima, defaults.AsteptareMaxima);
    EXPECT_EQ(o.PlecareDupa, defaults.PlecareDupa);
    EXPECT_EQ(o.SosireInainte, defaults.SosireInainte);
    EXPECT_EQ(o.NrLegaturiAfisate, defaults.NrLegaturiAfisate);
    EXPECT_EQ(o.ModelGrafic, defaults.ModelGrafic);
    // The Interregio choice made before stays.
    EXPECT_TRUE(o.OptInterregio);
    EXPECT_FALSE(o.OptInterregioNoapte);
    EXPECT_FALSE(o.OptIntercity);
    EXPECT_FALSE(o.OptToate);
}

TEST(OptionsRules, TimePickerValuesStayWithinTheDay) {
    struct Case {
        std::int32_t minutes;
        int hour, minute;
    };
    // Minutes are kept within the day: -5 shows as 00:00 and 5000 as 23:59.
    const Case cases[] = {{0, 0, 0}, {300, 5, 0}, {1439, 23, 59}, {-5, 0, 0}, {5000, 23, 59}};
    for (const Case& testCase : cases) {
        const HourMinute om = hourMinuteFromMinutes(testCase.minutes);
        EXPECT_EQ(om.hour, testCase.hour) << testCase.minutes;
        EXPECT_EQ(om.minute, testCase.minute) << testCase.minutes;
    }
}

} // namespace
} // namespace kalvinor
