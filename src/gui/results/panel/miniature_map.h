#pragma once
// The miniature of the network map at the top of the connections window's
// right half (Ecran): the sketch frame and the network map drawn by the map
// renderer with the miniature's transform and style, with the route sketch and
// the station board's marker on top. Drawn onto any QPainter.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_geometry.h"
#include "core/map/map_labels.h"
#include "core/results/route_sketch.h"
#include "gui/map/map_renderer.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

class QPainter;

namespace kalvinor {

class Canvas;

// The miniature's transform: scale `scale` and the design offsets scaled by
// ScaraX / ScaraY, each rounded on its own.
MapTransform miniatureTransform(const Screen& screen, double xOffset, double yOffset, double scale);

struct MiniatureScene : MapData {
    int ModelGrafic = 1;
};

// The map steps' style on the miniature: thinner round pens, no visibility
// test, one dot by Bulina, the main towns' names only.
MapStyle miniatureStyle(const Screen& screen, int graphicModel);

// The station board's marker: a station's main-map position and name.
struct StationMarker {
    std::int32_t x = 0, y = 0;
    QString name;
};

// Pixel rectangles of the sketch frame (515,5)-(1019,327) and of its silver
// interior (521,11)-(1013,322), whose top is 10 when ScaraY exceeds 1.1.
QRect sketchFrame(const Screen& screen);
QRect sketchInterior(const Screen& screen);

// Ecran: the frame, then the map renderer's outline, sea, network, dots and
// town names with the miniature's transform and style.
void drawMiniature(QPainter& p, const MiniatureScene& scene, const MapTransform& t);

// Aftraseu: the route up to step a = m in its trains' colours, or whole in
// Culori[c], with pen width w, and the labels of its end stations.
void Aftraseu(Canvas& c, const SketchData& data, const MapTransform& t, int a, int m, int w,
              int colour);

// The red disc and white name box of the station board's station.
void drawStationMarker(Canvas& c, const MapTransform& t, const StationMarker& marker);

// What the sketch shows: the route at rest, then whatever the animation drew on
// it since (the white line, the coloured progress).
struct SketchDrawing {
    const SketchData* data = nullptr;
    int CodCuloare = 0;
    const SketchAnimation* animation = nullptr;
    std::optional<StationMarker> marker;
};

// Ecran with x offset 531, y offset -1 and scale 0.44: miniature, route, marker.
void Ecran(QPainter& p, const MiniatureScene& scene, const SketchDrawing& drawing);

} // namespace kalvinor
