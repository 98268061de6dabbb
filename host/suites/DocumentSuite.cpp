// AI Document Suite: the current document's settings.
#include "AIDocument.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// The current document's pointer becomes the handle directly. With no document this yields null,
// and the call still succeeds.
AIErr GetDocument(AIDocumentHandle* document) {
    if (!document) return kSPBadParameterError;
    if (Failing("GetDocument")) return kAIInjectedFailureErr;
    *document = reinterpret_cast<AIDocumentHandle>(CurrentDoc());
    return kNoErr;
}

// The getters check the output pointer first, then the document, then the injected failure. So a
// null output is a bad parameter even when there is no document.
AIErr GetDocumentRulerUnits(int16_t* units) {
    Document* d = CurrentDoc();
    if (!units) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetDocumentRulerUnits")) return kAIInjectedFailureErr;
    *units = d->RulerUnits();
    return kNoErr;
}

AIErr SetDocumentRulerUnits(int16_t units) {
    Document* d = CurrentDoc();
    if (!d) return kAINoDocumentErr;
    d->SetRulerUnits(units);
    return kNoErr;
}

AIErr GetDocumentScale(AIReal* scale) {
    Document* d = CurrentDoc();
    if (!scale) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetDocumentScale")) return kAIInjectedFailureErr;
    *scale = d->Scale();
    return kNoErr;
}

// Width and height come from the document; the remaining fields are filled with the same constant
// values on every call.
AIErr GetDocumentSetup(AIDocumentSetup* setup) {
    Document* d = CurrentDoc();
    if (!setup) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetDocumentSetup")) return kAIInjectedFailureErr;
    *setup = AIDocumentSetup{d->PageWidth(), d->PageHeight(), true, 0, 800};
    return kNoErr;
}

AIErr SetDocumentSetup(const AIDocumentSetup* setup) {
    Document* d = CurrentDoc();
    // Both dimensions must be positive, and the negated comparisons also refuse NaN. The argument
    // is checked before the document, so a bad setup is reported even when no document is open.
    if (!setup || !(setup->width > 0) || !(setup->height > 0)) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    d->SetPageSize(setup->width, setup->height);
    DocumentChanged();
    return kNoErr;
}

AIErr GetDocumentPageOrigin(AIRealPoint* origin) {
    Document* d = CurrentDoc();
    if (!origin) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    if (Failing("GetDocumentPageOrigin")) return kAIInjectedFailureErr;
    *origin = d->PageOrigin();
    return kNoErr;
}

AIErr SetDocumentPageOrigin(const AIRealPoint* origin) {
    Document* d = CurrentDoc();
    if (!origin) return kSPBadParameterError;
    if (!d) return kAINoDocumentErr;
    d->SetPageOrigin(*origin);
    DocumentChanged();
    return kNoErr;
}

AIErr GetDocumentModified(AIBoolean* modified) {
    if (!modified) return kSPBadParameterError;
    if (!CurrentDoc()) return kAINoDocumentErr;
    *modified = false;
    return kNoErr;
}

const AIDocumentSuite kSuite = {GetDocument,      GetDocumentRulerUnits, SetDocumentRulerUnits,
                                GetDocumentScale, GetDocumentSetup,      SetDocumentSetup,
                                GetDocumentPageOrigin, SetDocumentPageOrigin, GetDocumentModified};

}  // namespace

const void* DocumentSuite() { return &kSuite; }

}  // namespace dh
