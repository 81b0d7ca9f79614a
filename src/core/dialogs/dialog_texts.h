#pragma once
// Captions, colours and button fonts of the search options dialog and the
// relation dialog, in Romanian and in English.

#include "core/data/screen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvinor {

struct OptionsTexts {
    std::string_view window;
    std::string_view rankGroup;
    std::array<std::string_view, 5> rank; // Regio, Interregio, Interregio night, Intercity, all
    std::string_view dateGroup;
    std::string_view departureGroup;
    std::string_view arrivalGroup;
    std::string_view waitGroup;
    std::string_view changesGroup;
    std::string_view shownGroup;
    std::string_view modelGroup;
    std::string_view cancel;
    std::string_view ok; // the same in both languages
};
const OptionsTexts& optionsTexts(bool Engleza);

struct RelationTexts {
    std::string_view window;
    std::string_view origin;      // Label1
    std::string_view via;         // Label2
    std::string_view destination; // Label3
    std::string_view cancel;      // Button2
    std::string_view compute;     // Button1
};
const RelationTexts& relationTexts(bool Engleza);

// The relation dialog's refusal, Romanian in both languages, in the warning box.
inline constexpr std::string_view kWrongStationsMessage = "Nu ati selectat corect garile !";
inline constexpr std::string_view kWarningMessageTitle = "Mesaj de atentionare !";

struct RgbColour {
    std::uint8_t r = 0, g = 0, b = 0;
};
inline constexpr RgbColour kOkButtonColour{133, 200, 250};    // "OK", "CALCULEAZA LEGATURI"
inline constexpr RgbColour kCancelButtonColour{255, 21, 138}; // "RENUNTARE"

struct ButtonFont {
    std::string_view family;
    int size = 0; // points
};
// "Arial" below 900 pixels of screen width, else "Times New Roman"; sizes scale
// with ScaraY, smaller with large fonts.
ButtonFont optionsButtonsFont(const Screen& screen);
ButtonFont relationButtonsFont(const Screen& screen);

} // namespace kalvinor
