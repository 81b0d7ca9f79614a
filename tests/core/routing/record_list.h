#pragma once
// The text record list of computed connections ("%" via line, "#station-train-
// time-km" position lines, "*" closing line): the test oracle of the connection
// search writes its connections there and reads them back, as the search is
// described step by step. The program's own search keeps them in slots.

#include "core/data/network.h"
#include "core/routing/connection_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::test {

// True when the connection reaches `destination` at one of its leaving positions
// 2, 4, ..., 14, or leaves a train there at one of the five Bucharest stations
// (isBucurestiStationFive).
bool hasClosingLine(const TLegatura& connection, std::uint16_t destination, const Network& network);

// Appends one connection to the record list: the "%" line (LegVii[1..3]), one
// "#station-train-time-km" line per filled position and, when `closed`, the
// closing line "*" + alternative.
void writeRecord(std::vector<std::string>& records, const TLegatura& connection, bool closed,
                 int alternative);

struct RecordListReading {
    std::int32_t number = 0; // closing lines read (may exceed 801)
    std::vector<std::string>
        warnings; // "Eroare legaturi calculate >800 ! N", one per line beyond 800
};

// Reads the record list back into table.Legaturi: each "%" starts the record in
// the slot at index = closing lines so far (its positions cleared), each "#"
// fills the next position and marks LegValida, each "*" counts a record. Slots
// beyond index 800 are not written. NrLegaturi = min(count, 801). Does not clear
// the table first.
RecordListReading readRecordList(const std::vector<std::string>& records, ConnectionTable& table);

} // namespace kalvinor::test
