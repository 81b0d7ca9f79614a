/*
 * Splits the window into a 10 × 10 grid of cells and lists, for each cell, the drawn segments that
 * pass through it. Each segment is walked one base pixel at a time along x (along y when
 * vertical), and the cells it touches are collected first. The cells are then filled in
 * segment-number order, so a full cell keeps the lowest numbers.
 */
#include "core/data/cell_index.h"

#include "core/data/screen.h"

#include <array>

namespace kalvinor {

CellSize cellSizeForWindow(int windowWidth, int windowHeight) {
    // Integer division: a 1024 × 767 window gives cells of 99 × 73 pixels.
    return {(windowWidth - 30) / 10, (windowHeight - 30) / 10};
}

int cellOfPoint(int x, int y, CellSize size) {
    // A zero or negative size would divide by zero below, so 0 is returned, which lies outside
    // every cell.
    if (size.w <= 0 || size.h <= 0) return 0;
    // Cells count row by row from 1: with 99 × 73 cells, (1, 1) is cell 1 and (100, 74) is 1 + 10
    // + 1 = 12.
    return (x - 1) / size.w + ((y - 1) / size.h) * 10 + 1;
}

namespace {

// The cells a segment's walk visits: y at every x step (or x fixed for a
// vertical segment), y = R(x × a + b) in single precision.
std::array<bool, kCells + 1> cellsOfSegment(const DrawingSegment& s, CellSize size) {
    std::array<bool, kCells + 1> hit{};
    auto mark = [&](int x, int y) {
        const int c = cellOfPoint(x, y, size);
        if (c >= 1 && c <= static_cast<int>(kCells)) hit[static_cast<std::size_t>(c)] = true;
    };
    if (s.X1 == s.X2) {
        const int step = s.Y2 >= s.Y1 ? 1 : -1;
        for (int y = s.Y1;; y += step) {
            mark(s.X1, y);
            if (y == s.Y2) break;
        }
        return hit;
    }
    const float dx = static_cast<float>(s.X2 - s.X1);
    const float a = static_cast<float>(s.Y2 - s.Y1) / dx;
    // b is chosen so the line passes through both end points. From (0, 0) to (4, 2), a = 0.5 and b
    // = 0, so x = 1 gives 0.5, rounded to 0, and x = 3 gives 1.5, rounded to 2.
    const float b = static_cast<float>(s.Y1 * s.X2 - s.Y2 * s.X1) / dx;
    const int step = s.X2 >= s.X1 ? 1 : -1;
    for (int x = s.X1;; x += step) {
        const float y = static_cast<float>(x) * a + b;
        mark(x, roundHalfEven(static_cast<double>(y)));
        if (x == s.X2) break;
    }
    return hit;
}

} // namespace

CellIndexResult computeCellIndex(std::span<const DrawingSegment> segments, CellSize size) {
    CellIndexResult r;
    std::array<std::array<bool, kCells + 1>, kMaxSegments + 2> hits{};
    for (std::size_t s = 1; s < segments.size() && s <= kMaxSegments + 1; ++s)
        if (segments[s].X1 > 0 && segments[s].X2 > 0) hits[s] = cellsOfSegment(segments[s], size);
    for (std::size_t n = 1; n <= kCells; ++n)
        for (std::size_t s = 1; s < segments.size() && s <= kMaxSegments + 1; ++s) {
            if (!hits[s][n]) continue;
            auto& count = r.index.NrSegmenteCelula[n];
            // Each dropped pair of cell and segment counts once, so a segment left out of two full
            // cells adds 2.
            if (count >= kSegmentsPerCell) {
                ++r.omittedSegments;
                continue;
            }
            ++count;
            // Slots start at 1, because the count is raised before it is stored.
            r.index.SegmenteCelula[n][count] = static_cast<std::int16_t>(s);
        }
    return r;
}

} // namespace kalvinor
