#pragma once
// One page of the detail panel's line buffer laid out in design units: the
// colour of each line, plain text, separator rules and the three columns of a
// timetable line. Shared by the connection, train and station-board texts.

#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

struct PanelColumn {
    int x = 540;
    std::u16string text;
};

struct PanelRow {
    int colour = 0;                   // Culori index from the line's first digit
    int y = 0;                        // top of the text; the rule's y for a separator
    bool separator = false;           // a black rule 2 pixels wide from x 540 to 1005
    std::vector<PanelColumn> columns; // empty for a separator
};

// The rows of page `PaginaDreapta` (1-based) of a buffer that forms
// `NrPaginiDreapta` pages. Timetable lines are recognised by "sos." / "pl."
// (English "arr." / "dep."). Page 1 draws separators as rules and puts its
// first line and its timetable lines 3 units lower; later pages write
// separators as text. The third column runs from the line's first "-" over
// the departure label and its time.
std::vector<PanelRow> panelPageRows(const std::vector<std::u16string>& lines, int PaginaDreapta,
                                    int NrPaginiDreapta, bool Engleza);

// A timetable line, drawn in three columns: its text (after the colour digit)
// holds "sos." or "pl." (English "arr." or "dep.").
bool isTimetableLine(std::u16string_view text, bool Engleza);

// Paging with wrap-around: before page 1 comes the last page, after the last page 1.
int previousPage(int page, int pageCount);
int nextPage(int page, int pageCount);

} // namespace kalvinor
