// Corner placement: the orientation mark's rules, the corners, the artboard test and its count,
// and the "Regmark" layer that is replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SPErrors.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkLayer.h"
#include "regmarks/RegmarkPlacement.h"
#include "tests/regmarks/RegmarkTestHost.h"

namespace {

using regmarktest::RegmarkHostTest;

// A round mark of extent e: size e, no stroke weight.
RegmarkStyle RoundOfExtent(double e) { return RegmarkStyle{kRegmarkRound, e, 0, RegmarkBlack(), RegmarkNoColor()}; }

struct CornerCase {
    std::string name;
    AIRealRect art;
    AIRealRect artboard;
    double e;
    double scale;
    std::vector<AIRealPoint> positions;
    int32_t notPlaced;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class RegmarkCornerTableTest : public RegmarkHostTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RegmarkCornerTableTest, PositionsAndNotPlacedCount) {
    const CornerCase& c = GetParam();
    AddRect(c.art.left, c.art.top, c.art.right, c.art.bottom);
    Doc().Artboards()[0].bounds = c.artboard;
    Doc().SetScale(c.scale);
    int32_t notPlaced = 0;
    // Not one mark that fits is no error: the count says so, and the document keeps the marks it had.
    ASSERT_EQ(PlaceCornerRegmarks(RoundOfExtent(c.e), &notPlaced), 0);
    EXPECT_EQ(notPlaced, c.notPlaced);
    const auto centres = RoundMarkCentres();
    ASSERT_EQ(centres.size(), c.positions.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_DOUBLE_EQ(centres[i].h, c.positions[i].h) << "mark " << i;
        EXPECT_DOUBLE_EQ(centres[i].v, c.positions[i].v) << "mark " << i;
    }
}

const AIRealRect kLetter{0, 792, 612, 0};
constexpr double d = 141.73;  // 50 mm as the cutting tables take it, not 141.732...

INSTANTIATE_TEST_SUITE_P(
    Corners, RegmarkCornerTableTest,
    ::testing::Values(
        CornerCase{"WideEnoughForTheOffset", {100, 400, 500, 100}, kLetter, 20, 1,
                   {{80 + d, 80}, {80, 420}, {520, 420}, {520, 80}, {80, 80}}, 0},
        // The width less the offset is exactly twice the extent: the offset still fits.
        CornerCase{"OffsetExactlyFitsTheWidth", {64, 400, 64 + d, 100}, kLetter, 20, 1,
                   {{44 + d, 80}, {44, 420}, {84 + d, 420}, {84 + d, 80}, {44, 80}}, 0},
        CornerCase{"MiddleOfTheBottomEdge", {100, 500, 160, 100}, kLetter, 20, 1,
                   {{130, 80}, {80, 520}, {180, 520}, {180, 80}, {80, 80}}, 0},
        // A width of exactly four extents has no middle mark; a tall artwork takes it on the right.
        CornerCase{"WidthOfExactlyFourExtents", {100, 300, 140, 200}, kLetter, 20, 1,
                   {{160, 250}, {80, 320}, {160, 320}, {160, 180}, {80, 180}}, 0},
        CornerCase{"RightEdgeAtTheOffset", {100, 500, 130, 100}, kLetter, 20, 1,
                   {{150, 80 + d}, {80, 520}, {150, 520}, {150, 80}, {80, 80}}, 0},
        CornerCase{"OffsetExactlyFitsTheHeight", {100, 64 + d, 130, 64}, kLetter, 20, 1,
                   {{150, 44 + d}, {80, 84 + d}, {150, 84 + d}, {150, 44}, {80, 44}}, 0},
        CornerCase{"MiddleOfTheRightEdge", {100, 300, 120, 200}, kLetter, 20, 1,
                   {{140, 250}, {80, 320}, {140, 320}, {140, 180}, {80, 180}}, 0},
        CornerCase{"TooSmallForAnOrientationMark", {100, 110, 110, 100}, kLetter, 20, 1,
                   {{80, 130}, {130, 130}, {130, 80}, {80, 80}}, 0},
        // Every square leaves the artboard: the corners count, the orientation mark does not.
        CornerCase{"ArtFillsTheArtboard", {100, 400, 500, 100}, {75, 425, 525, 75}, 20, 1, {}, 4},
        CornerCase{"OnlyTheTopCornersFit", {100, 400, 500, 100}, {60, 440, 540, 75}, 20, 1,
                   {{80, 420}, {520, 420}}, 2},
        CornerCase{"EdgesCountAsInside", {100, 400, 500, 100}, {70, 430, 530, 70}, 20, 1,
                   {{80 + d, 80}, {80, 420}, {520, 420}, {520, 80}, {80, 80}}, 0},
        CornerCase{"DocumentScaleTwo", {50, 200, 250, 50}, kLetter, 10, 2,
                   {{40 + d / 2, 40}, {40, 210}, {260, 210}, {260, 40}, {40, 40}}, 0}),
    testsupport::ParamName());

class RegmarkCornerTest : public RegmarkHostTest {};

TEST_F(RegmarkCornerTest, TheCountIsAddedToOnlyAfterItIsReset) {
    AddRect(100, 400, 500, 100);
    Doc().Artboards()[0].bounds = {75, 425, 525, 75};
    AddRect(AddLayer("Regmark"), 10, 20, 20, 10);
    int32_t notPlaced = 17;
    ASSERT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), 0);
    EXPECT_EQ(notPlaced, 4);
    // None fits: the old marks stay.
    EXPECT_EQ(Marks().size(), 1u);
    EXPECT_EQ(Doc().Layers().size(), 2u);
}

TEST_F(RegmarkCornerTest, OldRegmarkLayerIsDeletedAndMadeAgainOnTop) {
    AddRect(100, 400, 500, 100);
    dh::Layer* old = AddLayer("Regmark");  // at the bottom, with the user's art on it
    AddRect(old, 0, 792, 612, 0);
    AddRect(old, 10, 20, 20, 10);
    host.Log().Clear();
    int32_t notPlaced = 0;
    ASSERT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), 0);
    EXPECT_EQ(LogCount("delete-layer Regmark"), 1);
    ASSERT_EQ(Doc().Layers().size(), 2u);
    EXPECT_EQ(Doc().Layers()[0]->title, "Regmark");
    EXPECT_EQ(Doc().Layers()[1]->title, "Layer 1");
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 5u);
    for (const dh::Art* mark : marks) EXPECT_EQ(mark->name, "kelvo Regmark");
}

TEST_F(RegmarkCornerTest, CrossMarksUseTheirExtent) {
    AddRect(100, 400, 500, 100);
    int32_t notPlaced = 0;
    // Size 16 on a 2-wide stroke, filled: extent 20.
    ASSERT_EQ(PlaceCornerRegmarks(RegmarkStyle{kRegmarkCross, 16, 2, RegmarkBlack(), RegmarkBlack()}, &notPlaced), 0);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 5u);
    const dh::Art& firstDrawn = *marks.back();
    ASSERT_EQ(firstDrawn.children.size(), 2u);
    const dh::Art& square = *firstDrawn.children[1];
    EXPECT_DOUBLE_EQ(square.segments[0].p.h, 80 + d - 10);
    EXPECT_DOUBLE_EQ(square.segments[0].p.v, 70);
}

// With "Regmark" the only layer there are no bounds to place marks around; the layer stays as it
// was.
TEST_F(RegmarkCornerTest, RegmarkAsTheOnlyLayer) {
    host.SetDocument(std::make_unique<dh::Document>(612, 792));
    AddRect(Doc().AppendLayer("Regmark"), 100, 400, 500, 100);
    int32_t notPlaced = 0;
    EXPECT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), kErrNoArtBounds);
    ASSERT_EQ(Doc().Layers().size(), 1u);
    EXPECT_EQ(Doc().Layers()[0]->title, "Regmark");
    EXPECT_EQ(Doc().Layers()[0]->group->children.size(), 1u);
}

TEST_F(RegmarkCornerTest, NoArtKeepsTheOldMarks) {
    AddRect(AddLayer("Regmark"), 10, 20, 20, 10);
    int32_t notPlaced = 0;
    EXPECT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), kErrNoArtBounds);
    ASSERT_NE(LayerNamed("Regmark"), nullptr);
    EXPECT_EQ(Marks().size(), 1u);
    EXPECT_EQ(notPlaced, 0);
}

// A locked or hidden "Regmark" layer is replaced like any other: the new marks are drawn on a layer
// of their own first, the old layer is deleted, and only then is the new one titled "Regmark".
TEST_F(RegmarkCornerTest, ALockedOrHiddenRegmarkLayerIsReplaced) {
    AddRect(100, 400, 500, 100);
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "hidden");
        AddLockedOrHiddenMarks(locked);
        host.Log().Clear();
        int32_t notPlaced = 0;
        ASSERT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), 0);
        ASSERT_EQ(Doc().Layers().size(), 2u);
        EXPECT_EQ(Doc().Layers()[0]->title, "Regmark");
        EXPECT_TRUE(Doc().Layers()[0]->visible);
        EXPECT_TRUE(Doc().Layers()[0]->editable);
        EXPECT_EQ(Marks().size(), 5u);
        // The old layer was deleted while the new one had no title yet.
        EXPECT_EQ(LogCount("delete-layer Regmark"), 1);
        Doc().DeleteLayer(Doc().Layers()[0].get());
    }
}

// Any host error keeps the old marks and leaves none of the new ones: a host that refuses to delete
// the old layer refuses to delete the new one too, which is left empty and untitled.
TEST_F(RegmarkCornerTest, HostErrorsAreReturned) {
    AddRect(100, 400, 500, 100);
    dh::Layer* old = AddLayer("Regmark");
    AddRect(old, 10, 20, 20, 10);
    for (const char* operation : {"GetLayerByTitle", "InsertLayer", "GetActiveArtboardIndex", "GetArtboardBounds",
                                  "NewArt", "SetArtName", "SetLayerTitle", "DeleteLayer"}) {
        host.MutableOptions().failedOperations = {operation};
        int32_t notPlaced = 0;
        EXPECT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), kAIInjectedFailureErr) << operation;
        host.MutableOptions().failedOperations = {};
        const auto& layers = Doc().Layers();
        const bool deleting = operation == std::string("DeleteLayer");
        ASSERT_EQ(layers.size(), deleting ? 3u : 2u) << operation;
        EXPECT_EQ(layers.back().get(), old) << operation;
        EXPECT_EQ(old->title, "Regmark");
        EXPECT_EQ(old->group->children.size(), 1u) << operation;
        EXPECT_EQ(LayerNamed("Regmark"), old) << operation;
        if (deleting) {
            EXPECT_TRUE(layers[0]->group->children.empty());
            Doc().DeleteLayer(layers[0].get());
        }
    }
}

// The first failing mark stops the run; what it drew goes again.
TEST_F(RegmarkCornerTest, FirstFailingMarkStopsTheRun) {
    AddRect(100, 400, 500, 100);
    host.MutableOptions().failedOperations = {"SetArtName"};
    int32_t notPlaced = 0;
    EXPECT_EQ(PlaceCornerRegmarks(RoundOfExtent(20), &notPlaced), kAIInjectedFailureErr);
    EXPECT_EQ(LayerNamed("Regmark"), nullptr);
    ASSERT_EQ(Doc().Layers().size(), 1u);
    EXPECT_EQ(Doc().Layers()[0]->title, "Layer 1");
}

TEST_F(RegmarkCornerTest, DeleteWithoutARegmarkLayerDoesNothing) {
    host.Log().Clear();
    EXPECT_EQ(DeleteRegmarkLayer(), 0);
    EXPECT_EQ(LogCount("delete-layer"), 0);
    EXPECT_EQ(LogCount("insert-layer"), 0);
}

}  // namespace
