#pragma once
// The yardstick of the search benchmark: a plain earliest-arrival connection scan
// (CSA) over the same timetable — every elementary connection (one train from one
// stop to the next) running on the day, sorted by departure, scanned once.

#include "core/data/timetable.h"

#include <cstdint>
#include <vector>

namespace kalvinor::bench {

class CsaYardstick {
  public:
    // The elementary connections of the trains running on the date.
    void prepare(const Timetable& timetable, TDate day);
    // Earliest arrival at `la` leaving `de` from minute 0 of the day on, in
    // minutes from that midnight; -1 when not reachable the same or next days.
    std::int32_t earliestArrival(std::uint16_t from, std::uint16_t to);
    std::size_t connectionCount() const { return connections_.size(); }

  private:
    struct Connection {
        std::int32_t departure, arrival; // minutes from the day's midnight
        std::uint16_t from, to;
        std::uint32_t train;
    };
    std::vector<Connection> connections_;
    std::vector<std::int32_t> arrival_;
    std::vector<std::uint8_t> reachedTrain_;
};

} // namespace kalvinor::bench
