/*
 * Finds automatic register-mark positions. It checks the suites and the mark size e, then reads
 * the page setup and origin and takes the artwork bounds. It brings the artwork into view before
 * the hit tests, lays a grid over the artwork and hit-tests each grid point for art. The candidate
 * and picking steps then work on that occupancy.
 */
#include <algorithm>
#include <cmath>

#include "SPErrors.h"
#include "AIDocument.h"
#include "AIDocumentView.h"
#include "regmarks/ArtworkBounds.h"
#include "regmarks/RegmarkGrid.h"
#include "regmarks/RegmarkHitTest.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Zooms out (or in) and centres the view on the artwork unless it shows the artwork already.
ASErr ShowArtwork(const AIRealRect& b, double e) {
    AIDocumentViewHandle view = nullptr;  // the current view
    AIRealPoint centre;
    AIRealRect v;
    if (ASErr error = sAIDocumentView->GetDocumentViewCenter(view, &centre)) return error;
    if (ASErr error = sAIDocumentView->GetDocumentViewBounds(view, &v)) return error;
    // Returns early only when the artwork lies strictly inside the view on all four sides; art
    // touching an edge still re-zooms.
    if (v.left < b.left && b.right < v.right && v.bottom < b.bottom && b.top < v.top) return 0;
    // Each ratio is the artwork extent plus five mark sizes over the view extent, and the larger
    // one sets the zoom. For example, art 400 wide with e 20 in a view 1000 wide gives rx = 0.5,
    // so the zoom doubles.
    const double rx = (b.right - b.left + 5 * e) / (v.right - v.left);
    const double ry = (b.top - b.bottom + 5 * e) / (v.top - v.bottom);
    AIReal zoom = 1;
    if (ASErr error = HXW_GetViewZoom(view, &zoom)) return error;
    const AIReal newZoom = zoom / std::max(rx, ry);
    const AIRealPoint artCentre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    if (ASErr error = sAIDocumentView->SetDocumentViewCenter(view, &artCentre)) return error;
    return HXW_SetViewZoom(view, newZoom);
}

RegmarkOccupancyGrid HitTestGrid(const RegmarkGrid& grid) {
    // There are cols + 1 by rows + 1 points because grid indices run inclusive from 0;
    // occupied[i][j] is column i, row j.
    RegmarkOccupancyGrid occupied(static_cast<size_t>(grid.cols) + 1);
    for (int32_t i = 0; i <= grid.cols; ++i) {
        std::vector<bool>& column = occupied[static_cast<size_t>(i)];
        column.resize(static_cast<size_t>(grid.rows) + 1);
        for (int32_t j = 0; j <= grid.rows; ++j) column[static_cast<size_t>(j)] = IsArtAt(grid.Point(i, j));
    }
    return occupied;
}

}  // namespace

ASErr ComputeAutoRegmarkPositions(int64_t n, RegmarkPositions& positions, double e) {
    if (!sAIDocument || !sAIDocumentView || !sAIHitTest) return kSPSuiteNotFoundError;
    // Rejects zero, negative, infinite and NaN sizes.
    if (!std::isfinite(e) || !(e > 0)) return kErrParameter;
    AIDocumentSetup setup{};
    AIRealPoint origin{};
    AIRealRect b;
    if (ASErr error = sAIDocument->GetDocumentSetup(&setup)) return error;
    if (ASErr error = sAIDocument->GetDocumentPageOrigin(&origin)) return error;
    if (ASErr error = GetArtworkBounds(&b)) return error;
    if (ASErr error = ShowArtwork(b, e)) return error;

    RegmarkGrid grid;
    // Art so far off the page that the grid turns inside out: there is nothing to place marks on.
    if (!MakeRegmarkGrid(b, e, setup.width, setup.height, origin, &grid)) return kErrParameter;
    positions.clear();
    {
        // The occupancy grid lives only for this block and is released before picking.
        const RegmarkOccupancyGrid occupied = HitTestGrid(grid);
        positions = CollectRegmarkCandidates(grid, occupied);
    }
    // Narrows the candidates in place to the grid rectangle, using n and e.
    PickAutoRegmarkPositions(grid.rect, n, positions, e);
    return 0;
}
