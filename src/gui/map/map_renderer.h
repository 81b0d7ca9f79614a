#pragma once
// The network map, drawn from the in-memory tables onto any QPainter: the main
// window, the connections window's miniature, an offscreen image in a test.
// Every surface runs the same steps (outline, sea, segments, dots, labels) with
// its own transform and style.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_geometry.h"
#include "core/map/map_labels.h"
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
struct DateHarta {
    const Network* retea = nullptr;
    const MapGeometry* harta = nullptr;
    const Screen* ecran = nullptr;
    const std::array<EtichetaHarta, kNrEtichete + 1>* etichete = nullptr; // resolved labels
};

// A map point (x, y) goes to the pixel (R(x scara) + ox, R(y scara) + oy), each
// term rounded on its own: the main map's zoom factor and pan offsets, or the
// miniature's scale and offsets. Pixels saturate at ±2^24, far off any screen
// and still within what the painter's fixed-point arithmetic holds.
struct TransformareHarta {
    static constexpr std::int64_t kPixelMaxim = 1 << 24;
    double scara = 1.0;
    int ox = 0, oy = 0; // pixels
    static int sat(std::int64_t v) {
        return static_cast<int>(std::clamp(v, -kPixelMaxim, kPixelMaxim));
    }
    int x(double bazaX) const { return sat(std::int64_t{roundHalfEven(bazaX * scara)} + ox); }
    int y(double bazaY) const { return sat(std::int64_t{roundHalfEven(bazaY * scara)} + oy); }
    QPoint operator()(double bazaX, double bazaY) const { return {x(bazaX), y(bazaY)}; }
};

// How the segment lines get their width.
enum class GrosimeLinii {
    Scalata, // R(Grosime × ScaraY): the main map
    Redusa,  // Grosime below 2, else Grosime − 1: the miniature
};

// Which station dots are drawn, and how large.
enum class RegulaPuncte {
    // A small dot R(2 ScaraX) at every visible segment end, then the larger dots
    // by Bulina sized by the zoom (3–4 white, 5–9 white with a black rim, 10 red).
    Harta,
    // One white dot at the end of every segment by Bulina: radius 1 for 1–2, 3
    // for 3–4, 4 for 5–7, none otherwise.
    Miniatura,
};

// Which labels are written, and in which colours.
enum class RegulaEtichete {
    // Every label that names a station, R(6 Z) − 6 pixels below its position:
    // main stations in red capitals with a black shadow one pixel to the right,
    // the others bold blue (regular black in graphic model 4).
    Harta,
    // Only the main towns, at their position: blue, or in model 4 white under black.
    OraseMari,
};

// The defaults are the main map's.
struct StilHarta {
    int ModelGrafic = 1; // segment pens: black in models 1..3, their own colour in 4
    QPen penContur;      // country outline
    QColor umplereContur;
    QPen penMare; // sea
    QColor umplereMare;
    // Line ends and joins of every pen made for the segments and dots, and the
    // smallest pen width (0 = Qt's one-pixel cosmetic pen).
    Qt::PenCapStyle capete = Qt::SquareCap;
    Qt::PenJoinStyle imbinari = Qt::MiterJoin;
    int latimeMinima = 0;
    GrosimeLinii grosime = GrosimeLinii::Scalata;
    // Segments and dots whose ends are all off screen are skipped (the main map);
    // the miniature draws everything.
    bool testVizibilitate = true;
    RegulaPuncte puncte = RegulaPuncte::Harta;
    RegulaEtichete etichete = RegulaEtichete::Harta;
    QFont fontEticheta;       // regular labels
    QFont fontEtichetaAldina; // bold labels
    int FactorMarire = 1;     // the zoom the Harta dot and label rules size by
    // Maintenance aids: segment numbers at their midpoints, "-k" after label k.
    bool numereSegmente = false;
    bool numereEtichete = false;

    QPen penita(const QColor& culoare, int latime) const;
};

// The steps of a map drawing, each on its own so that every surface runs them
// in its order. A table whose pointer is null draws nothing.
void deseneazaConturTara(Canvas& c, const DateHarta& date, const TransformareHarta& t,
                         const StilHarta& stil);
void deseneazaMare(Canvas& c, const DateHarta& date, const TransformareHarta& t,
                   const StilHarta& stil);
void deseneazaSegmente(Canvas& c, const DateHarta& date, const TransformareHarta& t,
                       const StilHarta& stil);
void deseneazaPuncte(Canvas& c, const DateHarta& date, const TransformareHarta& t,
                     const StilHarta& stil);
void deseneazaEtichete(Canvas& c, const DateHarta& date, const TransformareHarta& t,
                       const StilHarta& stil);

// Everything one drawing of the main map reads.
struct MapScene : DateHarta {
    const SelectieHarta* selectie = nullptr; // markers; none when null
    int FactorMarire = 1;                    // the zoom the markers use
    int DeplasareX = 0, DeplasareY = 0;      // pan offsets, screen pixels
    int ModelGrafic = 1;                     // colour scheme 1..4
    QRect client;                            // the client rectangle to fill
    // Maintenance aids of the editors.
    bool ArataCaroiaj = false;
    int ViaOrigine = 0, ViaDestinatie = 0; // cells 1..100 highlighted while the via editor is open
    bool ArataNrSegmente = false;
    int ModHarta = 0;
};

// The main map's style at zoom factor `zoom`.
StilHarta stilHarta(const MapScene& scena, int zoom);

// The whole map at zoom factor `zoom`, in this order: background, country
// outline, sea, cell grid, segment lines, station dots, larger dots, labels, markers.
void deseneazaHarta(QPainter& painter, const MapScene& scena, int zoom);

// Afis_origine: one station marker at base position (x, y): red for the
// origin, yellow for a via, blue text for the destination.
void Afis_origine(Canvas& c, const MapScene& scena, int x, int y, int gara);

} // namespace kalvinor
