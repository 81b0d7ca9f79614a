#pragma once
// The map-cell index (SEG.DAT, NRGSEG.DAT): for each of the 10 × 10 cells of the
// map at zoom 1, the segments that cross it, found by walking each segment in
// steps of one base pixel.

#include "core/data/network.h"

#include <span>

namespace kalvinor {

// Cell width and height: (window width − 30) div 10 and (window height − 30) div 10.
struct CellSize {
    int w = 0, h = 0;
};
CellSize cellSizeForWindow(int windowWidth, int windowHeight);

// Cell number 1..100 of a base point, or a value outside 1..100 beyond the grid.
int cellOfPoint(int x, int y, CellSize size);

struct CellIndexResult {
    CellIndex index;
    int omittedSegments = 0; // segments left out of cells that already held 30
};

// segments[s] for s = 1..399 in base coordinates (index 0 unused). A segment
// counts when X1 > 0 and X2 > 0. A cell keeps the first 30 segments in number
// order; further ones are counted in omittedSegments.
CellIndexResult computeCellIndex(std::span<const DrawingSegment> segments, CellSize size);

} // namespace kalvinor
