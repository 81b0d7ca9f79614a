/*
 * Draws the network map layer by layer through a Canvas. drawMap saves the painter, builds one
 * Canvas, a MapTransform from the zoom and pan offsets and a MapStyle from mapStyle, then fills
 * the client rectangle and calls the public steps in order, with the grid, the highlighted segment
 * and the station markers placed between them. The steps share the canvas's pen, brush, font and
 * text settings, so each step sets what it draws with. Every table loop starts at slot 1.
 */
#include "gui/map/map_renderer.h"

#include "core/map/map_colours.h"
#include "core/map/map_style.h"
#include "gui/map/gdi_canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace kalvinor {

namespace {

constexpr int kDrawnSegments = 400; // segment slots 1..400

// Square caps: at 1 to 3 pixels they look as round ones and cost a third less.
QPen colourPen(const QColor& c, int width) {
    QPen p(c);
    p.setWidth(width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// A point at exactly (0, 0) marks an unused outline slot.
bool isNull(float x, float y) {
    return x == 0.0f && y == 0.0f;
}

// A zero in any of the four coordinates excludes the segment, so a slot with only X1 = 0 is
// skipped even though its end is set.
bool hasEnds(const DrawingSegment& g) {
    return g.X1 != 0 && g.Y1 != 0 && g.X2 != 0 && g.Y2 != 0;
}

// The last segment slot drawn: 400, or fewer when the table is smaller.
int lastSegment(const Network& r) {
    // A table of 401 slots or more gives 400 and one of 51 slots gives 50; an empty table gives
    // −1, so the loops from 1 run no times.
    return std::min<int>(kDrawnSegments, static_cast<int>(r.Segmente.size()) - 1);
}

// One closed filled polygon through the start points of the outline table,
// drawn only with two points or more.
void outlinePolygon(Canvas& c, const std::array<BaseLine, kMaxMapLines + 1>& lines,
                    const MapTransform& t, const QPen& pen, const QColor& filling) {
    QPolygon points;
    points.reserve(static_cast<int>(lines.size()));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const BaseLine& l = lines[k];
        // A slot is dropped when either of its ends is null, but only its start point is added, so
        // the polygon follows the X1, Y1 of the used slots in table order.
        if (isNull(l.X1, l.Y1) || isNull(l.X2, l.Y2)) continue;
        points.append(t(l.X1, l.Y1));
    }
    // With fewer than two points the pen and brush are left as the caller had them.
    if (points.size() < 2) return;
    c.setPen(pen);
    c.setBrush(QBrush(filling));
    c.polygon(points);
}

QColor lineColour(const MapStyle& style, const DrawingSegment& g) {
    return qColour(segmentColour(style.ModelGrafic, g.Culoare));
}

int lineThickness(const MapStyle& style, const Screen& e, const DrawingSegment& g) {
    // Reduced: Grosime 1 stays 1 and 3 becomes 2. Scaled: Grosime 2 at ScaraY 1.2 gives
    // roundHalfEven(2.4).
    if (style.thickness == LineThickness::Reduced) return g.Grosime < 2 ? g.Grosime : g.Grosime - 1;
    return roundHalfEven(g.Grosime * static_cast<double>(e.ScaraY));
}

bool visibleCap(const MapStyle& style, const Screen& e, const QPoint& p) {
    // With the test off every point passes, so ends outside the screen are drawn too.
    return !style.visibilityTest || visible(e, p.x(), p.y());
}

// The main map's dots: a small one at every visible segment end (with the
// segment's number when asked), then the larger ones by Bulina.
void mapPoints(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    const Screen& e = *d.screen;
    const Network& r = *d.network;
    const int end = lastSegment(r);
    const int radius = pointRadius(e);
    const QFont numbersFont = cellFont(fontName(e), 12, 5, 550);
    // One white brush for all the small dots; only the pen changes per segment.
    c.setBrush(QBrush(tableColour(kWhite)));
    for (int k = 1; k <= end; ++k) {
        const DrawingSegment& g = r.Segmente[k];
        // Only the end point counts here, so a segment with a zero start still gets its dot.
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!visibleCap(style, e, p2)) continue;
        c.setPen(style.pen(lineColour(style, g), 1));
        c.circle(p2.x(), p2.y(), radius);
        if (style.segmentNumbers) {
            // The numbers' font is swapped in only for the number and the previous font is put
            // back right after.
            const QFont kept = c.font();
            c.setFont(numbersFont);
            c.textColour = Qt::black;
            c.opaqueBackground = false;
            // The number's corner is at the midpoint, min + R(|Δ|/2): X1 = 30, X2 = 10 gives 10 +
            // 10 = 20 whichever end comes first.
            c.text(t.x(std::min(g.X1, g.X2) + roundHalfEven(std::abs(g.X2 - g.X1) / 2.0)),
                   t.y(std::min(g.Y1, g.Y2) + roundHalfEven(std::abs(g.Y2 - g.Y1) / 2.0)),
                   QString::number(k));
            c.setFont(kept);
        }
    }
    // A second pass, so the larger dots cover the small ones at the same ends; the brush is red
    // for the Red kind and white otherwise, and the rim is black except on Small dots.
    for (int k = 1; k <= end; ++k) {
        const DrawingSegment& g = r.Segmente[k];
        if (g.X2 == 0 || g.Y2 == 0) continue;
        const DotKind kind = dotKind(g.Bulina);
        if (kind == DotKind::None) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!visibleCap(style, e, p2)) continue;
        const QColor pen = kind == DotKind::Small ? lineColour(style, g) : tableColour(kBlack);
        c.setPen(style.pen(pen, 1));
        c.setBrush(QBrush(tableColour(kind == DotKind::Red ? kRed : kWhite)));
        c.circle(p2.x(), p2.y(), dotRadius(e, style.FactorMarire, kind));
    }
}

// Radius of a miniature dot by its dot code; 0 = no dot.
int miniaturePointRadius(int dot) {
    if (dot == 1 || dot == 2) return 1;
    if (dot == 3 || dot == 4) return 3;
    if (dot >= 5 && dot <= 7) return 4;
    return 0;
}

void miniaturePoints(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    const Screen& e = *d.screen;
    const Network& r = *d.network;
    const int end = lastSegment(r);
    c.setBrush(QBrush(tableColour(kWhite)));
    for (int k = 1; k <= end; ++k) {
        const DrawingSegment& g = r.Segmente[k];
        // Unlike the main map's dots, a miniature dot needs both ends of its segment set.
        if (!hasEnds(g)) continue;
        const int radius = miniaturePointRadius(g.Bulina);
        if (radius == 0) continue;
        const QPoint p2 = t(g.X2, g.Y2);
        if (!visibleCap(style, e, p2)) continue;
        c.setPen(style.pen(lineColour(style, g), 1));
        c.circle(p2.x(), p2.y(), radius);
    }
}

} // namespace

QPen MapStyle::pen(const QColor& colour, int width) const {
    QPen p(colour);
    // A width below minWidth is raised to it; with minWidth 0 a width of 0 gives Qt's one-pixel
    // cosmetic pen.
    p.setWidth(std::max(minWidth, width));
    p.setCapStyle(ends);
    p.setJoinStyle(joins);
    return p;
}

void drawCountryOutline(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    if (d.map) outlinePolygon(c, d.map->LiniiContur, t, style.contourPen, style.outlineFill);
}

void drawSea(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    if (d.map) outlinePolygon(c, d.map->LiniiMare, t, style.seaPen, style.seaFill);
}

void drawSegments(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    if (!d.network || !d.screen) return;
    const Screen& e = *d.screen;
    const Network& r = *d.network;
    const int end = lastSegment(r);
    for (int k = 1; k <= end; ++k) {
        const DrawingSegment& g = r.Segmente[k];
        if (!hasEnds(g)) continue;
        const QPoint p1 = t(g.X1, g.Y1), p2 = t(g.X2, g.Y2);
        // A segment is drawn when at least one of its ends passes the visibility test; with both
        // ends failing it is skipped.
        if (!visibleCap(style, e, p1) && !visibleCap(style, e, p2)) continue;
        // The pen is made per segment because its colour and width come from that segment.
        c.setPen(style.pen(lineColour(style, g), lineThickness(style, e, g)));
        c.line(p1.x(), p1.y(), p2.x(), p2.y());
    }
}

void drawPoints(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    if (!d.network || !d.screen) return;
    if (style.points == PointsRule::Miniature)
        miniaturePoints(c, d, t, style);
    else
        mapPoints(c, d, t, style);
}

void drawLabels(Canvas& c, const MapData& d, const MapTransform& t, const MapStyle& style) {
    if (!d.labels || !d.map) return;
    const bool map = style.labels == LabelRule::Map;
    // The main map's labels stand R(6 Z) − 6 pixels below their position.
    const int alighting = map ? roundHalfEven(6 * t.scale) - 6 : 0;
    c.opaqueBackground = false;
    // BigTowns writes everything in one bold font; the Map rule picks the font per label below,
    // since main and other labels differ.
    if (!map) c.setFont(style.boldLabelFont);
    for (std::size_t k = 1; k <= kLabelsCount; ++k) {
        const MapLabel& et = (*d.labels)[k];
        if (et.station == 0) continue; // a label that names no station draws nothing
        if (!map && !et.main) continue;
        // The label table and the map's Etichete are indexed by the same slot number k.
        const TEticheta& pos = d.map->Etichete[k];
        const int x0 = t.x(pos.XEticheta), y0 = t.y(pos.YEticheta) + alighting;
        QString name = QString::fromStdU16String(et.name);
        // Slot 17, for example, gets "-17" appended to its name.
        if (style.labelNumbers) name += QStringLiteral("-") + QString::number(k);
        if (!map) {
            if (style.ModelGrafic == 4) {
                c.textColour = tableColour(kWhite);
                c.text(x0, y0, name);
                c.textColour = tableColour(kBlack);
            } else {
                c.textColour = tableColour(kBlue);
            }
            c.text(x0, y0, name);
        } else if (et.main) {
            name = name.toUpper();
            c.setFont(style.boldLabelFont);
            c.textColour = tableColour(kBlack);
            // The black copy one pixel to the right goes first, so the red one lands over it and
            // the black shows only as a shadow on the right.
            c.text(x0 + 1, y0, name);
            c.textColour = tableColour(kRed);
            c.text(x0, y0, name);
        } else if (style.ModelGrafic == 4) {
            c.setFont(style.labelFont);
            c.textColour = tableColour(kBlack);
            c.text(x0, y0, name);
        } else {
            c.setFont(style.boldLabelFont);
            c.textColour = tableColour(kBlue);
            c.text(x0, y0, name);
        }
    }
}

namespace {

void drawGrid(Canvas& c, const MapScene& s, const MapTransform& t) {
    const Screen& e = *s.screen;
    // Ten columns and ten rows after leaving out 30 pixels of the client: a client 830 pixels wide
    // gives cw = 80.
    const int cw = (s.client.width() - 30) / 10, ch = (s.client.height() - 30) / 10;
    c.setPen(colourPen(tableColour(kBlue), 1));
    for (int k = 1; k <= 10; ++k) {
        // Lines at k·cw for k 1..10 run across the whole screen size rather than the client
        // rectangle.
        const int x = t.x(k * cw), y = t.y(k * ch);
        c.line(x, 0, x, e.InaltimeEcran);
        c.line(0, y, e.LatimeEcran, y);
    }
    c.textColour = Qt::black;
    c.opaqueBackground = false;
    // Each cell's number, 1..100 row by row, is written at its top-left corner: row 3, column 4 is
    // 24.
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col)
            c.text(t.x((col - 1) * cw), t.y((row - 1) * ch), QString::number((row - 1) * 10 + col));
    if (s.ViaOrigine > 0 && s.ViaDestinatie > 0) {
        auto cell = [&](int n) {
            // n = 24 gives col 3, row 2 (counted from zero), the cell where 24 was written.
            const int col = (n - 1) % 10, row = (n - 1) / 10;
            return QRect(QPoint(t.x(col * cw), t.y(row * ch)),
                         QSize(roundHalfEven(cw * t.scale), roundHalfEven(ch * t.scale)));
        };
        // Filled after the numbers, so the two highlighted cells cover their own numbers; segments
        // and labels drawn later still show over them.
        c.fill(cell(s.ViaOrigine), tableColour(kWhite));
        c.fill(cell(s.ViaDestinatie), tableColour(kOlive));
    }
}

} // namespace

MapStyle mapStyle(const MapScene& s, int zoom) {
    MapStyle style;
    style.ModelGrafic = s.ModelGrafic;
    // Outline colours follow the graphic model; the sea colour is fixed.
    style.contourPen = colourPen(qColour(outlinePen(s.ModelGrafic)), 2);
    style.outlineFill = qColour(outlineFill(s.ModelGrafic));
    style.seaPen = colourPen(qColour(kSeaColour), 2);
    style.seaFill = qColour(kSeaColour);
    // Without a screen the label fonts remain default QFonts.
    if (s.screen) {
        const QString family = fontName(*s.screen);
        const int height = labelFontHeight(*s.screen, zoom);
        style.labelFont = cellFont(family, height, 0, 400);
        style.boldLabelFont = cellFont(family, height, 0, 700);
    }
    style.FactorMarire = zoom;
    // Segment numbers only in the two segment-editing modes and label numbers only in label
    // correction, each only while ArataNrSegmente is on.
    style.segmentNumbers = s.ArataNrSegmente && (s.ModHarta == MapMode::NetworkCorrection ||
                                                 s.ModHarta == MapMode::SegmentPlacement);
    style.labelNumbers = s.ArataNrSegmente && s.ModHarta == MapMode::LabelCorrection;
    return style;
}

void Afis_origine(Canvas& c, const MapScene& s, int x, int y, int station) {
    const Screen& e = *s.screen;
    const int z = s.FactorMarire;
    // Computed with the integer zoom directly, without MapTransform's rounding or saturation.
    const int x0 = x * z + s.DeplasareX, y0 = y * z + s.DeplasareY;
    const MapSelection* sel = s.selection;

    // The caller's font, text colours, background mode and pen are saved here and put back at the
    // end, so the text drawn after a marker keeps its settings.
    const QFont keptFont = c.font();
    const QColor keptText = c.textColour, keptBackground = c.backgroundColour;
    const bool keptOpaque = c.opaqueBackground;
    const QPen keptPen = c.pen();
    c.setFont(cellFont(fontName(e), markerFontHeight(e, z), 0, 700));
    c.setPen(colourPen(tableColour(kBlack), 1));

    // With a null selection every marker is yellow; the origin is tested first, so a station that
    // is both origin and destination is drawn red.
    if (sel && station == sel->GaraPlecare) {
        c.setBrush(QBrush(tableColour(kRed)));
        c.backgroundColour = tableColour(kRed);
        c.textColour = tableColour(kWhite);
    } else if (!sel || station != sel->GaraSosire) {
        c.setBrush(QBrush(tableColour(kYellow)));
        c.backgroundColour = tableColour(kYellow);
        c.textColour = tableColour(kBlack);
    } else {
        // The destination: white box, blue text.
        c.setBrush(QBrush(tableColour(kWhite)));
        c.backgroundColour = tableColour(kWhite);
        c.textColour = tableColour(kBlue);
    }
    // A circle of radius 4 around the position; the Canvas leaves out the right and bottom edges.
    c.ellipse(x0 - 4, y0 - 4, x0 + 4, y0 + 4);

    // Opaque, so the name is written on the marker's background colour inside its box.
    c.opaqueBackground = true;
    // A station number outside the names table gives an empty name, and the marker still gets a
    // box around the two spaces.
    const std::u16string& wideName =
        station >= 1 && station < static_cast<int>(s.network->NumeGariW.size())
            ? s.network->NumeGariW[station]
            : std::u16string();
    const QString text =
        QStringLiteral(" ") + QString::fromStdU16String(wideName) + QStringLiteral(" ");
    const QSize m = c.measure(text);
    // The box runs from the circle's right edge to 9 pixels past the text width and one pixel
    // above and below the text cell; the text starts 2 pixels inside it.
    c.rect(x0 + 4, y0 - 1, x0 + 13 + m.width(), y0 + m.height() + 1);
    c.text(x0 + 6, y0, text);

    c.setPen(keptPen);
    c.setFont(keptFont);
    c.textColour = keptText;
    c.backgroundColour = keptBackground;
    c.opaqueBackground = keptOpaque;
}

namespace {

// The segment an editor works on: a wide magenta line under the dots, its start
// in a small square (a left click sets the start, a right click the end).
void drawHighlightedSegment(Canvas& c, const MapScene& s, const MapTransform& t) {
    const int k = s.highlightedSegment;
    // 0 (none) and numbers past the end of the table draw nothing.
    if (k < 1 || k >= static_cast<int>(s.network->Segmente.size())) return;
    const DrawingSegment& g = s.network->Segmente[static_cast<std::size_t>(k)];
    if (!hasEnds(g)) return;
    const QPoint p1 = t(g.X1, g.Y1), p2 = t(g.X2, g.Y2);
    const QColor magenta(255, 0, 255);
    // Four pixels wider than the same segment's scaled line, so two magenta pixels show on each
    // side of it.
    c.setPen(
        colourPen(magenta, roundHalfEven(g.Grosime * static_cast<double>(s.screen->ScaraY)) + 4));
    c.line(p1.x(), p1.y(), p2.x(), p2.y());
    c.setPen(colourPen(magenta, 1));
    c.setBrush(QBrush(magenta));
    // A 9 × 9 square centred on the start, the right and bottom edges being excluded.
    c.rect(p1.x() - 4, p1.y() - 4, p1.x() + 5, p1.y() + 5);
}

} // namespace

void drawMap(QPainter& painter, const MapScene& s, int zoom) {
    // With any of these tables missing nothing is drawn, not even the background.
    if (!s.network || !s.map || !s.screen) return;
    // save and restore keep the render hints and the state the drawing sets on the painter from
    // reaching the caller.
    painter.save();
    // Shapes are drawn aliased, one pixel per line width with exact pixel
    // edges (and at a fraction of the cost); text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(painter, *s.screen);
    const MapTransform t{static_cast<double>(zoom), s.DeplasareX, s.DeplasareY};
    const MapStyle style = mapStyle(s, zoom);

    c.opaqueBackground = false;
    // The silver fill covers the whole client rectangle before any layer.
    c.fill(s.client, tableColour(kSilver));

    drawCountryOutline(c, s, t, style);
    drawSea(c, s, t, style);
    if (s.ArataCaroiaj) drawGrid(c, s, t);
    drawSegments(c, s, t, style);
    drawHighlightedSegment(c, s, t);
    drawPoints(c, s, t, style);
    drawLabels(c, s, t, style);

    // Markers only once an origin is chosen: the origin first, then the manual vias from 1 up to
    // NrViiManuale, capped at kMaxViiManuale.
    if (s.selection && s.selection->GaraPlecare != 0) {
        const MapSelection& sel = *s.selection;
        Afis_origine(c, s, sel.XPlecare, sel.YPlecare, sel.GaraPlecare);
        for (int k = 1; k <= sel.NrViiManuale && k <= kMaxViiManuale; ++k)
            Afis_origine(c, s, sel.XVii[k], sel.YVii[k], sel.ViiManuale[k]);
    }
    painter.restore();
}

} // namespace kalvinor
