/*
 * Builds the small Network and screen frame that the map tests share. addSegment places a drawing
 * segment with its stations, setStationName registers a station's two names, and buildCells
 * indexes every segment into a 10 × 10 grid of cells. smallNetwork calls them in that order, with
 * cells last because they are read from the segment table.
 */
#pragma once
// A five-station network in base coordinates of a 1024 × 768 screen, with its
// cell index built by the same walk the station-code rebuild uses.
//
//   A(100,100) ---- M ---- B(300,100)      segment 1, Sens 0: A, M, B
//                          |
//                          |               segment 2 (vertical), Sens 0: B, C
//                          |
//                          C(300,250)
//                           \              segment 3 (steep), Sens 0: C, D
//                            D(350,400)

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/map/map_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace kalvinor::test {

// Stations are stored from index 1 in the given order, and entries past the new count are not
// cleared. NrSegmente only grows, so segments may be added in any order.
inline void addSegment(Network& n, int s, int x1, int y1, int x2, int y2,
                       std::initializer_list<int> stations, int direction = 0, int dot = 0) {
    n.Segmente[s] = {static_cast<std::int16_t>(x1),
                     static_cast<std::int16_t>(y1),
                     static_cast<std::int16_t>(x2),
                     static_cast<std::int16_t>(y2),
                     2,
                     0,
                     static_cast<std::uint8_t>(direction),
                     static_cast<std::uint8_t>(dot)};
    int k = 1;
    for (int g : stations)
        n.GariSegment[s][k++] = static_cast<std::uint16_t>(g);
    n.NrGariSegment[s] = static_cast<std::uint8_t>(stations.size());
    n.NrSegmente = static_cast<std::int16_t>(std::max<int>(n.NrSegmente, s));
}

// The cell index of the segments, cells of (W − 30) div 10 × (H − 30) div 10 pixels.
inline void buildCells(Network& n, int w, int h) {
    n.cells = {};
    // For 1024 × 767 this gives cells of 99 × 73 pixels.
    const int cw = (w - 30) / 10, ch = (h - 30) / 10;
    auto record = [&](int s, int x, int y) {
        // Column (x − 1) / cw plus ten cells per row, numbered from 1. Point (100, 100) gives
        // column 1 and row 1, so cell 12. Points outside cells 1–100 are dropped.
        const int c = (x - 1) / cw + ((y - 1) / ch) * 10 + 1;
        if (c < 1 || c > 100) return;
        auto& nr = n.cells.NrSegmenteCelula[c];
        // A segment already listed in the cell is not added again, so each segment appears at most
        // once per cell.
        for (int k = 1; k <= nr; ++k)
            if (n.cells.SegmenteCelula[c][k] == s) return;
        n.cells.SegmenteCelula[c][++nr] = static_cast<std::int16_t>(s);
    };
    for (int s = 1; s <= 399; ++s) {
        const DrawingSegment& g = n.Segmente[s];
        // A segment with an x of zero or less counts as unused and is skipped.
        if (g.X1 <= 0 || g.X2 <= 0) continue;
        // Vertical segments are walked one y at a time. All others are walked one x at a time,
        // with y taken on the line.
        if (g.X1 == g.X2) {
            const int step = g.Y2 >= g.Y1 ? 1 : -1;
            for (int y = g.Y1; y != g.Y2 + step; y += step)
                record(s, g.X1, y);
        } else {
            // Slope a and intercept b of the line. For segment 3, a = 150 / 50 = 3 and b = (250 ×
            // 350 − 400 × 300) / 50 = −650, so x = 300 gives y = 250.
            const float a = static_cast<float>(g.Y2 - g.Y1) / static_cast<float>(g.X2 - g.X1);
            const float b =
                static_cast<float>(g.Y1 * g.X2 - g.Y2 * g.X1) / static_cast<float>(g.X2 - g.X1);
            const int step = g.X2 >= g.X1 ? 1 : -1;
            for (int x = g.X1; x != g.X2 + step; x += step)
                record(s, x, roundHalfEven(x * a + b));
        }
    }
}

inline void setStationName(Network& n, int g, const std::string& name,
                           const std::u16string& wideName) {
    n.NumeGari[g] = name;
    n.NumeGariW[g] = wideName;
    n.NrGari = static_cast<std::uint16_t>(std::max<int>(n.NrGari, g));
}

// Station numbers 1–5, in the order smallNetwork names them.
enum Station { A = 1, M = 2, B = 3, C = 4, D = 5 };

inline std::unique_ptr<Network> smallNetwork() {
    auto n = std::make_unique<Network>();
    setStationName(*n, A, "Arad", u"Arad");
    setStationName(*n, M, "Mijloc h", u"Mijloc h");
    setStationName(*n, B, "Brasov", u"Brașov");
    setStationName(*n, C, "Cluj Napoca", u"Cluj Napoca");
    setStationName(*n, D, "Deva", u"Deva");
    // Counts every station as a node. The hover tests lower it to drop D.
    n->NrNoduri = 5;
    addSegment(*n, 1, 100, 100, 300, 100, {A, M, B});
    addSegment(*n, 2, 300, 100, 300, 250, {B, C});
    addSegment(*n, 3, 300, 250, 350, 400, {C, D});
    buildCells(*n, 1024, 767);
    return n;
}

inline MapFrame frame1024() {
    MapFrame f;
    f.screen = screenFromMetrics(1024, 768);
    f.clientRight = 1024;
    f.clientBottom = 767 - 20; // below the menu bar
    return f;
}

} // namespace kalvinor::test
