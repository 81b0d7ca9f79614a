/*
 * Translates between the stored search options and the options dialog's plain control values.
 * controlsFromOptions fills the controls and controlsRefusal decides whether OK may go on.
 * applyControls then writes the controls back, reading each typed list through keepDigits and
 * digitsValue so that stray characters and long numbers cannot break parsing.
 */
#include "core/dialogs/options_rules.h"

#include "core/data/calendar.h"

#include <algorithm>

namespace kalvinor {

OptionsControls controlsFromOptions(const TOptiuni& options, RankChoice rank) {
    OptionsControls c;
    c.rank = rank;
    c.DataCalatoriei = options.DataCalatoriei;
    c.PlecareDupa = options.PlecareDupa;
    c.SosireInainte = options.SosireInainte;
    c.AsteptareMaxima = options.AsteptareMaxima;
    c.changesText = std::to_string(options.NrMaximSchimbari);
    c.connectionsText = std::to_string(options.NrLegaturiAfisate);
    c.textModel = std::to_string(options.ModelGrafic);
    return c;
}

std::string keepDigits(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

// The value is tested after every digit, so it is below cap before each multiply and the 64-bit
// value cannot overflow. With cap 256, "300" goes 3, 30, 300 and returns 256; a value that reaches
// cap exactly also returns cap.
std::optional<std::uint32_t> digitsValue(std::string_view digits, std::uint32_t cap) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value >= cap) return cap;
    }
    return static_cast<std::uint32_t>(value);
}

namespace {

constexpr std::uint8_t kCountWithoutDigits = 25; // the count when nothing was typed

// The number of connections listed that the typed text asks for: 25 without
// digits, nothing when it lies outside 1..255.
std::optional<std::uint8_t> listedCount(std::string_view text) {
    // Capping at 256 makes any larger count land on 256 and fail the range test: "1000" gives 256
    // and "0" gives 0, both refused; "x" has no digits and gives 25.
    const auto v = digitsValue(keepDigits(text), 256);
    if (!v) return kCountWithoutDigits;
    if (*v < 1 || *v > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

} // namespace

std::optional<std::string_view> controlsRefusal(const OptionsControls& controls) {
    // Only the connections count can refuse OK; the other lists fall back or keep their value
    // instead.
    if (!listedCount(controls.connectionsText)) return kListedCountMessage;
    return std::nullopt;
}

void applyControls(TOptiuni& options, const OptionsControls& controls) {
    applyRankChoice(options, controls.rank);

    // Changes: a value outside 0..6 falls back to 2; no digits keeps the old value.
    if (const auto v = digitsValue(keepDigits(controls.changesText)))
        options.NrMaximSchimbari = *v <= 6 ? static_cast<std::int16_t>(*v) : 2;

    // Connections listed: 1..255 in its byte; no digits gives 25.
    if (const auto n = listedCount(controls.connectionsText)) options.NrLegaturiAfisate = *n;

    // Graphic model 1..4; 0 or anything larger (however many digits) becomes 1.
    if (const auto v = digitsValue(keepDigits(controls.textModel)))
        options.ModelGrafic = static_cast<std::uint16_t>(std::min<std::uint32_t>(*v, 5));
    // The earlier min with 5 keeps a value like 65537 from wrapping to 1 in the 16-bit field; 5
    // and above then become 1 here. The test also runs when no digits were typed, so a stored
    // out-of-range model is reset too.
    if (options.ModelGrafic == 0 || options.ModelGrafic > 4) options.ModelGrafic = 1;

    options.DataCalatoriei = static_cast<TDate>(wholeDay(controls.DataCalatoriei));
    options.AsteptareMaxima = static_cast<std::uint16_t>(controls.AsteptareMaxima);
    options.PlecareDupa = controls.PlecareDupa;
    options.SosireInainte = controls.SosireInainte;
}

void resetOptions(TOptiuni& options, TDate today) {
    const TOptiuni defaults = optionsAtStartup(today);
    options.DataCalatoriei = defaults.DataCalatoriei;
    options.NrMaximSchimbari = defaults.NrMaximSchimbari;
    options.AsteptareMaxima = defaults.AsteptareMaxima;
    options.PlecareDupa = defaults.PlecareDupa;
    options.SosireInainte = defaults.SosireInainte;
    options.NrLegaturiAfisate = defaults.NrLegaturiAfisate;
    options.ModelGrafic = defaults.ModelGrafic;
}

HourMinute hourMinuteFromMinutes(std::int32_t minute) {
    // Values are pinned before splitting: 125 gives 2:05, 1500 gives 23:59 and -5 gives 0:00.
    const std::int32_t m = std::clamp<std::int32_t>(minute, 0, 1439);
    return {m / 60, m % 60};
}

} // namespace kalvinor
