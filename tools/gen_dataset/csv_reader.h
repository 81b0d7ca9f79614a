#pragma once
// A small reader for the comma-separated source tables (RFC 4180 quoting).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::gen {

class CsvTable {
  public:
    // Reads the whole file; throws std::runtime_error naming the file when it
    // cannot be read or a row has fewer fields than the header.
    static CsvTable read(const std::filesystem::path& file);
    // The same from text already read; `name` names the file in messages.
    static CsvTable parse(std::string_view text, const std::string& name);

    std::size_t rows() const { return rows_.size(); }
    // The field of row r in the named column; throws when the column is missing.
    const std::string& at(std::size_t r, std::string_view column) const;
    // The field, or `fallback` when the table has no such column.
    std::string value(std::size_t r, std::string_view column, const std::string& fallback) const;
    bool hasColumn(std::string_view column) const;

  private:
    std::string file_;
    std::map<std::string, std::size_t, std::less<>> columns_;
    std::vector<std::vector<std::string>> rows_;
};

// Splits one CSV line into fields; a quoted field may hold commas and "" for ".
std::vector<std::string> splitCsvLine(std::string_view line);

} // namespace kalvinor::gen
