// The mark generators: exact segments, paint, names and stacking of round and cross marks, the
// "Regmark" layer they go on, and their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SPErrors.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkErrors.h"
#include "regmarks/RegmarkGenerator.h"
#include "regmarks/RegmarkLayer.h"
#include "tests/regmarks/RegmarkTestHost.h"

namespace {

using regmarktest::Gray;
using regmarktest::RegmarkHostTest;

// Expected anchor, in-handle and out-handle coordinates of one path segment, plus whether it is a
// corner.
struct Seg {
    double x, y, inX, inY, outX, outY;
    bool corner;
};

// Compares a path with the expected segments using exact equality, so any change in how the
// generators compute their points shows up.
void ExpectSegments(const dh::Art& path, const std::vector<Seg>& expected) {
    ASSERT_EQ(path.segments.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const AIPathSegment& s = path.segments[i];
        const Seg& e = expected[i];
        EXPECT_EQ(s.p.h, e.x) << "segment " << i;
        EXPECT_EQ(s.p.v, e.y) << "segment " << i;
        EXPECT_EQ(s.in.h, e.inX) << "segment " << i;
        EXPECT_EQ(s.in.v, e.inY) << "segment " << i;
        EXPECT_EQ(s.out.h, e.outX) << "segment " << i;
        EXPECT_EQ(s.out.v, e.outY) << "segment " << i;
        EXPECT_EQ(s.corner != 0, e.corner) << "segment " << i;
    }
}

// Builds straight corners, where both handles sit on the anchor, as the plus and square outlines
// use.
std::vector<Seg> Corners(const std::vector<std::pair<double, double>>& points) {
    std::vector<Seg> segments;
    for (const auto& [x, y] : points) segments.push_back({x, y, x, y, x, y, true});
    return segments;
}

// Builders for the two drawable shapes, with size, weight, fill and stroke in that order.
class RegmarkShapesTest : public RegmarkHostTest {
protected:
    static RegmarkStyle Round(double size, double weight, AIColor fill, AIColor stroke) {
        return RegmarkStyle{kRegmarkRound, size, weight, fill, stroke};
    }
    static RegmarkStyle Cross(double size, double weight, AIColor fill, AIColor stroke) {
        return RegmarkStyle{kRegmarkCross, size, weight, fill, stroke};
    }
};

// Size 20 at (100, 200) gives radius 10. The four anchors are right, top, left and bottom, each
// with handles k along the tangent. Both paints are overprinted, and the stroke width equals the
// weight.
TEST_F(RegmarkShapesTest, RoundMarkIsACircleOfFourSmoothSegments) {
    ASSERT_EQ(PlaceRegmark(Round(20, 2, RegmarkBlack(), Gray(0.5)), {100, 200}), 0);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const dh::Art& path = *marks[0];
    EXPECT_EQ(path.type, kPathArt);
    EXPECT_EQ(path.name, "kelvo Regmark");
    EXPECT_TRUE(path.closed);
    const double k = 5.52266001701355;
    ExpectSegments(path, {
                             {110, 200, 110, 200 - k, 110, 200 + k, false},
                             {100, 210, 100 + k, 210, 100 - k, 210, false},
                             {90, 200, 90, 200 + k, 90, 200 - k, false},
                             {100, 190, 100 - k, 190, 100 + k, 190, false},
                         });
    EXPECT_TRUE(path.style.fillPaint);
    EXPECT_EQ(path.style.fill.color.kind, kFourColor);
    EXPECT_EQ(path.style.fill.color.f.black, 1.0);
    EXPECT_TRUE(path.style.fill.overprint);
    EXPECT_TRUE(path.style.strokePaint);
    EXPECT_EQ(path.style.stroke.color.kind, kGrayColor);
    EXPECT_EQ(path.style.stroke.color.g.gray, 0.5);
    EXPECT_TRUE(path.style.stroke.overprint);
    EXPECT_EQ(path.style.stroke.width, 2);
    EXPECT_EQ(path.style.stroke.miterLimit, 0) << "the style starts cleared";
    EXPECT_EQ(path.style.stroke.dash.length, 0);
}

// The stroke is painted only when the weight is above 0.0001 and the stroke has a colour. The fill
// is painted only when the fill has a colour. An unpainted stroke is left with width 0.
TEST_F(RegmarkShapesTest, RoundMarkStrokeOnlyAboveTheVisibleWeight) {
    const struct {
        double weight;
        AIColor fill;
        AIColor stroke;
        bool fillPaint;
        bool strokePaint;
    } cases[] = {
        {0.0001, RegmarkBlack(), RegmarkBlack(), true, false},
        {0.00011, RegmarkBlack(), RegmarkBlack(), true, true},
        {2, RegmarkNoColor(), RegmarkBlack(), false, true},
        {2, RegmarkNoColor(), RegmarkNoColor(), false, false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(PlaceRegmark(Round(20, c.weight, c.fill, c.stroke), {0, 0}), 0);
        // Each loop places another mark at the origin, so all four stay and only the newest is
        // inspected.
        const dh::Art& path = *Marks().front();  // the newest is on top
        EXPECT_EQ(path.style.fillPaint != 0, c.fillPaint) << "weight " << c.weight;
        EXPECT_EQ(path.style.strokePaint != 0, c.strokePaint) << "weight " << c.weight;
        EXPECT_EQ(path.name, "kelvo Regmark");
        if (!c.strokePaint) {
            EXPECT_EQ(path.style.stroke.width, 0);
        }
    }
    EXPECT_EQ(Marks().size(), 4u);
}

// With no fill, the cross is a compound path whose single unnamed child is the plus. Only the
// compound path carries the mark name.
TEST_F(RegmarkShapesTest, CrossWithoutFillIsACompoundPathHoldingThePlus) {
    ASSERT_EQ(PlaceRegmark(Cross(20, 4, RegmarkNoColor(), Gray(1)), {100, 200}), 0);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const dh::Art& top = *marks[0];
    EXPECT_EQ(top.type, kCompoundPathArt);
    EXPECT_EQ(top.name, "kelvo Regmark");
    ASSERT_EQ(top.children.size(), 1u);
    const dh::Art& plus = *top.children[0];
    EXPECT_EQ(plus.type, kPathArt);
    EXPECT_TRUE(plus.name.empty());
    EXPECT_TRUE(plus.closed);
    // Arms reach size / 2 = 10 from the centre and are weight / 2 = 2 wide. The outline starts at
    // the left arm's lower corner and turns through 12 corners.
    ExpectSegments(plus, Corners({{90, 198}, {98, 198}, {98, 190}, {102, 190}, {102, 198}, {110, 198},
                                  {110, 202}, {102, 202}, {102, 210}, {98, 210}, {98, 202}, {90, 202}}));
    // Filled with the stroke colour, never stroked.
    EXPECT_TRUE(plus.style.fillPaint);
    EXPECT_EQ(plus.style.fill.color.kind, kGrayColor);
    EXPECT_EQ(plus.style.fill.color.g.gray, 1);
    EXPECT_TRUE(plus.style.fill.overprint);
    EXPECT_FALSE(plus.style.strokePaint);
}

// With a fill, the cross is a named group. The unnamed plus is first and the square behind it is
// second. The square's half side is size / 2 + weight = 14, so it spans 86 .. 114.
TEST_F(RegmarkShapesTest, CrossWithFillIsAGroupWithTheSquareBelowThePlus) {
    ASSERT_EQ(PlaceRegmark(Cross(20, 4, Gray(0.25), RegmarkBlack()), {100, 200}), 0);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const dh::Art& top = *marks[0];
    EXPECT_EQ(top.type, kGroupArt);
    EXPECT_EQ(top.name, "kelvo Regmark");
    ASSERT_EQ(top.children.size(), 2u);
    const dh::Art& plus = *top.children[0];  // topmost first
    const dh::Art& square = *top.children[1];
    ExpectSegments(square, Corners({{86, 186}, {114, 186}, {114, 214}, {86, 214}}));
    EXPECT_TRUE(square.closed);
    EXPECT_TRUE(square.style.fillPaint);
    EXPECT_EQ(square.style.fill.color.g.gray, 0.25);
    EXPECT_TRUE(square.style.fill.overprint);
    EXPECT_FALSE(square.style.strokePaint);
    EXPECT_EQ(plus.segments.size(), 12u);
    EXPECT_EQ(plus.style.fill.color.kind, kFourColor);
    EXPECT_TRUE(plus.style.fillPaint);
    EXPECT_TRUE(plus.name.empty() && square.name.empty());
}

// The default paint of the cross tool (black fill, no stroke) shows as a plain square.
TEST_F(RegmarkShapesTest, CrossWithoutStrokeHasAnUnpaintedPlus) {
    // Neither a missing stroke colour nor a weight at the 0.0001 threshold paints the plus, so
    // only the square shows.
    for (const auto& [weight, stroke] : {std::pair{4.0, RegmarkNoColor()}, std::pair{0.0001, RegmarkBlack()}}) {
        ASSERT_EQ(PlaceRegmark(Cross(20, weight, RegmarkBlack(), stroke), {0, 0}), 0);
        const dh::Art& plus = *Marks().front()->children[0];
        EXPECT_FALSE(plus.style.fillPaint) << weight;
        EXPECT_FALSE(plus.style.strokePaint) << weight;
    }
}

// Unknown shape codes succeed without drawing, and no layer is created for them.
TEST_F(RegmarkShapesTest, OtherShapesDrawNothing) {
    EXPECT_EQ(PlaceRegmark(RegmarkStyle{2, 20, 2, RegmarkBlack(), RegmarkBlack()}, {0, 0}), 0);
    EXPECT_EQ(PlaceRegmark(RegmarkStyle{-1, 20, 2, RegmarkBlack(), RegmarkBlack()}, {0, 0}), 0);
    EXPECT_EQ(LayerNamed("Regmark"), nullptr);
}

// The first mark inserts a single Regmark layer at index 0, above the two existing layers. The
// second mark reuses it, which the single insert-layer log entry confirms.
TEST_F(RegmarkShapesTest, FirstMarkMakesTheLayerAboveAllAndLaterMarksReuseIt) {
    AddLayer("Bottom");
    ASSERT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), 0);
    ASSERT_EQ(PlaceRegmark(Cross(10, 1, RegmarkBlack(), RegmarkNoColor()), {50, 0}), 0);
    ASSERT_EQ(Doc().Layers().size(), 3u);
    EXPECT_EQ(Doc().Layers()[0]->title, "Regmark");
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->type, kGroupArt) << "the newest mark is on top";
    EXPECT_EQ(marks[1]->type, kPathArt);
    EXPECT_EQ(LogCount("insert-layer"), 1);
}

// Layer titles are compared exactly: a "regmark" layer is not the marks' layer.
TEST_F(RegmarkShapesTest, LayerTitledInOtherLettersIsNotUsed) {
    // The mark still goes onto a new Regmark layer, and the lowercase layer stays empty.
    AddLayer("regmark");
    ASSERT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), 0);
    EXPECT_TRUE(LayerNamed("regmark")->group->children.empty());
    EXPECT_EQ(Marks().size(), 1u);
}

// A locked or hidden Regmark layer makes both shapes return kAILockedErr, and nothing is added to
// it.
TEST_F(RegmarkShapesTest, LockedOrHiddenLayerRefusesTheMark) {
    ASSERT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), 0);
    LayerNamed("Regmark")->editable = false;
    EXPECT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), kAILockedErr);
    EXPECT_EQ(PlaceRegmark(Cross(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), kAILockedErr);
    LayerNamed("Regmark")->editable = true;
    LayerNamed("Regmark")->visible = false;
    EXPECT_EQ(PlaceRegmark(Cross(10, 1, RegmarkNoColor(), RegmarkBlack()), {0, 0}), kAILockedErr);
    EXPECT_EQ(Marks().size(), 1u);
}

// Without the layer's group there is no mark, and a layer made for it that cannot be titled or
// opened goes again: it would not be found by the next mark, which would make another.
TEST_F(RegmarkShapesTest, NoLayerGroupGivesAddError) {
    // Whichever layer step fails, both shapes report kErrRegmarkLayer, and only the fixture's
    // layer remains.
    for (const char* operation : {"GetLayerByTitle", "InsertLayer", "GetFirstArtOfLayer", "SetLayerTitle"}) {
        host.MutableOptions().failedOperations = {operation};
        EXPECT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), kErrRegmarkLayer) << operation;
        EXPECT_EQ(PlaceRegmark(Cross(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), kErrRegmarkLayer) << operation;
        EXPECT_EQ(Doc().Layers().size(), 1u) << operation;
    }
}

// A mark that fails part way is taken out again, whole: no empty, unpainted or unnamed paths or
// groups stay.
TEST_F(RegmarkShapesTest, HostErrorsAreReturnedAndTheHalfMadeMarkRemoved) {
    const struct {
        const char* operation;
        RegmarkStyle style;
    } cases[] = {
        {"NewArt", Round(10, 1, RegmarkBlack(), RegmarkNoColor())},
        {"SetPathSegments", Round(10, 1, RegmarkBlack(), RegmarkNoColor())},
        {"SetPathClosed", Round(10, 1, RegmarkBlack(), RegmarkBlack())},
        {"SetPathStyle", Round(10, 1, RegmarkBlack(), RegmarkNoColor())},
        {"SetArtName", Round(10, 1, RegmarkBlack(), RegmarkNoColor())},
        {"NewArt", Cross(10, 1, RegmarkBlack(), RegmarkBlack())},
        {"SetPathSegments", Cross(10, 1, RegmarkBlack(), RegmarkBlack())},
        {"SetPathClosed", Cross(10, 1, RegmarkNoColor(), RegmarkBlack())},
        {"SetPathStyle", Cross(10, 1, RegmarkBlack(), RegmarkBlack())},
        {"SetArtName", Cross(10, 1, RegmarkNoColor(), RegmarkBlack())},
        {"SetArtName", Cross(10, 1, RegmarkBlack(), RegmarkBlack())},
    };
    for (const auto& c : cases) {
        // The successful placement first makes sure the layer exists, so the injected failure hits
        // the mark rather than the layer.
        ASSERT_EQ(PlaceRegmark(c.style, {0, 0}), 0);  // the layer exists before the failure
        const size_t before = Marks().size();
        host.MutableOptions().failedOperations = {c.operation};
        EXPECT_EQ(PlaceRegmark(c.style, {0, 0}), kAIInjectedFailureErr) << c.operation << " shape " << c.style.shape;
        host.MutableOptions().failedOperations.clear();
        EXPECT_EQ(Marks().size(), before) << c.operation << " shape " << c.style.shape;
    }
    // Only complete marks remain, each carrying the mark name.
    for (const dh::Art* mark : Marks()) EXPECT_EQ(mark->name, "kelvo Regmark");
}

// The first mark makes the "Regmark" layer; when that mark fails, the layer goes again.
TEST_F(RegmarkShapesTest, ALayerMadeForAFailingMarkIsRemoved) {
    // The failure happens while the mark itself is being built, after its new layer was inserted,
    // and that layer must be gone afterwards.
    for (const char* operation : {"SetPathSegments", "SetPathStyle", "SetArtName"}) {
        host.MutableOptions().failedOperations = {operation};
        EXPECT_EQ(PlaceRegmark(Cross(10, 1, RegmarkNoColor(), RegmarkBlack()), {0, 0}), kAIInjectedFailureErr);
        host.MutableOptions().failedOperations.clear();
        EXPECT_EQ(LayerNamed("Regmark"), nullptr) << operation;
        EXPECT_EQ(Doc().Layers().size(), 1u) << operation;
    }
}

// Making another layer current does not change where marks go.
TEST_F(RegmarkShapesTest, MarksGoOnTheRegmarkLayerWhateverLayerIsCurrent) {
    dh::Layer* other = AddLayer("Other");
    Doc().SetCurrentLayer(other);
    ASSERT_EQ(PlaceRegmark(Round(10, 1, RegmarkBlack(), RegmarkNoColor()), {0, 0}), 0);
    EXPECT_TRUE(other->group->children.empty());
    EXPECT_EQ(Marks().size(), 1u);
}

}  // namespace
