// AI Swatch List Suite: the current document's swatches as one list.
#include "AISwatchList.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// The only list is the current document's; null stands for it.
Document* ListDoc(AISwatchListRef list) {
    // Only the current document has a list, so the only handles accepted are null and the one
    // GetSwatchList hands out (the document's own pointer, cast); any other handle, or no document
    // at all, yields null.
    Document* d = CurrentDoc();
    if (!d) return nullptr;
    return !list || list == reinterpret_cast<AISwatchListRef>(d) ? d : nullptr;
}

Swatch* S(AISwatchRef swatch) { return Live<Swatch>(swatch); }

AIErr GetSwatchList(AIDocumentHandle document, AISwatchListRef* list) {
    Document* d = CurrentDoc();
    // The out-pointer is checked before the document, so a null pointer is reported as a bad
    // parameter even when no document is open.
    if (!list) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    // A null document also means the current one; a handle to any other document is refused.
    if (document && document != reinterpret_cast<AIDocumentHandle>(d)) return kSPBadParameterError;
    *list = reinterpret_cast<AISwatchListRef>(d);
    return kNoErr;
}

int32_t CountSwatches(AISwatchListRef list) {
    Document* d = ListDoc(list);
    // An unknown list counts as empty instead of failing.
    return d ? static_cast<int32_t>(d->AllSwatches().size()) : 0;
}

AISwatchRef GetNthSwatch(AISwatchListRef list, int32_t n) {
    Document* d = ListDoc(list);
    if (!d) return nullptr;
    const auto all = d->AllSwatches();
    // Negative or too-large indexes give null: with 3 swatches, n = 3 and n = -1 both return null.
    return n >= 0 && n < static_cast<int32_t>(all.size()) ? ToHandle<AISwatchRef>(all[static_cast<size_t>(n)])
                                                         : nullptr;
}

AISwatchRef GetSwatchByNameAndType(AISwatchListRef list, const ai::UnicodeString& name, int32_t kind) {
    Document* d = ListDoc(list);
    // An injected failure looks the same to the caller as no match.
    if (!d || Failing("GetSwatchByNameAndType")) return nullptr;
    for (Swatch* s : d->AllSwatches()) {
        // Name (compared as UTF-8) and colour kind must both match; the first such swatch in list
        // order wins, so a later duplicate is never returned.
        if (s->name == name.as_UTF8() && s->color.kind == kind) return ToHandle<AISwatchRef>(s);
    }
    return nullptr;
}

AIErr GetAIColor(AISwatchRef swatch, AIColor* color) {
    Swatch* s = S(swatch);
    if (!s || !color) return kSPBadParameterError;
    *color = s->color;
    return kNoErr;
}

AIErr SetAIColor(AISwatchRef swatch, const AIColor* color) {
    Swatch* s = S(swatch);
    if (!s || !color) return kSPBadParameterError;
    // A custom colour must point to a live custom colour object; otherwise the swatch keeps its
    // old colour.
    if (color->kind == kCustomColor && !Live<CustomColor>(color->c.color)) return kSPBadParameterError;
    s->color = *color;
    // Every successful edit is followed by DocumentChanged.
    DocumentChanged();
    return kNoErr;
}

AIErr GetSwatchName(AISwatchRef swatch, ai::UnicodeString* name) {
    Swatch* s = S(swatch);
    if (!s || !name) return kSPBadParameterError;
    *name = ai::UnicodeString::FromUTF8(s->name);
    return kNoErr;
}

AIErr SetSwatchName(AISwatchRef swatch, const ai::UnicodeString& name) {
    Swatch* s = S(swatch);
    if (!s) return kSPBadParameterError;
    // The handle is validated first, so a bad handle is reported as a bad parameter even when this
    // call is set to fail.
    if (Failing("SetSwatchName")) return kAIInjectedFailureErr;
    s->name = name.as_UTF8();
    DocumentChanged();
    return kNoErr;
}

AIErr RemoveSwatch(AISwatchListRef list, AISwatchRef swatch) {
    Document* d = ListDoc(list);
    Swatch* s = S(swatch);
    if (!d || !s) return kSPBadParameterError;
    d->RemoveSwatch(s);
    DocumentChanged();
    return kNoErr;
}

// The entries must stay in the order of the suite's fields, since callers reach the functions by
// position.
const AISwatchListSuite kSuite = {GetSwatchList, CountSwatches, GetNthSwatch,  GetSwatchByNameAndType, GetAIColor,
                                  SetAIColor,    GetSwatchName, SetSwatchName, RemoveSwatch};

}  // namespace

const void* SwatchListSuite() { return &kSuite; }

}  // namespace dh
