#pragma once
// The INI text of the settings file, read and written the way the window
// program's QSettings reads and writes it, so both programs see the same values.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kalvinor {

// The keys and values of one group ("[name]", compared exactly). Values are
// unescaped: surrounding blanks dropped, "…" quoting, backslash escapes, a ";"
// outside quotes starts a comment, "@@" stands for "@"; a list a,b reads as the
// text "a,b". A key given twice keeps its last value.
std::map<std::string, std::string> readIniGroup(std::string_view text, std::string_view group);

// The text with the given keys of the group set (quoted and escaped); every
// other line stays as it was. A missing group is added at the end.
std::string setIniValues(std::string_view text, std::string_view group,
                         const std::map<std::string, std::string>& values);

// Whether the group of the text holds each of the values. A writer checks the
// text setIniValues made with it: a quote left open or a line ending in a
// backslash earlier in the file joins the lines after it, hiding what was set.
bool iniGroupHolds(std::string_view text, std::string_view group,
                   const std::map<std::string, std::string>& values);

// The error of a writer whose values would not read back: nothing is written.
std::string unreadableSettingsText(const std::filesystem::path& file);

} // namespace kalvinor
