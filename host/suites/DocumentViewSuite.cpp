// AI Document View Suite: the one view onto the current document.
#include "AIDocumentView.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

namespace dh {
namespace {

// The view of the current document, when the handle is null or names it.
View* V(AIDocumentViewHandle handle) {
    // Resolves a view handle. A null handle means the current document's view, and any other
    // handle must equal that view's address, so a handle that names anything else gives null.
    Document* d = CurrentDoc();
    if (!d) return nullptr;
    if (handle && handle != reinterpret_cast<AIDocumentViewHandle>(&d->GetView())) return nullptr;
    return &d->GetView();
}

// Only index 0 exists because a document exposes a single view. With no document, kAINoDocumentErr
// comes back before the index is checked.
AIErr GetNthDocumentView(int32_t n, AIDocumentViewHandle* view) {
    if (!view) return kSPBadParameterError;
    if (!CurrentDoc()) return kAINoDocumentErr;
    if (n != 0) return kAINotFoundErr;
    *view = reinterpret_cast<AIDocumentViewHandle>(&CurrentDoc()->GetView());
    return kNoErr;
}

// The handle is only validated here. The rectangle comes from the document's ViewBounds, not from
// a field of the view.
AIErr GetDocumentViewBounds(AIDocumentViewHandle handle, AIRealRect* bounds) {
    if (!V(handle) || !bounds) return kSPBadParameterError;
    if (Failing("GetDocumentViewBounds")) return kAIInjectedFailureErr;
    *bounds = CurrentDoc()->ViewBounds();
    return kNoErr;
}

AIErr GetDocumentViewCenter(AIDocumentViewHandle handle, AIRealPoint* center) {
    View* v = V(handle);
    if (!v || !center) return kSPBadParameterError;
    if (Failing("GetDocumentViewCenter")) return kAIInjectedFailureErr;
    *center = v->centre;
    return kNoErr;
}

AIErr SetDocumentViewCenter(AIDocumentViewHandle handle, const AIRealPoint* center) {
    View* v = V(handle);
    if (!v || !center) return kSPBadParameterError;
    v->centre = *center;
    // The log line records every accepted move of the centre.
    CurrentHost().Log().Write("view-centre " + std::to_string(center->h) + " " + std::to_string(center->v));
    return kNoErr;
}

AIErr GetDocumentViewZoom(AIDocumentViewHandle handle, AIReal* zoom) {
    View* v = V(handle);
    if (!v || !zoom) return kSPBadParameterError;
    if (Failing("GetDocumentViewZoom")) return kAIInjectedFailureErr;
    *zoom = v->zoom;
    return kNoErr;
}

AIErr SetDocumentViewZoom(AIDocumentViewHandle handle, AIReal zoom) {
    View* v = V(handle);
    // Written as !(zoom > 0) so that zero, negative values and NaN are all refused, because every
    // comparison with NaN is false.
    if (!v || !(zoom > 0)) return kSPBadParameterError;
    if (Failing("SetDocumentViewZoom")) return kAIInjectedFailureErr;
    v->zoom = zoom;
    CurrentHost().Log().Write("view-zoom " + std::to_string(zoom));
    return kNoErr;
}

const AIDocumentViewSuite kSuite = {GetNthDocumentView, GetDocumentViewBounds, GetDocumentViewCenter,
                                    SetDocumentViewCenter, GetDocumentViewZoom, SetDocumentViewZoom};

}  // namespace

const void* DocumentViewSuite() { return &kSuite; }

}  // namespace dh
