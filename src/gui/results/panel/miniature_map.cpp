/*
 * Draws the network map miniature at the top right of the connections window with the route sketch
 * over it. Ecran builds the miniature transform; drawMiniature paints the frame and silver
 * interior, then the map renderer's outline, sea, segments, points and labels clipped to that
 * interior. Ecran then clips again and draws the route with Aftraseu in several passes, and the
 * station marker last. Aftraseu turns the elements planned by planAftraseu into coloured lines or,
 * through endLabel, boxed names of the end stations. All of it goes through a Canvas over the
 * caller's QPainter.
 */
#include "gui/results/panel/miniature_map.h"

#include "core/map/map_colours.h"
#include "gui/map/gdi_canvas.h"
#include "gui/map/map_renderer.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace kalvinor {

namespace {

QPen pen(const QColor& c, int width) {
    QPen p(c);
    // The width is floored at 1 so a scaled width of zero still draws; round caps and joins let
    // consecutive segments meet without gaps.
    p.setWidth(std::max(1, width));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The miniature keeps the map's proportions, so its names follow the smaller of
// the two screen scales: on a portrait screen the taller scale would make them
// cover each other.
QFont miniatureLabelsFont(const Screen& e) {
    QFont f(fontName(e));
    const double scale = std::min(e.ScaraX, e.ScaraY);
    // 8 design units with FonturiMari, 9 otherwise, scaled by fontPixelsAtScale, rounded half to
    // even and never under 1 pixel.
    f.setPixelSize(std::max(1, roundHalfEven(fontPixelsAtScale(scale, e.FonturiMari ? 8 : 9))));
    f.setWeight(QFont::Bold);
    return f;
}

void endLabel(Canvas& c, const SketchData& data, const QPoint& p, std::uint16_t station,
              bool start) {
    const Screen& e = c.screen();
    // With no network or a station outside NumeGariW the name is empty and the label holds only
    // its two spaces.
    const std::u16string name = data.network && station < data.network->NumeGariW.size()
                                    ? data.network->NumeGariW[station]
                                    : u"";
    const QString text =
        QStringLiteral(" ") + QString::fromStdU16String(name) + QStringLiteral(" ");
    const QPen kept = c.pen();
    c.setFont(miniatureLabelsFont(e));
    c.opaqueBackground = false;
    const QSize m = c.measure(text);
    // Kept inside the frame's interior, where the drawing is clipped.
    const int tx = xTextEticheta(p.x(), m.width(), sketchInterior(e).right() + 1);
    // The box runs from x - 2 to x + width + 10, that is from 7 pixels before the text to 5 pixels
    // after it.
    const int x = tx - 5;
    c.setPen(pen(tableColour(kBlack), 1));
    // The origin's box is yellow with red text; the destination's is red with white text.
    c.setBrush(QBrush(tableColour(start ? kYellow : kRed)));
    c.rect(x - 2, p.y() - 1, x + m.width() + 10, p.y() + m.height());
    c.textColour = tableColour(start ? kRed : kWhite);
    c.text(tx, p.y(), text);
    // The caller's pen comes back, as only the font and fill were meant to change here.
    c.setPen(kept);
}

} // namespace

MapTransform miniatureTransform(const Screen& e, double xOffset, double yOffset, double scale) {
    // Only the offsets are scaled, each by its own axis and rounded on its own: x offset 531 at
    // ScaraX 1.25 gives 663.75, rounded to 664; the map scale passes through unchanged.
    return {scale, roundHalfEven(xOffset * e.ScaraX), roundHalfEven(yOffset * e.ScaraY)};
}

QRect sketchFrame(const Screen& e) {
    return pr(e, 515, 5, 1019, 327);
}

QRect sketchInterior(const Screen& e) {
    return pr(e, 521, e.ScaraY > 1.1f ? 10 : 11, 1013, 322);
}

MapStyle miniatureStyle(const Screen& e, int graphicModel) {
    MapStyle style;
    style.ModelGrafic = graphicModel;
    style.ends = Qt::RoundCap;
    style.joins = Qt::RoundJoin;
    style.minWidth = 1;
    style.contourPen = style.pen(qColour(outlinePen(graphicModel)), 1);
    style.outlineFill = qColour(miniatureOutlineFill(graphicModel));
    style.seaPen = style.pen(qColour(kMiniatureSeaColour), 2);
    style.seaFill = qColour(kMiniatureSeaColour);
    style.thickness = LineThickness::Reduced;
    style.visibilityTest = false;
    style.points = PointsRule::Miniature;
    style.labels = LabelRule::BigTowns;
    style.labelFont = style.boldLabelFont = miniatureLabelsFont(e);
    return style;
}

void drawMiniature(QPainter& p, const MiniatureScene& s, const MapTransform& t) {
    // Any of network, map or screen missing draws nothing, not even the frame.
    if (!s.network || !s.map || !s.screen) return;
    const Screen& e = *s.screen;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas c(p, e);

    // A 6-design-unit moulding, at least 2 pixels; the silver fill comes before the clip so it
    // covers the whole interior.
    drawOutline(p, sketchFrame(e), std::max(2, px(e, 6)));
    p.fillRect(sketchInterior(e), tableColour(kSilver));
    // The map stays inside the frame: outline, sea and names near its edges are cut there.
    p.setClipRect(sketchInterior(e), Qt::IntersectClip);

    // Later passes land on top: outline and sea first, then lines, dots and names last so they
    // stay readable.
    const MapStyle style = miniatureStyle(e, s.ModelGrafic);
    drawCountryOutline(c, s, t, style);
    drawSea(c, s, t, style);
    drawSegments(c, s, t, style);
    drawPoints(c, s, t, style);
    drawLabels(c, s, t, style);
    p.restore();
}

void Aftraseu(Canvas& c, const SketchData& data, const MapTransform& t, int a, int m, int w,
              int colour) {
    // planAftraseu decides which segments and labels the steps a..m yield; a label is drawn by
    // endLabel, anything else as a line from a to b.
    for (const SketchElement& el : planAftraseu(data, a, m, colour)) {
        const QPoint p1 = t(el.a.x, el.a.y);
        if (el.kind == SketchElement::Kind::Label) {
            endLabel(c, data, p1, el.station, el.start);
            continue;
        }
        const QPoint p2 = t(el.b.x, el.b.y);
        c.setPen(pen(tableColour(el.colour), w));
        c.line(p1.x(), p1.y(), p2.x(), p2.y());
    }
}

void drawStationMarker(Canvas& c, const MapTransform& t, const StationMarker& marker) {
    const Screen& e = c.screen();
    const QPoint centre = t(marker.x, marker.y);
    // The name starts at the scaled x plus 538 design units while the disc's centre has 531 added,
    // so the box starts about 7 design units right of the centre.
    const int tx = roundHalfEven(marker.x * t.scale) + px(e, 538);
    c.setPen(pen(tableColour(kBlack), 1));
    c.setBrush(QBrush(tableColour(kRed)));
    // The disc is 10 pixels across whatever the screen scale.
    c.ellipse(centre.x() - 5, centre.y() - 5, centre.x() + 5, centre.y() + 5);
    c.setFont(miniatureLabelsFont(e));
    const QSize m = c.measure(marker.name);
    c.setBrush(QBrush(tableColour(kWhite)));
    c.rect(tx - 2, centre.y() - 1, tx + m.width() + 12, centre.y() + m.height() + 1);
    // An opaque white background under the name only, switched off again so later Canvas text
    // stays transparent.
    c.opaqueBackground = true;
    c.backgroundColour = tableColour(kWhite);
    c.textColour = tableColour(kBlack);
    c.text(tx, centre.y(), marker.name);
    c.opaqueBackground = false;
}

void Ecran(QPainter& p, const MiniatureScene& scene, const SketchDrawing& drawing) {
    if (!scene.screen) return;
    const MapTransform t = miniatureTransform(*scene.screen, 531, -1, 0.44);
    drawMiniature(p, scene, t);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setClipRect(sketchInterior(*scene.screen), Qt::IntersectClip); // the route and its labels too
    Canvas c(p, *scene.screen);
    if (drawing.data) {
        // First a pass with a = m = d, 4 wide in CodCuloare, then the steps 1..d, 2 wide in yellow
        // on top of it.
        const int d = drawing.data->NrSegmenteDrum;
        Aftraseu(c, *drawing.data, t, d, d, 4, drawing.CodCuloare);
        Aftraseu(c, *drawing.data, t, 1, d, 2, kYellow);
        // The animation adds a white pass over steps 1..d when drawnWhite, then step colouredStep
        // alone, 4 wide; a step of 0 or less adds nothing.
        if (drawing.animation) {
            if (drawing.animation->drawnWhite) Aftraseu(c, *drawing.data, t, 1, d, 2, kWhite);
            const int step = drawing.animation->colouredStep;
            if (step > 0) Aftraseu(c, *drawing.data, t, step, step, 4, drawing.CodCuloare);
        }
    }
    // A zero or negative position leaves the marker out.
    if (drawing.marker && drawing.marker->x > 0 && drawing.marker->y > 0)
        drawStationMarker(c, t, *drawing.marker);
    p.restore();
}

} // namespace kalvinor
