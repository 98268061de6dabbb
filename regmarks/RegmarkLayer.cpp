/*
 * Finds or makes the "Regmark" layer and hands out its art group, and deletes that layer; both
 * look the layer up by its title.
 */
#include "regmarks/RegmarkLayer.h"

#include "SPErrors.h"
#include "AIArt.h"
#include "AILayer.h"
#include "regmarks/RegmarkErrors.h"
#include "wrapper/HXW_Suites.h"

namespace {

const ai::UnicodeString& LayerTitle() {
    // Built once and shared by every lookup.
    static const ai::UnicodeString sTitle(kRegmarkLayerTitle);
    return sTitle;
}

}  // namespace

AIArtHandle GetRegmarkLayerGroup(AILayerHandle* created) {
    if (created) *created = nullptr;
    if (!sAILayer || !sAIArt) return nullptr;
    AILayerHandle layer = nullptr;
    // A failing lookup gives null; a missing layer is no error and leaves layer null.
    if (sAILayer->GetLayerByTitle(&layer, LayerTitle())) return nullptr;
    AILayerHandle made = nullptr;
    if (!layer) {
        if (sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &made) || !made) return nullptr;
        // An untitled layer would not be found again: every mark would make another one.
        if (sAILayer->SetLayerTitle(made, LayerTitle())) {
            sAILayer->DeleteLayer(made);
            return nullptr;
        }
        layer = made;
    }
    AIArtHandle group = nullptr;
    // A layer made by this call that yields no group is deleted, so a failure leaves no new layer
    // behind.
    if (sAIArt->GetFirstArtOfLayer(layer, &group) || !group) {
        if (made) sAILayer->DeleteLayer(made);
        return nullptr;
    }
    // Set only on success, so created is null whenever the group is null.
    if (created) *created = made;
    return group;
}

ASErr DeleteRegmarkLayer() {
    if (!sAILayer) return kSPSuiteNotFoundError;
    AILayerHandle layer = nullptr;
    if (ASErr error = sAILayer->GetLayerByTitle(&layer, LayerTitle())) return error;
    if (!layer) return 0;
    int32_t count = 0;
    if (ASErr error = sAILayer->CountLayers(&count)) return error;
    // Fewer than two layers means this is the only one, so a spare goes in before it is deleted.
    if (count < 2) {
        AILayerHandle spare = nullptr;
        if (ASErr error = sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &spare)) return error;
    }
    return sAILayer->DeleteLayer(layer);
}
