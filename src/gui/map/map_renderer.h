#pragma once
// The network map, drawn from the in-memory tables onto any QPainter: the main
// window, the connections window's miniature, an offscreen image in a test.
// Every surface runs the same steps (outline, sea, segments, dots, labels) with
// its own transform and style.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_geometry.h"
#include "core/map/map_labels.h"
#include "core/map/map_mode.h"
#include "core/map/map_selection.h"
#include "core/map/map_view.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>

class QPainter;

namespace kalvinor {

class Canvas;

// The tables a drawing of the map reads.
struct MapData {
    const Network* network = nullptr;
    const MapGeometry* map = nullptr;
    const Screen* screen = nullptr;
    const std::array<MapLabel, kLabelsCount + 1>* labels = nullptr; // resolved labels
};

// A map point (x, y) goes to the pixel (R(x scale) + ox, R(y scale) + oy), each
// term rounded on its own: the main map's zoom factor and pan offsets, or the
// miniature's scale and offsets. Pixels saturate at ±2^24, far off any screen
// and still within what the painter's fixed-point arithmetic holds.
struct MapTransform {
    static constexpr std::int64_t kPixelMaxim = 1 << 24;
    double scale = 1.0;
    int ox = 0, oy = 0; // pixels
    static int sat(std::int64_t v) {
        return static_cast<int>(std::clamp(v, -kPixelMaxim, kPixelMaxim));
    }
    int x(double baseX) const { return sat(std::int64_t{roundHalfEven(baseX * scale)} + ox); }
    int y(double baseY) const { return sat(std::int64_t{roundHalfEven(baseY * scale)} + oy); }
    QPoint operator()(double baseX, double baseY) const { return {x(baseX), y(baseY)}; }
};

// How the segment lines get their width.
enum class LineThickness {
    Scaled,  // R(Grosime × ScaraY): the main map
    Reduced, // Grosime below 2, else Grosime − 1: the miniature
};

// Which station dots are drawn, and how large.
enum class PointsRule {
    // A small dot R(2 ScaraX) at every visible segment end, then the larger dots
    // by Bulina sized by the zoom (3–4 white, 5–9 white with a black rim, 10 red).
    Map,
    // One white dot at the end of every segment by Bulina: radius 1 for 1–2, 3
    // for 3–4, 4 for 5–7, none otherwise.
    Miniature,
};

// Which labels are written, and in which colours.
enum class LabelRule {
    // Every label that names a station, R(6 Z) − 6 pixels below its position:
    // main stations in red capitals with a black shadow one pixel to the right,
    // the others bold blue (regular black in graphic model 4).
    Map,
    // Only the main towns, at their position: blue, or in model 4 white under black.
    BigTowns,
};

// The defaults are the main map's.
struct MapStyle {
    int ModelGrafic = 1; // segment pens: black in models 1..3, their own colour in 4
    QPen contourPen;     // country outline
    QColor outlineFill;
    QPen seaPen; // sea
    QColor seaFill;
    // Line ends and joins of every pen made for the segments and dots, and the
    // smallest pen width (0 = Qt's one-pixel cosmetic pen).
    Qt::PenCapStyle ends = Qt::SquareCap;
    Qt::PenJoinStyle joins = Qt::MiterJoin;
    int minWidth = 0;
    LineThickness thickness = LineThickness::Scaled;
    // Segments and dots whose ends are all off screen are skipped (the main map);
    // the miniature draws everything.
    bool visibilityTest = true;
    PointsRule points = PointsRule::Map;
    LabelRule labels = LabelRule::Map;
    QFont labelFont;      // regular labels
    QFont boldLabelFont;  // bold labels
    int FactorMarire = 1; // the zoom the Map dot and label rules size by
    // Maintenance aids: segment numbers at their midpoints, "-k" after label k.
    bool segmentNumbers = false;
    bool labelNumbers = false;

    QPen pen(const QColor& colour, int width) const;
};

// The steps of a map drawing, each on its own so that every surface runs them
// in its order. A table whose pointer is null draws nothing.
void drawCountryOutline(Canvas& c, const MapData& data, const MapTransform& t,
                        const MapStyle& style);
void drawSea(Canvas& c, const MapData& data, const MapTransform& t, const MapStyle& style);
void drawSegments(Canvas& c, const MapData& data, const MapTransform& t, const MapStyle& style);
void drawPoints(Canvas& c, const MapData& data, const MapTransform& t, const MapStyle& style);
void drawLabels(Canvas& c, const MapData& data, const MapTransform& t, const MapStyle& style);

// Everything one drawing of the main map reads.
struct MapScene : MapData {
    const MapSelection* selection = nullptr; // markers; none when null
    int FactorMarire = 1;                    // the zoom the markers use
    int DeplasareX = 0, DeplasareY = 0;      // pan offsets, screen pixels
    int ModelGrafic = 1;                     // colour scheme 1..4
    QRect client;                            // the client rectangle to fill
    // Maintenance aids of the editors.
    bool ArataCaroiaj = false;
    int ViaOrigine = 0, ViaDestinatie = 0; // cells 1..100 highlighted while the via editor is open
    bool ArataNrSegmente = false;
    MapMode ModHarta = MapMode::Normal;
    int highlightedSegment = 0; // drawn over the others with its start marked; 0 = none
};

// The main map's style at zoom factor `zoom`.
MapStyle mapStyle(const MapScene& scene, int zoom);

// The whole map at zoom factor `zoom`, in this order: background, country
// outline, sea, cell grid, segment lines, station dots, larger dots, labels, markers.
void drawMap(QPainter& painter, const MapScene& scene, int zoom);

// Afis_origine: one station marker at base position (x, y): red for the
// origin, yellow for a via, blue text for the destination.
void Afis_origine(Canvas& c, const MapScene& scene, int x, int y, int station);

} // namespace kalvinor
