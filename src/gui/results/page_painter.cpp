/*
 * Turns a composed list page into pixels and draws the left half of the connections window.
 * pageContext gathers what composePage needs from the loaded data and the session, including a
 * measuring callback for the row font. DrawStanga paints the frame and cream interior first, then
 * Afis_pag composes the page and drawPage draws its elements in list order, so later elements
 * cover earlier ones. The page returned is the one drawn, kept by the caller for click handling.
 */
#include "gui/results/page_painter.h"

#include "core/results/page_texts.h"
#include "core/results/unicode_text.h"
#include "core/text/title_text.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <type_traits>

namespace kalvinor {

namespace {

// Copies the UTF-16 code units as they are, with no conversion of encoding.
QString qtext(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Height scales by ScaraY and width by ScaraX, each rounded half to even; weights above 900 are
// capped, so 950 becomes 900.
QFont pageFont(const Screen& screen, const PageFont& font) {
    return cellFont(fontName(screen), py(screen, font.height), px(screen, font.width),
                    std::min(font.weight, 900));
}

PageContext pageContext(const LoadedData& data, const PlannerSession& q, bool Engleza) {
    PageContext c;
    c.network = &data.network;
    c.GaraSosire = q.route.GaraSosire;
    c.Engleza = Engleza;
    c.LatimeEcran = data.screen.LatimeEcran;
    c.ScaraX = data.screen.ScaraX;
    // The program's short date format, as the window title has it ("12-Ian-2027").
    c.travelDate = fromBytesLatin1(shortDate(q.options.DataCalatoriei, Engleza));
    c.dateInValidity = inPeriodValidity(q.options.DataCalatoriei, data.timetable.ValabilDeLa,
                                        data.timetable.ValabilPanaLa);
    c.DoarDeLa = q.state.DoarDeLa;
    c.DoarPanaLa = q.state.DoarPanaLa;
    const QFont row = pageFont(data.screen, kRowFont);
    // The font is captured by value, so the callback stays usable after this function returns and
    // measures in window pixels at the current scale.
    c.widthInFontRow = [row](std::u16string_view t) {
        return QFontMetrics(row).horizontalAdvance(
            QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())));
    };
    return c;
}

void Careu(QPainter& p, const Screen& e, const PageBand& b) {
    const QRect r = pr(e, b.x1, b.y1, b.x2, b.y2);
    // Mode 1 is the list header; every other mode gets the message band.
    if (b.mode == 1)
        drawHeaderBand(p, r);
    else
        drawMessageBand(p, r);
}

void drawPage(QPainter& p, const Screen& e, const ListPage& page) {
    Canvas c(p, e);
    for (const PageElement& element : page.items) {
        std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, PageRect>) {
                    c.setPen(QPen(tableColour(el.border), 1));
                    c.setBrush(QBrush(tableColour(el.filling)));
                    // extraPixels widens the right edge after scaling, so the added width does not
                    // grow with the screen scale.
                    c.rect(px(e, el.x1), py(e, el.y1), px(e, el.x2) + el.extraPixels, py(e, el.y2));
                } else if constexpr (std::is_same_v<T, PageLine>) {
                    QPen pen(tableColour(kBlack), el.thickness);
                    pen.setCapStyle(Qt::FlatCap);
                    c.setPen(pen);
                    c.line(px(e, el.x1), py(e, el.y1), px(e, el.x2), py(e, el.y2));
                } else if constexpr (std::is_same_v<T, PageText>) {
                    c.setFont(pageFont(e, el.font));
                    c.textColour = tableColour(el.colour);
                    c.opaqueBackground = false;
                    WideCanvasTextOut(c, px(e, el.x) + el.rightPixels, qtext(el.text), py(e, el.y));
                } else {
                    // The remaining alternative of PageElement is taken as a band.
                    Careu(p, e, el);
                }
            },
            element);
    }
}

ListPage Afis_pag(QPainter& p, const Screen& e, const PageContext& context,
                  const ConnectionTable& table, int Page) {
    ListPage page = composePage(context, table, Page);
    drawPage(p, e, page);
    return page;
}

QRect leftInterior(const Screen& e, bool BaraStanga) {
    // At scale 1 with the bar this is (17,17) to (496,671); the bottom stops above the page
    // buttons' bar.
    return pr(e, 17, 17, 497, BaraStanga ? 672 : 727);
}

void drawLeftFrame(QPainter& p, const Screen& e, bool BaraStanga) {
    const QRect exterior = pr(e, 5, 5, 510, 739);
    const int thickness = px(e, 12);
    drawOutline(p, exterior, thickness);
    if (BaraStanga) {
        // The page buttons' compartment under a moulding bar.
        const QRect compartment = pr(e, 17, 680, 497, 727);
        QLinearGradient g(0, compartment.top(), 0, compartment.bottom());
        g.setColorAt(0.0, QColor(200, 208, 220));
        g.setColorAt(1.0, QColor(160, 170, 188));
        p.fillRect(compartment, g);
        drawBarOutline(p, pr(e, 17, 672, 497, 680));
    }
    // The cream fill comes last and covers the interior inside the moulding; drawOutline leaves
    // that area untouched.
    p.fillRect(leftInterior(e, BaraStanga), creamColour());
}

ListPage DrawStanga(QPainter& p, const Screen& e, bool BaraStanga, const PageContext& context,
                    const ConnectionTable& table, int Page) {
    drawLeftFrame(p, e, BaraStanga);
    return Afis_pag(p, e, context, table, Page);
}

} // namespace kalvinor
