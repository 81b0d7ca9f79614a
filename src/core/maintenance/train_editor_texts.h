/*
 * Holds the Romanian texts the train editor shows. Constant texts are string_view literals, so a
 * caller that needs an owned string copies one, as with std::string(texts::kNameForSave).
 */
#pragma once
// The Romanian texts of the train editor: captions, grid headers, refusals and
// questions. Texts that quote the user's input are built by the functions below.

#include <string>
#include <string_view>

namespace kalvinor::texts {

inline constexpr std::string_view kEditorCaption = "ACTUALIZARE BAZA DE DATE TRENURI";
inline constexpr std::string_view kUpdateCaptionPrefix = "ACTUALIZARE BAZA DE DATE PENTRU TRENUL ";
// The bound the update caption is held to, the same 52 noted at updateCaption below.
inline constexpr std::size_t kUpdateCaptionLength = 52;
// The leading spaces are part of each header text and pad it within its grid column.
inline constexpr std::string_view kGridHeaderStation = "   NUME GARI TRASEU";
inline constexpr std::string_view kGridHeaderArrival = " Ora Sosire";
inline constexpr std::string_view kGridHeaderDeparture = "Ora Plecare";

inline constexpr std::string_view kBadTrainName = "Nu este specificat corect numele trenului !";
inline constexpr std::string_view kTooManyTrains =
    "Numarul de trenuri introduse este prea mare (apelati la proiectant aplicatie) !";
// Both texts name the TRASEUL TRENULUI field, the route line whose names are joined by "-".
inline constexpr std::string_view kOriginIsDestination =
    "Garile de origine si/sau destinatie din TRASEUL TRENULUI... nu sunt corecte !";
inline constexpr std::string_view kUnreachableRoute =
    "Verificati daca ati indicat corect garile de via din TRASEUL TRENULUI... !";
// The 10 agrees with kRouteLineNames: an origin, up to 8 vias and a destination.
inline constexpr std::string_view kTooManyRouteNames =
    "TRASEUL TRENULUI poate avea cel mult 10 nume de gari !";
// The counts in these texts are literals tied to no constant, so a changed limit has to be changed
// here by hand as well.
inline constexpr std::string_view kTooManySegments =
    "Traseul trenului trece prin mai mult de 105 segmente !";
inline constexpr std::string_view kTooFewStops =
    "Nu au fost indicate cel putin 2 gari in ORARUL DE PARCURS !";
inline constexpr std::string_view kTooManyStops =
    "Nu puteti introduce mai mult de 105 gari in ORARUL DE PARCURS !";
inline constexpr std::string_view kNoMessage =
    "Nu a fost specificat nici un mesaj in  MESAJE ASOCIATE... !";
inline constexpr std::string_view kTooManyMessages = "Nu puteti insera mai mult de 8 mesaje !";
// The 300 agrees with kMaxNewMessages.
inline constexpr std::string_view kTooManyNewMessages =
    "Nu puteti introduce mai mult de 300 de mesaje noi !";
inline constexpr std::string_view kMessageTableFull =
    "Tabela de mesaje nu mai are locuri libere pentru un mesaj nou !";
// Record 1 is the header that save always keeps in the table.
inline constexpr std::string_view kHeaderNotDeleted =
    "Prima inregistrare (antetul orarului, cu perioada de valabilitate) nu poate fi anulata !";
inline constexpr std::string_view kNameForSave = "Specificati corect numele trenului !";
inline constexpr std::string_view kMidnightStation = "Bucuresti Nord";
inline constexpr std::string_view kMidnightTime = "0:00";

std::string badOrigin(std::string_view routeLine);
std::string badVia(std::string_view routeRest);
std::string badDestination(std::string_view routeRest);
std::string badStation(std::string_view cell);
// column 1 = arrival, 2 = departure; hours or minutes
std::string badHours(int column, std::string_view cell);
std::string badMinutes(int column, std::string_view cell);
// Each period is one (from, to) pair of the six date pickers, so period 1 uses pickers 1 and 2.
std::string badPeriod(int period); // 1..3
std::string badMessage(std::string_view message);
std::string askNewTrain(std::string_view name);
std::string askUpdateTrain(std::string_view name);
std::string newTrainCaption(std::string_view name);
std::string updateCaption(std::string_view name); // cut to 52 characters
std::string unknownTrain(std::string_view name);
std::string askDeleteTrain(std::string_view name);
std::string askDeleteMessage(std::string_view message);
std::string saveFailed(std::string_view reason);

} // namespace kalvinor::texts
