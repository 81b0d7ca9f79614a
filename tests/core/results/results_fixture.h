/*
 * Builds small in-memory networks, timetables and connection tables for the results tests,
 * converts text between UTF-8 and UTF-16, and measures text widths without a font. Tests call
 * namedNetwork first for the station names, then train and timetableWith for the trains, and
 * connection for rows of a connection table. Train stops, relation, messages and segments fill
 * their arrays from index 0, while connection positions and vias fill from index 1. The two width
 * functions only count characters and blanks, so tests can work out the expected line breaks by
 * hand.
 */
#pragma once
// Small hand-built stations, trains and connections for the results tests, and
// a fixed-width measure (10 pixels a character) standing in for a font.

#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/connection_table.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvinor::test {

// Encodes UTF-16 as UTF-8, picking one to four bytes by the size of the code point. For example,
// 0xE9 is below 0x800, so it becomes two bytes: 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
inline std::string utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // A high surrogate with a unit after it is joined to that unit, for example 0xD83D, 0xDE86
        // gives 0x10000 + (0x3D << 10) + 0x286 = 0x1F686. A high surrogate in the last position is
        // left alone and written as three bytes.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Decodes UTF-8 to UTF-16. The lead byte decides how many continuation bytes follow and which of
// its own low bits are kept, and each continuation byte adds six bits. Bytes below 0xC0, stray
// continuation bytes included, become one unit each. A sequence cut short by the end of the text
// keeps only the bits read so far.
inline std::u16string u16(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t c = b;
        int more = 0;
        if (b >= 0xF0) {
            c = b & 0x07;
            more = 3;
        } else if (b >= 0xE0) {
            c = b & 0x0F;
            more = 2;
        } else if (b >= 0xC0) {
            c = b & 0x1F;
            more = 1;
        }
        ++i;
        for (int k = 0; k < more && i < text.size(); ++k, ++i)
            c = (c << 6) | (text[i] & 0x3F);
        // Code points from 0x10000 up are split into a surrogate pair. For example, 0x1F686 minus
        // 0x10000 is 0xF686, which gives 0xD800 + 0x3D and 0xDC00 + 0x286.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// Converts each panel line in order, so the tests can compare them with UTF-8 literals.
inline std::vector<std::string> utf8(const std::vector<std::u16string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(utf8(l));
    return out;
}

// 10 pixels per character, whatever the character.
inline int fixedWidth(std::u16string_view text) {
    return static_cast<int>(text.size()) * 10;
}

// 10 pixels per character and 4 per blank: blanks are narrow in the panel's
// proportional font, and the headers are indented with many of them.
inline int proportionalWidth(std::u16string_view text) {
    int width = 0;
    for (const char16_t c : text)
        width += c == u' ' ? 4 : 10;
    return width;
}

// Stations by number with names given in UTF-8 (diacritics allowed).
inline std::unique_ptr<Network>
namedNetwork(std::initializer_list<std::pair<std::uint16_t, std::string_view>> stations) {
    auto network = std::make_unique<Network>();
    // Both name arrays are indexed by the station number itself. NrGari ends as the largest number
    // given, whatever order the list is in.
    for (const auto& [n, name] : stations) {
        network->NumeGariW[n] = u16(name);
        network->NumeGari[n] = std::string(name);
        if (n > network->NrGari) network->NrGari = n;
    }
    return network;
}

// Tests write 0 where a stop has no arrival or no departure, such as the arrival at a first stop.
struct Stop {
    std::uint16_t station;
    std::uint16_t arrival; // minutes after midnight
    std::uint16_t departure;
};

// A train with its stops, relation and messages; in service.
inline TTren train(std::string_view name, std::initializer_list<Stop> stops,
                   std::initializer_list<std::uint16_t> relation,
                   std::initializer_list<std::uint16_t> messages = {},
                   std::initializer_list<std::uint16_t> segments = {}) {
    TTren t;
    // Stare 1 puts the train in service; the station board test sets it to 0 to suspend one train.
    t.Stare = 1;
    t.Nume.set(name);
    // Each list fills its array from index 0 in the order given, and slots past the list keep
    // TTren's defaults.
    std::size_t i = 0;
    for (const Stop& o : stops) {
        t.Gari[i] = o.station;
        t.Sosiri[i] = o.arrival;
        t.Plecari[i] = o.departure;
        ++i;
    }
    i = 0;
    for (std::uint16_t r : relation)
        t.Relatie[i++] = r;
    i = 0;
    for (std::uint16_t m : messages)
        t.MesajeTren[i++] = m;
    i = 0;
    for (std::uint16_t s : segments)
        t.SegmenteTraseu[i++] = s;
    return t;
}

// A timetable whose Trenuri[1] is the header record and the trains follow.
inline std::unique_ptr<Timetable> timetableWith(std::initializer_list<TTren> trains) {
    auto timetable = std::make_unique<Timetable>();
    // Slot 1 holds a header record named ANTET, so the first train lands at index 2. NrTrenuri
    // ends as the index of the last train: three trains leave i at 5, giving 4.
    timetable->Trenuri[1].Nume.set("ANTET");
    std::size_t i = 2;
    for (const TTren& t : trains)
        timetable->Trenuri[i++] = t;
    timetable->NrTrenuri = static_cast<std::int16_t>(i - 1);
    return timetable;
}

// Tests give km only at arrival positions.
struct Position {
    std::uint16_t station;
    std::string train;
    std::uint16_t hour;
    std::uint16_t km = 0; // at arrival positions
};

// A valid connection from its positions (boarding, leaving, boarding, ...).
inline TLegatura connection(std::initializer_list<Position> positions,
                            std::initializer_list<std::uint16_t> vias = {}) {
    TLegatura l;
    std::size_t p = 1;
    for (const Position& pos : positions) {
        l.LegGari[p] = pos.station;
        l.LegTrenuri[p] = pos.train;
        l.LegOre[p] = pos.hour;
        l.LegKm[p] = pos.km;
        ++p;
    }
    p = 1;
    for (std::uint16_t v : vias)
        l.LegVii[p++] = v;
    l.LegValida = true;
    // A connection counts as direct only with exactly two positions, one boarding and one leaving.
    // Only then does LegTrenDirect copy the train of the first position.
    l.LegDirecta = positions.size() == 2;
    if (l.LegDirecta) l.LegTrenDirect = l.LegTrenuri[1];
    return l;
}

} // namespace kalvinor::test
