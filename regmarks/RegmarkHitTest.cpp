/*
 * Asks the host's hit test whether art lies at a point, and probes a lattice of such points across
 * the square a mark would take.
 */
#include "regmarks/RegmarkHitTest.h"

#include "AIHitTest.h"
#include "wrapper/HXW_Suites.h"

bool IsArtAt(const AIRealPoint& point) {
    if (!sAIHitTest) return false;
    AIHitRef hit = nullptr;
    // The hit reference is released whenever one came back, even if HitTest reported an error.
    const bool occupied = sAIHitTest->HitTest(nullptr, &point, kAllHitRequest, &hit) == 0 && hit && sAIHitTest->IsHit(hit);
    if (hit) sAIHitTest->Release(hit);
    return occupied;
}

bool IsRegmarkSquareFree(const AIRealPoint& centre, double e) {
    constexpr int kHalf = 2;  // probes each side of the centre: e/4 apart, the last on the edge
    // Example: e = 20 gives probes 5 apart, from -10 to +10 each way.
    const double step = e / (2 * kHalf);
    for (int i = -kHalf; i <= kHalf; ++i) {
        for (int j = -kHalf; j <= kHalf; ++j) {
            if (IsArtAt(AIRealPoint{centre.h + i * step, centre.v + j * step})) return false;
        }
    }
    return true;
}
