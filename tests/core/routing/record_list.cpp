/*
 * Writes connections as text records and reads them back into a ConnectionTable, for the tests of
 * the connection search. writeRecord emits a "%" line holding LegVii[1..3], one "#" line per
 * filled position and, for a closed record, a "*" line. readRecordList takes such lines in order:
 * "%" clears the current slot, "#" fills its next position, and "*" counts the record so that
 * later lines go to the next slot. Damaged numeric fields read as 1, and records past the table
 * are counted but not stored.
 */
#include "record_list.h"

#include "core/routing/search_rules.h"

#include <array>
#include <charconv>

namespace kalvinor::test {

bool hasClosingLine(const TLegatura& connection, std::uint16_t destination,
                    const Network& network) {
    // Even positions are where a leg is left; position 16 is not looked at.
    for (std::size_t p = 2; p <= 14; p += 2) {
        const std::uint16_t station = connection.LegGari[p];
        if (station == destination) return true;
        // Station 0 marks an empty position, and the size check keeps the name lookup inside
        // NumeGari.
        if (station != 0 && station < network.NumeGari.size() &&
            isBucurestiStationFive(network.NumeGari[station]))
            return true;
    }
    return false;
}

void writeRecord(std::vector<std::string>& records, const TLegatura& connection, bool closed,
                 int alternative) {
    records.push_back("%" + std::to_string(connection.LegVii[1]) + "-" +
                      std::to_string(connection.LegVii[2]) + "-" +
                      std::to_string(connection.LegVii[3]));
    // Writing stops at the first position whose station is 0, so positions after a gap are not
    // written.
    for (std::size_t p = 1; p <= kConnectionPositions && connection.LegGari[p] != 0; ++p)
        records.push_back("#" + std::to_string(connection.LegGari[p]) + "-" +
                          connection.LegTrenuri[p] + "-" + std::to_string(connection.LegOre[p]) +
                          "-" + std::to_string(connection.LegKm[p]));
    if (closed) records.push_back("*" + std::to_string(alternative));
}

namespace {

// The digits of a field as a number; 1 when there are none or the value does
// not fit `max` (a damaged line never yields an index outside the tables).
std::uint16_t numberFromDigits(std::string_view field, std::uint32_t max) {
    std::string digits;
    for (const char c : field)
        if (c >= '0' && c <= '9') digits += c;
    // from_chars fails on values beyond 32 bits, so overlong digit runs also give 1; e.g. "7a5"
    // keeps the digits "75" and gives 75.
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || ptr != digits.data() + digits.size() || value > max)
        return 1;
    return static_cast<std::uint16_t>(value);
}

struct PositionFields {
    std::string_view station, train, hour;
};

// "#station-train-time-km": the station is the first field and the time the
// one before the last, so a train name that itself holds "-" stays whole.
PositionFields splitLine(std::string_view rest) {
    std::vector<std::size_t> dashes;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '-') dashes.push_back(i);
    const auto field = [&](std::size_t from, std::size_t to) {
        return rest.substr(from, to - from);
    };
    PositionFields c;
    if (dashes.empty()) {
        c.station = rest;
    } else if (dashes.size() == 1) {
        c.station = field(0, dashes[0]);
        c.train = rest.substr(dashes[0] + 1);
    } else if (dashes.size() == 2) {
        c.station = field(0, dashes[0]);
        c.train = field(dashes[0] + 1, dashes[1]);
        c.hour = rest.substr(dashes[1] + 1);
    } else {
        // For "12-R-E 1234-480-0" the dashes lie at 2, 4, 11 and 15, giving station "12", train
        // "R-E 1234" and time "480"; the km field is never read.
        const std::size_t n = dashes.size();
        c.station = field(0, dashes[0]);
        c.train = field(dashes[0] + 1, dashes[n - 2]);
        c.hour = field(dashes[n - 2] + 1, dashes[n - 1]);
    }
    return c;
}

} // namespace

RecordListReading readRecordList(const std::vector<std::string>& records, ConnectionTable& table) {
    RecordListReading result;
    std::size_t p = 1;
    for (const std::string& line : records) {
        if (line.empty()) continue;
        // Slots follow the count of closing lines, so a record without "*" is overwritten by the
        // next one.
        const auto slot = static_cast<std::size_t>(result.number);
        const bool inTable = slot < kNrLegaturi;
        switch (line[0]) {
        case '*':
            ++result.number;
            // Each closing line past 800 adds its own warning, carrying the running count.
            if (result.number > 800)
                result.warnings.push_back("Eroare legaturi calculate >800 ! " +
                                          std::to_string(result.number));
            break;
        case '%':
            if (inTable) clearPositions(table.Legaturi[slot]);
            p = 1;
            break;
        case '#': {
            // Positions past kConnectionPositions are dropped, but p still advances, so the later
            // lines of that record are dropped too.
            if (inTable && p <= kConnectionPositions) {
                const PositionFields c = splitLine(std::string_view(line).substr(1));
                TLegatura& connection = table.Legaturi[slot];
                connection.LegGari[p] = numberFromDigits(c.station, kMaxStations);
                connection.LegTrenuri[p] = std::string(c.train.substr(0, kTrainNameLength));
                // A time above 0xFFFF, such as 70000, reads as 1.
                connection.LegOre[p] = numberFromDigits(c.hour, 0xFFFF);
                connection.LegValida = true;
            }
            ++p;
            break;
        }
        default:
            break;
        }
    }
    // The clamp keeps NrLegaturi within the table when more records were counted than could be
    // stored.
    table.NrLegaturi =
        static_cast<std::int16_t>(result.number < static_cast<std::int32_t>(kNrLegaturi)
                                      ? result.number
                                      : static_cast<std::int32_t>(kNrLegaturi));
    return result;
}

} // namespace kalvinor::test
