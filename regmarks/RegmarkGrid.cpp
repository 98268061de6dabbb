/*
 * Builds the staggered placement grid around the artwork and picks the grid points where automatic
 * marks may go. MakeRegmarkGrid fixes the rectangle and the column and row steps;
 * CollectRegmarkCandidates then walks the inner columns and rows and keeps each point that
 * CountOccupiedNeighbours accepts against an occupancy grid of one bool vector per column.
 * CountOccupiedNeighbours reads up to two columns and two rows away, which is why the walk skips
 * two columns and rows at each edge.
 */
#include "regmarks/RegmarkGrid.h"

#include <algorithm>
#include <cmath>

bool MakeRegmarkGrid(const AIRealRect& b, double e, double pageWidth, double pageHeight, const AIRealPoint& origin,
                     RegmarkGrid* grid) {
    // The negated test also rejects a NaN extent, which compares false with everything.
    if (!grid || !std::isfinite(e) || !(e > 0)) return false;
    const double step = 1.1 * e;
    AIRealRect g{b.left - 3 * step, b.top + 3 * step, b.right + 3 * step, b.bottom - 3 * step};
    // The page runs from -origin to size - origin in artwork coordinates; e.g. page width 600, e =
    // 20, origin.h = 0 keeps the right edge at or below 590.
    g.left = std::max(g.left, e / 2 - origin.h);
    g.bottom = std::max(g.bottom, e / 2 - origin.v);
    g.right = std::min(g.right, pageWidth - e / 2 - origin.h);
    g.top = std::min(g.top, pageHeight - e / 2 - origin.v);
    // These two extra steps each way lie beyond the page clamp, so the edge rows and columns the
    // candidate walk skips still cover the page edge.
    g = AIRealRect{g.left - 2 * step, g.top + 2 * step, g.right + 2 * step, g.bottom - 2 * step};

    const double width = g.right - g.left;
    const double height = g.top - g.bottom;
    // A page smaller than the margins can turn g inside out; a negative width or height fails
    // here.
    if (!std::isfinite(width) || !std::isfinite(height) || !(width >= step) || !(height >= step)) return false;

    double s = step;
    const auto points = [&](double by) { return (std::floor(width / by) + 1) * (std::floor(height / by) + 1); };
    if (points(s) > kMaxRegmarkGridPoints) {
        // The square-root step gives about the cap before flooring, but the +1 per axis can still
        // exceed it, so the step then grows by 1% until it fits.
        s = std::max(s, std::sqrt(width * height / kMaxRegmarkGridPoints));
        while (points(s) > kMaxRegmarkGridPoints) s *= 1.01;
    }
    const double cols = std::floor(width / s);
    const double rows = std::floor(height / s);
    if (cols < 1 || rows < 1) return false;
    grid->rect = g;
    grid->cols = static_cast<int32_t>(cols);
    grid->rows = static_cast<int32_t>(rows);
    // Dividing again stretches the step so the last column lands on g.right; e.g. width 11.5, step
    // 1.1 gives 10 columns of 1.15.
    grid->colStep = width / grid->cols;
    grid->rowStep = height / grid->rows;
    return true;
}

RegmarkPositions CollectRegmarkCandidates(const RegmarkGrid& grid, const RegmarkOccupancyGrid& occupied) {
    RegmarkPositions candidates;
    if (grid.cols < 4 || grid.rows < 4) return candidates;
    for (int32_t i = 2; i <= grid.cols - 2; ++i) {
        // With these limits every read of CountOccupiedNeighbours stays within columns i-2 to i+2
        // and rows j-2 to j+2, inside 0 to cols and 0 to rows.
        const int32_t lastRow = i % 2 ? grid.rows - 3 : grid.rows - 2;
        for (int32_t j = 2; j <= lastRow; ++j) {
            if (CountOccupiedNeighbours(occupied, i, j)) candidates.push_back(grid.Point(i, j));
        }
    }
    return candidates;
}

bool CountOccupiedNeighbours(const RegmarkOccupancyGrid& grid, int32_t i, int32_t j) {
    const auto at = [&](int32_t c, int32_t r) -> bool {
        return grid[static_cast<size_t>(c)][static_cast<size_t>(r)];
    };
    if (at(i, j)) return false;
    // Neighbouring columns are staggered: their row g sits half a step above row j of an odd column.
    const int32_t g = i % 2 ? j + 1 : j;
    // Example for i = 3, j = 5: g = 6, so the near neighbours are (3,4), (3,6), (2,5), (2,6),
    // (4,5) and (4,6).
    if (at(i, j - 1) || at(i, j + 1) || at(i - 1, g - 1) || at(i - 1, g) || at(i + 1, g - 1) || at(i + 1, g)) {
        return false;
    }
    const bool outer[] = {
        at(i, j - 2),     at(i, j + 2),     at(i - 2, j - 1), at(i - 2, j),     at(i - 2, j + 1), at(i + 2, j - 1),
        at(i + 2, j),     at(i + 2, j + 1), at(i - 1, g - 2), at(i - 1, g + 1), at(i + 1, g - 2), at(i + 1, g + 1),
    };
    // One occupied outer point is not enough; the point needs at least two.
    return std::count(std::begin(outer), std::end(outer), true) >= 2;
}
