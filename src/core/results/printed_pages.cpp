/*
 * Lays out print-outs as pages of text and line items in design units. PrinterFactors converts
 * these units to printer pixels and decides where a page ends. PageWriter owns the page list: each
 * row advances a y position, and past the limit it marks that the next item opens a new page.
 * Tip_Leg writes a dated header and then, through printConnection, each selected valid connection.
 * printedListPages writes a title and word-wrapped lines measured with the given PrintMeasure.
 */
#include "core/results/printed_pages.h"

#include "core/data/screen.h"
#include "core/results/page_texts.h"
#include "core/results/unicode_text.h"
#include "core/routing/fares.h"
#include "core/routing/journey_times.h"
#include "core/routing/search_rules.h"
#include "core/text/title_text.h"

#include <algorithm>

namespace kalvinor {

PrinterFactors PrinterFactors::forPage(int pageWidth, int pageHeight) {
    PrinterFactors f;
    // Sizes are kept at least 1 so both factors stay positive; a height of 5280 gives x 2.0, and a
    // width of 4080 gives y 2.0.
    f.pageWidth = std::max(pageWidth, 1);
    f.pageHeight = std::max(pageHeight, 1);
    f.x = f.pageHeight / 2640.0;
    f.y = f.pageWidth / 2040.0;
    return f;
}

int PrinterFactors::toX(int designX) const {
    return roundHalfEven(designX * x);
}

int PrinterFactors::toY(int designY) const {
    return roundHalfEven(designY * y);
}

bool PrinterFactors::pastPageLimit(int designY) const {
    // The last 102 design units stay free: with y factor 2 and height 3300, toY(1600) = 3200
    // passes 3300 − 204 = 3096 and is past the limit.
    return toY(designY) > pageHeight - toY(102);
}

namespace {

constexpr int kX0 = 20;

// Pages filled item by item; a break only marks that the next item opens a page.
class PageWriter {
  public:
    explicit PageWriter(const PrinterFactors& factors) : factors_(factors) {}

    void text(int x, int y, std::u16string text) { add(PrintedText{x, y, std::move(text)}); }
    void line(int x1, int y1, int x2, int y2) { add(PrintedLine{x1, y1, x2, y2}); }

    // Moves `y` down by `step`; past the page limit the next row starts a new page at `top`.
    void advance(int& y, int step, int top) {
        y += step;
        if (factors_.pastPageLimit(y)) {
            // Nothing is added here; the pending break takes effect only when add writes the next
            // item, so a page is never opened without content.
            breakPending_ = true;
            y = top;
        }
    }

    // The next row starts a new page at `top`, unless one is already due.
    void breakBefore(int& y, int top) {
        // Before any page exists there is nothing to break; the first item opens page one anyway.
        if (!pages_.empty()) breakPending_ = true;
        y = top;
    }

    // An empty row: none at the top of a page not yet started.
    void skip(int& y, int step, int top) {
        // Skipping the step when a break is pending and y is already back at top keeps a fresh
        // page from starting with a blank row.
        if (!(breakPending_ && y == top)) advance(y, step, top);
    }

    std::vector<PrintedPage> take() { return std::move(pages_); }

  private:
    void add(PrintedItem item) {
        if (pages_.empty() || breakPending_) pages_.emplace_back();
        breakPending_ = false;
        pages_.back().push_back(std::move(item));
    }

    const PrinterFactors& factors_;
    std::vector<PrintedPage> pages_;
    bool breakPending_ = false;
};

std::u16string stationName(const Network& network, std::uint16_t station) {
    return station < network.NumeGari.size() ? fromBytesLatin1(network.NumeGari[station])
                                             : std::u16string();
}

// The train name on paper: the "PM" name cut before its "+"; a transfer keeps its name.
std::u16string printedTrainName(const std::string& name) {
    return isTransfer(name) ? fromBytesLatin1(name) : shownTrainName(name);
}

void printConnection(PageWriter& out, const PrintConnectionsContext& ctx,
                     const ConnectionTable& table, std::size_t c, int& y) {
    const Network& network = *ctx.network;
    const TLegatura& leg = table.Legaturi[c];
    const int n = static_cast<int>(c) + 1;
    const auto row = [&] { out.advance(y, kPrintedRowStep, kPrintedFirstRow); };
    std::int32_t distance = 0;
    // Positions start at 1 and alternate: odd ones are departure rows with the train and "pl.",
    // even ones arrival rows with "sos.". A zero station ends the list, and each position adds its
    // LegKm to the distance.
    for (std::size_t s = 1; s <= kConnectionPositions && leg.LegGari[s] != 0; ++s) {
        distance += leg.LegKm[s];
        const std::uint16_t station = leg.LegGari[s];
        const std::u16string time = timeText(leg.LegOre[s]);
        if (s % 2 == 1) {
            if (s == 1) {
                out.text(kX0 + connectionNumberPan(n), y, connectionNumberText(n));
                out.text(kX0 + 50, y, atCapitals(stationName(network, station)));
            }
            out.text(kX0 + 370, y, printedTrainName(leg.LegTrenuri[s]));
            out.text(kX0 + 590, y, u"pl. ");
        } else {
            const std::string& name =
                station < network.NumeGari.size() ? network.NumeGari[station] : std::string();
            // Ordinary arrivals are indented to x 65 in stored case; the destination and the names
            // isBucurestiStationFive accepts are written in capitals at x 50.
            if (station != ctx.GaraSosire && !isBucurestiStationFive(name)) {
                out.text(kX0 + 65, y, fromBytesLatin1(name));
            } else {
                // Only the first arrival, and only when LegVii[1] and LegVii[2] are both set, gets
                // a "Via :" row naming LegVii[2] before it.
                if (s == 2 && leg.LegVii[1] != 0 && leg.LegVii[2] != 0) {
                    out.text(kX0 + 65, y, u"Via :" + stationName(network, leg.LegVii[2]));
                    row();
                }
                out.text(kX0 + 50, y, atCapitals(fromBytesLatin1(name)));
            }
            out.text(kX0 + 590, y, u"sos. ");
        }
        out.text(kX0 + 665, y, time);
        row();
    }
    out.skip(y, kPrintedRowStep, kPrintedFirstRow);

    // Fares are recomputed from the summed distance when a fare table is supplied; otherwise the
    // prices stored in the table for this connection are used.
    const JourneyFares price = ctx.fares ? connectionPrice(leg, *ctx.fares, distance)
                                         : JourneyFares{table.PretCl1[c], table.PretCl2[c]};
    const ConnectionTimes times = TimpiLegatura(leg);
    const std::int32_t minutes = times.total().value;
    std::u16string duration = u"Durata calatoriei : " + textNumber(minutes / 60) + u" h ";
    if (minutes % 60 < 10) duration += u'0';
    duration += textNumber(minutes % 60) + u" min";

    // priceText is called with false, so fares always print with a decimal comma.
    out.text(kX0 + 5, y, u"Pret întreg Clasa 2: " + priceText(price.PretCl2, false) + u" Lei(RON)");
    out.text(kX0 + 665, y, u"Distanta  relatie  : " + textNumber(distance) + u" Km");
    row();
    out.text(kX0 + 5, y, u"Pret întreg Clasa 1: " + priceText(price.PretCl1, false) + u" Lei(RON)");
    out.text(kX0 + 665, y, duration);
    row();
    out.line(17, y, 1041, y);
    row();
}

// Breaks `text` into pieces no wider than `firstWidth` pixels for the first and
// `restWidth` for the others: after the last "-" or blank that fits, else after
// as many characters as fit (at least one).
std::vector<std::u16string> wrapLine(std::u16string_view text, int firstWidth, int restWidth,
                                     const PrintMeasure& measure) {
    std::vector<std::u16string> pieces;
    while (!text.empty()) {
        const int width = pieces.empty() ? firstWidth : restWidth;
        if (!measure || measure(text) <= width) {
            pieces.emplace_back(text);
            break;
        }
        // fits starts at 1, so each piece takes at least one character and the loop ends even when
        // a single character is too wide.
        std::size_t fits = 1;
        while (fits < text.size() && measure(text.substr(0, fits + 1)) <= width)
            ++fits;
        std::size_t cut = fits;
        // Looks back for the last blank or dash within the fitting part: "ab cd" with room for
        // four characters is cut after the blank into "ab " and "cd".
        for (std::size_t k = fits; k > 1; --k)
            if (text[k - 1] == u'-' || text[k - 1] == u' ') {
                cut = k;
                break;
            }
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    return pieces;
}

} // namespace

std::vector<PrintedPage> Tip_Leg(const PrintConnectionsContext& context,
                                 const ConnectionTable& table, const PrintSelection& selection,
                                 const PrinterFactors& factors) {
    PageWriter out(factors);
    const std::string date = shortDate(context.DataCalatoriei, false);
    out.text(290, 30, u"LISTA LEGATURI :   din  " + std::u16string(date.begin(), date.end()));
    out.line(7, 70, 1041, 70);
    // With no network the print-out holds only the header and its rule, because connections need
    // station names.
    if (!context.network) return out.take();
    int y = kPrintedFirstRow;
    // The count is clamped to the table's capacity, and the loop also stops at 100 to match the
    // PrintSelection indices; c is the 0-based table index of connection n.
    const int count = std::clamp<int>(table.NrLegaturi, 0, static_cast<int>(kNrLegaturi));
    for (int n = 1; n <= count && n <= kMaxPrintedConnections; ++n) {
        const auto c = static_cast<std::size_t>(n - 1);
        if (table.Legaturi[c].LegValida && selection[static_cast<std::size_t>(n)])
            printConnection(out, context, table, c, y);
    }
    return out.take();
}

std::vector<PrintedPage> printedListPages(std::u16string_view title,
                                          const std::vector<std::u16string>& items, int lineStep,
                                          const PrinterFactors& factors,
                                          const PrintMeasure& measure) {
    constexpr int kLeft = 20, kTop = 30, kIndent = 60;
    PageWriter out(factors);
    // A step below 1 is raised to 1 so that advance always moves y down.
    lineStep = std::max(lineStep, 1);
    int y = kTop;
    // The printable width less a right margin as wide as the left one.
    const int firstWidth = factors.pageWidth - 2 * factors.toX(kLeft);
    const int restWidth = firstWidth - factors.toX(kIndent);
    const auto put = [&](std::u16string_view line) {
        int x = kLeft;
        std::vector<std::u16string> pieces = wrapLine(line, firstWidth, restWidth, measure);
        // A broken line is kept on one page when a page can hold it.
        const int lastRow = y + lineStep * static_cast<int>(pieces.size() - 1);
        if (pieces.size() > 1 && y != kTop && factors.pastPageLimit(lastRow))
            out.breakBefore(y, kTop);
        for (std::u16string& piece : pieces) {
            out.text(x, y, std::move(piece));
            out.advance(y, lineStep, kTop);
            x = kLeft + kIndent;
        }
    };
    put(title);
    // Three blanks rather than an empty string, so the gap after the title is written as a row.
    put(u"   ");
    for (const std::u16string& item : items) {
        // Items of the form "key=value" print only what follows the first "=": "A=B=C" prints
        // "B=C".
        const std::size_t equals = item.find(u'=');
        put(equals == std::u16string::npos ? std::u16string_view(item)
                                           : std::u16string_view(item).substr(equals + 1));
    }
    return out.take();
}

} // namespace kalvinor
