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

// Takes a layer made for marks out of the document again: its art first, so that a host that will
// not delete the layer is left an empty one rather than marks nobody asked for.
void RemoveFreshLayer(AILayerHandle fresh) {
    if (sAILayer->DeleteLayer(fresh) == 0) return;
    AIArtHandle group = nullptr;
    if (sAIArt->GetFirstArtOfLayer(fresh, &group) != 0 || !group) return;
    AIArtHandle child = nullptr;
    while (sAIArt->GetArtFirstChild(group, &child) == 0 && child) {
        if (sAIArt->DisposeArt(child) != 0) return;
    }
}

// Draws the marks on a new layer above all layers and only then lets it take the place of the old
// "Regmark" layer, whether that one is locked, hidden or neither: the old layer is deleted, and
// only once it is gone does the new one take the title "Regmark". A run that fails on the way
// removes what it drew, and the old marks stay (a title that fails only after the old layer is gone
// leaves the document without marks rather than with marks that no later run would find).
ASErr ReplaceRegmarkLayer(AILayerHandle old, const RegmarkStyle& style, const RegmarkPositions& positions) {
    if (!sAILayer || !sAIArt) return kSPSuiteNotFoundError;
    AILayerHandle fresh = nullptr;
    if (ASErr error = sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &fresh)) return error;
    if (!fresh) return kErrRegmarkLayer;
    AIArtHandle group = nullptr;
    ASErr error = sAIArt->GetFirstArtOfLayer(fresh, &group);
    if (!error && !group) error = kErrRegmarkLayer;
    if (!error) error = PlaceRegmarksIn(group, style, positions);
    // A host that will not title layers is found out while the old marks are still there.
    if (!error) error = sAILayer->SetLayerTitle(fresh, ai::UnicodeString());
    if (!error && old) error = sAILayer->DeleteLayer(old);
    if (!error) error = sAILayer->SetLayerTitle(fresh, ai::UnicodeString(kRegmarkLayerTitle));
    if (error) RemoveFreshLayer(fresh);
    return error;
}

ASErr FindRegmarkLayer(AILayerHandle* layer) {
    *layer = nullptr;
    if (!sAILayer) return kSPSuiteNotFoundError;
    return sAILayer->GetLayerByTitle(layer, ai::UnicodeString(kRegmarkLayerTitle));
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
    if (ASErr error = FindRegmarkLayer(&old)) return error;
    RegmarkPositions positions;
    if (ASErr error = ComputeCornerRegmarkPositions(positions, notPlaced, GetMarkExtent(style))) return error;
    // Not one corner fits: they are all counted, and the old marks stay.
    if (positions.empty()) return 0;
    return ReplaceRegmarkLayer(old, style, positions);
}

ASErr PlaceAutoRegmarks(const RegmarkStyle& style, int64_t count) {
    // A mark without extent has no grid to be placed on; the old marks are kept.
    const double e = GetMarkExtent(style);
    if (!std::isfinite(e) || !(e > 0)) return kErrParameter;
    AILayerHandle old = nullptr;
    if (ASErr error = FindRegmarkLayer(&old)) return error;
    // The old marks are not in the way of the new ones: a shown layer of them is hidden while the
    // free space is looked for, and shown again afterwards.
    AIBoolean shown = false;
    if (old) {
        if (ASErr error = sAILayer->GetLayerVisible(old, &shown)) return error;
        if (shown) {
            if (ASErr error = sAILayer->SetLayerVisible(old, false)) return error;
        }
    }
    RegmarkPositions positions;
    ASErr error = ComputeAutoRegmarkPositions(count, positions, e);
    if (old && shown) {
        const ASErr restored = sAILayer->SetLayerVisible(old, true);
        if (!error) error = restored;
    }
    if (error) return error;
    if (positions.empty()) return kErrNoRegmarkRoom;
    return ReplaceRegmarkLayer(old, style, positions);
}
