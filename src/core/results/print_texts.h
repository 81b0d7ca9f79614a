#pragma once
// The texts of the print dialog (TForm2) and of its warning, in both languages.

#include <string_view>

namespace kalvinor {

struct PrintDialogTexts {
    std::u16string_view caption;       // the dialog's title
    std::u16string_view prompt;        // Label1
    std::u16string_view print;         // Button1
    std::u16string_view cancel;        // Button2
    std::u16string_view nothingChosen; // the warning when no valid number was typed
};

inline constexpr PrintDialogTexts kPrintDialogRomanian{
    u"Tiparire legaturi", u"Indicati legaturile de tiparit (1,3,5-7,12,...)", u"TIPARIRE",
    u"RENUNTARE", u" Nu ati indicat corect nici o legatura de tiparit !"};
inline constexpr PrintDialogTexts kPrintDialogEnglish{
    u"Print", u"Indicate the connections for print (1,3,5-7,12,...)", u"PRINT", u"CANCEL",
    u" You have indicate the connections for print !"};

inline const PrintDialogTexts& printDialogTexts(bool Engleza) {
    return Engleza ? kPrintDialogEnglish : kPrintDialogRomanian;
}

} // namespace kalvinor
