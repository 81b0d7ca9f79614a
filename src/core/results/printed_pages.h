#pragma once
// Printed pages as plain drawing items in printer design units: the chosen
// connections (Tip_Leg) and the lists of the information modes (the station
// board, the train list). The painter only scales by the printer factors and
// draws, so the layout and the page breaks are computed here without a printer.

#include "core/data/network.h"
#include "core/data/train_record.h"
#include "core/results/print_selection.h"
#include "core/routing/connection_table.h"
#include "core/routing/fare_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvinor {

// Design units to printer pixels, from the printable page's size in pixels:
// x × (page height / 2640) and y × (page width / 2040), each product rounded.
// A row that starts below the page height less 102 y-units goes on a new page.
struct PrinterFactors {
    double x = 1.0;
    double y = 1.0;
    int pageWidth = 2040; // printable page, printer pixels
    int pageHeight = 2640;

    static PrinterFactors forPage(int pageWidth, int pageHeight);
    int toX(int designX) const;
    int toY(int designY) const;
    // y × (y factor) exceeds the page height less 102 × (y factor).
    bool pastPageLimit(int designY) const;
};

// Text with its top-left corner at (x, y), black, in the print-out's font.
struct PrintedText {
    int x = 0, y = 0;
    std::u16string text;
    bool operator==(const PrintedText&) const = default;
};

// A black line one printer pixel wide.
struct PrintedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PrintedLine&) const = default;
};

using PrintedItem = std::variant<PrintedText, PrintedLine>;
using PrintedPage = std::vector<PrintedItem>;

// The first row of every page after the first.
inline constexpr int kPrintedFirstRow = 85;
inline constexpr int kPrintedRowStep = 34;

struct PrintConnectionsContext {
    const Network* network = nullptr; // NumeGari names
    const TPreturi* fares =
        nullptr; // fares computed for each connection printed; none: the table's
    std::uint16_t GaraSosire = 0;
    TDate DataCalatoriei = 0;
};

// Tip_Leg: the header "LISTA LEGATURI :   din  " + the travel date and its
// rule, then for every valid connection flagged in `selection` its slot rows,
// the fares, distance and travel time and a closing line; a row that would
// start past the page limit starts a new page at y 85, without a header. The
// fares printed are those of the printed distance (the sum of every row's km);
// the table is only read. A page is only started when something is drawn on
// it, so no blank sheet ends the job.
std::vector<PrintedPage> Tip_Leg(const PrintConnectionsContext& context,
                                 const ConnectionTable& table, const PrintSelection& selection,
                                 const PrinterFactors& factors);

// Pixel width of a text in the print-out's font on the printer.
using PrintMeasure = std::function<int(std::u16string_view)>;

// A list of the information modes on paper: the title, a line of three blanks
// and every item in its drawn form (the text after its first "="), one line
// each from y 30 at x 20, `lineStep` y-units apart, over as many pages as
// needed (each new page again from y 30). A line wider than the printable page
// is broken after a "-" or a blank that fits (else where it must), goes on
// indented and is kept on one page when a page can hold it.
std::vector<PrintedPage> printedListPages(std::u16string_view title,
                                          const std::vector<std::u16string>& items, int lineStep,
                                          const PrinterFactors& factors,
                                          const PrintMeasure& measure);

} // namespace kalvinor
