#pragma once
// Captions, colours and button fonts of the search options dialog and the
// relation dialog, in Romanian and in English.

#include "core/data/screen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvinor {

struct TexteOptiuni {
    std::string_view fereastra;
    std::string_view grupRang;
    std::array<std::string_view, 5> rang; // Regio, Interregio, Interregio night, Intercity, all
    std::string_view grupData;
    std::string_view grupPlecare;
    std::string_view grupSosire;
    std::string_view grupAsteptare;
    std::string_view grupSchimbari;
    std::string_view grupAfisate;
    std::string_view grupModel;
    std::string_view renuntare;
    std::string_view ok; // the same in both languages
};
const TexteOptiuni& texteOptiuni(bool Engleza);

struct TexteRelatie {
    std::string_view fereastra;
    std::string_view origine;    // Label1
    std::string_view via;        // Label2
    std::string_view destinatie; // Label3
    std::string_view renuntare;  // Button2
    std::string_view calculeaza; // Button1
};
const TexteRelatie& texteRelatie(bool Engleza);

// The relation dialog's refusal, Romanian in both languages, in the warning box.
inline constexpr std::string_view kMesajGariIncorecte = "Nu ati selectat corect garile !";
inline constexpr std::string_view kTitluMesajAtentionare = "Mesaj de atentionare !";

struct CuloareRgb {
    std::uint8_t r = 0, g = 0, b = 0;
};
inline constexpr CuloareRgb kCuloareButonOk{133, 200, 250};       // "OK", "CALCULEAZA LEGATURI"
inline constexpr CuloareRgb kCuloareButonRenuntare{255, 21, 138}; // "RENUNTARE"

struct FontButon {
    std::string_view familie;
    int marime = 0; // points
};
// "Arial" below 900 pixels of screen width, else "Times New Roman"; sizes scale
// with ScaraY, smaller with large fonts.
FontButon fontButoaneOptiuni(const Screen& ecran);
FontButon fontButoaneRelatie(const Screen& ecran);

} // namespace kalvinor
