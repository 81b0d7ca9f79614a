#include "gen_dataset/csv_reader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalvinor::gen {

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
    CsvTable table;
    table.file_ = file;
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(file.string() + ": empty file");
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    const auto header = splitCsvLine(line);
    for (std::size_t i = 0; i < header.size(); ++i)
        table.columns_[header[i]] = i;
    std::size_t lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line == "\r") continue;
        auto fields = splitCsvLine(line);
        if (fields.size() < header.size()) {
            std::ostringstream msg;
            msg << file.string() << ": line " << lineNumber << " has " << fields.size()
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
        throw std::runtime_error(file_.string() + ": no column " + std::string(column));
    return rows_.at(r)[it->second];
}

} // namespace kalvinor::gen
