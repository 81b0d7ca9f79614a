#pragma once
// The rules of the search options dialog: what its controls show for a set of
// options, how "OK" turns the controls back into options, and the reset that a
// double click on the map performs. The window only moves values in and out.

#include "core/data/train_record.h"
#include "core/routing/search_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvinor {

// The options dialog's controls as plain values.
struct OptionsControls {
    RankChoice rank = RankChoice::All;  // RadioButton1..5
    TDate DataCalatoriei = 0;           // DateTimePicker1; a time of day is dropped on "OK"
    std::int32_t PlecareDupa = 0;       // DateTimePicker2, minutes after midnight
    std::int32_t SosireInainte = 1439;  // DateTimePicker4, minutes after midnight
    std::int32_t AsteptareMaxima = 300; // DateTimePicker3, minutes
    std::string changesText = "2";      // ComboBox1, as typed
    std::string connectionsText = "20"; // ComboBox2, as typed
    std::string textModel = "1";        // ComboBox3, as typed
};

// The rows of the three drop-down lists: "0".."6"; "5", "10", .. "50"; "0".."4".
inline constexpr int kChangeRows = 7;

// What the dialog shows on opening. The rank choice is not derived from the
// flags: the radio buttons keep the choice last made, passed in as `rank`.
OptionsControls controlsFromOptions(const TOptiuni& options, RankChoice rank);

// The refusal of "OK", shown in the warning box: the number of connections
// listed must lie in 1..255 (a count of 0, or one that does not fit the byte
// it is kept in, would list nothing). Romanian in both languages.
inline constexpr std::string_view kListedCountMessage =
    "Numarul de legaturi afisate trebuie sa fie intre 1 si 255 !";

// Why "OK" cannot apply the controls, or nothing when it can: the digits typed
// for the number of connections listed give a value outside 1..255 (no digits
// at all is allowed: it stands for 25).
std::optional<std::string_view> controlsRefusal(const OptionsControls& controls);

// "OK": the rank flags of the choice, the three lists by their digits, the date
// reduced to the whole day and the three times in whole minutes. A refused
// number of connections listed (controlsRefusal) leaves that option as it was.
void applyControls(TOptiuni& options, const OptionsControls& controls);

// The digits of a text, in order ("1a2" → "12").
std::string keepDigits(std::string_view text);

// The value of a digit string, saturated at `cap` so that long inputs cannot
// overflow; nothing for an empty string.
std::optional<std::uint32_t> digitsValue(std::string_view digits, std::uint32_t cap = 0xFFFFFFFFu);

// The double click on the map: travel date = today and the start-up values of
// the changes, the wait, the time window, the number listed and the graphic
// model; the rank flags stay as they are.
void resetOptions(TOptiuni& options, TDate today);

// Hours and minutes a time picker shows for a value in minutes, kept within
// 00:00..23:59 (the pickers cannot show more).
struct HourMinute {
    int hour = 0;
    int minute = 0;
};
HourMinute hourMinuteFromMinutes(std::int32_t minute);

} // namespace kalvinor
