#include <cmath>

#include "SPErrors.h"
#include "AIArt.h"
#include "AIArtboard.h"
#include "AILayer.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkGenerator.h"
#include "regmarks/RegmarkLayer.h"
#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_Suites.h"

namespace {

// Draws the marks on a new layer above all layers and only then lets it take the place of the old
// "Regmark" layer: a run that fails on the way removes what it drew, and the old marks stay.
ASErr ReplaceRegmarkLayer(AILayerHandle old, const RegmarkStyle& style, const RegmarkPositions& positions) {
    if (!sAILayer || !sAIArt) return kSPSuiteNotFoundError;
    AILayerHandle fresh = nullptr;
    if (ASErr error = sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &fresh)) return error;
    if (!fresh) return kErrRegmarkLayer;
    AIArtHandle group = nullptr;
    ASErr error = sAIArt->GetFirstArtOfLayer(fresh, &group);
    if (!error && !group) error = kErrRegmarkLayer;
    if (!error) error = PlaceRegmarksIn(group, style, positions);
    if (!error) error = sAILayer->SetLayerTitle(fresh, ai::UnicodeString(kRegmarkLayerTitle));
    if (!error && old) error = sAILayer->DeleteLayer(old);
    if (error) sAILayer->DeleteLayer(fresh);
    return error;
}

}  // namespace

ASErr GetActiveArtboardRect(AIRealRect* rect) {
    if (!sAIArtboard) return kSPSuiteNotFoundError;
    int32_t index = 0;
    if (ASErr error = sAIArtboard->GetActiveArtboardIndex(&index)) return error;
    return sAIArtboard->GetArtboardBounds(index, rect);
}

ASErr PlaceCornerRegmarks(const RegmarkStyle& style, int32_t* notPlaced) {
    AILayerHandle old = nullptr;
    if (ASErr error = FindEditableRegmarkLayer(&old)) return error;
    RegmarkPositions positions;
    if (ASErr error = ComputeCornerRegmarkPositions(positions, notPlaced, GetMarkExtent(style))) return error;
    if (positions.empty()) return kErrNoRegmarkRoom;
    return ReplaceRegmarkLayer(old, style, positions);
}

ASErr PlaceAutoRegmarks(const RegmarkStyle& style, int64_t count) {
    // A mark without extent has no grid to be placed on; the old marks are kept.
    const double e = GetMarkExtent(style);
    if (!std::isfinite(e) || !(e > 0)) return kErrParameter;
    AILayerHandle old = nullptr;
    if (ASErr error = FindEditableRegmarkLayer(&old)) return error;
    // The old marks are not in the way of the new ones: they are hidden while the free space is
    // looked for.
    if (old) {
        if (ASErr error = sAILayer->SetLayerVisible(old, false)) return error;
    }
    RegmarkPositions positions;
    ASErr error = ComputeAutoRegmarkPositions(count, positions, e);
    if (old) {
        const ASErr shown = sAILayer->SetLayerVisible(old, true);
        if (!error) error = shown;
    }
    if (error) return error;
    if (positions.empty()) return kErrNoRegmarkRoom;
    return ReplaceRegmarkLayer(old, style, positions);
}
