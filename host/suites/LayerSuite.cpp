// AI Layer Suite over the current document.
#include "AILayer.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// L resolves handles through Live<Layer>, and every function here treats a null result as
// kSPBadParameterError.
Layer* L(AILayerHandle handle) { return Live<Layer>(handle); }
AILayerHandle H(const Layer* layer) { return ToHandle<AILayerHandle>(layer); }

AIErr CountLayers(int32_t* count) {
    Document* d = CurrentDoc();
    if (!count) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("CountLayers")) return kAIInjectedFailureErr;
    *count = static_cast<int32_t>(d->Layers().size());
    return kNoErr;
}

AIErr GetNthLayer(int32_t n, AILayerHandle* layer) {
    Document* d = CurrentDoc();
    if (!layer) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetNthLayer")) return kAIInjectedFailureErr;
    // An index out of range gives kAINotFoundErr, not a bad-parameter error. With no layers, every
    // index fails, so GetFirstLayer on an empty document returns kAINotFoundErr.
    if (n < 0 || n >= static_cast<int32_t>(d->Layers().size())) return kAINotFoundErr;
    *layer = H(d->Layers()[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr GetCurrentLayer(AILayerHandle* layer) {
    Document* d = CurrentDoc();
    if (!layer) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    *layer = H(d->CurrentLayer());
    return kNoErr;
}

AIErr SetCurrentLayer(AILayerHandle handle) {
    Layer* layer = L(handle);
    if (!layer) return kSPBadParameterError;
    CurrentDoc()->SetCurrentLayer(layer);
    return kNoErr;
}

AIErr GetFirstLayer(AILayerHandle* first) { return GetNthLayer(0, first); }

// Shared by GetNextLayer and GetPrevLayer. The step is +1 or -1 from the layer's index, and its
// sign picks which injected-failure name is checked.
AIErr Neighbour(AILayerHandle handle, AILayerHandle* out, int step) {
    Layer* layer = L(handle);
    if (!layer || !out) return kSPBadParameterError;
    if (Failing(step > 0 ? "GetNextLayer" : "GetPrevLayer")) return kAIInjectedFailureErr;
    Document* d = CurrentDoc();
    // Stepping off either end is not an error. With three layers, the next layer after index 2 is
    // index 3, which is out of range, so *out becomes null and kNoErr is returned.
    const int index = d->LayerIndex(layer) + step;
    *out = index >= 0 && index < static_cast<int>(d->Layers().size()) ? H(d->Layers()[static_cast<size_t>(index)].get())
                                                                      : nullptr;
    return kNoErr;
}
AIErr GetNextLayer(AILayerHandle prev, AILayerHandle* next) { return Neighbour(prev, next, 1); }
AIErr GetPrevLayer(AILayerHandle next, AILayerHandle* prev) { return Neighbour(next, prev, -1); }

AIErr GetLayerByTitle(AILayerHandle* layer, const ai::UnicodeString& title) {
    Document* d = CurrentDoc();
    if (!layer) return kSPBadParameterError;
    *layer = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetLayerByTitle")) return kAIInjectedFailureErr;
    *layer = H(d->FindLayer(title.as_UTF8()));
    return kNoErr;
}

AIErr InsertLayer(AILayerHandle anchor, int16_t paintOrder, AILayerHandle* newLayer) {
    Document* d = CurrentDoc();
    if (!newLayer) return kSPBadParameterError;
    *newLayer = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("InsertLayer")) return kAIInjectedFailureErr;
    Layer* base = nullptr;
    // Only the above and below orders place the new layer relative to another one, so only they
    // need a valid anchor. Other orders pass a null base to the document.
    if (paintOrder == kPlaceAbove || paintOrder == kPlaceBelow) {
        base = L(anchor);
        if (!base) return kSPBadParameterError;
    }
    Layer* layer = d->InsertLayer(base, paintOrder);
    // A null result from the document's InsertLayer is reported as a bad parameter, and nothing is
    // logged or signalled.
    if (!layer) return kSPBadParameterError;
    *newLayer = H(layer);
    CurrentHost().Log().Write("insert-layer " + layer->title);
    DocumentChanged();
    return kNoErr;
}

AIErr DeleteLayer(AILayerHandle handle) {
    Layer* layer = L(handle);
    if (!layer) return kSPBadParameterError;
    if (Failing("DeleteLayer")) return kAIInjectedFailureErr;
    // The title is logged first, while the layer is still read, since DeleteLayer removes it from
    // the document.
    CurrentHost().Log().Write("delete-layer " + layer->title);
    CurrentDoc()->DeleteLayer(layer);
    DocumentChanged();
    return kNoErr;
}

AIErr GetLayerTitle(AILayerHandle handle, ai::UnicodeString* title) {
    Layer* layer = L(handle);
    if (!layer || !title) return kSPBadParameterError;
    if (Failing("GetLayerTitle")) return kAIInjectedFailureErr;
    *title = ai::UnicodeString::FromUTF8(layer->title);
    return kNoErr;
}

AIErr SetLayerTitle(AILayerHandle handle, const ai::UnicodeString& title) {
    Layer* layer = L(handle);
    if (!layer) return kSPBadParameterError;
    if (Failing("SetLayerTitle")) return kAIInjectedFailureErr;
    layer->title = title.as_UTF8();
    DocumentChanged();
    return kNoErr;
}

// The getter and setter templates take a pointer to a bool member of Layer, so one body serves
// each flag listed in the suite table.
template <bool Layer::*Field>
AIErr GetFlag(AILayerHandle handle, AIBoolean* value) {
    Layer* layer = L(handle);
    if (!layer || !value) return kSPBadParameterError;
    *value = layer->*Field;
    return kNoErr;
}

template <bool Layer::*Field>
AIErr SetFlag(AILayerHandle handle, AIBoolean value) {
    Layer* layer = L(handle);
    if (!layer) return kSPBadParameterError;
    // Any nonzero AIBoolean stores true. Every flag change runs the document's LayersChanged
    // before DocumentChanged.
    layer->*Field = value != 0;
    CurrentDoc()->LayersChanged();
    DocumentChanged();
    return kNoErr;
}

AIErr LayerHasArt(AILayerHandle handle, AIBoolean* hasArt) {
    Layer* layer = L(handle);
    if (!layer || !hasArt) return kSPBadParameterError;
    *hasArt = !layer->group->children.empty();
    return kNoErr;
}

// Depth-first over the subtree, returning true at the first selected descendant. The art passed in
// is not tested itself, only what lies below it.
bool AnySelected(const Art& art) {
    for (const auto& child : art.children) {
        if (child->IsSelected() || AnySelected(*child)) return true;
    }
    return false;
}

AIErr LayerHasSelectedArt(AILayerHandle handle, AIBoolean* hasSelected) {
    Layer* layer = L(handle);
    if (!layer || !hasSelected) return kSPBadParameterError;
    if (Failing("LayerHasSelectedArt")) return kAIInjectedFailureErr;
    *hasSelected = AnySelected(*layer->group);
    return kNoErr;
}

// Aggregate initialisation is positional, so this order must match the field order of
// AILayerSuite.
const AILayerSuite kSuite = {
    CountLayers,       GetNthLayer,        GetCurrentLayer,   SetCurrentLayer,
    GetFirstLayer,     GetNextLayer,       GetPrevLayer,      GetLayerByTitle,
    InsertLayer,       DeleteLayer,        GetLayerTitle,     SetLayerTitle,
    GetFlag<&Layer::visible>,   SetFlag<&Layer::visible>,   GetFlag<&Layer::preview>,  SetFlag<&Layer::preview>,
    GetFlag<&Layer::editable>,  SetFlag<&Layer::editable>,  GetFlag<&Layer::printed>,  SetFlag<&Layer::printed>,
    GetFlag<&Layer::selected>,  SetFlag<&Layer::selected>,  LayerHasArt,               LayerHasSelectedArt,
    GetFlag<&Layer::isTemplate>, SetFlag<&Layer::isTemplate>, GetFlag<&Layer::dimPlacedImages>,
    SetFlag<&Layer::dimPlacedImages>,
};

}  // namespace

const void* LayerSuite() { return &kSuite; }

}  // namespace dh
