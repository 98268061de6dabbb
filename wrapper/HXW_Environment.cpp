#include "wrapper/HXW_Environment.h"

#include "AIDocument.h"
#include "AIDocumentView.h"
#include "AIUser.h"
#include "SPBasic.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_HostVersion.h"
#include "wrapper/HXW_Suites.h"

ASErr HXW_PickColor(AIRGBColor* color) {
    if (!color) return kErrParameter;
    if (!sAIUser) return kErrCancelled;
    AIRGBColor chosen = *color;
    if (!sAIUser->EditInColorPicker(AIPoint{-1, -1}, *color, &chosen)) return kErrCancelled;
    *color = chosen;
    return 0;
}

ASErr HXW_GetViewZoom(AIDocumentViewHandle view, AIReal* zoom) {
    return sAIDocumentView ? sAIDocumentView->GetDocumentViewZoom(view, zoom) : kErrParameter;
}

ASErr HXW_SetViewZoom(AIDocumentViewHandle view, AIReal zoom) {
    return sAIDocumentView ? sAIDocumentView->SetDocumentViewZoom(view, zoom) : kErrParameter;
}

bool HXW_HasCurrentDocument() {
    AIDocumentHandle document = nullptr;
    return sAIDocument && sAIDocument->GetDocument(&document) == 0 && document != nullptr;
}

namespace {

bool sScaleSuiteTried = false;
const AIDocumentSuite* sScaleSuite = nullptr;

// Host 24's table has an older document suite without the scale: the newer one is asked for once.
const AIDocumentSuite* ScaleSuite() {
    if (HXW_HostVersion() != 24) return sAIDocument;
    if (!sScaleSuiteTried && sSPBasic) {
        sScaleSuiteTried = true;
        const void* suite = nullptr;
        if (sSPBasic->AcquireSuite("AI Document Suite", 1019, &suite) == 0) {
            sScaleSuite = static_cast<const AIDocumentSuite*>(suite);
        }
    }
    return sScaleSuite;
}

}  // namespace

void HXW_ForgetDocumentScaleSuite() {
    sScaleSuiteTried = false;
    sScaleSuite = nullptr;
}

double HXW_GetDocumentScaleFactor() {
    const AIDocumentSuite* suite = ScaleSuite();
    AIReal scale = 1.0;
    if (!suite || suite->GetDocumentScale(&scale) != 0) return 1.0;
    // Lengths are divided by the scale: one that is not a positive number would be no scale.
    return scale > 0 && scale < 1e300 ? scale : 1.0;
}
