#pragma once
// The texts the update check shows: the two questions (Romanian only, like
// every message box of the start-up) and the progress of a download.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

inline constexpr std::string_view kConfirmationTitle = "Mesaj de confirmare !";

// The lines of each question, shown one under the other.
inline constexpr std::string_view kInstallerQuestion[] = {
    "Un nou Kit de upgrade poate fi descarcat si instalat ! ",
    "Daca alegeti optiunea de upgrade, dupa efectuarea ei, aplicatia va trebui relansata ! ",
    "Doriti descarcarea lui si instalarea unei noi versiuni a aplicatiei ?"};
inline constexpr std::string_view kDataQuestion[] = {
    " Exista o noua versiune a Bazei de Date Trenuri/Preturi ! ",
    " Doriti realizarea unui update ?"};

inline constexpr std::string_view kCancelDownload = "Renunta";

// "TREN1.DAT: 12.345 din 67.890 octeti" (the total left out when unknown).
std::string downloadProgressText(std::string_view file, std::uint64_t received,
                                 std::uint64_t total);

struct UpdateResult;

// The box shown for a result that tells the user something: a Romanian line
// saying what did not happen, then the detail.
std::string updateFailureText(const UpdateResult& r);

} // namespace kalvinor
