#pragma once
// The interface words with Romanian diacritics that the connections window,
// its panels and its print-out use by index (leading and trailing blanks count).

#include <array>
#include <cstddef>
#include <string_view>

namespace kalvinor {

inline constexpr std::size_t kWordsCount = 17;

inline constexpr std::array<std::u16string_view, kWordsCount> Cuvinte = {
    u"  LEGĂTURI",          // 0: after the count in the list header
    u"  CONTINUĂ",          // 1: footer of a page that is not the last
    u"  LISTĂ",             // 2
    u"  SFÂRȘIT LISTĂ !",   // 3: footer of the last page
    u"Preț întreg",         // 4: fare lines
    u"Distanța relație :",  // 5: distance line
    u"Durata călătoriei :", // 6: travel-time line
    u"  INFORMAȚII  ",      // 7: panel headers
    u" circulă ",           // 8: train title
    u" OPTIMĂ ",            // 9: best-connection header
    u" LEGĂTURA ",          // 10: best-connection header
    u"PAGINA  ANTERIOARĂ",  // 11
    u"PAGINA  URMĂTOARE",   // 12
    u"RENUNȚARE",           // 13
    u"TIPĂRIRE",            // 14
    u"București",           // 15: start of the key Bucharest station names
    u"Băneasa",             // 16
};

} // namespace kalvinor
