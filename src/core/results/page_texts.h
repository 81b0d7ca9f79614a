#pragma once
// The texts of the connections list page: fares, distance and travel time,
// header, footer and empty-list messages, the shown train names and the key
// stations whose arrival rows are written in capitals.

#include "core/data/network.h"
#include "core/data/train_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

// A fare in a field of 7 characters with 2 decimals, leading blanks filling the
// field ("  45.50"). Romanian: decimal comma and, from 1000 lei, a "." three
// digits before the comma ("1.234,50").
std::u16string priceText(double lei, bool Engleza);

// "Preț întreg Clasa 2:  45,50 Lei" / "Full price 2nd Class:  45.50 Lei".
std::u16string secondClassPriceText(double lei, bool Engleza);
// "Preț întreg Clasa 1:  67,80 Lei" / "Full price 1st  Class:  67.80 Lei".
std::u16string firstClassPriceText(double lei, bool Engleza);

// "Distanța relație :412 Km" / "Distance  : 412 Km".
std::u16string distanceText(std::int32_t km, bool Engleza);

// Riding plus waiting minutes as "Durata călătoriei : 7 h 05 min" /
// "Travel time : 7 h 05 min".
std::u16string durationText(std::int32_t minute, bool Engleza);

// English ordinal of a page as the footers write it: "1st", "2nd", "3rd", then
// the number followed by "th" ("4th", "11th", "21th").
std::u16string pageOrdinal(int page);

// Footer of page `page`: the list continues (page < NrPagini) or ends.
std::u16string footerText(int page, bool continues, bool Engleza);

// The header's three texts: "LISTA  cu " / "The List with ", the count with its
// word, and "din  " / "from " followed by the travel date as shown.
std::u16string listHeaderText(bool Engleza);
std::u16string numberHeaderText(int NrLegaturi, bool Engleza);
std::u16string dateHeaderText(std::u16string_view date, bool Engleza);

// The travel date in the short form of the header, "15.01.2026".
std::u16string shortDateText(TDate date);
// Whole days: ValabilDeLa <= data <= ValabilPanaLa.
bool inPeriodValidity(TDate date, TDate ValabilDeLa, TDate ValabilPanaLa);

// Empty-list texts.
std::u16string noConnectionsText(bool Engleza);        // the message banner
std::u16string outsideValidityText(bool Engleza);      // travel date outside the timetable
std::u16string onlyFromText(std::string_view station); // Romanian only, red line
std::u16string onlyToText(std::string_view station);

// The name shown in a train box: "Transfer" for a "T" name; a "PM" name longer
// than 8 characters cut before its first "+"; any other name as stored.
std::u16string shownTrainName(std::string_view name);

// The connection number right-aligned in two characters (" 7", "10", "11").
std::u16string connectionNumberText(int n);
// Design x offset of that number inside its box: 6 up to 10, 4 from 11.
int connectionNumberPan(int n);

// Arrivals written in capitals in their own train's colour: the destination and
// the Bucharest stations Basarab, Obor, Progresu, Baneasa and "Titan Sud Hm".
bool isStationKey(const Network& network, std::uint16_t station, std::uint16_t GaraSosire);

} // namespace kalvinor
