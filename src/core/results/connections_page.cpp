/*
 * Builds one page of the connections list as drawing items. A header holds the title, connection
 * count and date; each valid connection on the page adds station, train and time rows and a price,
 * distance and duration summary; a footer band closes the page. PageConstructor carries running
 * state: the y position passed by reference through connection and summary, the current row
 * colour, and the next free train zone. Click zones for connection numbers and train boxes are
 * stored on the page beside the items. build moves the page out, so each constructor yields one
 * page.
 */
#include "core/results/connections_page.h"

#include "core/data/screen.h"
#include "core/results/page_texts.h"
#include "core/results/train_category.h"
#include "core/results/unicode_text.h"

#include <algorithm>

namespace kalvinor {

namespace {

constexpr int kX0 = 20; // left edge of the rows
constexpr int kFirstRow = 85;
constexpr int kRowStep = 24;

class PageConstructor {
  public:
    PageConstructor(const PageContext& context, const ConnectionTable& table)
        : ctx_(context), table_(table) {}

    ListPage build(int Page);

  private:
    void header();
    void band(int mode, int y, std::u16string text);
    void connection(std::size_t c, std::size_t zoneIndex, int& y);
    void trainBox(const std::string& name, int n, int y);
    void summary(std::size_t c, int& y);
    void footer(int Page, int y);

    void text(int x, int y, std::u16string t, int colour, PageFont font, int pixels = 0) {
        page_.items.push_back(PageText{x, y, std::move(t), colour, font, pixels});
    }
    std::u16string stationName(std::uint32_t station) const {
        return station < ctx_.network->NumeGariW.size() ? ctx_.network->NumeGariW[station]
                                                        : std::u16string();
    }

    const PageContext& ctx_;
    const ConnectionTable& table_;
    ListPage page_;
    int colour_ = kBlack;       // current text colour of the rows
    std::size_t trainZone_ = 0; // next free train zone
};

ListPage PageConstructor::build(int Page) {
    header();
    page_.items.push_back(PageLine{18, 70, 496, 70, 2});
    int y = kFirstRow;

    const int connectionCount =
        std::clamp<int>(table_.NrLegaturi, 0, static_cast<int>(kNrLegaturi));
    // LegPePagina[p] counts the connections on page p. Example: {_, 3, 2} for Page 2 gives
    // lastIndex 4 and first 3, so 0-based connections 3 and 4 are drawn with zone indices 0 and 1.
    if (Page >= 1 && Page <= table_.NrPagini &&
        static_cast<std::size_t>(Page) < table_.LegPePagina.size()) {
        int lastIndex = -1;
        for (int p = 1; p <= Page; ++p)
            lastIndex += table_.LegPePagina[static_cast<std::size_t>(p)];
        const int first = lastIndex + 1 - table_.LegPePagina[static_cast<std::size_t>(Page)];
        for (int c = std::max(first, 0); c <= lastIndex && c < connectionCount; ++c)
            connection(static_cast<std::size_t>(c), static_cast<std::size_t>(c - first), y);
    }
    page_.yFinal = y;
    footer(Page, y);
    return std::move(page_);
}

void PageConstructor::header() {
    const bool en = ctx_.Engleza;
    const PageFont font = en ? kHeaderFontEn : kHeaderFont;
    page_.items.push_back(PageRect{16, 16, 497, 72, 0, kSilver, kSilver});
    page_.items.push_back(PageBand{1, 18, 20, 495, 66});
    text(32, 27, listHeaderText(en), kBlack, font, 1);
    text(32, 27, listHeaderText(en), kBlack, font);
    const int xNumber = en ? 165 : 147;
    text(xNumber, 27, numberHeaderText(table_.NrLegaturi, en), kRed, font, 1);
    text(xNumber, 27, numberHeaderText(table_.NrLegaturi, en), kRed, font);
    text(307, 27, dateHeaderText(ctx_.travelDate, en), kBlack, font);
}

void PageConstructor::band(int mode, int y, std::u16string t) {
    // Message bands (mode 2) are wider and start further left than footer bands (mode 3).
    const bool message = mode == 2;
    page_.items.push_back(PageBand{mode, message ? 31 : 102, y, message ? 479 : 409, y + 30});
    text(message ? 36 : 113, y + 3, std::move(t), kBlack, kBandFont);
}

void PageConstructor::connection(std::size_t c, std::size_t zoneIndex, int& y) {
    const TLegatura& leg = table_.Legaturi[c];
    // An invalid connection adds no items and leaves y where it was.
    if (!leg.LegValida) return;
    const int n = static_cast<int>(c) + 1;
    const bool en = ctx_.Engleza;
    colour_ = kBlack;
    // Positions run from 1 until a zero station; odd positions are departures carrying a train,
    // even ones arrivals, and each row advances y by 24.
    for (std::size_t s = 1; s <= kConnectionPositions && leg.LegGari[s] != 0; ++s) {
        const std::u16string hour = timeText(leg.LegOre[s]);
        const std::uint16_t station = leg.LegGari[s];
        bool last = false;
        if (s % 2 == 1) {
            if (s == 1) {
                page_.items.push_back(PageRect{kX0, y, kX0 + 30, y + 23, 0, kYellow, kBlack});
                if (zoneIndex < kZoneLegaturi)
                    page_.ZoneLegaturi[zoneIndex] = {static_cast<std::uint16_t>(n),
                                                     static_cast<std::int16_t>(y)};
                text(kX0 + connectionNumberPan(n), y, connectionNumberText(n), kBlack, kRowFont);
            }
            // An unknown train colour keeps the previous colour, which then carries on through the
            // following arrival rows.
            colour_ = pageTrainColour(leg.LegTrenuri[s]).value_or(colour_);
            // Later departure rows show no station name, only the train box, label and time.
            if (s == 1) text(kX0 + 35, y, atCapitals(stationName(station)), colour_, kRowFont);
            trainBox(leg.LegTrenuri[s], n, y);
            text(kX0 + 390, y, en ? u"dep. " : u"pl. ", colour_, kRowFont);
        } else {
            // Key stations appear in capitals; once the destination is reached the loop stops
            // after its row.
            if (isStationKey(*ctx_.network, station, ctx_.GaraSosire)) {
                // The route line naming the second via takes a row of its own above the first
                // arrival.
                if (s == 2 && leg.LegVii[1] != 0 && leg.LegVii[2] != 0) {
                    text(kX0 + 50, y, (en ? u"Route :" : u"Via :") + stationName(leg.LegVii[2]),
                         kBlack, kRowFont);
                    y += kRowStep;
                }
                colour_ = pageTrainColour(leg.LegTrenuri[s]).value_or(colour_);
                text(kX0 + 35, y, atCapitals(stationName(station)), colour_, kRowFont);
                last = station == ctx_.GaraSosire;
            } else {
                text(kX0 + 35, y, stationName(station), colour_, kRowFont);
            }
            text(kX0 + 390, y, en ? u"arr. " : u"sos. ", colour_, kRowFont);
        }
        text(kX0 + 425, y, hour, colour_, kRowFont);
        y += kRowStep;
        if (last) break;
    }
    summary(c, y);
}

void PageConstructor::trainBox(const std::string& name, int n, int y) {
    const std::u16string shown = shownTrainName(name);
    const int width = ctx_.widthInFontRow ? ctx_.widthInFontRow(shown) : 0;
    const int space = SpatiuText(ctx_.LatimeEcran);
    page_.items.push_back(
        PageRect{kX0 + 278, y, kX0 + 278, y + 23, width + space, kYellow, kBlack});
    text(kX0 + 282, y, shown, colour_, kRowFont);
    // Click zones stop at kZoneTrenuri per page; later train boxes are drawn but not clickable.
    if (trainZone_ >= kZoneTrenuri) return; // drawn but not clickable
    TrainZone& zone = page_.ZoneTrenuri[trainZone_++];
    zone.connection = static_cast<std::uint16_t>(n);
    zone.train = name.substr(0, 15);
    zone.y = static_cast<std::int16_t>(y);
    const float sx = ctx_.ScaraX > 0 ? ctx_.ScaraX : 1.0f;
    // Example: width 40, space 6, ScaraX 1.25 gives a right edge of 20 + 278 + 37 = 335.
    zone.xRight =
        static_cast<std::int16_t>((shown.size() < 7 || shown == u"Transfer")
                                      ? kX0 + 278 + roundHalfEven((width + space) / double(sx))
                                      : kX0 + 388);
}

void PageConstructor::summary(std::size_t c, int& y) {
    const bool en = ctx_.Engleza;
    const ConnectionTimes& times = table_.times[c];
    const int x0 = kX0;
    page_.items.push_back(PageRect{x0, y, x0 + 245, y + 33, 0, kAqua, kBlack});
    text(x0 + 5, y, secondClassPriceText(table_.PretCl2[c], en), kBlack, kSummaryFont);
    text(x0 + 5, y + 15, firstClassPriceText(table_.PretCl1[c], en), kBlack, kSummaryFont);
    page_.items.push_back(PageRect{x0 + 250, y, x0 + 475, y + 33, 0, kAqua, kBlack});
    text(x0 + 255, y, distanceText(table_.km[c], en), kBlack, kSummaryFont);
    text(x0 + 255, y + 15, durationText(times.total().value, en), kBlack, kSummaryFont);
    // The summary adds 51 pixels in all: its 33-pixel boxes with margin, then a separator and gap.
    y += 38;
    page_.items.push_back(PageLine{18, y, 496, y, 2});
    y += 13;
}

void PageConstructor::footer(int Page, int y) {
    const bool en = ctx_.Engleza;
    // Pages with more to follow get a continuation band, and the last page with connections a
    // closing one. With none, the out-of-validity message comes first; otherwise English shows the
    // generic message, while Romanian prefers a red DoarDeLa or DoarPanaLa text when one is set.
    if (Page < table_.NrPagini) {
        band(3, y, footerText(Page, true, en));
    } else if (table_.NrLegaturi > 0) {
        band(3, y, footerText(Page, false, en));
    } else if (!ctx_.dateInValidity) {
        band(2, 100, outsideValidityText(en));
    } else if (en) {
        band(2, 100, noConnectionsText(true));
    } else if (!ctx_.DoarDeLa.empty()) {
        text(36, 103, onlyFromText(ctx_.DoarDeLa), kRed, kRedMessageFont);
    } else if (!ctx_.DoarPanaLa.empty()) {
        text(36, 103, onlyToText(ctx_.DoarPanaLa), kRed, kRedMessageFont);
    } else {
        band(2, 100, noConnectionsText(false));
    }
}

} // namespace

ListPage composePage(const PageContext& context, const ConnectionTable& table, int Page) {
    return PageConstructor(context, table).build(Page);
}

} // namespace kalvinor
