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
std::u16string textPret(double lei, bool Engleza);

// "Preț întreg Clasa 2:  45,50 Lei" / "Full price 2nd Class:  45.50 Lei".
std::u16string textPretClasa2(double lei, bool Engleza);
// "Preț întreg Clasa 1:  67,80 Lei" / "Full price 1st  Class:  67.80 Lei".
std::u16string textPretClasa1(double lei, bool Engleza);

// "Distanța relație :412 Km" / "Distance  : 412 Km".
std::u16string textDistanta(std::int32_t km, bool Engleza);

// Riding plus waiting minutes as "Durata călătoriei : 7 h 05 min" /
// "Travel time : 7 h 05 min".
std::u16string textDurata(std::int32_t minute, bool Engleza);

// English ordinal of a page as the footers write it: "1st", "2nd", "3rd", then
// the number followed by "th" ("4th", "11th", "21th").
std::u16string ordinalPagina(int pagina);

// Footer of page `pagina`: the list continues (pagina < NrPagini) or ends.
std::u16string textSubsol(int pagina, bool continua, bool Engleza);

// The header's three texts: "LISTA  cu " / "The List with ", the count with its
// word, and "din  " / "from " followed by the travel date as shown.
std::u16string textAntetLista(bool Engleza);
std::u16string textAntetNumar(int NrLegaturi, bool Engleza);
std::u16string textAntetData(std::u16string_view data, bool Engleza);

// The travel date in the short form of the header, "15.01.2026".
std::u16string textDataScurta(TDate data);
// Whole days: ValabilDeLa <= data <= ValabilPanaLa.
bool inPerioadaValabilitate(TDate data, TDate ValabilDeLa, TDate ValabilPanaLa);

// Empty-list texts.
std::u16string textFaraLegaturi(bool Engleza);         // the message banner
std::u16string textInAfaraValabilitatii(bool Engleza); // travel date outside the timetable
std::u16string textDoarDeLa(std::string_view gara);    // Romanian only, red line
std::u16string textDoarPanaLa(std::string_view gara);

// The name shown in a train box: "Transfer" for a "T" name; a "PM" name longer
// than 8 characters cut before its first "+"; any other name as stored.
std::u16string numeAfisatTren(std::string_view nume);

// The connection number right-aligned in two characters (" 7", "10", "11").
std::u16string textNumarLegatura(int n);
// Design x offset of that number inside its box: 6 up to 10, 4 from 11.
int deplasareNumarLegatura(int n);

// Arrivals written in capitals in their own train's colour: the destination and
// the Bucharest stations Basarab, Obor, Progresu, Baneasa and "Titan Sud Hm".
bool esteGaraCheie(const Network& retea, std::uint16_t gara, std::uint16_t GaraSosire);

} // namespace kalvinor
