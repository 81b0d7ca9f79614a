/*
 * Draws the map's text and shapes through a Canvas that wraps a QPainter and keeps its own copy of
 * the current font, metrics, pen and brush. cellFont builds a font from a target cell height and
 * average character width, using per-family ratios measured once at 1000 pixels. FontPeniPens
 * swaps in a font, pen or brush and saves the previous one in the canvas's kept slots.
 * DelFontPeniPens restores only saved parts and clears their flags, so one pair of calls restores
 * one level. The Wide* functions forward to measure and text.
 */
#include "gui/map/gdi_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvinor {

QString fontName(const Screen& screen) {
    // When LatimeEcran is at least 900 the face is Times New Roman, otherwise Arial.
    return screen.LatimeEcran >= 900 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
}

namespace {

// Cell height and average character width per pixel of em, measured once per face.
struct FamilyMetrics {
    // These defaults stay when the face reports zero height or average width.
    double cell = 1.15;
    double averageWidth = 0.5;
};

const FamilyMetrics& metrics(const QString& family) {
    // The function-local cache is filled per family on first use, and entries are never removed.
    static QHash<QString, FamilyMetrics> cache;
    auto it = cache.find(family);
    if (it == cache.end()) {
        QFont f(family);
        // Measuring at 1000 pixels and dividing by 1000 gives per-pixel ratios with little
        // rounding.
        f.setPixelSize(1000);
        const QFontMetricsF m(f);
        FamilyMetrics v;
        if (m.ascent() + m.descent() > 0) v.cell = (m.ascent() + m.descent()) / 1000.0;
        if (m.averageCharWidth() > 0) v.averageWidth = m.averageCharWidth() / 1000.0;
        it = cache.insert(family, v);
    }
    return *it;
}

} // namespace

QFont cellFont(const QString& family, int height, int width, int weight, bool underlined) {
    QFont f(family);
    const FamilyMetrics& m = metrics(family);
    // height is a cell height (ascent + descent) and its sign is ignored. For example, with cell
    // 1.15 and height 16, em = lround(13.91) = 14; em is at least 1.
    const int em = std::max(1, static_cast<int>(std::lround(std::abs(height) / m.cell)));
    f.setPixelSize(em);
    // A weight of zero or less means 400; any weight is clamped to 1..1000.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight <= 0 ? 400 : weight, 1, 1000)));
    f.setUnderline(underlined);
    // width is a target average character width turned into a stretch percentage. With
    // averageWidth 0.5 and em 14, natural is 7, so width 6 gives stretch 86. The stretch is
    // clamped to 1..4000, and width 0 leaves it unchanged.
    if (width > 0) {
        const double natural = m.averageWidth * em;
        if (natural > 0)
            f.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), 1, 4000));
    }
    return f;
}

// The canvas starts with a 16-pixel cell font in the screen's face, a black pen and a white brush.
// The font reaches the painter only in text.
Canvas::Canvas(QPainter& painter, const Screen& screen)
    : painter_(painter), screen_(screen), font_(cellFont(fontName(screen), 16)), metrics_(font_),
      pen_(Qt::black), brush_(Qt::white) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void Canvas::setFont(const QFont& f) {
    // An equal font skips rebuilding the metrics.
    if (f == font_) return;
    font_ = f;
    metrics_ = QFontMetrics(f);
}

void Canvas::setPen(const QPen& p) {
    pen_ = p;
    painter_.setPen(p);
}
void Canvas::setBrush(const QBrush& b) {
    brush_ = b;
    painter_.setBrush(b);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
}

// The box excludes its right and bottom edges. An integer rectangle with a
// one-pixel pen takes the painter's fast midpoint path.
void Canvas::ellipse(int left, int top, int right, int bottom) {
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::rect(int left, int top, int right, int bottom) {
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::polygon(const QPolygon& points) {
    painter_.drawPolygon(points);
}

void Canvas::fill(const QRect& r, const QColor& c) {
    painter_.fillRect(r, c);
}

QSize Canvas::measure(const QString& s) const {
    // An empty string measures 0 by 0, not the font's height.
    if (s.isEmpty()) return {0, 0};
    return {metrics_.horizontalAdvance(s), metrics_.height()};
}

void Canvas::text(int x, int y, const QString& s) {
    if (s.isEmpty()) return;
    const QFontMetrics& m = metrics_;
    // escapement is in tenths of a degree. For example, 900 rotates the painter by -90 degrees
    // about (x, y), so the text runs upward.
    if (escapement != 0) {
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-escapement / 10.0);
        x = y = 0;
    }
    // y is the top of the text box; the baseline is y + ascent.
    if (opaqueBackground)
        painter_.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), backgroundColour);
    painter_.setFont(font_);
    painter_.setPen(textColour);
    painter_.drawText(x, y + m.ascent(), s);
    // After a rotation, restore also undoes the font and textColour pen; otherwise the saved pen
    // is set back by hand.
    if (escapement != 0)
        painter_.restore();
    else
        painter_.setPen(pen_);
}

void FontPeniPens(Canvas& c, const FontPeniPensRequest& r) {
    // Each requested part overwrites its kept slot, so a second call before DelFontPeniPens makes
    // the first saved value unrecoverable.
    if (r.font) {
        c.kept.font = c.font();
        c.kept.areFont = true;
        c.setFont(
            cellFont(fontName(c.screen()), r.fontHeight, r.fontWidth, r.fontWeight, r.underlined));
        c.escapement = r.escapement;
    }
    if (r.pen) {
        c.kept.pen = c.pen();
        c.kept.arePen = true;
        // The pen's colour comes from tableColour, with round caps and joins.
        QPen p(tableColour(r.penColour));
        p.setStyle(r.penStyle);
        p.setWidth(r.penWidth);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        c.setPen(p);
    }
    if (r.brush) {
        c.kept.brush = c.brush();
        c.kept.areBrush = true;
        c.setBrush(QBrush(tableColour(r.brushColour)));
    }
}

// The arguments are in the order font, brush, pen. A part is restored only if it is both asked for
// and kept, and restoring the font also resets escapement to 0.
void DelFontPeniPens(Canvas& c, bool font, bool brush, bool pen) {
    if (font && c.kept.areFont) {
        c.setFont(c.kept.font);
        c.escapement = 0;
        c.kept.areFont = false;
    }
    if (brush && c.kept.areBrush) {
        c.setBrush(c.kept.brush);
        c.kept.areBrush = false;
    }
    if (pen && c.kept.arePen) {
        c.setPen(c.kept.pen);
        c.kept.arePen = false;
    }
}

void WideCanvasTextOut(Canvas& c, int x, const QString& text, int y) {
    c.text(x, y, text);
}

QSize WideCanvasTextExtent(const Canvas& c, const QString& text) {
    return c.measure(text);
}
int WideCanvasTextWidth(const Canvas& c, const QString& text) {
    return c.measure(text).width();
}
int WideCanvasTextHeight(const Canvas& c, const QString& text) {
    return c.measure(text).height();
}

QSize WideDCTextExtent(const QFont& font, const QString& text) {
    // This measures from a font alone, without a canvas; an empty string gives 0 by 0.
    if (text.isEmpty()) return {0, 0};
    const QFontMetrics m(font);
    return {m.horizontalAdvance(text), m.height()};
}

} // namespace kalvinor
