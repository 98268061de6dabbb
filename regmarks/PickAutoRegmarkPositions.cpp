#include <algorithm>
#include <cmath>

#include "regmarks/RegmarkPlacement.h"
#include "wrapper/HXW_Environment.h"

namespace {

// The density count comes from the dialog's slider (2 .. the limit); beyond these bounds the
// division of the area would be meaningless or too large to hold.
constexpr int64_t kMinDivisions = 2;
constexpr int64_t kMaxDivisions = 4096;

int64_t Truncate(double value, int64_t low, int64_t high) {
    if (!(value >= static_cast<double>(low))) return low;
    if (!(value <= static_cast<double>(high))) return high;
    return static_cast<int64_t>(value);
}

// One candidate per cell of a bx by by division, the nearest to the cell's ideal point.
RegmarkPositions PickPerCell(const AIRealRect& g, int64_t n, const RegmarkPositions& candidates) {
    const double w = g.right - g.left;
    const double h = g.top - g.bottom;
    int64_t bx, by;
    if (w > h) {
        bx = n;
        by = std::max<int64_t>(2, Truncate(static_cast<double>(n) * h / w + 0.5, 0, kMaxDivisions));
    } else {
        by = n;
        bx = std::max<int64_t>(2, Truncate(static_cast<double>(n) * w / h + 0.5, 0, kMaxDivisions));
    }
    const double cellW = w / static_cast<double>(bx);
    const double cellH = h / static_cast<double>(by);

    std::vector<RegmarkPositions> buckets(static_cast<size_t>(bx));
    for (const AIRealPoint& p : candidates) {
        const double column = std::trunc((p.h - g.left) / cellW);
        if (column >= 0 && column < static_cast<double>(bx)) buckets[static_cast<size_t>(column)].push_back(p);
    }

    RegmarkPositions picked;
    for (int64_t a = 0; a < bx; ++a) {
        const RegmarkPositions& bucket = buckets[static_cast<size_t>(a)];
        for (int64_t r = 0; r < by; ++r) {
            const double idealX = g.left + static_cast<double>(a) * w / static_cast<double>(bx - 1);
            const double idealY = g.bottom + static_cast<double>(r) * h / static_cast<double>(by - 1);
            double best = cellW * cellW + cellH * cellH;
            const AIRealPoint* chosen = nullptr;
            for (const AIRealPoint& p : bucket) {
                if (std::trunc((p.v - g.bottom) / cellH) != static_cast<double>(r)) continue;
                const double dx = p.h - idealX, dy = p.v - idealY;
                const double d2 = dx * dx + dy * dy;
                if (d2 < best) {
                    best = d2;
                    chosen = &p;
                }
            }
            if (chosen) picked.push_back(*chosen);
        }
    }
    return picked;
}

}  // namespace

void PickAutoRegmarkPositions(const AIRealRect& g, int64_t n, RegmarkPositions& positions, double e, double u) {
    if (positions.empty()) return;
    n = std::clamp(n, kMinDivisions, kMaxDivisions);
    if (positions.size() >= 4 && g.right - g.left > 0 && g.top - g.bottom > 0) {
        positions = PickPerCell(g, n, positions);
    }

    // Spacing: nothing closer than D, measured |dx| + |dy|, to a mark kept before it.
    const double spacing = std::max(144 / u, 4 * e);
    RegmarkPositions kept;
    for (const AIRealPoint& p : positions) {
        const bool tooClose = std::any_of(kept.begin(), kept.end(), [&](const AIRealPoint& q) {
            return std::fabs(p.h - q.h) + std::fabs(p.v - q.v) < spacing;
        });
        if (!tooClose) kept.push_back(p);
    }
    positions.swap(kept);
}

void PickAutoRegmarkPositions(const AIRealRect& g, int64_t n, RegmarkPositions& positions, double e) {
    PickAutoRegmarkPositions(g, n, positions, e, HXW_GetDocumentScaleFactor());
}
