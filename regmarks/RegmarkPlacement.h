// Where register marks go: four corner marks and an orientation mark around the artwork, or marks
// spread over free space close to the artwork, found by hit-testing the document on a staggered
// grid. Coordinates are artwork coordinates with y growing upward.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "AITypes.h"
#include "regmarks/RegmarkStyle.h"

// Mark centres in the order they are drawn.
typedef std::vector<AIRealPoint> RegmarkPositions;
// One bit vector per grid column; true where something is drawn at that grid point.
typedef std::vector<std::vector<bool>> RegmarkOccupancyGrid;

// Both replace the "Regmark" layer (locked, hidden or not) with a new one above all layers that
// holds the new marks. The old layer goes only once every new mark is drawn, and the new one is
// titled "Regmark" only once the old one is gone: on any error (kErrNoArtBounds without art, or the
// host's error) the document keeps its old marks and gets none of the new ones.
//
// A mark at each corner of the artwork (and the orientation mark) that fits the active artboard.
// Corner marks that do not fit are added to notPlaced; when none fits the old marks stay and the
// result is 0.
ASErr PlaceCornerRegmarks(const RegmarkStyle& style, int32_t* notPlaced);
// Marks spread around the artwork (the old marks are hidden while the free space is looked for);
// count sets how finely the area is divided ("Few" 2 to "Many"). kErrNoRegmarkRoom when there is no
// free place for one mark: the old marks stay.
ASErr PlaceAutoRegmarks(const RegmarkStyle& style, int64_t count);

ASErr GetActiveArtboardRect(AIRealRect* rect);

ASErr ComputeCornerRegmarkPositions(RegmarkPositions& positions, int32_t* notPlaced, double e);
ASErr ComputeAutoRegmarkPositions(int64_t n, RegmarkPositions& positions, double e);

// True when grid point (i, j) is free, its six nearest neighbours are free and at least two of the
// twelve points around them are occupied. Needs 2 <= i <= cols - 2 and 2 <= j <= rows - 2 (rows - 3
// for odd i).
bool CountOccupiedNeighbours(const RegmarkOccupancyGrid& grid, int32_t i, int32_t j);

// True when the square a mark would occupy around the centre is free of art.
typedef std::function<bool(const AIRealPoint& centre)> RegmarkSquareTest;

// Thins the candidates to at most one per cell of an n-wide division of the grid rectangle: of the
// cell's candidates nearer its edge-to-edge ideal point than the cell's diagonal, the nearest whose
// square is free (the others are looked at in order of distance, only until one is free). Then
// drops those closer than the spacing max(144 / u, 4e) (|dx| + |dy|) to one kept before them.
// Without a division (fewer than four candidates) every candidate whose square is free is kept.
// The first form asks the host's hit test about each square (side e) and takes u from the document;
// without a test every square counts as free.
void PickAutoRegmarkPositions(const AIRealRect& grid, int64_t n, RegmarkPositions& positions, double e);
void PickAutoRegmarkPositions(const AIRealRect& grid, int64_t n, RegmarkPositions& positions, double e, double u,
                              const RegmarkSquareTest& isFree = nullptr);
