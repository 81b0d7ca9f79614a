#pragma once
// The Romanian texts of the segment editor: captions, grid headers, refusals,
// questions. Texts that quote a number or a name are built by the functions below.

#include "core/maintenance/segment_form.h"

#include <string>
#include <string_view>

namespace kalvinor::segment_texts {

inline constexpr std::string_view kCaptionPrefix = "MODIFICARI PE SEGMENTUL ";
inline constexpr std::string_view kGridLabelPrefix = "Gari-km pe Segmentul ";
inline constexpr std::string_view kGridHeaderNumber = " Nr.";
inline constexpr std::string_view kGridHeaderStation = "             Gari";
inline constexpr std::string_view kGridHeaderKm = "  km";

inline constexpr std::string_view kWrongSegmentNumber =
    "Nu ati specificat corect numarul de segment !";
inline constexpr std::string_view kNewSegment = "Vezi ca e un segment nou !";
inline constexpr std::string_view kStationOrKm =
    "Nu au fost indicate corect gara sau km pe segment !";
inline constexpr std::string_view kTwoStations =
    "Nu au fost indicate cel putin 2 gari pe segment !";
inline constexpr std::string_view kCoordinates =
    "Coordonatele segmentului nu sunt corect specificate !";
inline constexpr std::string_view kUnknownStation =
    "Eroare numegari la FISGARIS.DAT, gara inexistenta";
inline constexpr std::string_view kDone = " Gata s-a terminat !";
inline constexpr std::string_view kNetworkFull =
    "Reteaua are deja 399 de segmente: nu mai este loc pentru un segment nou !";

// The arrow's refusal of a box that holds no integer.
std::string_view arrowRefusal(StyleBox box);
// The save's refusal of a box that holds no integer.
std::string_view saveRefusal(StyleBox box);

std::string notEnteredYet(int segment);
std::string askDelete(int segment);
std::string unknownGridStation(std::string_view name);
std::string segmentInUse(int segment, int links, int trains);
std::string saveFailed(std::string_view reason);

} // namespace kalvinor::segment_texts
