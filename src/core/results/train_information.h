#pragma once
// The coloured lines of the detail panel that describe a connection (its trains
// with route and messages), one train (route, messages and timetable) or a
// transfer, and the values the route sketch takes from the last description.
// Every line begins with its colour digit (index into Culori): "0" black,
// "1" blue, "2" green, "4" red, "7" purple.

#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/connection_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

// Pixel width of a text in the panel's measuring font (size 12, bold).
using WidthMeasure = std::function<int(std::u16string_view)>;

struct InformationContext {
    const Timetable* timetable = nullptr;
    const Network* network = nullptr;
    bool Engleza = false;
    std::int32_t LatimeText = 485; // wrap width of route and message lines, pixels
    WidthMeasure width;            // empty = every text counts as 0 wide
};

// The line buffer of the right panel (TntListBox2) and what goes with it.
struct PanelInformation {
    std::vector<std::u16string> lines;
    std::int32_t NrPaginiDreapta = 1;
    bool BaraDreapta = false;
    // For the route sketch: the train described (index into Trenuri; 0 = the
    // connection), its colour code and its first and last stations shown.
    std::uint16_t TrenSchita = 0;
    std::int32_t CodCuloare = 0;
    std::uint16_t PrimaGaraTren = 0;
    std::uint16_t UltimaGaraTren = 0;
};

inline constexpr std::u16string_view kSeparator =
    u"0_________________________________________________________";
inline constexpr std::size_t kLinesPerPage = 14;

// Pages of a buffer of `lines` lines: one up to 16 lines, then 14 a page.
std::int32_t rightPageCount(std::size_t lines);

// Minutes riding and waiting of the best connection (LegaturaOptima); 0 when none.
std::int32_t TimpMinim(const ConnectionTable& table);

// Describes connection n (1-based). The header names the best connection and
// its duration TimpMinim when n is LegaturaOptima; no header in ModInformatii.
// Leaves TrenSchita, CodCuloare and the end stations as they were.
void Calcul_trenuri(const InformationContext& context, const ConnectionTable& table, std::int32_t n,
                    std::int32_t TimpMinim, bool ModInformatii, PanelInformation& panel);

// Describes the train or transfer named t. Returns false and leaves the panel
// as it was when no train of that name exists.
bool Calcul_tren(const InformationContext& context, std::string_view t, PanelInformation& panel);

// Index in Trenuri (1..NrTrenuri) of the first train named exactly `name`; 0 = none.
std::uint16_t findTrain(const Timetable& timetable, std::string_view name);

} // namespace kalvinor
