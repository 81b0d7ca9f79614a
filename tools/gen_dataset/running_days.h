#pragma once
// A train's dated running days turned into what a train record can say: at
// most three periods plus the weekday and public-holiday flags of Zile.

#include "gen_dataset/dataset_model.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kalvinor::gen {

using HolidayRule = std::function<bool(int day)>;

// The holiday rule the program's search applies.
bool programHoliday(int day);

struct DayEncoding {
    std::vector<GenPeriod> periods; // 1..3 periods, empty when the train never runs
    std::uint16_t days = 0;
    std::vector<int> withoutRunning; // the encoding says it runs, the feed says it does not
    std::vector<int> withRunning;    // the feed runs it, the encoding says it does not
    std::size_t wrong() const { return withoutRunning.size() + withRunning.size(); }
};

// Whether the record's periods and Zile let the train run on that day, as the
// search decides it.
bool encodingRuns(const std::vector<GenPeriod>& periods, std::uint16_t days, int day,
                  const HolidayRule& holiday);

// The encoding with the fewest wrong days over [firstDay, lastDay].
DayEncoding encodeRunningDays(const std::vector<int>& days, int firstDay, int lastDay,
                              const HolidayRule& holiday);

// The wrong days of a given encoding (used for the shifted next timetable).
void listWrongDays(DayEncoding& enc, const std::vector<int>& days, int firstDay, int lastDay,
                   const HolidayRule& holiday);

// The running days in words, Romanian without diacritics ("Circula zilnic, ...").
std::string describeRunningDays(const DayEncoding& enc, int firstDay, int lastDay);
// Days as "24.12.2025, 1-2.01.2026" grouped by month; at most maxLength characters.
std::string describeDays(const std::vector<int>& days, std::size_t maxLength);

} // namespace kalvinor::gen
