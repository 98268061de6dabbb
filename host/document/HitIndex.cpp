/*
 * Builds and queries a grid for point hit tests: Build takes the entries in paint order, spans a
 * grid over the union of their finite bounds and lists each entry in every cell it reaches,
 * keeping entries that reach too many cells in a separate list; Find checks only the point's cell
 * and that list, preferring the lowest entry number.
 */
#include "host/document/HitIndex.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

// An entry that reaches into more cells than this is kept aside and tried for every point.
constexpr long kMaxCellsPerEntry = 64;
constexpr long kMaxSide = 2048;

bool Holds(const AIRealRect& r, const AIRealPoint& p) {
    return p.h >= r.left && p.h <= r.right && p.v >= r.bottom && p.v <= r.top;
}

bool Finite(const AIRealRect& r) {
    return std::isfinite(r.left) && std::isfinite(r.right) && std::isfinite(r.top) && std::isfinite(r.bottom);
}

}  // namespace

long HitIndex::Column(double x) const {
    const double c = std::floor((x - fArea.left) / fCellWidth);
    // Clamped to the grid, so a coordinate outside the area maps to an edge column; Row does the
    // same for rows.
    return c < 0 ? 0 : c >= static_cast<double>(fColumns) ? fColumns - 1 : static_cast<long>(c);
}

long HitIndex::Row(double y) const {
    const double r = std::floor((y - fArea.bottom) / fCellHeight);
    return r < 0 ? 0 : r >= static_cast<double>(fRows) ? fRows - 1 : static_cast<long>(r);
}

void HitIndex::Build(std::vector<Entry> entries) {
    fEntries = std::move(entries);
    fCellStart.clear();
    fCellEntries.clear();
    fWide.clear();
    fColumns = fRows = 0;
    bool any = false;
    for (const Entry& e : fEntries) {
        if (!Finite(e.bounds)) continue;
        if (!any) {
            fArea = e.bounds;
            any = true;
        }
        fArea.left = std::min(fArea.left, e.bounds.left);
        fArea.right = std::max(fArea.right, e.bounds.right);
        fArea.bottom = std::min(fArea.bottom, e.bounds.bottom);
        fArea.top = std::max(fArea.top, e.bounds.top);
    }
    // With no finite bounds there is no grid (fColumns stays 0), and every entry is tried for each
    // point.
    if (!any) {
        for (uint32_t i = 0; i < fEntries.size(); ++i) fWide.push_back(i);
        return;
    }
    // About one entry per cell, in cells as square as the area allows.
    const double width = std::max(fArea.right - fArea.left, 1e-9);
    const double height = std::max(fArea.top - fArea.bottom, 1e-9);
    const double n = static_cast<double>(std::max<size_t>(fEntries.size(), 1));
    // An area 100 by 50 with 8 entries gives side 25, so 5 columns and 3 rows of 20 by about 16.7;
    // the +1 and the clamp keep between 1 and 2048 per side.
    const double side = std::sqrt(width * height / n);
    fColumns = std::clamp(static_cast<long>(width / side) + 1, 1L, kMaxSide);
    fRows = std::clamp(static_cast<long>(height / side) + 1, 1L, kMaxSide);
    fCellWidth = width / static_cast<double>(fColumns);
    fCellHeight = height / static_cast<double>(fRows);

    // Two passes: count per cell, then fill, keeping paint order within each cell.
    const size_t cells = static_cast<size_t>(fColumns * fRows);
    // Shifted by one so that after the prefix sum counts[c] is where cell c's list starts and
    // counts[cells] is the total.
    std::vector<uint32_t> counts(cells + 1, 0);
    auto forEachCell = [&](const Entry& e, auto&& visit) {
        const long c0 = Column(e.bounds.left), c1 = Column(e.bounds.right);
        const long r0 = Row(e.bounds.bottom), r1 = Row(e.bounds.top);
        for (long r = r0; r <= r1; ++r) {
            for (long c = c0; c <= c1; ++c) visit(static_cast<size_t>(r * fColumns + c));
        }
    };
    auto isWide = [&](const Entry& e) {
        if (!Finite(e.bounds)) return true;
        const long cols = Column(e.bounds.right) - Column(e.bounds.left) + 1;
        const long rows = Row(e.bounds.top) - Row(e.bounds.bottom) + 1;
        return cols * rows > kMaxCellsPerEntry;
    };
    for (uint32_t i = 0; i < fEntries.size(); ++i) {
        if (isWide(fEntries[i])) {
            fWide.push_back(i);
            continue;
        }
        forEachCell(fEntries[i], [&](size_t cell) { ++counts[cell + 1]; });
    }
    for (size_t c = 1; c <= cells; ++c) counts[c] += counts[c - 1];
    fCellStart = counts;
    // counts now serves as each cell's write cursor, which is why its starts were copied to
    // fCellStart first.
    fCellEntries.assign(counts[cells], 0);
    for (uint32_t i = 0; i < fEntries.size(); ++i) {
        // fWide was filled in ascending entry number, as binary_search needs.
        if (!fWide.empty() && std::binary_search(fWide.begin(), fWide.end(), i)) continue;
        forEachCell(fEntries[i], [&](size_t cell) { fCellEntries[counts[cell]++] = i; });
    }
}

Art* HitIndex::Find(const AIRealPoint& p, bool (*accept)(const Art*)) const {
    // The smallest entry number that holds the point is the topmost.
    uint32_t best = UINT32_MAX;
    for (uint32_t i : fWide) {
        // Each list is in ascending entry number, so once i reaches best no later entry can lie
        // above the one found.
        if (i >= best) break;
        if (Holds(fEntries[i].bounds, p) && accept(fEntries[i].art)) best = i;
    }
    // Entries in cells lie within the area, so a point outside it can only hit a wide entry.
    if (fColumns > 0 && std::isfinite(p.h) && std::isfinite(p.v) && p.h >= fArea.left && p.h <= fArea.right &&
        p.v >= fArea.bottom && p.v <= fArea.top) {
        const size_t cell = static_cast<size_t>(Row(p.v) * fColumns + Column(p.h));
        for (uint32_t k = fCellStart[cell]; k < fCellStart[cell + 1]; ++k) {
            const uint32_t i = fCellEntries[k];
            if (i >= best) break;
            if (Holds(fEntries[i].bounds, p) && accept(fEntries[i].art)) best = i;
        }
    }
    return best == UINT32_MAX ? nullptr : fEntries[best].art;
}

}  // namespace dh
