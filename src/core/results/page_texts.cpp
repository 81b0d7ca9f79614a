/*
 * Builds the UTF-16 strings of the list page from numbers, dates and station or train names,
 * choosing Romanian or English by the Engleza flag. Fare, distance and duration texts share
 * priceText and textNumber, and the header and footer pieces are joined from Cuvinte entries.
 * Station and train names stored as Latin-1 bytes are widened through fromBytesLatin1.
 */
#include "core/results/page_texts.h"

#include "core/data/calendar.h"
#include "core/data/train_record.h"
#include "core/results/interface_words.h"
#include "core/results/unicode_text.h"

#include <array>
#include <cstdio>

namespace kalvinor {

namespace {

// Widens each byte to one char16_t unchanged, which suits only ASCII input such as the snprintf
// output below.
std::u16string ascii(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

} // namespace

std::u16string priceText(double lei, bool Engleza) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%7.2f", lei);
    std::string s = buf;
    if (Engleza) return ascii(s);
    const std::size_t point = s.find('.');
    if (point == std::string::npos) return ascii(s); // inf or nan: nothing to localise
    s[point] = ',';
    // Digits before the comma, leading blanks and sign left out.
    std::size_t start = s.find_first_of("0123456789");
    // Traced: 1234.5 prints as "1234.50" and becomes "1234,50"; the digits start at 0 and the
    // comma is at 4, so a dot goes in at 1, giving "1.234,50". "  45,50" has only two digits
    // before the comma and stays as it is.
    if (start != std::string::npos && start < point && point - start > 3)
        s.insert(point - 3, 1, '.');
    return ascii(s);
}

std::u16string secondClassPriceText(double lei, bool Engleza) {
    if (Engleza) return u"Full price 2nd Class:" + priceText(lei, true) + u" Lei";
    return std::u16string(Cuvinte[4]) + u" Clasa 2:" + priceText(lei, false) + u" Lei";
}

std::u16string firstClassPriceText(double lei, bool Engleza) {
    if (Engleza) return u"Full price 1st  Class:" + priceText(lei, true) + u" Lei";
    return std::u16string(Cuvinte[4]) + u" Clasa 1:" + priceText(lei, false) + u" Lei";
}

std::u16string distanceText(std::int32_t km, bool Engleza) {
    return (Engleza ? std::u16string(u"Distance  : ") : std::u16string(Cuvinte[5])) +
           textNumber(km) + u" Km";
}

std::u16string durationText(std::int32_t minute, bool Engleza) {
    const std::int32_t h = minute / 60, mm = minute % 60;
    std::u16string text = Engleza ? std::u16string(u"Travel time :") : std::u16string(Cuvinte[6]);
    text += u" " + textNumber(h) + u" h ";
    // Minutes under 10 get a leading zero: 425 minutes gives " 7 h 05 min".
    if (mm < 10) text += u'0';
    return text + textNumber(mm) + u" min";
}

std::u16string pageOrdinal(int page) {
    switch (page) {
    case 1:
        return u"1st";
    case 2:
        return u"2nd";
    case 3:
        return u"3rd";
    default:
        return textNumber(page) + u"th";
    }
}

std::u16string footerText(int page, bool continues, bool Engleza) {
    if (!Engleza) {
        const std::u16string start = u"Pagina " + textNumber(page);
        // Page 2 gives "Pagina 2 LISTA  CONTINUĂ !" or "Pagina 2    SFÂRȘIT LISTĂ !"; the Cuvinte
        // entries bring their own leading blanks.
        return continues ? start + u" LISTA" + std::u16string(Cuvinte[1]) + u" !"
                         : start + u"  " + std::u16string(Cuvinte[3]);
    }
    // From page 4 on the program writes two blanks before the dash.
    const std::u16string pageLabel = pageOrdinal(page) + (page <= 3 ? u" Page - " : u" Page  - ");
    return pageLabel + (continues ? u"The List Continues !" : u"END  OF  LIST  !");
}

std::u16string listHeaderText(bool Engleza) {
    return Engleza ? u"The List with " : u"LISTA  cu ";
}

std::u16string numberHeaderText(int NrLegaturi, bool Engleza) {
    return textNumber(NrLegaturi) +
           (Engleza ? std::u16string(u" connections ") : std::u16string(Cuvinte[0]));
}

std::u16string dateHeaderText(std::u16string_view date, bool Engleza) {
    return (Engleza ? std::u16string(u"from ") : std::u16string(u"din  ")) + std::u16string(date);
}

std::u16string shortDateText(TDate date) {
    const CalendarDate d = ymdFromDate(date);
    char buf[32];
    // Day and month are zero-padded to two digits and the year to four, taken from the
    // CalendarDate that ymdFromDate returns.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.an);
    return ascii(buf);
}

bool inPeriodValidity(TDate date, TDate ValabilDeLa, TDate ValabilPanaLa) {
    // Both bounds are inclusive, compared on the wholeDay values of all three dates.
    const std::int32_t day = wholeDay(date);
    return day >= wholeDay(ValabilDeLa) && day <= wholeDay(ValabilPanaLa);
}

std::u16string noConnectionsText(bool Engleza) {
    return Engleza ? u"    NO CONNECTIONS !" : u"NU EXISTA LEGATURI, VEZI OPTIUNI !";
}

std::u16string outsideValidityText(bool Engleza) {
    return Engleza ? u"  OUT OF VALIDITY !" : u"IN AFARA PERIOADEI DE VALABILITATE !";
}

std::u16string onlyFromText(std::string_view station) {
    return u"SE POT CALCULA LEGATURI DOAR DE LA GARA   -" + fromBytesLatin1(station) + u"-";
}

std::u16string onlyToText(std::string_view station) {
    return u"SE POT CALCULA LEGATURI DOAR PANA LA GARA   -" + fromBytesLatin1(station) + u"-";
}

std::u16string shownTrainName(std::string_view name) {
    if (isTransfer(name)) return u"Transfer";
    // The "PM" cut needs more than 8 characters and a "+"; without a "+" the whole name is shown.
    if (name.size() > 8 && name.substr(0, 2) == "PM") {
        const std::size_t plus = name.find('+');
        if (plus != std::string_view::npos) return fromBytesLatin1(name.substr(0, plus));
    }
    return fromBytesLatin1(name);
}

std::u16string connectionNumberText(int n) {
    std::u16string text = textNumber(n);
    // Pads with one blank on the left up to two characters; numbers of three or more digits stay
    // as they are.
    if (text.size() < 2) text.insert(text.begin(), 2 - text.size(), u' ');
    return text;
}

int connectionNumberPan(int n) {
    return n <= 10 ? 6 : 4;
}

bool isStationKey(const Network& network, std::uint16_t station, std::uint16_t GaraSosire) {
    if (station == GaraSosire) return true;
    // A station index past NumeGariW is no key station unless it is the destination itself, which
    // was tested above.
    if (station >= network.NumeGariW.size()) return false;
    // The stored name and the district names go through atCapitals, and the stored name and the
    // Bucharest prefix also through withoutCedilla. The stored name must then equal the prefix
    // plus a district exactly.
    const std::u16string name = withoutCedilla(atCapitals(network.NumeGariW[station]));
    const std::u16string bucuresti = withoutCedilla(atCapitals(Cuvinte[15]));
    static constexpr std::array<std::u16string_view, 4> districts = {u" Basarab", u" Obor",
                                                                     u" Progresu", u" Baneasa"};
    for (std::u16string_view district : districts)
        if (name == bucuresti + atCapitals(district)) return true;
    return name == atCapitals(u"Titan Sud Hm");
}

} // namespace kalvinor
