// The staggered grid of automatic placement: points at (left + i x colStep, bottom + j x rowStep),
// odd columns shifted up by half a row.
#pragma once

#include <cstdint>

#include "AITypes.h"
#include "regmarks/RegmarkPlacement.h"

// Grids larger than this are made coarser, so that a tiny mark on large artwork stays a bounded
// amount of host work.
constexpr double kMaxRegmarkGridPoints = 1 << 20;

struct RegmarkGrid {
    AIRealRect rect;  // G
    int32_t cols;
    int32_t rows;
    double colStep;
    double rowStep;

    AIRealPoint Point(int32_t i, int32_t j) const {
        return {rect.left + i * colStep, rect.bottom + j * rowStep + (i % 2 ? rowStep / 2 : 0)};
    }
};

// The grid for art bounds B and mark extent e on the page (width, height, origin): B grown by
// 3 x 1.1e, kept on the page less half a mark, grown by 2 x 1.1e; a step of 1.1e, coarser when
// the grid would have more than kMaxRegmarkGridPoints points. False when there is no grid of at
// least one step each way.
bool MakeRegmarkGrid(const AIRealRect& artwork, double e, double pageWidth, double pageHeight,
                     const AIRealPoint& pageOrigin, RegmarkGrid* grid);

// Candidates in grid order: columns 2 .. cols - 2, rows 2 .. rows - 2 (rows - 3 in odd columns),
// where CountOccupiedNeighbours holds. None unless cols and rows are at least 4.
RegmarkPositions CollectRegmarkCandidates(const RegmarkGrid& grid, const RegmarkOccupancyGrid& occupied);
