/*
 * Draws the detail panel on the right of the connections window. DrawDreapta paints the silver
 * strip at the screen's right edge, the moulded frame, the page-button compartment when
 * BaraDreapta is set and the cream interior, then hands over to Afis_leg when ScrieDreapta is set.
 * Afis_leg has panelPageRows lay out one page of the line buffer and draws its rows as rulers or
 * coloured text, then repaints the frame's right edge over any text that ran past it. The
 * rectangle helpers turn the same design coordinates into pixels for this painting and for
 * callers.
 */
#include "gui/results/panel/detail_panel.h"

#include "core/map/map_colours.h"
#include "core/results/panel_page.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QFontMetrics>
#include <QPainter>

namespace kalvinor {

namespace {

constexpr int kFrameThickness = 12; // design units of the moulding

// Never below 2 pixels, however small the scaled 12 design units come out.
int thickness(const Screen& e) {
    return std::max(2, px(e, kFrameThickness));
}

} // namespace

QFont panelFont(const Screen& screen) {
    return cellFont(fontName(screen), py(screen, 18), 0, 700);
}

QRect rightFrame(const Screen& e) {
    return pr(e, 515, 330, 1020, 694);
}

QRect rightInterior(const Screen& e, bool BaraDreapta) {
    return pr(e, 527, 342, 1006, BaraDreapta ? 632 : 680);
}

QRect rightPageButton(const Screen& e, bool next) {
    const int x = next ? 785 : 555;
    return QRect(pp(e, x, 645), QSize(px(e, 200), py(e, 35)));
}

// The difference of two scaled points rather than one scaled width, so it matches exactly the
// pixels between where text starts and where the edge piece is repainted.
int panelTextAreaWidth(const Screen& e) {
    return px(e, 999) - px(e, 540);
}

int widthInPanelFont(const Screen& e, std::u16string_view text) {
    return QFontMetrics(panelFont(e))
        .horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void DrawDreapta(QPainter& p, const Screen& e, const RightPanelState& state) {
    p.save();
    // The strip is placed in raw pixels from the screen size, not in design units: 30 pixels wide
    // at the right edge, down to 100 pixels above the bottom.
    p.fillRect(
        QRect(QPoint(e.LatimeEcran - 30, 330), QPoint(e.LatimeEcran - 1, e.InaltimeEcran - 100)),
        tableColour(kSilver));
    const QRect frame = rightFrame(e);
    drawOutline(p, frame, thickness(e));
    if (state.BaraDreapta) {
        // The compartment of the two page buttons below the text.
        const QRect compartment(QPoint(px(e, 527), py(e, 632)),
                                QPoint(px(e, 1006) - 1, py(e, 682) - 1));
        p.fillRect(compartment, QColor(206, 214, 226));
        // The bar lies along the compartment's top and is at least 3 pixels high.
        drawBarOutline(p, QRect(compartment.left(), compartment.top(), compartment.width(),
                                std::max(3, py(e, 7))));
    }
    // With the bar, the interior ends at design y 632, where the compartment starts, so this fill
    // leaves it uncovered.
    p.fillRect(rightInterior(e, state.BaraDreapta), creamColour());
    p.restore();
    // Called after restore, so the text starts from the caller's painter state rather than this
    // function's fills.
    if (state.ScrieDreapta) Afis_leg(p, e, state);
}

void Afis_leg(QPainter& p, const Screen& e, const RightPanelState& state) {
    // Without a buffer nothing is drawn, not even the edge repaint.
    if (!state.lines) return;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, e);
    c.setFont(panelFont(e));
    c.opaqueBackground = false;
    QPen ruler(tableColour(kBlack));
    ruler.setWidth(2);
    for (const PanelRow& row :
         panelPageRows(*state.lines, state.PaginaDreapta, state.NrPaginiDreapta, state.Engleza)) {
        if (row.separator) {
            c.setPen(ruler);
            // A separator row is a 2-pixel black ruler across the text area at the row's height.
            c.line(px(e, 540), py(e, row.y), px(e, 1005), py(e, row.y));
            continue;
        }
        c.textColour = tableColour(row.colour);
        for (const PanelColumn& col : row.columns)
            c.text(px(e, col.x), py(e, row.y), QString::fromStdU16String(col.text));
    }
    // The right edge piece again, so that long lines do not cover the frame.
    const QRect edge = pr(e, 999, 350, 1020, 625);
    // The clip limits the cream fill and the full frame redraw to the edge piece, so text left of
    // design x 999 stays and only what ran further is covered.
    p.setClipRect(edge);
    p.fillRect(edge, creamColour());
    drawOutline(p, rightFrame(e), thickness(e));
    p.restore();
}

} // namespace kalvinor
