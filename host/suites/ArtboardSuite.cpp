// AI Artboard Suite: the current document's artboards.
#include "AIArtboard.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// Turns an index into a pointer into the document's artboard list. It gives null when there is no
// document or the index is outside 0 to count-1. The pointer stays good only until the list
// changes.
Artboard* Board(int32_t index) {
    Document* d = CurrentDoc();
    if (!d || index < 0 || index >= static_cast<int32_t>(d->Artboards().size())) return nullptr;
    return &d->Artboards()[static_cast<size_t>(index)];
}

AIErr CountArtboards(int32_t* count) {
    if (!count) return kSPBadParameterError;
    if (!CurrentDoc()) return kAINoDocumentErr;
    *count = static_cast<int32_t>(CurrentDoc()->Artboards().size());
    return kNoErr;
}

AIErr GetActiveArtboardIndex(int32_t* index) {
    if (!index) return kSPBadParameterError;
    if (!CurrentDoc()) return kAINoDocumentErr;
    if (Failing("GetActiveArtboardIndex")) return kAIInjectedFailureErr;
    *index = CurrentDoc()->ActiveArtboard();
    return kNoErr;
}

AIErr SetActiveArtboardIndex(int32_t index) {
    if (!Board(index)) return kSPBadParameterError;
    CurrentDoc()->SetActiveArtboard(index);
    return kNoErr;
}

AIErr GetArtboardBounds(int32_t index, AIRealRect* bounds) {
    Artboard* board = Board(index);
    if (!board || !bounds) return kSPBadParameterError;
    if (Failing("GetArtboardBounds")) return kAIInjectedFailureErr;
    *bounds = board->bounds;
    return kNoErr;
}

AIErr SetArtboardBounds(int32_t index, const AIRealRect* bounds) {
    Artboard* board = Board(index);
    // Bounds must have right above left and top above bottom, so y grows upward. Left 0, top 100,
    // right 50, bottom 0 passes, while swapping top and bottom fails. Because the tests are
    // written as negated comparisons, a NaN coordinate is refused too.
    if (!board || !bounds || !(bounds->right > bounds->left) || !(bounds->top > bounds->bottom)) {
        return kSPBadParameterError;
    }
    board->bounds = *bounds;
    DocumentChanged();
    return kNoErr;
}

AIErr GetArtboardName(int32_t index, ai::UnicodeString* name) {
    Artboard* board = Board(index);
    if (!board || !name) return kSPBadParameterError;
    *name = ai::UnicodeString::FromUTF8(board->name);
    return kNoErr;
}

AIErr AddArtboard(const AIRealRect* bounds, const ai::UnicodeString& name, int32_t* index) {
    Document* d = CurrentDoc();
    if (!bounds || !index || !(bounds->right > bounds->left) || !(bounds->top > bounds->bottom)) {
        return kSPBadParameterError;
    }
    if (!d) return kAINoDocumentErr;
    // The new board is appended, so its index is the new count minus one.
    d->Artboards().push_back(Artboard{name.as_UTF8(), *bounds});
    *index = static_cast<int32_t>(d->Artboards().size()) - 1;
    DocumentChanged();
    return kNoErr;
}

AIErr DeleteArtboard(int32_t index) {
    Document* d = CurrentDoc();
    // The last remaining artboard cannot be deleted, so a document always keeps at least one.
    if (!Board(index) || d->Artboards().size() < 2) return kSPBadParameterError;
    d->Artboards().erase(d->Artboards().begin() + index);
    // The active index is moved only when it now falls off the end. With three boards and active
    // index 2, deleting any board leaves two, and the active index becomes 1.
    if (d->ActiveArtboard() >= static_cast<int>(d->Artboards().size())) {
        d->SetActiveArtboard(static_cast<int>(d->Artboards().size()) - 1);
    }
    DocumentChanged();
    return kNoErr;
}

const AIArtboardSuite kSuite = {CountArtboards,    GetActiveArtboardIndex, SetActiveArtboardIndex, GetArtboardBounds,
                                SetArtboardBounds, GetArtboardName,        AddArtboard,            DeleteArtboard};

}  // namespace

const void* ArtboardSuite() { return &kSuite; }

}  // namespace dh
