// AI Real Math Suite: rectangle tests with inclusive edges.
#include "AIRealMath.h"
#include "host/document/Document.h"
#include "host/suites/DocumentSuites.h"

namespace dh {
namespace {

AIBoolean RectInRect(const AIRealRect* inner, const AIRealRect* outer) {
    if (!inner || !outer) return false;
    // Y grows upward here, so top is the larger value, and every edge is inclusive, so a rectangle
    // lies within itself.
    return inner->left >= outer->left && inner->right <= outer->right && inner->top <= outer->top &&
           inner->bottom >= outer->bottom;
}

AIBoolean PointInRect(const AIRealPoint* p, const AIRealRect* r) {
    if (!p || !r) return false;
    // A point on an edge or a corner counts as inside.
    return p->h >= r->left && p->h <= r->right && p->v >= r->bottom && p->v <= r->top;
}

void RectUnion(const AIRealRect* a, const AIRealRect* b, AIRealRect* result) {
    // When any pointer is null, result is left unchanged.
    if (a && b && result) *result = UnionBounds(*a, *b);
}

const AIRealMathSuite kSuite = {RectInRect, PointInRect, RectUnion};

}  // namespace

const void* RealMathSuite() { return &kSuite; }

}  // namespace dh
