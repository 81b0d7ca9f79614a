/*
 * Reads comma-separated tables. parse cuts the text into lines and takes the first as the header,
 * mapping each trimmed column name to its index. Every later non-empty line is split into fields
 * with splitCsvLine. at and value then look fields up by row and column name, with at throwing on
 * an unknown column and value returning a fallback; read only loads the file whole and hands it to
 * parse.
 */
#include "gen_dataset/csv_reader.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace kalvinor::gen {

// Starts with one empty field, so an empty line yields a single empty field. Inside quotes, a
// doubled quote adds one quote and a lone quote ends quoting; outside quotes, commas start a new
// field and carriage returns are dropped. Example: a,"b,""c""" gives a and b,"c".
std::vector<std::string> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

CsvTable CsvTable::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw std::runtime_error(file.string() + ": cannot be read");
    return parse(text, file.string());
}

CsvTable CsvTable::parse(std::string_view text, const std::string& name) {
    CsvTable table;
    table.file_ = name;
    std::size_t pos = 0;
    // Yields the next line without its newline and moves pos past it; a trailing carriage return
    // stays on the line for splitCsvLine or the blank-line check to handle.
    const auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        const std::size_t end = text.find('\n', pos);
        line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line)) throw std::runtime_error(name + ": empty file");
    // A three-byte prefix on the first line is removed before the header is split.
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.remove_prefix(3);
    auto header = splitCsvLine(line);
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string& h = header[i];
        while (!h.empty() && h.back() == ' ')
            h.pop_back();
        while (!h.empty() && h.front() == ' ')
            h.erase(0, 1);
        // Header names are trimmed of spaces; a duplicated name maps to its last column.
        table.columns_[h] = i;
    }
    // Counts every physical line, blank ones included, so error messages give the file's own line
    // number.
    std::size_t lineNumber = 1;
    while (nextLine(line)) {
        ++lineNumber;
        if (line.empty() || line == "\r") continue;
        auto fields = splitCsvLine(line);
        // Extra fields beyond the header are kept, but too few fail, since at indexes a row by the
        // header's column position.
        if (fields.size() < header.size()) {
            std::ostringstream msg;
            msg << name << ": line " << lineNumber << " has " << fields.size()
                << " fields, expected " << header.size();
            throw std::runtime_error(msg.str());
        }
        table.rows_.push_back(std::move(fields));
    }
    return table;
}

bool CsvTable::hasColumn(std::string_view column) const {
    return columns_.find(column) != columns_.end();
}

const std::string& CsvTable::at(std::size_t r, std::string_view column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end())
        throw std::runtime_error(file_ + ": no column " + std::string(column));
    return rows_.at(r)[it->second];
}

} // namespace kalvinor::gen

namespace kalvinor::gen {

std::string CsvTable::value(std::size_t r, std::string_view column,
                            const std::string& fallback) const {
    const auto it = columns_.find(column);
    return it == columns_.end() ? fallback : rows_.at(r)[it->second];
}

} // namespace kalvinor::gen
