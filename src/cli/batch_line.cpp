/*
 * Reads the query lines of a batch file. batchFileProblem checks the path before it is opened.
 * nextBatchLine then takes one bounded line at a time from the stream, and parseBatchLine splits
 * each line into two names and a date. Between calls of nextBatchLine, only the stream's position
 * carries over.
 */
#include "cli/batch_line.h"

#include "core/data/calendar.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvinor::cli {

std::optional<std::string> batchFileProblem(const std::string& path) {
    struct stat st {};
    // A failed stat yields nothing, so a missing path is left for the later open to report.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::string(std::strerror(EISDIR));
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        // The descriptor is opened without blocking and is used only to ask isatty; it is closed
        // at once.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const bool terminal = fd >= 0 && ::isatty(fd);
        if (fd >= 0) ::close(fd);
        if (!terminal) return std::string("a device, not a file of queries");
    }
    return std::nullopt;
}

std::optional<BatchLine> nextBatchLine(std::istream& in) {
    BatchLine line;
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return line;
        // Bytes past kMaxBatchLine are read and dropped, so the stream still advances to the next
        // newline.
        if (line.text.size() < kMaxBatchLine)
            line.text.push_back(static_cast<char>(c));
        else
            line.tooLong = true;
    }
    // A last line without a newline is still returned: "a\nb" gives "a", then "b", then nothing.
    if (!any) return std::nullopt;
    return line;
}

std::optional<BatchQuery> parseBatchLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto t1 = line.find('\t');
    // A line needs exactly two tabs: "A\tB\tD" gives t1 1 and t2 3, from "A", to "B" and a date
    // parsed from "D". Three tabs, or fewer than two, are refused, and empty names pass.
    const auto t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos || line.find('\t', t2 + 1) != std::string_view::npos)
        return std::nullopt;
    const auto date = parseIsoDate(line.substr(t2 + 1));
    if (!date) return std::nullopt;
    return BatchQuery{std::string(line.substr(0, t1)),
                      std::string(line.substr(t1 + 1, t2 - t1 - 1)), *date};
}

} // namespace kalvinor::cli
