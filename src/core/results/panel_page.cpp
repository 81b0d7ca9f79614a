/*
 * Cuts a panel's line buffer into 14-line pages and turns each line into a PanelRow. The leading
 * character gives the colour, and timetableColumns splits lines that hold an arrival or departure
 * label. The remaining lines become either a rule or a single text column. previousPage and
 * nextPage step the page number that panelPageRows takes.
 */
#include "core/results/panel_page.h"

#include <algorithm>

namespace kalvinor {

namespace {

constexpr std::size_t kPageLines = 14;

// The text after the colour digit, and the colour (0 when the first character is no digit).
std::pair<int, std::u16string_view> colourAndText(std::u16string_view line) {
    if (line.empty()) return {0, line};
    const char16_t c = line[0];
    // The first character is dropped even when it is no digit: "3Cluj" gives colour 3 and "Cluj",
    // while "Xyz" gives colour 0 and "yz".
    return {(c >= u'0' && c <= u'9') ? c - u'0' : 0, line.substr(1)};
}

// Columns of a timetable line, or nothing for any other line.
std::vector<PanelColumn> timetableColumns(std::u16string_view text, bool Engleza) {
    const std::u16string_view arrival = Engleza ? u"arr." : u"sos.";
    const std::u16string_view departure = Engleza ? u"dep." : u"pl.";
    const std::size_t s = text.find(arrival), p = text.find(departure);
    if (s == std::u16string_view::npos && p == std::u16string_view::npos) return {};
    // The first column ends at the arrival label when there is one, else at the departure label;
    // the second column takes 10 characters from that label on.
    const std::size_t label = s != std::u16string_view::npos ? s : p;
    std::vector<PanelColumn> columns{{540, std::u16string(text.substr(0, label))},
                                     {720, std::u16string(text.substr(label, 10))}};
    if (s != std::u16string_view::npos && p != std::u16string_view::npos) {
        const std::size_t dash = text.find(u'-');
        // " -  pl. HH:MM" is 12 characters; the English label "dep." is one longer,
        // and 12 would cut the last digit of the time.
        const std::size_t length = Engleza ? 13 : 12;
        if (dash != std::u16string_view::npos)
            columns.push_back({795, std::u16string(text.substr(dash, length))});
    }
    return columns;
}

} // namespace

std::vector<PanelRow> panelPageRows(const std::vector<std::u16string>& lines, int PaginaDreapta,
                                    int NrPaginiDreapta, bool Engleza) {
    std::vector<PanelRow> rows;
    if (PaginaDreapta < 1) return rows;
    const bool firstPage = PaginaDreapta == 1;
    const std::size_t start = static_cast<std::size_t>(PaginaDreapta - 1) * kPageLines;
    const std::size_t end = std::min(
        lines.size(), firstPage && NrPaginiDreapta <= 1 ? lines.size() : start + kPageLines);
    for (std::size_t i = start; i < end; ++i) {
        const int j = static_cast<int>(i - start);
        const auto [colour, text] = colourAndText(lines[i]);
        PanelRow row;
        row.colour = colour;
        row.columns = timetableColumns(text, Engleza);
        if (!row.columns.empty()) {
            // Page 1 timetable rows sit at 345 + 20·j and later pages at 342 + 20·j, so the third
            // line of page 2 is at 382.
            row.y = (firstPage ? 345 : 342) + 20 * j;
        } else if (firstPage && !text.empty() && text[0] == u'_') {
            row.separator = true;
            // Separators on page 1 are placed 5 units lower than text rows so that the rule sits
            // inside the row.
            row.y = 350 + 20 * j;
        } else {
            row.y = (firstPage && j == 0 ? 345 : 342) + 20 * j;
            row.columns.push_back({540, std::u16string(text)});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool isTimetableLine(std::u16string_view text, bool Engleza) {
    return !timetableColumns(text, Engleza).empty();
}

int previousPage(int page, int pageCount) {
    // With 3 pages, previousPage(1) is 3 and nextPage(3) is 1; with a count of 0 both return 1.
    return page <= 1 ? std::max(pageCount, 1) : page - 1;
}

int nextPage(int page, int pageCount) {
    return page < pageCount ? page + 1 : 1;
}

} // namespace kalvinor
