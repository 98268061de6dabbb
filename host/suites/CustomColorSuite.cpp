// AI Custom Color Suite: the document's named colours, names unique.
#include "AICustomColor.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

CustomColor* C(AICustomColorHandle handle) { return Live<CustomColor>(handle); }

// The output is cleared first. The kind must lie between kCustomFourColor and kCustomLabColor
// before the document is consulted at all. A null result from the document's NewCustomColor is
// taken to mean a name clash.
AIErr NewCustomColor(const AICustomColor* color, const ai::UnicodeString& name, AICustomColorHandle* handle) {
    Document* d = CurrentDoc();
    if (!handle) return kSPBadParameterError;
    *handle = nullptr;
    if (!color || color->kind < kCustomFourColor || color->kind > kCustomLabColor) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("NewCustomColor")) return kAIInjectedFailureErr;
    CustomColor* created = d->NewCustomColor(*color, name.as_UTF8());
    if (!created) return kAINameInUseErr;
    // Only successful creations are logged.
    CurrentHost().Log().Write("new-custom-color " + name.as_UTF8());
    *handle = ToHandle<AICustomColorHandle>(created);
    DocumentChanged();
    return kNoErr;
}

AIErr DeleteCustomColor(AICustomColorHandle handle) {
    CustomColor* c = C(handle);
    if (!c) return kSPBadParameterError;
    // A refusal from the document's DeleteCustomColor is reported as the colour being in use.
    if (!CurrentDoc()->DeleteCustomColor(c)) return kAIInUseErr;
    DocumentChanged();
    return kNoErr;
}

AIErr GetCustomColor(AICustomColorHandle handle, AICustomColor* color) {
    CustomColor* c = C(handle);
    if (!c || !color) return kSPBadParameterError;
    if (Failing("GetCustomColor")) return kAIInjectedFailureErr;
    *color = c->definition;
    return kNoErr;
}

AIErr SetCustomColor(AICustomColorHandle handle, const AICustomColor* color) {
    CustomColor* c = C(handle);
    if (!c || !color || color->kind < kCustomFourColor || color->kind > kCustomLabColor) return kSPBadParameterError;
    c->definition = *color;
    // Changing a definition signals a change to art properties, while a rename signals a change to
    // the document.
    ArtPropertiesChanged();
    return kNoErr;
}

AIErr GetCustomColorName(AICustomColorHandle handle, ai::UnicodeString* name) {
    CustomColor* c = C(handle);
    if (!c || !name) return kSPBadParameterError;
    if (Failing("GetCustomColorName")) return kAIInjectedFailureErr;
    *name = ai::UnicodeString::FromUTF8(c->name);
    return kNoErr;
}

AIErr SetCustomColorName(AICustomColorHandle handle, const ai::UnicodeString& name) {
    CustomColor* c = C(handle);
    if (!c) return kSPBadParameterError;
    // Renaming a colour to its own current name is allowed. The rename is refused only when a
    // different colour already holds the name.
    CustomColor* other = CurrentDoc()->FindCustomColor(name.as_UTF8());
    if (other && other != c) return kAINameInUseErr;
    c->name = name.as_UTF8();
    DocumentChanged();
    return kNoErr;
}

AIErr CountCustomColors(int32_t* count) {
    Document* d = CurrentDoc();
    if (!count) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    *count = static_cast<int32_t>(d->CustomColors().size());
    return kNoErr;
}

AIErr GetNthCustomColor(int32_t n, AICustomColorHandle* handle) {
    Document* d = CurrentDoc();
    if (!handle) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    // An index outside 0 to count-1 reports not found and leaves the output as it was.
    if (n < 0 || n >= static_cast<int32_t>(d->CustomColors().size())) return kAINotFoundErr;
    *handle = ToHandle<AICustomColorHandle>(d->CustomColors()[static_cast<size_t>(n)].get());
    return kNoErr;
}

AIErr GetCustomColorByName(const ai::UnicodeString& name, AICustomColorHandle* handle) {
    Document* d = CurrentDoc();
    if (!handle) return kSPBadParameterError;
    *handle = nullptr;
    if (!d) return kAINoDocumentErr;
    *handle = ToHandle<AICustomColorHandle>(d->FindCustomColor(name.as_UTF8()));
    // Success follows from whether the lookup produced a handle, so an unknown name gives null
    // with not found.
    return *handle ? kNoErr : kAINotFoundErr;
}

AIBoolean ValidateCustomColor(AICustomColorHandle handle) { return C(handle) != nullptr; }

AIBoolean IsSpotColor(AICustomColorHandle handle) {
    const CustomColor* c = C(handle);
    // A colour counts as spot only when the kCustomSpotColor bit is set in its definition's flag;
    // an unknown handle is never spot.
    return c != nullptr && (c->definition.flag & kCustomSpotColor) != 0;
}

const AICustomColorSuite kSuite = {NewCustomColor,     DeleteCustomColor, GetCustomColor,
                                   SetCustomColor,     GetCustomColorName, SetCustomColorName,
                                   CountCustomColors,  GetNthCustomColor, GetCustomColorByName,
                                   ValidateCustomColor, IsSpotColor};

}  // namespace

const void* CustomColorSuite() { return &kSuite; }

}  // namespace dh
