/*
 * computeCellIndex splits the map into a 10 × 10 grid of cells sized by cellSizeForWindow and
 * lists for each cell, numbered row by row from 1, the segments that pass through it, at most 30
 * per cell, counting the ones left out.
 */
#include "core/data/cell_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalvinor {
namespace {

// A 1024 × 767 window: cells of 99 × 73 base pixels.
const CellSize kCell = cellSizeForWindow(1024, 767);

// Index 0 holds an unused entry so the listed segments get numbers from 1.
std::vector<DrawingSegment> segments(std::initializer_list<DrawingSegment> list) {
    std::vector<DrawingSegment> v(1);
    v.insert(v.end(), list);
    return v;
}

// Scans cells 1 to 100 in order, so the result is sorted by cell whatever direction the segment
// was walked.
std::vector<int> cellsOf(const CellIndexResult& r, int segment) {
    std::vector<int> cells;
    for (int n = 1; n <= 100; ++n)
        for (int k = 1; k <= r.index.NrSegmenteCelula[static_cast<std::size_t>(n)]; ++k)
            if (r.index.SegmenteCelula[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] ==
                segment)
                cells.push_back(n);
    return cells;
}

TEST(CellIndex, CellNumbersRunRowByRow) {
    EXPECT_EQ(kCell.w, 99);
    EXPECT_EQ(kCell.h, 73);
    EXPECT_EQ(cellOfPoint(1, 1, kCell), 1);
    EXPECT_EQ(cellOfPoint(99, 73, kCell), 1);
    EXPECT_EQ(cellOfPoint(100, 73, kCell), 2);
    // The first pixel row below the first cell row starts the second row at cell 11, so each row
    // holds ten cells.
    EXPECT_EQ(cellOfPoint(1, 74, kCell), 11);
    EXPECT_EQ(cellOfPoint(990, 730, kCell), 100);
}

TEST(CellIndex, SegmentsWalkedInBothDirections) {
    const auto r = computeCellIndex(
        segments({{50, 10, 250, 10, 1, 0, 0, 0},   // 1: cells 1, 2, 3
                  {300, 200, 300, 20, 1, 0, 0, 0}, // 2: vertical, cells 24, 14, 4
                  {250, 10, 50, 10, 1, 0, 0, 0},   // 3: as 1, the other way
                  {0, 10, 250, 10, 1, 0, 0, 0}}),  // 4: X1 = 0, not drawn, not indexed
        kCell);
    EXPECT_EQ(cellsOf(r, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cellsOf(r, 2), (std::vector<int>{4, 14, 24}));
    EXPECT_EQ(cellsOf(r, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(cellsOf(r, 4).empty());
    EXPECT_EQ(r.index.SegmenteCelula[1][1], 1); // in segment order
    EXPECT_EQ(r.index.SegmenteCelula[1][2], 3);
}

TEST(CellIndex, SteepSegmentIsWalkedAlongX) {
    // One x step jumps 100 pixels in y: cells in between are not visited.
    const auto r = computeCellIndex(segments({{10, 10, 11, 300, 1, 0, 0, 0}}), kCell);
    // x goes from 10 to 11 in one step while y jumps from 10 to 300: (10, 10) is in cell 1 and
    // (11, 300) in row 5, cell 41.
    EXPECT_EQ(cellsOf(r, 1), (std::vector<int>{1, 41}));
}

TEST(CellIndex, ACellKeepsThirtySegments) {
    std::vector<DrawingSegment> v(1);
    // Segment s runs from x = s to s + 10 at y = 5, so all 32 lie in cell 1; only the first 30 are
    // kept and the other two are counted as omitted.
    for (int s = 1; s <= 32; ++s)
        v.push_back(
            {static_cast<std::int16_t>(s), 5, static_cast<std::int16_t>(s + 10), 5, 1, 0, 0, 0});
    const auto r = computeCellIndex(v, kCell);
    EXPECT_EQ(r.index.NrSegmenteCelula[1], 30);
    EXPECT_EQ(r.index.SegmenteCelula[1][30], 30);
    EXPECT_EQ(r.omittedSegments, 2);
}

} // namespace
} // namespace kalvinor
