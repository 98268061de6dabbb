// The index the host answers hit tests from: the bounds of the top-level art of the layers in a
// uniform grid of cells, each cell listing the art that reaches into it in paint order (top
// layer and topmost art first), so that a point is looked up in its cell only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "AITypes.h"

namespace dh {

struct Art;

class HitIndex {
public:
    struct Entry {
        AIRealRect bounds;
        Art* art;
    };
    // Entries in paint order, the topmost first; empty bounds are left out by the caller.
    void Build(std::vector<Entry> entries);
    // The first entry in paint order that the filter accepts and whose bounds hold the point, edges
    // included; else null.
    Art* Find(const AIRealPoint& point, bool (*accept)(const Art*)) const;

private:
    long Column(double x) const;
    long Row(double y) const;

    std::vector<Entry> fEntries;
    AIRealRect fArea{};
    double fCellWidth = 1;
    double fCellHeight = 1;
    long fColumns = 0;
    long fRows = 0;
    std::vector<uint32_t> fCellStart;  // per cell, where its list begins in fCellEntries; one more at the end
    std::vector<uint32_t> fCellEntries;
    std::vector<uint32_t> fWide;  // entries that reach into too many cells: tried for every point
};

}  // namespace dh
