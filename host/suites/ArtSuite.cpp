// AI Art Suite over the current document.
#include "AIArt.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Every entry point resolves its art handle through A, so a handle that Live<Art> does not accept
// is reported as a bad parameter rather than used.
Art* A(AIArtHandle handle) { return Live<Art>(handle); }
AIArtHandle H(const Art* art) { return ToHandle<AIArtHandle>(art); }

// Art with no layer is never treated as locked. Otherwise a layer that is either not editable or
// not visible blocks the edit.
bool LayerLockedOrHidden(const Art* art) { return art->layer && (!art->layer->editable || !art->layer->visible); }

// Checks run in a fixed order. The output is cleared first, so every failure leaves null behind.
// Then come the document, the injected failure, the placement art and the type range, and last the
// lock on the art the new object is placed relative to.
AIErr NewArt(int16_t type, int16_t paintOrder, AIArtHandle prepHandle, AIArtHandle* newArt) {
    Document* d = CurrentDoc();
    if (!newArt) return kSPBadParameterError;
    *newArt = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("NewArt")) return kAIInjectedFailureErr;
    Art* prep = nullptr;
    if (prepHandle) {
        prep = A(prepHandle);
        if (!prep) return kSPBadParameterError;
    }
    if (type < kGroupArt || type > kOtherArt) return kSPBadParameterError;
    // With no placement art, the new object goes into the current layer's group. With neither a
    // placement art nor a current layer, the call reports no document.
    const Art* target = prep ? prep : (d->CurrentLayer() ? d->CurrentLayer()->group.get() : nullptr);
    if (!target) return kAINoDocumentErr;
    if (LayerLockedOrHidden(target)) return kAILockedErr;
    Art* art = d->NewArt(type, paintOrder, prep);
    if (!art) return kSPBadParameterError;
    *newArt = H(art);
    ArtPropertiesChanged();
    return kNoErr;
}

AIErr DisposeArt(AIArtHandle handle) {
    Art* art = A(handle);
    // Art with no parent, such as a layer's own group, cannot be disposed.
    if (!art || !art->parent) return kSPBadParameterError;
    if (LayerLockedOrHidden(art)) return kAILockedErr;
    CurrentDoc()->DisposeArt(art);
    ArtPropertiesChanged();
    return kNoErr;
}

// Unlike NewArt, a placement handle is required here. A lock on either the moved art or the
// placement art refuses the move, and a refusal from the document's ReorderArt comes back as a bad
// parameter.
AIErr ReorderArt(AIArtHandle handle, int16_t paintOrder, AIArtHandle prepHandle) {
    Art* art = A(handle);
    Art* prep = A(prepHandle);
    if (!art || !prep) return kSPBadParameterError;
    if (Failing("ReorderArt")) return kAIInjectedFailureErr;
    if (LayerLockedOrHidden(art) || LayerLockedOrHidden(prep)) return kAILockedErr;
    if (!CurrentDoc()->ReorderArt(art, paintOrder, prep)) return kSPBadParameterError;
    ArtPropertiesChanged();
    return kNoErr;
}

AIErr DuplicateArt(AIArtHandle handle, int16_t paintOrder, AIArtHandle prepHandle, AIArtHandle* newArt) {
    Art* art = A(handle);
    Art* prep = A(prepHandle);
    // The output is checked and cleared before the handles are, so after any later failure the
    // caller sees null.
    if (!newArt) return kSPBadParameterError;
    *newArt = nullptr;
    if (!art || !prep) return kSPBadParameterError;
    if (Failing("DuplicateArt")) return kAIInjectedFailureErr;
    // The copy is placed relative to prep according to paintOrder; a null result from the document
    // is reported as a bad parameter.
    Art* copy = CurrentDoc()->DuplicateArt(art, paintOrder, prep);
    if (!copy) return kSPBadParameterError;
    *newArt = H(copy);
    ArtPropertiesChanged();
    return kNoErr;
}

// A layer's first art is the layer's own top-level group, not that group's first child.
AIErr GetFirstArtOfLayer(AILayerHandle layerHandle, AIArtHandle* art) {
    Layer* layer = Live<Layer>(layerHandle);
    if (!art) return kSPBadParameterError;
    *art = nullptr;
    if (!layer) return kSPBadParameterError;
    if (Failing("GetFirstArtOfLayer")) return kAIInjectedFailureErr;
    *art = H(layer->group.get());
    return kNoErr;
}

AIErr GetLayerOfArt(AIArtHandle handle, AILayerHandle* layer) {
    Art* art = A(handle);
    if (!art || !layer) return kSPBadParameterError;
    *layer = ToHandle<AILayerHandle>(art->layer);
    return kNoErr;
}

AIErr GetArtType(AIArtHandle handle, int16_t* type) {
    Art* art = A(handle);
    if (!art || !type) return kSPBadParameterError;
    *type = art->type;
    return kNoErr;
}

AIErr GetArtParent(AIArtHandle handle, AIArtHandle* parent) {
    Art* art = A(handle);
    if (!art || !parent) return kSPBadParameterError;
    *parent = H(art->parent);
    return kNoErr;
}

AIErr Child(AIArtHandle handle, AIArtHandle* child, bool first) {
    Art* art = A(handle);
    if (!art || !child) return kSPBadParameterError;
    *child = art->children.empty() ? nullptr : H((first ? art->children.front() : art->children.back()).get());
    return kNoErr;
}
AIErr GetArtFirstChild(AIArtHandle handle, AIArtHandle* child) { return Child(handle, child, true); }
AIErr GetArtLastChild(AIArtHandle handle, AIArtHandle* child) { return Child(handle, child, false); }

// Both sibling calls share this: step is +1 for the next sibling and -1 for the prior one. Art
// with no parent yields null with success, and so does stepping past either end. For example, the
// last of three children (index 2) plus 1 gives 3, which is out of range.
AIErr Sibling(AIArtHandle handle, AIArtHandle* sibling, int step) {
    Art* art = A(handle);
    if (!art || !sibling) return kSPBadParameterError;
    *sibling = nullptr;
    if (!art->parent) return kNoErr;
    auto& siblings = art->parent->children;
    // The sum is computed as a signed long, so index 0 with step -1 gives -1 instead of wrapping
    // around to a huge index.
    const long j = static_cast<long>(art->IndexInParent()) + step;
    if (j >= 0 && j < static_cast<long>(siblings.size())) {
        *sibling = H(siblings[static_cast<size_t>(j)].get());
    }
    return kNoErr;
}
AIErr GetArtSibling(AIArtHandle handle, AIArtHandle* sibling) { return Sibling(handle, sibling, 1); }
AIErr GetArtPriorSibling(AIArtHandle handle, AIArtHandle* sibling) { return Sibling(handle, sibling, -1); }

// Only the bits named in which are reported; all other bits read as zero.
AIErr GetArtUserAttr(AIArtHandle handle, int32_t which, int32_t* attr) {
    Art* art = A(handle);
    if (!art || !attr) return kSPBadParameterError;
    if (Failing("GetArtUserAttr")) return kAIInjectedFailureErr;
    *attr = art->attributes & which;
    return kNoErr;
}

AIErr SetArtUserAttr(AIArtHandle handle, int32_t which, int32_t attr) {
    Art* art = A(handle);
    if (!art) return kSPBadParameterError;
    const int32_t before = art->attributes;
    // Only bits in which change. Example: attributes 0101, which 0011 and attr 0010 give 0100 |
    // 0010 = 0110.
    art->attributes = (art->attributes & ~which) | (attr & which);
    // A change to the selection bit and a change to any other bit are signalled separately. One
    // call may raise both notifications, and a call that changes nothing raises neither.
    if ((before ^ art->attributes) & kArtSelected) SelectionChanged();
    if ((before ^ art->attributes) & ~kArtSelected) {
        CurrentDoc()->Changed(art);
        ArtPropertiesChanged();
    }
    return kNoErr;
}

AIErr GetArtTransformBounds(AIArtHandle handle, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds) {
    Art* art = A(handle);
    if (!art || !bounds) return kSPBadParameterError;
    if (Failing("GetArtTransformBounds")) return kAIInjectedFailureErr;
    *bounds = Document::Bounds(*art, matrix, flags);
    return kNoErr;
}

// Plain bounds are transform bounds with no matrix and flags 0.
AIErr GetArtBounds(AIArtHandle handle, AIRealRect* bounds) { return GetArtTransformBounds(handle, nullptr, 0, bounds); }

// An unnamed art is reported with the placeholder text and isDefault set, so callers can tell a
// real name from the placeholder.
AIErr GetArtName(AIArtHandle handle, ai::UnicodeString* name, AIBoolean* isDefault) {
    Art* art = A(handle);
    if (!art || !name) return kSPBadParameterError;
    *name = ai::UnicodeString::FromUTF8(art->name.empty() ? std::string("<Path>") : art->name);
    if (isDefault) *isDefault = art->name.empty();
    return kNoErr;
}

AIErr SetArtName(AIArtHandle handle, const ai::UnicodeString& name) {
    Art* art = A(handle);
    if (!art) return kSPBadParameterError;
    if (Failing("SetArtName")) return kAIInjectedFailureErr;
    // The name is stored as UTF-8. An empty name makes the art unnamed again, so GetArtName
    // reports the placeholder for it.
    art->name = name.as_UTF8();
    ArtPropertiesChanged();
    return kNoErr;
}

AIBoolean ValidArt(AIArtHandle handle) { return A(handle) != nullptr; }

// Entries are matched to AIArtSuite's members by position, so their order must follow the suite's
// declared order.
const AIArtSuite kSuite = {NewArt,           DisposeArt,         ReorderArt,         DuplicateArt,
                           GetFirstArtOfLayer, GetLayerOfArt,    GetArtType,         GetArtParent,
                           GetArtFirstChild, GetArtLastChild,    GetArtSibling,      GetArtPriorSibling,
                           GetArtUserAttr,   SetArtUserAttr,     GetArtBounds,       GetArtTransformBounds,
                           GetArtName,       SetArtName,         ValidArt};

}  // namespace

const void* ArtSuite() { return &kSuite; }

}  // namespace dh
