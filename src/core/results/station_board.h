#pragma once
// The station board: every train that stops in a station, with its relation and
// its arrival and/or departure time there, as the items of the sorted list box
// TntListBox3 (hour key + "=" + train text + time part), the title above the
// list and the station's position for the marker on the miniature map.

#include "core/data/network.h"
#include "core/data/timetable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

// The Departures / Arrivals / Both choice (RadioButton5, RadioButton6, RadioButton7).
enum class BoardChoice { Departures, Arrivals, Both };

struct BoardItem {
    std::u16string text;     // the list item: "08=IR 1621: Arad-Brașov  << pl. 08:15 >>"
    std::uint16_t train = 0; // index into Trenuri
    std::string name;        // Nume
    std::u16string relation; // the relation stations joined by "-"
    std::optional<std::uint16_t> arrival, departure; // minutes shown in the time part
    int hour = 0;                                    // the hour key, 0..23
};

struct StationBoard {
    std::uint16_t GaraPanou = 0;                 // the station; 0 = none
    std::int32_t XGaraPanou = 0, YGaraPanou = 0; // main-map position, for the marker
    std::vector<BoardItem> items;                // in list order
};

// The board's station for the text of the station box: the first station whose
// NumeGariW name equals it without regard to the case of a..z (cedilla and
// comma-below letters alike); failing that, the first whose name equals it
// without regard to case and diacritics ("brasov" finds "Brașov"). 0 = none.
std::uint16_t findBoardStation(const Network& network, std::u16string_view text);

// The station box's list: every NumeGariW name longer than 2 characters, once,
// sorted without regard to case and diacritics.
std::vector<std::u16string> boardStationNames(const Network& network);

// The board of station `GaraPanou`: one item per train in service whose name
// does not begin with "T" and that stops there (its first stop there), sorted as
// the list box sorts its text: by hour key, then by train name. With
// `runningOn`, only the trains that pass the station on that date (the day
// their run started, counted back over midnight, is a running day).
StationBoard buildStationBoard(const Timetable& timetable, const Network& network,
                               std::uint16_t GaraPanou, BoardChoice choice,
                               std::optional<TDate> runningOn = std::nullopt);

// Label1: "TRENURILE CARE PLEACA DIN GARA :" / "THE TRAINS WHAT DEPART FROM :" and the
// other two forms, at y 32 and at x 70, or x 25 for the two long forms.
std::u16string boardTitle(BoardChoice choice, bool Engleza);
int boardTitleX(BoardChoice choice, bool Engleza);
inline constexpr int kBoardTitleY = 32;

} // namespace kalvinor
