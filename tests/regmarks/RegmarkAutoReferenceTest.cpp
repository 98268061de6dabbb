// Automatic placement on the benchmark's sheet (3 m by 1.5 m, small rectangles in rows, the 6 mm
// mark) beside a reference worked out the slow way: every grid point against every object's bounds
// instead of the host's hit index, every candidate of a cell compared for the nearest, its square
// against every object's bounds instead of the host's hit test on a lattice, and every mark against
// every mark kept before it instead of the spacing cells. The objects are larger than the lattice's
// quarter-mark spacing, so the lattice finds exactly the objects whose bounds touch a square.
//
// At 10,000 objects the gaps between the objects (about 23 pt) are narrower than the free ring a
// candidate needs (its six neighbours one grid step of 1.1 x 19.8 pt away must be free), so the only
// candidates lie around the artwork: the marks sit in the outer cells of the division, 82 of them,
// where sheets with wider gaps (1,000 objects) also get marks between the objects. At 100,000
// objects (18 pt apart, less than the grid step) many grid points fall between the objects and
// pass as free although a mark there would cover them: their squares are not free, so those cells
// get no mark and the 82 marks of the ring around the artwork are all there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "regmarks/RegmarkGrid.h"
#include "regmarks/RegmarkPlacement.h"
#include "tests/regmarks/RegmarkTestHost.h"
#include "tests/support/RegmarkSheet.h"

namespace {

using testsupport::kRegmarkSheetHeight;
using testsupport::kRegmarkSheetWidth;

class RegmarkAutoReferenceTest : public regmarktest::RegmarkHostTest {
protected:
    // The benchmark's sheet.
    void MakeSheet(long objects) {
        NewDocument(kRegmarkSheetWidth, kRegmarkSheetHeight);
        fObjects = testsupport::RegmarkSheetObjects(objects);
        for (const AIRealRect& r : fObjects) AddRect(r.left, r.top, r.right, r.bottom);
    }

    // Grid points against every object's bounds, edges included, as the host's hit test answers.
    RegmarkOccupancyGrid Occupancy(const RegmarkGrid& grid) const {
        RegmarkOccupancyGrid occupied(static_cast<size_t>(grid.cols) + 1);
        for (int32_t i = 0; i <= grid.cols; ++i) {
            const double x = grid.Point(i, 0).h;
            std::vector<AIRealRect> column;
            for (const AIRealRect& r : fObjects) {
                if (x >= r.left && x <= r.right) column.push_back(r);
            }
            occupied[static_cast<size_t>(i)].resize(static_cast<size_t>(grid.rows) + 1);
            for (int32_t j = 0; j <= grid.rows; ++j) {
                const double y = grid.Point(i, j).v;
                occupied[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                    std::any_of(column.begin(), column.end(), [&](const AIRealRect& r) { return y >= r.bottom && y <= r.top; });
            }
        }
        return occupied;
    }

    // True when the closed square of side e around the point touches no object's bounds.
    bool SquareIsFree(const AIRealPoint& p, double e) const {
        return std::none_of(fObjects.begin(), fObjects.end(), [&](const AIRealRect& r) {
            return p.h + e / 2 >= r.left && p.h - e / 2 <= r.right && p.v + e / 2 >= r.bottom && p.v - e / 2 <= r.top;
        });
    }

    // The whole placement, the slow way.
    RegmarkPositions Reference(double e, int64_t n) const {
        AIRealRect b = fObjects.front();
        for (const AIRealRect& r : fObjects) {
            b = AIRealRect{std::min(b.left, r.left), std::max(b.top, r.top), std::max(b.right, r.right),
                           std::min(b.bottom, r.bottom)};
        }
        RegmarkGrid grid{};
        EXPECT_TRUE(MakeRegmarkGrid(b, e, kRegmarkSheetWidth, kRegmarkSheetHeight, AIRealPoint{0, 0}, &grid));
        const RegmarkPositions candidates = CollectRegmarkCandidates(grid, Occupancy(grid));

        const AIRealRect& g = grid.rect;
        const double w = g.right - g.left, h = g.top - g.bottom;
        const int64_t bx = w > h ? n : std::max<int64_t>(2, static_cast<int64_t>(n * w / h + 0.5));
        const int64_t by = w > h ? std::max<int64_t>(2, static_cast<int64_t>(n * h / w + 0.5)) : n;
        const double cellW = w / bx, cellH = h / by;
        RegmarkPositions picked;
        for (int64_t a = 0; a < bx; ++a) {
            for (int64_t r = 0; r < by; ++r) {
                const AIRealPoint ideal{g.left + a * w / (bx - 1), g.bottom + r * h / (by - 1)};
                // The nearest candidate within the cell's diagonal whose square is free.
                std::vector<std::pair<double, AIRealPoint>> near;
                for (const AIRealPoint& p : candidates) {
                    if (std::trunc((p.h - g.left) / cellW) != a || std::trunc((p.v - g.bottom) / cellH) != r) continue;
                    const double d2 = (p.h - ideal.h) * (p.h - ideal.h) + (p.v - ideal.v) * (p.v - ideal.v);
                    if (d2 < cellW * cellW + cellH * cellH && SquareIsFree(p, e)) near.emplace_back(d2, p);
                }
                const AIRealPoint* chosen = nullptr;
                double best = 0;
                for (const auto& [d2, p] : near) {
                    if (!chosen || d2 < best) {
                        best = d2;
                        chosen = &p;
                    }
                }
                if (chosen) picked.push_back(*chosen);
            }
        }
        const double spacing = std::max(144.0, 4 * e);
        RegmarkPositions kept;
        for (const AIRealPoint& p : picked) {
            if (std::all_of(kept.begin(), kept.end(), [&](const AIRealPoint& q) {
                    return std::fabs(p.h - q.h) + std::fabs(p.v - q.v) >= spacing;
                })) {
                kept.push_back(p);
            }
        }
        return kept;
    }

    std::vector<AIRealRect> fObjects;
};

TEST_F(RegmarkAutoReferenceTest, BenchmarkSheetMatchesTheSlowReference) {
    const RegmarkStyle style{kRegmarkRound, kSixMillimetres, kOneMillimetre, RegmarkBlack(), RegmarkNoColor()};
    const double e = GetMarkExtent(style);
    for (long objects : {1000L, 10000L, 100000L}) {
        SCOPED_TRACE(objects);
        MakeSheet(objects);
        const int64_t n = RegmarkCountFromSliderValue(0.5);
        ASSERT_EQ(PlaceAutoRegmarks(style, n), 0);
        const std::vector<AIRealPoint> marks = RoundMarkCentres();
        const RegmarkPositions reference = Reference(e, n);
        ASSERT_EQ(marks.size(), reference.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i].h, reference[i].h, 1e-6) << i;
            EXPECT_NEAR(marks[i].v, reference[i].v, 1e-6) << i;
        }
        // No mark lies on an object or nearer than the spacing to another mark.
        for (size_t i = 0; i < marks.size(); ++i) {
            const AIRealPoint& p = marks[i];
            for (const AIRealRect& r : fObjects) {
                ASSERT_FALSE(p.h + e / 2 > r.left && p.h - e / 2 < r.right && p.v + e / 2 > r.bottom && p.v - e / 2 < r.top)
                    << "mark " << i;
            }
        }
        // Both denser sheets leave marks only in the ring around the artwork, 82 of them.
        if (objects != 1000) {
            EXPECT_EQ(marks.size(), 82u);
        }
        EXPECT_GT(reference.size(), objects == 1000 ? 300u : 50u);
    }
}

}  // namespace
