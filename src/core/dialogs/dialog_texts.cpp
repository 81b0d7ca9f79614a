/*
 * Holds the fixed captions of the options and relation dialogs in both languages and picks button
 * fonts from the screen's width, large-font setting and ScaraY. The caption getters return
 * references to constexpr tables, so the views they hand out stay valid for the whole run.
 */
#include "core/dialogs/dialog_texts.h"

namespace kalvinor {

namespace {

constexpr OptionsTexts kRoOptions{
    "Optiuni la Calculul legaturilor",
    "RANGUL TRENURILOR DIN LEGATURI",
    {"Trenuri Regio", "Trenuri Interregio", "Trenuri Interregio night", "Trenuri Intercity",
     "Toate Tipurile de Trenuri"},
    "Selectie Data Calatoriei",
    "Cu plecare dupa ora :",
    "Cu sosire inainte de ora :",
    "Timp maxim de Asteptare",
    "Nr.maxim Schimbari",
    "Nr.Legaturi Afisate",
    "Model Grafic",
    "RENUNTARE",
    "OK",
};

constexpr OptionsTexts kEnOptions{
    "Options",
    "TYPE OF TRAINS",
    {"Regio", "Interregio", "Interregio night", "Intercity", "All Train Types"},
    "Travel Date",
    "Departure after :",
    "Arrival before :",
    "Waiting time",
    "Changes",
    "Connec. displayed",
    "Graphic Pattern",
    "CANCEL",
    "OK",
};

constexpr RelationTexts kRoRelation{
    "Selectie relatie", "ORIGINE :", "VIA :", "DESTINATIE :", "RENUNTARE", "CALCULEAZA LEGATURI"};
constexpr RelationTexts kEnRelation{
    "Select Relation", "DEPARTURE :", "WAY :", "ARRIVAL :", "CANCEL", "CALCULATE"};

constexpr std::string_view kArial = "Arial";
constexpr std::string_view kTimes = "Times New Roman";

bool narrowScreen(const Screen& screen) {
    return screen.LatimeEcran < 900;
}

// Font size k in points times the vertical scale, rounded with roundHalfEven; at ScaraY 1.0, k
// comes back unchanged.
int scaled(int k, const Screen& screen) {
    return roundHalfEven(static_cast<double>(k) * static_cast<double>(screen.ScaraY));
}

} // namespace

const OptionsTexts& optionsTexts(bool Engleza) {
    return Engleza ? kEnOptions : kRoOptions;
}
const RelationTexts& relationTexts(bool Engleza) {
    return Engleza ? kEnRelation : kRoRelation;
}

ButtonFont optionsButtonsFont(const Screen& screen) {
    const bool narrow = narrowScreen(screen);
    // Large fonts take the smaller sizes: 8 narrow or 6 wide, against 10 or 9 otherwise. A
    // 1024-pixel-wide screen with normal fonts at ScaraY 1.0 gets Times New Roman at 9.
    const int k = screen.FonturiMari ? (narrow ? 8 : 6) : (narrow ? 10 : 9);
    return {narrow ? kArial : kTimes, scaled(k, screen)};
}

ButtonFont relationButtonsFont(const Screen& screen) {
    const bool narrow = narrowScreen(screen);
    if (screen.FonturiMari) return {narrow ? kArial : kTimes, scaled(narrow ? 9 : 6, screen)};
    // With normal fonts only the narrow screen scales; a wide screen gets a fixed 11 points
    // whatever ScaraY is.
    return {narrow ? kArial : kTimes, narrow ? scaled(10, screen) : 11};
}

} // namespace kalvinor
