#pragma once
// Strong types for the numbers the tables are indexed by, so that a train index
// passed where a station number is expected does not compile, and a type for
// whole minutes. The tables keep the 16-bit numbers of the files; code that
// looks a station, a train or a segment up goes through these types.

#include <compare>
#include <cstddef>
#include <cstdint>

namespace kalvinor {

template <typename Tag> class Number {
  public:
    constexpr Number() = default;
    constexpr explicit Number(std::uint16_t value) : value_(value) {}
    constexpr std::uint16_t value() const { return value_; }
    // The subscript into a table indexed from 1 (slot 0 unused).
    constexpr std::size_t index() const { return value_; }
    // 0 is "none" in every table.
    constexpr bool none() const { return value_ == 0; }
    friend constexpr auto operator<=>(Number, Number) = default;

  private:
    std::uint16_t value_ = 0;
};

// A station number 1..2500: NumeGari, GariSirues and the nodes of the link graph.
using StationNumber = Number<struct StationNumberTag>;
// An index into Trenuri, 1..NrTrenuri (1 is the timetable's header record).
using TrainIndex = Number<struct TrainIndexTag>;
// A segment number 1..399 (Segmente, GariSegment).
using SegmentNumber = Number<struct SegmentNumberTag>;

inline constexpr std::int32_t kMinutesPerDay = 1440;

// Whole minutes: a time of day (minutes after midnight, 0..1439) or a duration.
struct Minutes {
    std::int32_t value = 0;

    constexpr Minutes() = default;
    constexpr explicit Minutes(std::int32_t v) : value(v) {}
    friend constexpr auto operator<=>(Minutes, Minutes) = default;
    friend constexpr Minutes operator+(Minutes a, Minutes b) { return Minutes(a.value + b.value); }
    friend constexpr Minutes operator-(Minutes a, Minutes b) { return Minutes(a.value - b.value); }
    constexpr Minutes& operator+=(Minutes b) {
        value += b.value;
        return *this;
    }
};

// The minutes from `from` to `to`, where `to` lies on the next day unless it is
// later than `from` (or, when equalIsSameDay, not earlier).
constexpr Minutes minutesUntil(std::int32_t from, std::int32_t to, bool equalIsSameDay) {
    const bool sameDay = equalIsSameDay ? from <= to : from < to;
    return Minutes(sameDay ? to - from : to + kMinutesPerDay - from);
}

} // namespace kalvinor
