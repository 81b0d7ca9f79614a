/*
 * Builds the Romanian texts shown during an update: a download progress line with byte counts
 * grouped by dots, and a failure box whose first line depends on how far the update got.
 */
#include "core/update/update_texts.h"

#include "core/update/updatee.h"

namespace kalvinor {

namespace {

// Thousands separated by "." as Romanian writes them.
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Inserts from the right, so earlier positions stay valid. Example: "1234567" gets a dot at 4,
    // then at 1, giving "1.234.567". Three digits or fewer get no dot.
    for (int k = static_cast<int>(digits.size()) - 3; k > 0; k -= 3)
        digits.insert(static_cast<std::size_t>(k), ".");
    return digits;
}

} // namespace

std::string downloadProgressText(std::string_view file, std::uint64_t received,
                                 std::uint64_t total) {
    std::string text(file);
    text += ": " + grouped(received);
    if (total > 0) text += " din " + grouped(total);
    return text + " octeti";
}

std::string updateFailureText(const UpdateResult& r) {
    std::string head;
    // A set installer path means the installer offer got as far as downloading. No server numbers
    // means the server's version file was never read.
    if (!r.installerPath.empty())
        head = "Kitul de upgrade nu a fost pornit.";
    else if (!r.server)
        head = "Verificarea actualizarilor nu a putut fi facuta.";
    else
        head = "Actualizarea nu a reusit; datele existente au ramas neschimbate.";
    return head + "\n" + r.error.value_or("");
}

} // namespace kalvinor
