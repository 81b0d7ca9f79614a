#pragma once
// The query lines of kalvinor-cli connections --batch FILE: one query per line,
// "FROM<TAB>TO<TAB>YYYY-MM-DD", read one at a time with a bound on their length
// so that a file without line ends (a device, a damaged file) cannot fill the memory.

#include "core/data/train_record.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace kalvinor::cli {

// Far longer than any query (two station names and a date).
inline constexpr std::size_t kMaxBatchLine = 4096;

struct BatchLine {
    std::string text;     // the line without its end, at most kMaxBatchLine bytes
    bool tooLong = false; // the line was longer; the rest of it was skipped
};

// Why the batch file at `path` cannot be read line by line: a directory, or a
// device other than a terminal (a device such as /dev/zero never ends); nothing
// for a regular file, a pipe or a terminal, and for a path that does not exist
// (opening it reports that).
std::optional<std::string> batchFileProblem(const std::string& path);

// The next line of `in`, or nothing at the end of the input.
std::optional<BatchLine> nextBatchLine(std::istream& in);

struct BatchQuery {
    std::string from, to;
    TDate date = 0;
};

// Splits "FROM<TAB>TO<TAB>YYYY-MM-DD" (a trailing "\r" ignored); nothing when the
// line has another form or the date is not a valid date.
std::optional<BatchQuery> parseBatchLine(std::string_view line);

} // namespace kalvinor::cli
