#include <cmath>

#include "SPErrors.h"
#include "AIArtboard.h"
#include "regmarks/RegmarkGenerator.h"
#include "regmarks/RegmarkLayer.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

ASErr GetActiveArtboardRect(AIRealRect* rect) {
    if (!sAIArtboard) return kSPSuiteNotFoundError;
    int32_t index = 0;
    if (ASErr error = sAIArtboard->GetActiveArtboardIndex(&index)) return error;
    return sAIArtboard->GetArtboardBounds(index, rect);
}

ASErr PlaceCornerRegmarks(const RegmarkStyle& style, int32_t* notPlaced) {
    if (ASErr error = DeleteRegmarkLayer()) return error;
    RegmarkPositions positions;
    if (ASErr error = ComputeCornerRegmarkPositions(positions, notPlaced, GetMarkExtent(style))) return error;
    return PlaceRegmarks(style, positions);
}

ASErr PlaceAutoRegmarks(const RegmarkStyle& style, int64_t count) {
    // A mark without extent has no grid to be placed on; the old marks are kept.
    const double e = GetMarkExtent(style);
    if (!std::isfinite(e) || !(e > 0)) return kErrParameter;
    if (ASErr error = DeleteRegmarkLayer()) return error;
    RegmarkPositions positions;
    if (ASErr error = ComputeAutoRegmarkPositions(count, positions, e)) return error;
    return PlaceRegmarks(style, positions);
}
