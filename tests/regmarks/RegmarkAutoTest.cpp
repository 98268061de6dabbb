// Automatic placement: the staggered grid, neighbour counting, picking and spacing on small
// synthetic cases, the view, one golden run, one run on a fixture document checked by invariants,
// and the inputs that must neither divide by zero nor hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SPErrors.h"
#include "host/document/DocumentJson.h"
#include "regmarks/ArtworkBounds.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkGrid.h"
#include "regmarks/RegmarkPlacement.h"
#include "tests/regmarks/RegmarkTestHost.h"
#include "wrapper/HXW_ErrorCodes.h"

namespace {

using regmarktest::RegmarkHostTest;

RegmarkStyle RoundOfExtent(double e) { return RegmarkStyle{kRegmarkRound, e, 0, RegmarkBlack(), RegmarkNoColor()}; }

// ---- neighbour counting ----

RegmarkOccupancyGrid Grid7(const std::vector<std::pair<int, int>>& occupied) {
    RegmarkOccupancyGrid grid(7, std::vector<bool>(7, false));
    for (const auto& [i, j] : occupied) grid[static_cast<size_t>(i)][static_cast<size_t>(j)] = true;
    return grid;
}

TEST(RegmarkNeighboursTest, EvenColumn) {
    EXPECT_TRUE(CountOccupiedNeighbours(Grid7({{0, 3}, {0, 4}}), 2, 3));
    EXPECT_FALSE(CountOccupiedNeighbours(Grid7({{0, 3}}), 2, 3)) << "one outer cell is not enough";
    EXPECT_FALSE(CountOccupiedNeighbours(Grid7({{0, 3}, {0, 4}, {1, 3}}), 2, 3)) << "inner ring";
    EXPECT_FALSE(CountOccupiedNeighbours(Grid7({{0, 3}, {0, 4}, {2, 3}}), 2, 3)) << "the point itself";
    EXPECT_FALSE(CountOccupiedNeighbours(Grid7({}), 2, 3));
}

// Odd column (3, 2): its neighbouring columns are staggered, g = 3.
TEST(RegmarkNeighboursTest, OddColumnRings) {
    const std::vector<std::pair<int, int>> inner = {{3, 1}, {3, 3}, {2, 2}, {2, 3}, {4, 2}, {4, 3}};
    const std::vector<std::pair<int, int>> outer = {{3, 0}, {3, 4}, {1, 1}, {1, 2}, {1, 3}, {5, 1},
                                                    {5, 2}, {5, 3}, {2, 1}, {2, 4}, {4, 1}, {4, 4}};
    for (size_t a = 0; a < outer.size(); ++a) {
        EXPECT_FALSE(CountOccupiedNeighbours(Grid7({outer[a]}), 3, 2)) << a;
        for (size_t b = a + 1; b < outer.size(); ++b) {
            EXPECT_TRUE(CountOccupiedNeighbours(Grid7({outer[a], outer[b]}), 3, 2)) << a << " " << b;
        }
        for (const auto& cell : inner) {
            EXPECT_FALSE(CountOccupiedNeighbours(Grid7({outer[a], outer[(a + 1) % outer.size()], cell}), 3, 2))
                << cell.first << "," << cell.second;
        }
    }
    // Cells of neither ring do not count.
    EXPECT_FALSE(CountOccupiedNeighbours(Grid7({{0, 0}, {6, 6}, {0, 2}, {6, 2}}), 3, 2));
}

// ---- picking and spacing ----

RegmarkPositions Points(const std::vector<std::pair<double, double>>& points) {
    RegmarkPositions positions;
    for (const auto& [x, y] : points) positions.push_back({x, y});
    return positions;
}

std::vector<std::pair<double, double>> Pairs(const RegmarkPositions& positions) {
    std::vector<std::pair<double, double>> pairs;
    for (const AIRealPoint& p : positions) pairs.emplace_back(p.h, p.v);
    return pairs;
}

TEST(RegmarkPickTest, OnePerCellThenSpacing) {
    const AIRealRect g{0, 100, 100, 0};
    const std::vector<std::pair<double, double>> six = {{10, 10}, {40, 40}, {10, 90}, {90, 10}, {60, 60}, {90, 90}};
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> candidates;
        double e, u;
        std::vector<std::pair<double, double>> result;
    } cases[] = {
        {"two inches apart", six, 10, 1, {{10, 10}, {90, 90}}},
        {"one inch apart", six, 10, 2, {{10, 10}, {10, 90}, {90, 10}, {90, 90}}},
        {"four extents apart", six, 25, 2, {{10, 10}, {90, 90}}},
        {"fewer than four: spacing only", {{10, 10}, {40, 40}, {10, 90}}, 10, 2, {{10, 10}, {10, 90}}},
        {"exactly the spacing stays", {{0, 0}, {0, 72}, {72, 0}}, 10, 2, {{0, 0}, {0, 72}, {72, 0}}},
        {"just under goes", {{0, 0}, {0, 71.9}, {72, 0}}, 10, 2, {{0, 0}, {72, 0}}},
        {"none", {}, 10, 1, {}},
    };
    for (const auto& c : cases) {
        RegmarkPositions positions = Points(c.candidates);
        PickAutoRegmarkPositions(g, 2, positions, c.e, c.u);
        EXPECT_EQ(Pairs(positions), c.result) << c.name;
    }
}

// The spacing keeps what comparing each position with every one kept before it keeps, on many
// positions, at cell edges, far from the origin and with negative coordinates. (A grid rectangle
// without width leaves out the division into cells.)
TEST(RegmarkPickTest, SpacingKeepsWhatComparingWithEveryKeptMarkKeeps) {
    unsigned seed = 11;
    auto next = [&seed](double range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 100000) / 100000.0 * range;
    };
    for (const double offset : {0.0, -5000.0, 1e7}) {
        RegmarkPositions positions;
        for (int i = 0; i < 1500; ++i) positions.push_back({offset + next(3000), offset - next(1500)});
        for (int i = 0; i < 100; ++i) positions.push_back({offset + 72 * (i % 10), offset + 72 * (i / 10)});  // on cell edges
        const double spacing = 72;  // 144 / u with u = 2, above 4e
        RegmarkPositions expected;
        for (const AIRealPoint& p : positions) {
            const bool tooClose = std::any_of(expected.begin(), expected.end(), [&](const AIRealPoint& q) {
                return std::fabs(p.h - q.h) + std::fabs(p.v - q.v) < spacing;
            });
            if (!tooClose) expected.push_back(p);
        }
        PickAutoRegmarkPositions({0, 100, 0, 0}, 2, positions, 10, 2);
        EXPECT_EQ(Pairs(positions), Pairs(expected)) << offset;
    }
}

TEST(RegmarkPickTest, CandidateAsFarAsTheCellDiagonalIsNotTaken) {
    // Cells of 50 x 50 with ideal points at the corners of G: (50, 50) is exactly the diagonal's
    // length from (100, 100), and only a strictly nearer candidate is taken.
    RegmarkPositions positions = Points({{10, 10}, {10, 90}, {90, 10}, {50, 50}});
    PickAutoRegmarkPositions({0, 100, 100, 0}, 2, positions, 0, 1e9);
    EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{10, 10}, {10, 90}, {90, 10}}));
    // Wide G: 2 by 2 cells of 100 x 50; the right-hand column has no candidate.
    positions = Points({{49, 49}, {51, 49}, {49, 51}, {51, 51}});
    PickAutoRegmarkPositions({0, 100, 200, 0}, 2, positions, 0, 1e9);
    EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{49, 49}, {49, 51}}));
}

// A cell whose nearest candidate would cover art takes the next nearest whose square is free, or
// none; the squares are asked about in order of distance, only until one is free. Without a
// division the candidates whose squares are not free go.
TEST(RegmarkPickTest, ACellTakesItsNearestCandidateWithAFreeSquare) {
    const std::vector<std::pair<double, double>> onArt = {{10, 10}, {10, 90}, {90, 90}, {40, 40}};
    std::vector<std::pair<double, double>> asked;
    const RegmarkSquareTest isFree = [&](const AIRealPoint& p) {
        asked.emplace_back(p.h, p.v);
        return std::find(onArt.begin(), onArt.end(), std::make_pair(p.h, p.v)) == onArt.end();
    };
    // Cells of 50 x 50 with their ideal points at the corners of G.
    RegmarkPositions positions = Points({{30, 30}, {10, 10}, {20, 20}, {10, 90}, {90, 10}, {80, 80}, {90, 90}});
    PickAutoRegmarkPositions({0, 100, 100, 0}, 2, positions, 0, 1e9, isFree);
    EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{20, 20}, {90, 10}, {80, 80}}));
    EXPECT_EQ(asked, (std::vector<std::pair<double, double>>{{10, 10}, {20, 20}, {10, 90}, {90, 10}, {90, 90}, {80, 80}}));

    positions = Points({{10, 10}, {40, 40}, {20, 90}});
    PickAutoRegmarkPositions({0, 100, 100, 0}, 2, positions, 0, 1e9, isFree);
    EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{20, 90}}));
}

// Counts that no slider makes are kept to 2 .. 4096 divisions instead of dividing by zero or
// allocating without bound.
TEST(RegmarkPickTest, CountsOutsideTheSliderStayDefined) {
    const std::vector<std::pair<double, double>> six = {{10, 10}, {40, 40}, {10, 90}, {90, 10}, {60, 60}, {90, 90}};
    for (int64_t n : {int64_t{-5}, int64_t{0}, int64_t{1}}) {
        RegmarkPositions positions = Points(six);
        PickAutoRegmarkPositions({0, 100, 100, 0}, n, positions, 10, 2);
        EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{10, 10}, {10, 90}, {90, 10}, {90, 90}}))
            << n;  // two divisions
    }
    // The largest count is 4096 divisions: every candidate is nearest to the ideal point of a cell
    // of its own and only the spacing thins them out.
    RegmarkPositions positions = Points(six);
    PickAutoRegmarkPositions({0, 100, 100, 0}, std::numeric_limits<int64_t>::max(), positions, 10, 2);
    EXPECT_EQ(Pairs(positions), (std::vector<std::pair<double, double>>{{10, 10}, {10, 90}, {60, 60}, {90, 10}}));
}

// ---- the grid ----

TEST(RegmarkGridTest, GrownClampedAndGrownAgain) {
    RegmarkGrid grid{};
    ASSERT_TRUE(MakeRegmarkGrid({100, 500, 400, 200}, 20, 612, 792, {0, 0}, &grid));
    EXPECT_DOUBLE_EQ(grid.rect.left, -10);
    EXPECT_DOUBLE_EQ(grid.rect.top, 610);
    EXPECT_DOUBLE_EQ(grid.rect.right, 510);
    EXPECT_DOUBLE_EQ(grid.rect.bottom, 90);
    EXPECT_EQ(grid.cols, 23);
    EXPECT_EQ(grid.rows, 23);
    EXPECT_DOUBLE_EQ(grid.colStep, 22.608695652173914);
    EXPECT_DOUBLE_EQ(grid.Point(1, 0).v, 90 + grid.rowStep / 2) << "odd columns sit half a step up";

    // With the page at (100, 50) to (712, 842) the grown art is kept half a mark inside the page
    // on the left, bottom and top, then grown by 2 steps.
    ASSERT_TRUE(MakeRegmarkGrid({0, 792, 612, 0}, 20, 612, 792, {-100, -50}, &grid));
    EXPECT_DOUBLE_EQ(grid.rect.left, 110 - 44);
    EXPECT_DOUBLE_EQ(grid.rect.bottom, 60 - 44);
    EXPECT_DOUBLE_EQ(grid.rect.right, 612 + 66 + 44);
    EXPECT_DOUBLE_EQ(grid.rect.top, 832 + 44);
}

TEST(RegmarkGridTest, NoGridWithoutAnExtentOrRoom) {
    RegmarkGrid grid{};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double e : {0.0, -3.0, nan, std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(MakeRegmarkGrid({100, 500, 400, 200}, e, 612, 792, {0, 0}, &grid)) << e;
    }
    // Art far to the right of the page: the clamped rectangle turns inside out.
    EXPECT_FALSE(MakeRegmarkGrid({5000, 500, 5100, 400}, 20, 612, 792, {0, 0}, &grid));
}

TEST(RegmarkGridTest, TinyMarkOnLargeArtworkGivesABoundedGrid) {
    RegmarkGrid grid{};
    ASSERT_TRUE(MakeRegmarkGrid({0, 4252, 8504, 0}, 0.01, 8504, 4252, {0, 0}, &grid));
    const double points = (grid.cols + 1.0) * (grid.rows + 1.0);
    EXPECT_LE(points, kMaxRegmarkGridPoints);
    EXPECT_GT(points, kMaxRegmarkGridPoints / 2) << "no coarser than it needs to be";
    EXPECT_NEAR(grid.colStep, grid.rowStep, grid.colStep * 0.01);
    // The usual 6 mm mark is far below the bound and keeps its step.
    ASSERT_TRUE(MakeRegmarkGrid({0, 4252, 8504, 0}, 19.84, 8504, 4252, {0, 0}, &grid));
    EXPECT_EQ(grid.cols, static_cast<int32_t>((grid.rect.right - grid.rect.left) / (1.1 * 19.84)));
}

// ---- in the document ----

class RegmarkAutoTest : public RegmarkHostTest {
protected:
    // The checks every automatic run must pass.
    void ExpectInvariants(const RegmarkPositions& marks, double e, int64_t n) {
        AIRealRect b{};
        ASSERT_EQ(GetArtworkBounds(&b), 0);
        RegmarkGrid grid{};
        ASSERT_TRUE(MakeRegmarkGrid(b, e, Doc().PageWidth(), Doc().PageHeight(), Doc().PageOrigin(), &grid));
        const double w = grid.rect.right - grid.rect.left, h = grid.rect.top - grid.rect.bottom;
        const int64_t bx = w > h ? n : std::max<int64_t>(2, static_cast<int64_t>(n * w / h + 0.5));
        const int64_t by = w > h ? std::max<int64_t>(2, static_cast<int64_t>(n * h / w + 0.5)) : n;
        EXPECT_LE(static_cast<int64_t>(marks.size()), bx * by);

        const AIRealRect artboard = Doc().Artboards()[static_cast<size_t>(Doc().ActiveArtboard())].bounds;
        const double spacing = std::max(144 / Doc().Scale(), 4 * e);
        for (size_t i = 0; i < marks.size(); ++i) {
            const AIRealPoint& p = marks[i];
            EXPECT_TRUE(p.h - e / 2 >= artboard.left && p.h + e / 2 <= artboard.right && p.v - e / 2 >= artboard.bottom &&
                        p.v + e / 2 <= artboard.top)
                << "mark " << i << " leaves the artboard";
            for (const dh::Art* art : Doc().AllArt()) {
                if (art->layer->title == "Regmark" || art->parent != art->layer->group.get()) continue;
                const AIRealRect r = dh::Document::Bounds(*art, nullptr, 0);
                const bool overlaps = p.h + e / 2 > r.left && p.h - e / 2 < r.right && p.v + e / 2 > r.bottom &&
                                      p.v - e / 2 < r.top;
                EXPECT_FALSE(overlaps) << "mark " << i << " lies on " << art->name;
            }
            for (size_t k = 0; k < i; ++k) {
                EXPECT_GE(std::fabs(p.h - marks[k].h) + std::fabs(p.v - marks[k].v), spacing) << i << " " << k;
            }
        }
    }
};

// The worked run: page 612 x 792, one rectangle, a round mark of extent 20, density 6.
TEST_F(RegmarkAutoTest, GoldenRun) {
    AddRect(100, 500, 400, 200);
    host.Log().Clear();
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
    const std::vector<std::pair<double, double>> expected = {
        {57.826087, 214.347826},  {57.826087, 395.217391},  {80.434783, 519.565217},  {193.478261, 169.130435},
        {283.913043, 530.869565}, {374.347826, 169.130435}, {442.173913, 293.478261}, {442.173913, 496.956522},
    };
    const auto centres = RoundMarkCentres();
    ASSERT_EQ(centres.size(), expected.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_NEAR(centres[i].h, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(centres[i].v, expected[i].second, 1e-6) << i;
    }
    ExpectInvariants(centres, 20, 6);
    EXPECT_EQ(LogCount("view-"), 0) << "the view showed the art already";
}

TEST_F(RegmarkAutoTest, CandidatesOfTheGoldenRun) {
    AddRect(100, 500, 400, 200);
    RegmarkPositions positions;
    RegmarkGrid grid{};
    ASSERT_TRUE(MakeRegmarkGrid({100, 500, 400, 200}, 20, 612, 792, {0, 0}, &grid));
    RegmarkOccupancyGrid occupied(24, std::vector<bool>(24));
    for (int i = 0; i <= 23; ++i) {
        for (int j = 0; j <= 23; ++j) {
            const AIRealPoint p = grid.Point(i, j);
            occupied[static_cast<size_t>(i)][static_cast<size_t>(j)] = p.h >= 100 && p.h <= 400 && p.v >= 200 && p.v <= 500;
        }
    }
    EXPECT_EQ(CollectRegmarkCandidates(grid, occupied).size(), 43u);
    positions = CollectRegmarkCandidates(grid, occupied);
    PickAutoRegmarkPositions(grid.rect, 6, positions, 0, 1e9);  // no spacing to speak of
    EXPECT_EQ(positions.size(), 18u);
}

TEST_F(RegmarkAutoTest, FixtureDocumentKeepsTheInvariants) {
    host.SetDocument(dh::LoadDocument(REGMARK_FIXTURES "/label-sheet.json"));
    ASSERT_NE(LayerNamed("Regmark"), nullptr);
    const dh::View before = Doc().GetView();
    for (int64_t n : {2, 6, 12}) {
        for (const RegmarkStyle& style :
             {RoundOfExtent(17.007874015748033 + 2.8346456692913384),
              RegmarkStyle{kRegmarkCross, 12, 2, RegmarkBlack(), RegmarkBlack()}}) {
            const double e = GetMarkExtent(style);
            ASSERT_EQ(PlaceAutoRegmarks(style, n), 0);
            ASSERT_EQ(Doc().Layers()[0]->title, "Regmark");
            RegmarkPositions centres;
            const auto marks = Marks();
            for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
                EXPECT_EQ((*it)->name, "kelvo Regmark") << "only new marks are on the layer";
                const AIRealRect r = dh::Document::Bounds(**it, nullptr, 0);
                centres.push_back({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            }
            EXPECT_GE(centres.size(), 2u) << "n " << n;
            ExpectInvariants(centres, e, n);
        }
    }
    // Zoomed in at 2, the view did not show the art: it was centred on it and zoomed out.
    AIRealRect b{};
    ASSERT_EQ(GetArtworkBounds(&b), 0);
    EXPECT_EQ(Doc().GetView().centre.h, (b.left + b.right) / 2);
    EXPECT_EQ(Doc().GetView().centre.v, (b.top + b.bottom) / 2);
    EXPECT_LT(Doc().GetView().zoom, before.zoom);
}

TEST_F(RegmarkAutoTest, ViewIsCentredAndZoomedWhenItDoesNotShowTheArt) {
    AddRect(100, 500, 400, 200);
    Doc().GetView().zoom = 4;  // shows (181, 496) to (431, 296)
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
    EXPECT_EQ(Doc().GetView().centre.h, 250);
    EXPECT_EQ(Doc().GetView().centre.v, 350);
    EXPECT_DOUBLE_EQ(Doc().GetView().zoom, 4 / ((300 + 100) / 200.0));
}

// Small art just outside the view: the same formula zooms in.
TEST_F(RegmarkAutoTest, ViewCanZoomIn) {
    AddRect(-300, 20, -280, 0);
    Doc().SetPageOrigin({400, 0});
    Doc().Artboards()[0].bounds = {-400, 792, 212, 0};
    // So small a piece leaves no free spot next to it; the view changes all the same.
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrNoRegmarkRoom);
    EXPECT_DOUBLE_EQ(Doc().GetView().zoom, 1 / ((20 + 100) / 800.0));
    EXPECT_EQ(Doc().GetView().centre.h, -290);
}

TEST_F(RegmarkAutoTest, ArtTouchingTheViewEdgeCountsAsOutside) {
    AddRect(100, 500, 400, 200);
    Doc().GetView().centre = {600, 396};  // view left edge at 100
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
    EXPECT_EQ(Doc().GetView().centre.h, 250);
}

TEST_F(RegmarkAutoTest, NoArtKeepsTheOldMarks) {
    AddRect(AddLayer("REGMARK"), 100, 500, 400, 200);
    AddRect(AddLayer("Regmark"), 10, 20, 20, 10);
    EXPECT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrNoArtBounds);
    ASSERT_NE(LayerNamed("Regmark"), nullptr);
    EXPECT_TRUE(LayerNamed("Regmark")->visible);
    EXPECT_EQ(Marks().size(), 1u);
    EXPECT_NE(LayerNamed("REGMARK"), nullptr);
}

// The old marks are not in the way: the new ones go where they would go without them, and the
// old layer is gone afterwards.
TEST_F(RegmarkAutoTest, OldMarksDoNotTakeTheNewMarksPlaces) {
    AddRect(100, 500, 400, 200);
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
    const std::vector<AIRealPoint> first = RoundMarkCentres();
    ASSERT_FALSE(first.empty());
    // The same run again, over the marks of the first.
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
    const std::vector<AIRealPoint> second = RoundMarkCentres();
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].h, first[i].h);
        EXPECT_EQ(second[i].v, first[i].v);
    }
    ASSERT_EQ(Doc().Layers().size(), 2u);
    EXPECT_EQ(Doc().Layers()[0]->title, "Regmark");
    EXPECT_TRUE(Doc().Layers()[0]->visible);
}

// A locked or hidden "Regmark" layer is replaced like any other; when no mark finds a place, it
// stays as it was, hidden if it was hidden.
TEST_F(RegmarkAutoTest, ALockedOrHiddenRegmarkLayerIsReplaced) {
    AddRect(100, 500, 400, 200);
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "hidden");
        dh::Layer* old = AddLockedOrHiddenMarks(locked);
        host.MutableOptions().failedOperations = {"HitTest"};
        ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrNoRegmarkRoom);
        host.MutableOptions().failedOperations = {};
        ASSERT_EQ(LayerNamed("Regmark"), old);
        EXPECT_EQ(old->visible, locked);
        EXPECT_EQ(old->editable, !locked);
        ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), 0);
        ASSERT_EQ(Doc().Layers().size(), 2u);
        dh::Layer* fresh = LayerNamed("Regmark");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(Doc().Layers()[0].get(), fresh);
        EXPECT_TRUE(fresh->visible);
        EXPECT_TRUE(fresh->editable);
        EXPECT_EQ(RoundMarkCentres().size(), Marks().size());
        EXPECT_GE(Marks().size(), 2u);
        Doc().DeleteLayer(fresh);
    }
}

TEST_F(RegmarkAutoTest, HostErrorsAreReturned) {
    AddRect(100, 500, 400, 200);
    for (const char* operation : {"GetDocumentSetup", "GetDocumentPageOrigin", "GetArtTransformBounds",
                                  "GetDocumentViewCenter", "GetDocumentViewBounds"}) {
        host.MutableOptions().failedOperations = {operation};
        EXPECT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kAIInjectedFailureErr) << operation;
    }
    Doc().GetView().zoom = 4;
    for (const char* operation : {"GetDocumentViewZoom", "SetDocumentViewZoom"}) {
        host.MutableOptions().failedOperations = {operation};
        EXPECT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kAIInjectedFailureErr) << operation;
    }
}

// A failing hit test counts as free: with every point free there are no candidates.
TEST_F(RegmarkAutoTest, FailingHitTestsCountAsFree) {
    AddRect(100, 500, 400, 200);
    host.MutableOptions().failedOperations = {"HitTest"};
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrNoRegmarkRoom);
    EXPECT_TRUE(Marks().empty());
}

// Hidden layers are not hit: their art does not attract marks.
TEST_F(RegmarkAutoTest, HiddenArtIsNotHit) {
    AddRect(100, 500, 400, 200);
    LayerNamed("Layer 1")->visible = false;
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrNoRegmarkRoom);
    EXPECT_TRUE(Marks().empty());
}

// Marks without extent would divide the grid by zero: refused before the old marks go or the
// view changes.
TEST_F(RegmarkAutoTest, ShapesWithoutExtentAreRefused) {
    AddRect(100, 500, 400, 200);
    AddRect(AddLayer("Regmark"), 10, 20, 20, 10);
    Doc().GetView().zoom = 4;
    EXPECT_EQ(PlaceAutoRegmarks(RegmarkStyle{2, 20, 2, RegmarkBlack(), RegmarkBlack()}, 6), kErrParameter);
    EXPECT_EQ(PlaceAutoRegmarks(RegmarkStyle{kRegmarkRound, 0, 0, RegmarkBlack(), RegmarkBlack()}, 6), kErrParameter);
    EXPECT_EQ(PlaceAutoRegmarks(RegmarkStyle{kRegmarkRound, std::nan(""), 0, RegmarkBlack(), RegmarkBlack()}, 6),
              kErrParameter);
    RegmarkPositions positions;
    EXPECT_EQ(ComputeAutoRegmarkPositions(6, positions, 0), kErrParameter);
    EXPECT_EQ(Marks().size(), 1u);
    EXPECT_EQ(Doc().GetView().zoom, 4);
}

TEST_F(RegmarkAutoTest, ArtFarOutsideThePageIsRefused) {
    AddRect(5000, 500, 5100, 400);
    EXPECT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), 6), kErrParameter);
}

// Objects of 4 pt, 8 pt apart, are smaller than the grid's step (22 pt): grid points fall between
// them and the spot looks free, yet a mark there would cover objects. No mark lies on one; the
// marks go to the free ring around the artwork, on every side of it.
TEST_F(RegmarkAutoTest, DenseSmallObjectsGetNoMarkOnThem) {
    const AIRealRect area{150, 600, 450, 200};
    for (double x = area.left; x + 4 <= area.right; x += 8) {
        for (double y = area.bottom; y + 4 <= area.top; y += 8) AddRect(x, y + 4, x + 4, y);
    }
    for (int64_t n : {6, 12}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(20), n), 0);
        const std::vector<AIRealPoint> marks = RoundMarkCentres();
        ExpectInvariants(marks, 20, n);
        bool left = false, right = false, above = false, below = false;
        for (const AIRealPoint& p : marks) {
            EXPECT_TRUE(p.h + 10 <= area.left || p.h - 10 >= area.right || p.v + 10 <= area.bottom || p.v - 10 >= area.top)
                << p.h << ", " << p.v << " is not beside the artwork";
            EXPECT_LT(std::max({area.left - p.h, p.h - area.right, area.bottom - p.v, p.v - area.top}), 5 * 22.0)
                << p.h << ", " << p.v << " is far from the artwork";
            left |= p.h < area.left;
            right |= p.h > area.right;
            above |= p.v > area.top;
            below |= p.v < area.bottom;
        }
        EXPECT_TRUE(left && right && above && below);
    }
}

// The smallest mark the dialog allows over a full page finishes, on a bounded grid.
TEST_F(RegmarkAutoTest, SmallestMarkOnAFullPageFinishes) {
    AddRect(0, 792, 300, 500);
    AddRect(320, 400, 612, 0);
    ASSERT_EQ(PlaceAutoRegmarks(RoundOfExtent(0.01), 12), 0);
    ExpectInvariants(RoundMarkCentres(), 0.01, 12);
    EXPECT_FALSE(Marks().empty());
}

}  // namespace
