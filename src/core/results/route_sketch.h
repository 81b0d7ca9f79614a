#pragma once
// What the route sketch draws, in main-map base coordinates: the lines and the
// two end-station labels of one Aftraseu call, and the animation that draws one
// more segment every tick. The window only scales and paints the result.

#include "core/data/network.h"
#include "core/results/route_preparation.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <vector>

namespace kalvinor {

struct MapPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const MapPoint&) const = default;
};

// Main-map positions of the query's origin and destination.
struct SketchEnds {
    std::int32_t XPlecare = 0, YPlecare = 0;
    std::int32_t XSosire = 0, YSosire = 0;
};

// Where consecutive route segments A and B meet: the end of A or of B closest
// to the other segment (A's first point when a distance from it is the least).
MapPoint joinPoint(const DrawingSegment& A, const DrawingSegment& B);

// The route the sketch shows, prepared by prepareRoute.
struct SketchData {
    const Network* network = nullptr;
    std::vector<std::uint16_t> DrumSegmente; // [0] unused, [1..NrSegmenteDrum]
    std::uint16_t NrSegmenteDrum = 0;
    SketchRoute colours;            // CuloriDrum, connections only
    bool train = false;             // the path of train TrenSchita, else a connection
    std::uint16_t StartStation = 0; // PrimaGaraTren or GaraPlecare
    std::uint16_t FinalStation = 0; // UltimaGaraTren or GaraSosire
    SketchEnds ends;                // connection ends; (0,0) taken from the route's end segments
};

// Builds the sketch data from a prepared route. A connection end whose map
// position is (0,0) (a query typed in the relation dialog has none) is placed
// on the route's first or last segment by Calcul_CoXY.
SketchData sketchData(const Network& network, const RouteState& route, const SketchRoute& colours,
                      bool train, std::uint16_t PrimaGaraTren, std::uint16_t UltimaGaraTren,
                      const SketchEnds& ends);

struct SketchElement {
    enum class Kind { Line, Label } kind = Kind::Line;
    MapPoint a, b;             // a line from a to b; a label at a
    int colour = 0;            // Culori index of a line
    std::uint16_t station = 0; // the station a label names
    bool start = false;        // the start station's label (yellow box, red text)
    bool operator==(const SketchElement&) const = default;
};

// Aftraseu: the route up to step m in the colours of its trains when a = m,
// else the whole route in colour c; elements in drawing order.
std::vector<SketchElement> planAftraseu(const SketchData& data, int a, int m, int c);

// The animation of Timer1 and what is on the sketch since it was last drawn at
// rest: a tick colours the next segment, the tick after the last one runs a
// white line along the whole route and the next tick starts again at step 1.
struct SketchAnimation {
    std::uint16_t PasTraseu = 1;
    // Since the last drawing at rest: the white line was drawn, and the coloured
    // progress drawn after it (0 = none).
    bool drawnWhite = false;
    int colouredStep = 0;

    enum class Drawing { Nothing, Step, White };
    struct Tick {
        Drawing drawing = Drawing::Nothing;
        int step = 0; // the step drawn by Drawing::Step
    };

    // One tick for a route of d segments.
    Tick Timer1Timer(int d);
    // Ecran redrew the sketch at rest: nothing drawn on top any more.
    void atRest() { drawnWhite = false, colouredStep = 0; }
};

// Left edge of an end-station label's text of width `width` for a station at
// pixel x: 5 pixels right of it, or pulled left to stay 5 pixels inside the screen.
int xTextEticheta(int x, int width, int LatimeEcran);

} // namespace kalvinor
