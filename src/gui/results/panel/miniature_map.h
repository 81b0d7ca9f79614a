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

// The miniature's transform: scale `scara` and the design offsets scaled by
// ScaraX / ScaraY, each rounded on its own.
TransformareHarta transformareMiniatura(const Screen& ecran, double xOffset, double yOffset,
                                        double scara);

struct ScenaMiniatura : DateHarta {
    int ModelGrafic = 1;
};

// The map steps' style on the miniature: thinner round pens, no visibility
// test, one dot by Bulina, the main towns' names only.
StilHarta stilMiniatura(const Screen& ecran, int modelGrafic);

// The station board's marker: a station's main-map position and name.
struct MarcajGara {
    std::int32_t x = 0, y = 0;
    QString nume;
};

// Pixel rectangles of the sketch frame (515,5)-(1019,327) and of its silver
// interior (521,11)-(1013,322), whose top is 10 when ScaraY exceeds 1.1.
QRect cadruSchita(const Screen& ecran);
QRect interiorSchita(const Screen& ecran);

// Steps 1 to 6 of Ecran: frame, then the map renderer's outline, sea, network,
// dots and town names with the miniature's transform and style.
void deseneazaMiniatura(QPainter& p, const ScenaMiniatura& scena, const TransformareHarta& t);

// Aftraseu: the route up to step a = m in its trains' colours, or whole in
// Culori[c], with pen width w, and the labels of its end stations.
void Aftraseu(Canvas& c, const DateSchita& date, const TransformareHarta& t, int a, int m, int w,
              int culoare);

// The red disc and white name box of the station board's station.
void deseneazaMarcajGara(Canvas& c, const TransformareHarta& t, const MarcajGara& marcaj);

// What the sketch shows: the route at rest, then whatever the animation drew on
// it since (the white line, the coloured progress).
struct DesenSchita {
    const DateSchita* date = nullptr;
    int CodCuloare = 0;
    const AnimatieSchita* animatie = nullptr;
    std::optional<MarcajGara> marcaj;
};

// Ecran with x offset 531, y offset -1 and scale 0.44: miniature, route, marker.
void Ecran(QPainter& p, const ScenaMiniatura& scena, const DesenSchita& desen);

} // namespace kalvinor
