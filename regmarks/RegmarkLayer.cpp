#include "regmarks/RegmarkLayer.h"

#include "SPErrors.h"
#include "AIArt.h"
#include "AILayer.h"
#include "regmarks/RegmarkErrors.h"
#include "wrapper/HXW_Suites.h"

namespace {

const ai::UnicodeString& LayerTitle() {
    static const ai::UnicodeString sTitle(kRegmarkLayerTitle);
    return sTitle;
}

}  // namespace

AIArtHandle GetRegmarkLayerGroup() {
    if (!sAILayer || !sAIArt) return nullptr;
    AILayerHandle layer = nullptr;
    if (sAILayer->GetLayerByTitle(&layer, LayerTitle())) return nullptr;
    if (!layer) {
        if (sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &layer) || !layer) return nullptr;
        sAILayer->SetLayerTitle(layer, LayerTitle());
    }
    AIArtHandle group = nullptr;
    if (sAIArt->GetFirstArtOfLayer(layer, &group)) return nullptr;
    return group;
}

ASErr DeleteRegmarkLayer() {
    if (!sAILayer) return kSPSuiteNotFoundError;
    AILayerHandle layer = nullptr;
    if (ASErr error = sAILayer->GetLayerByTitle(&layer, LayerTitle())) return error;
    if (!layer) return 0;
    int32_t count = 0;
    if (ASErr error = sAILayer->CountLayers(&count)) return error;
    if (count < 2) {
        AILayerHandle spare = nullptr;
        if (ASErr error = sAILayer->InsertLayer(nullptr, kPlaceAboveAll, &spare)) return error;
    }
    return sAILayer->DeleteLayer(layer);
}

ASErr FindEditableRegmarkLayer(AILayerHandle* layer) {
    *layer = nullptr;
    if (!sAILayer) return kSPSuiteNotFoundError;
    if (ASErr error = sAILayer->GetLayerByTitle(layer, LayerTitle())) return error;
    if (!*layer) return 0;
    AIBoolean visible = true, editable = true;
    if (ASErr error = sAILayer->GetLayerVisible(*layer, &visible)) return error;
    if (ASErr error = sAILayer->GetLayerEditable(*layer, &editable)) return error;
    return visible && editable ? 0 : kErrRegmarkLayerLocked;
}
