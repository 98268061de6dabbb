#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "regmarks/RegmarkHitTest.h"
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

// One candidate per cell of a bx by by division: of those nearer the cell's ideal point than the
// cell's diagonal, the nearest whose square is free (a tie goes to the earlier candidate).
RegmarkPositions PickPerCell(const AIRealRect& g, int64_t n, const RegmarkPositions& candidates,
                             const RegmarkSquareTest& isFree) {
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
    std::vector<std::pair<double, const AIRealPoint*>> near;  // (squared distance, candidate) of one cell
    for (int64_t a = 0; a < bx; ++a) {
        const RegmarkPositions& bucket = buckets[static_cast<size_t>(a)];
        for (int64_t r = 0; r < by; ++r) {
            const double idealX = g.left + static_cast<double>(a) * w / static_cast<double>(bx - 1);
            const double idealY = g.bottom + static_cast<double>(r) * h / static_cast<double>(by - 1);
            const double bound = cellW * cellW + cellH * cellH;
            near.clear();
            for (const AIRealPoint& p : bucket) {
                if (std::trunc((p.v - g.bottom) / cellH) != static_cast<double>(r)) continue;
                const double dx = p.h - idealX, dy = p.v - idealY;
                const double d2 = dx * dx + dy * dy;
                if (d2 < bound) near.emplace_back(d2, &p);
            }
            std::stable_sort(near.begin(), near.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            const auto chosen = std::find_if(near.begin(), near.end(),
                                             [&](const auto& c) { return !isFree || isFree(*c.second); });
            if (chosen != near.end()) picked.push_back(*chosen->second);
        }
    }
    return picked;
}

// The positions in order, without those closer than the spacing (|dx| + |dy|) to one kept before.
// Kept marks are filed in square cells of the spacing's size, so a position is compared with the
// marks of the cells around its own only: anything nearer lies there.
RegmarkPositions KeepSpaced(const RegmarkPositions& positions, double spacing) {
    RegmarkPositions kept;
    auto near = [&](const AIRealPoint& p, const AIRealPoint& q) {
        return std::fabs(p.h - q.h) + std::fabs(p.v - q.v) < spacing;
    };
    if (!(spacing > 0) || !std::isfinite(spacing)) {
        for (const AIRealPoint& p : positions) {
            if (std::none_of(kept.begin(), kept.end(), [&](const AIRealPoint& q) { return near(p, q); })) kept.push_back(p);
        }
        return kept;
    }
    auto cell = [&](double v) { return static_cast<int64_t>(std::floor(v / spacing)); };
    auto key = [](int64_t i, int64_t j) { return (static_cast<uint64_t>(i) << 32) ^ static_cast<uint32_t>(j); };
    std::unordered_map<uint64_t, std::vector<size_t>> cells;
    std::vector<size_t> outside;  // kept marks beyond what the keys can hold: compared with everything
    for (const AIRealPoint& p : positions) {
        const double ci = std::floor(p.h / spacing), cj = std::floor(p.v / spacing);
        // Cells beyond what the keys can hold: compare with every kept mark.
        if (!(std::fabs(ci) < 1e9) || !(std::fabs(cj) < 1e9)) {
            if (std::none_of(kept.begin(), kept.end(), [&](const AIRealPoint& q) { return near(p, q); })) {
                outside.push_back(kept.size());
                kept.push_back(p);
            }
            continue;
        }
        const int64_t i = cell(p.h), j = cell(p.v);
        bool tooClose = std::any_of(outside.begin(), outside.end(), [&](size_t k) { return near(p, kept[k]); });
        // Two cells each way: rounding in the division may put a near mark one cell further.
        for (int64_t di = -2; di <= 2 && !tooClose; ++di) {
            for (int64_t dj = -2; dj <= 2 && !tooClose; ++dj) {
                const auto it = cells.find(key(i + di, j + dj));
                if (it == cells.end()) continue;
                tooClose = std::any_of(it->second.begin(), it->second.end(),
                                       [&](size_t k) { return near(p, kept[k]); });
            }
        }
        if (tooClose) continue;
        cells[key(i, j)].push_back(kept.size());
        kept.push_back(p);
    }
    return kept;
}

}  // namespace

void PickAutoRegmarkPositions(const AIRealRect& g, int64_t n, RegmarkPositions& positions, double e, double u,
                              const RegmarkSquareTest& isFree) {
    if (positions.empty()) return;
    n = std::clamp(n, kMinDivisions, kMaxDivisions);
    if (positions.size() >= 4 && g.right - g.left > 0 && g.top - g.bottom > 0) {
        positions = PickPerCell(g, n, positions, isFree);
    } else if (isFree) {
        positions.erase(std::remove_if(positions.begin(), positions.end(),
                                       [&](const AIRealPoint& p) { return !isFree(p); }),
                        positions.end());
    }

    // Spacing: nothing closer than D, measured |dx| + |dy|, to a mark kept before it.
    const double spacing = std::max(144 / u, 4 * e);
    positions = KeepSpaced(positions, spacing);
}

void PickAutoRegmarkPositions(const AIRealRect& g, int64_t n, RegmarkPositions& positions, double e) {
    PickAutoRegmarkPositions(g, n, positions, e, HXW_GetDocumentScaleFactor(),
                             [e](const AIRealPoint& centre) { return IsRegmarkSquareFree(centre, e); });
}
