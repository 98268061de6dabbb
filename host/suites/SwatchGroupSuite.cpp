// AI Swatch Group Suite: named groups of swatches in the current document.
#include "AISwatchGroup.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// A null list means the current document, and the document's own address is accepted as its list
// handle. Any other list, or no open document, gives null, which callers report as
// kAINoDocumentErr.
Document* ListDoc(AISwatchListRef list) {
    Document* d = CurrentDoc();
    if (!d) return nullptr;
    return !list || list == reinterpret_cast<AISwatchListRef>(d) ? d : nullptr;
}

SwatchGroup* G(AISwatchGroupRef group) { return Live<SwatchGroup>(group); }

AIErr CountSwatchGroups(AISwatchListRef list, int32_t* count) {
    Document* d = ListDoc(list);
    // The out pointer is checked before the document, so a null count reports a bad parameter even
    // when no document is open.
    if (!count) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    *count = static_cast<int32_t>(d->SwatchGroups().size());
    return kNoErr;
}

AIErr GetNthSwatchGroup(AISwatchListRef list, int32_t n, AISwatchGroupRef* group) {
    Document* d = ListDoc(list);
    if (!group) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    // An index outside 0 to count-1 is reported as not found, not as a bad parameter.
    if (n < 0 || n >= static_cast<int32_t>(d->SwatchGroups().size())) return kAINotFoundErr;
    *group = ToHandle<AISwatchGroupRef>(d->SwatchGroups()[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr GetSwatchGroupByName(AISwatchListRef list, const ai::UnicodeString& name, AISwatchGroupRef* group) {
    Document* d = ListDoc(list);
    if (!group) return kSPBadParameterError;
    *group = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetSwatchGroupByName")) return kAIInjectedFailureErr;
    *group = ToHandle<AISwatchGroupRef>(d->FindSwatchGroup(name.as_UTF8()));
    return kNoErr;
}

AIErr NewSwatchGroup(AISwatchListRef list, int32_t position, AISwatchGroupRef* group) {
    Document* d = ListDoc(list);
    if (!group) return kSPBadParameterError;
    *group = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("NewSwatchGroup")) return kAIInjectedFailureErr;
    *group = ToHandle<AISwatchGroupRef>(d->NewSwatchGroup(position));
    DocumentChanged();
    return kNoErr;
}

AIErr GetSwatchGroupName(AISwatchGroupRef group, ai::UnicodeString* name) {
    SwatchGroup* g = G(group);
    if (!g || !name) return kSPBadParameterError;
    *name = ai::UnicodeString::FromUTF8(g->name);
    return kNoErr;
}

AIErr SetSwatchGroupName(AISwatchGroupRef group, const ai::UnicodeString& name) {
    SwatchGroup* g = G(group);
    if (!g) return kSPBadParameterError;
    if (Failing("SetSwatchGroupName")) return kAIInjectedFailureErr;
    // The name is stored as UTF-8.
    g->name = name.as_UTF8();
    DocumentChanged();
    return kNoErr;
}

AIErr CountSwatches(AISwatchGroupRef group, int32_t* count) {
    SwatchGroup* g = G(group);
    if (!g || !count) return kSPBadParameterError;
    *count = static_cast<int32_t>(g->swatches.size());
    return kNoErr;
}

AIErr GetNthSwatch(AISwatchGroupRef group, int32_t n, AISwatchRef* swatch) {
    SwatchGroup* g = G(group);
    if (!g || !swatch) return kSPBadParameterError;
    // As with groups, an out-of-range index is not found.
    if (n < 0 || n >= static_cast<int32_t>(g->swatches.size())) return kAINotFoundErr;
    *swatch = ToHandle<AISwatchRef>(g->swatches[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr NewSwatch(AISwatchGroupRef group, const AIColor* color, int32_t position, AISwatchRef* swatch) {
    SwatchGroup* g = G(group);
    if (!swatch) return kSPBadParameterError;
    *swatch = nullptr;
    if (!g || !color) return kSPBadParameterError;
    if (Failing("NewSwatch")) return kAIInjectedFailureErr;
    // A custom colour must refer to a custom colour live in the current document.
    if (color->kind == kCustomColor && !Live<CustomColor>(color->c.color)) return kSPBadParameterError;
    *swatch = ToHandle<AISwatchRef>(CurrentDoc()->NewSwatch(g, *color, position));
    DocumentChanged();
    return kNoErr;
}

AIErr RemoveSwatchGroup(AISwatchListRef list, AISwatchGroupRef group) {
    Document* d = ListDoc(list);
    SwatchGroup* g = G(group);
    // The document is checked before the group, so having no document is reported first.
    if (!d) return kAINoDocumentErr;
    if (!g) return kSPBadParameterError;
    if (Failing("RemoveSwatchGroup")) return kAIInjectedFailureErr;
    // A group that is live in the document but cannot be removed from its group list is refused.
    if (!d->RemoveSwatchGroup(g)) return kSPBadParameterError;
    DocumentChanged();
    return kNoErr;
}

// The entries are positional and must follow AISwatchGroupSuite's member order.
const AISwatchGroupSuite kSuite = {CountSwatchGroups,  GetNthSwatchGroup, GetSwatchGroupByName,
                                   NewSwatchGroup,     GetSwatchGroupName, SetSwatchGroupName,
                                   CountSwatches,      GetNthSwatch,      NewSwatch,
                                   RemoveSwatchGroup};

}  // namespace

const void* SwatchGroupSuite() { return &kSuite; }

}  // namespace dh
