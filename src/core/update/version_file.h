#pragma once
// The three version numbers of the update check: the local file VERSIUNILOCO.TXT
// in the data folder and the one line of the server's VERSIUNISERVER.TXT.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

inline constexpr const char* kLocalVersionFile = "VERSIUNILOCO.TXT";
inline constexpr const char* kServerVersionFile = "VERSIUNISERVER.TXT";

// Compared only for equality: a lower server number is offered like a higher one.
struct VersionNumbers {
    std::int32_t trains = 0; // the timetable: TREN1.DAT, TREN1N.DAT, VII.DAT, MESAJE1*.DAT
    std::int32_t prices = 0; // the fare table PRETURI.DAT
    std::int32_t kit = 0;    // the program installer
    friend bool operator==(const VersionNumbers&, const VersionNumbers&) = default;
};

// Only this many characters of a version line are read.
inline constexpr std::size_t kVersionLineLength = 50;

// A number's text as a signed 32-bit whole number; 0 when empty, not a number
// or out of range. Surrounding blanks are ignored.
std::int32_t versionNumber(std::string_view text);

// VERSIUNILOCO.TXT: of each of the first three lines the first 50 characters;
// the number is what follows the first "-" (the whole line when there is none).
// A missing line reads as 0. Line ends may be CR LF or LF.
VersionNumbers readLocalVersions(std::string_view fileText);

// "VTRENURI-n", "VPRETURI-n", "VKIT-n", each ended by CR LF.
std::string localVersionsText(const VersionNumbers& v);

// The server line (its first 50 characters): three fields "name-number;" for
// trains, prices and kit. Each number lies between the first "-" and the first
// ";" of what remains (none when that "-" lies past the ";"); that text up to
// its ";" is then dropped. A field without its ";" reads as 0, and so does
// every field after it.
VersionNumbers readServerVersions(std::string_view fileText);

} // namespace kalvinor
