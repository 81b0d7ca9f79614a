#pragma once
// The network map, drawn from the in-memory tables onto any QPainter: the main
// window, the connections window's miniature, an offscreen image in a test.

#include "core/data/network.h"
#include "core/map/map_geometry.h"
#include "core/map/map_labels.h"
#include "core/map/map_selection.h"
#include "core/map/map_view.h"

#include <QRect>

#include <array>

class QPainter;

namespace kalvinor {

class Canvas;

// Everything one drawing of the map reads.
struct MapScene {
    const Network* retea = nullptr;
    const MapGeometry* harta = nullptr;
    const Screen* ecran = nullptr;
    const std::array<EtichetaHarta, kNrEtichete + 1>* etichete = nullptr; // resolved labels
    const SelectieHarta* selectie = nullptr;                              // markers; none when null
    int FactorMarire = 1;               // the zoom the markers use
    int DeplasareX = 0, DeplasareY = 0; // pan offsets, screen pixels
    int ModelGrafic = 1;                // colour scheme 1..4
    QRect client;                       // the client rectangle to fill
    // Maintenance aids of the editors.
    bool ArataCaroiaj = false;
    int ViaOrigine = 0, ViaDestinatie = 0; // cells 1..100 highlighted while the via editor is open
    bool ArataNrSegmente = false;
    int ModHarta = 0;
};

// The whole map at zoom factor `zoom`, in this order: background, country
// outline, sea, cell grid, segment lines, station dots, larger dots, labels, markers.
void deseneazaHarta(QPainter& painter, const MapScene& scena, int zoom);

// Afis_origine: one station marker at base position (x, y): red for the
// origin, yellow for a via, blue text for the destination.
void Afis_origine(Canvas& c, const MapScene& scena, int x, int y, int gara);

} // namespace kalvinor
