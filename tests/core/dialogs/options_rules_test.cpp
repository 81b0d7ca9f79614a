#include "core/dialogs/options_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace kalvinor {
namespace {

constexpr TDate kAzi = 46100; // a day of 2026

// Options that differ from the start-up values everywhere.
TOptiuni optiuniSchimbate() {
    TOptiuni o = optiuniLaPornire(kAzi - 30);
    aplicaAlegereRang(o, AlegereRang::Interregio);
    o.PlecareDupa = 480;
    o.SosireInainte = 1200;
    o.AsteptareMaxima = 45;
    o.NrMaximSchimbari = 5;
    o.NrLegaturiAfisate = 35;
    o.ModelGrafic = 3;
    return o;
}

TEST(OptionsRules, OpeningShowsTheValuesAndKeepsTheRankChoice) {
    const TOptiuni o = optiuniSchimbate();
    const ControaleOptiuni c = controaleDinOptiuni(o, AlegereRang::Regio);
    EXPECT_EQ(c.rang, AlegereRang::Regio); // not derived from the flags
    EXPECT_EQ(c.DataCalatoriei, kAzi - 30);
    EXPECT_EQ(c.PlecareDupa, 480);
    EXPECT_EQ(c.SosireInainte, 1200);
    EXPECT_EQ(c.AsteptareMaxima, 45);
    EXPECT_EQ(c.textSchimbari, "5");
    EXPECT_EQ(c.textLegaturi, "35");
    EXPECT_EQ(c.textModel, "3");
}

TEST(OptionsRules, OpeningThenOkChangesNothing) {
    TOptiuni o = optiuniSchimbate();
    const TOptiuni inainte = o;
    aplicaControale(o, controaleDinOptiuni(o, AlegereRang::Interregio));
    EXPECT_EQ(std::tie(o.OptRegio, o.OptInterregio, o.OptInterregioNoapte, o.OptIntercity,
                       o.OptToate, o.DataCalatoriei, o.PlecareDupa, o.SosireInainte,
                       o.AsteptareMaxima, o.NrMaximSchimbari, o.NrLegaturiAfisate, o.ModelGrafic),
              std::tie(inainte.OptRegio, inainte.OptInterregio, inainte.OptInterregioNoapte,
                       inainte.OptIntercity, inainte.OptToate, inainte.DataCalatoriei,
                       inainte.PlecareDupa, inainte.SosireInainte, inainte.AsteptareMaxima,
                       inainte.NrMaximSchimbari, inainte.NrLegaturiAfisate, inainte.ModelGrafic));
}

// Each rank choice includes the ones above it; only "all" sets OptToate.
TEST(OptionsRules, RankChoiceSetsTheFlags) {
    struct Caz {
        AlegereRang rang;
        bool regio, interregio, noapte, intercity, toate;
    };
    const Caz cazuri[] = {
        {AlegereRang::Regio, true, false, false, false, false},
        {AlegereRang::Interregio, true, true, false, false, false},
        {AlegereRang::InterregioNoapte, true, true, true, false, false},
        {AlegereRang::Intercity, true, true, true, true, false},
        {AlegereRang::Toate, true, true, true, true, true},
    };
    for (const Caz& caz : cazuri) {
        TOptiuni o = optiuniSchimbate();
        aplicaControale(o, controaleDinOptiuni(o, caz.rang));
        SCOPED_TRACE(static_cast<int>(caz.rang));
        EXPECT_EQ(o.OptRegio, caz.regio);
        EXPECT_EQ(o.OptInterregio, caz.interregio);
        EXPECT_EQ(o.OptInterregioNoapte, caz.noapte);
        EXPECT_EQ(o.OptIntercity, caz.intercity);
        EXPECT_EQ(o.OptToate, caz.toate);
    }
}

// The three lists keep only the digits of what was typed. Starting values:
// 5 changes, 35 listed, model 3.
TEST(OptionsRules, OkKeepsTheDigitsOfTheLists) {
    struct Caz {
        std::string schimbari, legaturi, model;
        int nrSchimbari, nrLegaturi, modelGrafic;
    };
    const Caz cazuri[] = {
        {"8", "300", "0", 2, 44, 1},   // out of 0..6 → 2; one byte of 300; model 0 → 1
        {"", "", "7", 5, 25, 1},       // empty changes keep 5; empty listed → 25; 7 → 1
        {"a3b", "1x5", "x", 3, 15, 3}, // letters dropped; no digit keeps the model
        {"0", "256", "4", 0, 0, 4},    // 0 changes allowed; 256 wraps to 0
        {"6", "50", " 2 ", 6, 50, 2},
        {"99999999999999999999", "99999999999999999999", "65538", 2, 255, 1},
    };
    for (const Caz& caz : cazuri) {
        TOptiuni o = optiuniSchimbate();
        ControaleOptiuni c = controaleDinOptiuni(o, AlegereRang::Toate);
        c.textSchimbari = caz.schimbari;
        c.textLegaturi = caz.legaturi;
        c.textModel = caz.model;
        aplicaControale(o, c);
        SCOPED_TRACE(caz.schimbari + " / " + caz.legaturi + " / " + caz.model);
        EXPECT_EQ(o.NrMaximSchimbari, caz.nrSchimbari);
        EXPECT_EQ(o.NrLegaturiAfisate, caz.nrLegaturi);
        EXPECT_EQ(o.ModelGrafic, caz.modelGrafic);
    }
}

TEST(OptionsRules, OkTakesTheWholeDayAndTheMinutes) {
    TOptiuni o = optiuniSchimbate();
    ControaleOptiuni c = controaleDinOptiuni(o, AlegereRang::Toate);
    c.DataCalatoriei = kAzi + 3.75; // 18:00 on the day
    c.PlecareDupa = 0;
    c.SosireInainte = 0; // 00:00: the search reads it as 23:59
    c.AsteptareMaxima = 90;
    aplicaControale(o, c);
    EXPECT_EQ(o.DataCalatoriei, kAzi + 3);
    EXPECT_EQ(o.PlecareDupa, 0);
    EXPECT_EQ(o.SosireInainte, 0);
    EXPECT_EQ(o.AsteptareMaxima, 90);
}

TEST(OptionsRules, DigitHelpers) {
    EXPECT_EQ(pastreazaCifre("a1 b-2.3c"), "123");
    EXPECT_EQ(pastreazaCifre("ab"), "");
    EXPECT_FALSE(valoareCifre("").has_value());
    EXPECT_EQ(valoareCifre("0042"), 42u);
    EXPECT_EQ(valoareCifre("123456789012345678901234567890"), 0xFFFFFFFFu);
    EXPECT_EQ(valoareCifre("1234", 100), 100u);
}

TEST(OptionsRules, DoubleClickResetRestoresTheStartValuesButNotTheRanks) {
    TOptiuni o = optiuniSchimbate();
    reseteazaOptiunile(o, kAzi);
    const TOptiuni implicite = optiuniLaPornire(kAzi);
    EXPECT_EQ(o.DataCalatoriei, kAzi);
    EXPECT_EQ(o.NrMaximSchimbari, implicite.NrMaximSchimbari);
    EXPECT_EQ(o.AsteptareMaxima, implicite.AsteptareMaxima);
    EXPECT_EQ(o.PlecareDupa, implicite.PlecareDupa);
    EXPECT_EQ(o.SosireInainte, implicite.SosireInainte);
    EXPECT_EQ(o.NrLegaturiAfisate, implicite.NrLegaturiAfisate);
    EXPECT_EQ(o.ModelGrafic, implicite.ModelGrafic);
    // The Interregio choice made before stays.
    EXPECT_TRUE(o.OptInterregio);
    EXPECT_FALSE(o.OptInterregioNoapte);
    EXPECT_FALSE(o.OptIntercity);
    EXPECT_FALSE(o.OptToate);
}

TEST(OptionsRules, TimePickerValuesStayWithinTheDay) {
    struct Caz {
        std::int32_t minute;
        int ora, minut;
    };
    const Caz cazuri[] = {{0, 0, 0}, {300, 5, 0}, {1439, 23, 59}, {-5, 0, 0}, {5000, 23, 59}};
    for (const Caz& caz : cazuri) {
        const OraMinut om = oraMinutDinMinute(caz.minute);
        EXPECT_EQ(om.ora, caz.ora) << caz.minute;
        EXPECT_EQ(om.minut, caz.minut) << caz.minute;
    }
}

} // namespace
} // namespace kalvinor
