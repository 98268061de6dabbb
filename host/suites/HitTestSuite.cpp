// AI Hit Test Suite: a point hits art on a visible layer whose bounds hold it, edges included.
#include "AIHitTest.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/SuiteHelpers.h"

// The record handed out as AIHitRef. Its art stays null when nothing was hit, and IsHit reports
// that as a miss.
struct _t_AIHitOpaque {
    dh::Art* art = nullptr;
};

namespace dh {
namespace {

AIErr HitTest(AIArtHandle artHandle, const AIRealPoint* point, int32_t, AIHitRef* hit) {
    Document* d = CurrentDoc();
    if (!point || !hit) return kSPBadParameterError;
    *hit = nullptr;
    if (!d) return kAINoDocumentErr;
    if (Failing("HitTest")) return kAIInjectedFailureErr;
    // The record is allocated before the art handle is checked, so the bad-handle path deletes it.
    // On success, ownership passes to the caller, who frees it with Release.
    auto* result = new _t_AIHitOpaque;
    if (artHandle) {
        Art* art = Live<Art>(artHandle);
        if (!art) {
            delete result;
            return kSPBadParameterError;
        }
        const AIRealRect r = Document::Bounds(*art, nullptr, 0);
        // The test is inclusive, with v growing upward (top at least bottom). For bounds 0..10 by
        // 0..5, the corner point (10, 5) hits, while empty bounds never hit.
        if (!IsEmptyBounds(r) && point->h >= r.left && point->h <= r.right && point->v >= r.bottom &&
            point->v <= r.top) {
            result->art = art;
        }
    } else {
        result->art = d->HitTest(*point);
    }
    *hit = result;
    return kNoErr;
}

AIBoolean IsHit(AIHitRef hit) { return hit && hit->art; }
AIArtHandle GetHitArt(AIHitRef hit) { return hit ? ToHandle<AIArtHandle>(hit->art) : nullptr; }

AIErr Release(AIHitRef hit) {
    delete hit;
    return kNoErr;
}

const AIHitTestSuite kSuite = {HitTest, IsHit, GetHitArt, Release};

}  // namespace

const void* HitTestSuite() { return &kSuite; }

}  // namespace dh
