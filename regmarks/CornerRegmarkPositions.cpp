#include "SPErrors.h"
#include "AIRealMath.h"
#include "regmarks/ArtworkBounds.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_Suites.h"

namespace {

// 50 mm, as the cutting tables expect it.
constexpr double kOrientationOffset = 141.73;

// Appends the centre when the mark's square lies within the artboard; counts it otherwise.
void TryCorner(const AIRealPoint& centre, double e, const AIRealRect& artboard, RegmarkPositions& positions,
               int32_t* notPlaced) {
    const AIRealRect square{centre.h - e / 2, centre.v + e / 2, centre.h + e / 2, centre.v - e / 2};
    if (sAIRealMath->AIRealRectInAIRealRect(&square, &artboard)) {
        positions.push_back(centre);
    } else if (notPlaced) {
        ++*notPlaced;
    }
}

}  // namespace

ASErr ComputeCornerRegmarkPositions(RegmarkPositions& positions, int32_t* notPlaced, double e) {
    if (!sAIRealMath) return kSPSuiteNotFoundError;
    AIRealRect b, artboard;
    if (ASErr error = GetArtworkBounds(&b)) return error;
    if (ASErr error = GetActiveArtboardRect(&artboard)) return error;

    const double d = kOrientationOffset / HXW_GetDocumentScaleFactor();
    const double l = b.left - e, t = b.top + e, r = b.right + e, bo = b.bottom - e;
    const double w = r - l, h = t - bo;

    // The orientation mark tells the camera which way round the sheet lies.
    if (w - d >= 2 * e) {
        TryCorner({l + d, bo}, e, artboard, positions, notPlaced);
    } else if (w > 4 * e) {
        TryCorner({(l + r) / 2, bo}, e, artboard, positions, notPlaced);
    } else if (h > w && h - d >= 2 * e) {
        TryCorner({r, bo + d}, e, artboard, positions, notPlaced);
    } else if (h > w && h > 4 * e) {
        TryCorner({r, (t + bo) / 2}, e, artboard, positions, notPlaced);
    }
    // Only the corner marks count as not placed.
    if (notPlaced) *notPlaced = 0;
    TryCorner({l, t}, e, artboard, positions, notPlaced);
    TryCorner({r, t}, e, artboard, positions, notPlaced);
    TryCorner({r, bo}, e, artboard, positions, notPlaced);
    TryCorner({l, bo}, e, artboard, positions, notPlaced);
    return 0;
}
