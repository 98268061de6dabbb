// Register-mark options: defaults, extents, the density scale and its round trip, the artwork
// bounds it is measured on, and the preferences with their range checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "SPErrors.h"
#include "regmarks/ArtworkBounds.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "regmarks/RegmarkErrors.h"
#include "tests/regmarks/RegmarkTestHost.h"

namespace {

using regmarktest::RegmarkHostTest;

// Shorthand for the empty paint, so that the style tables below stay on one line each.
AIColor None() { return RegmarkNoColor(); }

// The expected extents fit a rule you can trace. A round mark's extent is its size plus its
// weight: 17.0079 + 2.8346 = 19.8425, or 20 + 4 = 24, even with no stroke colour. A cross without
// fill is its size alone (17.0079). A cross with fill is the size plus twice the weight: 17.0079 +
// 2 × 2.8346 = 22.677. Shape codes other than 0 and 1, negative ones included, give 0.
TEST(RegmarkStyleTest, ExtentOfEachShape) {
    const struct {
        const char* name;
        RegmarkStyle style;
        double extent;
    } cases[] = {
        {"round 6 mm, 1 mm stroke", {0, kSixMillimetres, kOneMillimetre, RegmarkBlack(), None()}, 19.84251968503937},
        {"round counts the weight without a stroke", {0, 20, 4, None(), None()}, 24},
        {"cross without fill", {1, kSixMillimetres, kOneMillimetre, None(), RegmarkBlack()}, 17.007874015748033},
        {"cross with fill", {1, kSixMillimetres, kOneMillimetre, RegmarkBlack(), None()}, 22.67716535433071},
        {"other shape", {2, 20, 4, RegmarkBlack(), RegmarkBlack()}, 0},
        {"negative shape", {-1, 20, 4, RegmarkBlack(), RegmarkBlack()}, 0},
    };
    // The case name is streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(GetMarkExtent(c.style), c.extent) << c.name;
}

// EnsureCrossStrokeWeight sets a weight only when shape 1 has weight 0. It leaves a cross's
// nonzero weight, and every round or other shape, exactly as they were.
TEST(RegmarkStyleTest, OnlyACrossWithoutWeightGetsOneMillimetre) {
    const struct {
        int32_t shape;
        double weight;
        double expected;
    } cases[] = {{1, 0, kOneMillimetre}, {1, 0.5, 0.5}, {0, 0, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        RegmarkStyle style{c.shape, 20, c.weight, None(), RegmarkBlack()};
        EnsureCrossStrokeWeight(style);
        EXPECT_EQ(style.strokeWeight, c.expected) << "shape " << c.shape << " weight " << c.weight;
    }
}

// Each row checks two things: the limit derived from the bounds result and scale u, and the count
// a slider position t gives within 2 .. limit. The count is 2 + t × (limit − 2), truncated. With
// limit 10 and t 0.5 that is 2 + 4 = 6. With limit 20 and t 0.1 it is 2 + 1.8 = 3.8, which gives
// 3. A bounds error gives the fixed limit 12. A 720-point side gives 10, while 2880 points give 20
// and 1440 × 10 gives 100, measured on the longer side.
TEST(RegmarkDensityTest, LimitAndCountsFollowTheArtwork) {
    const struct {
        const char* name;
        ASErr boundsResult;
        AIRealRect bounds;
        double u;
        int64_t limit;
        double t;
        int64_t count;
    } cases[] = {
        {"no art, middle", kErrNoArtBounds, {}, 1, 12, 0.5, 7},
        {"no art, many", kErrNoArtBounds, {}, 1, 12, 1.0, 12},
        {"no art, few", kErrNoArtBounds, {}, 1, 12, 0.0, 2},
        {"720 x 100", 0, {0, 100, 720, 0}, 1, 10, 0.5, 6},
        {"2880 wide, middle", 0, {0, 100, 2880, 0}, 1, 20, 0.5, 11},
        {"2880 wide, a tenth truncates", 0, {0, 100, 2880, 0}, 1, 20, 0.1, 3},
        {"2880 high", 0, {0, 2880, 100, 0}, 1, 20, 1.0, 20},
        {"scale 10 divides the step", 0, {0, 1440, 10, 0}, 10, 100, 1.0, 100},
        // 187.2 / (144 / 10) truncates to 12 while 187.2 * 10 / 144 is 13.
        {"scale 10, in the written order", 0, {0, 187.2, 10, 0}, 10, 12, 1.0, 12},
    };
    for (const auto& c : cases) {
        // The limit is fed straight into the count conversion, so each row tests the two steps
        // chained as the tool uses them.
        const int64_t limit = RegmarkLimitFromBounds(c.boundsResult, c.bounds, c.u);
        EXPECT_EQ(limit, c.limit) << c.name;
        EXPECT_EQ(RegmarkCountFromSliderValue(c.t, limit), c.count) << c.name;
    }
    // Counts map back to fractions as (count − 2) / (limit − 2). For example (6 − 2) / 8 = 0.5 and
    // (11 − 2) / 18 = 0.5.
    EXPECT_DOUBLE_EQ(SliderValueFromRegmarkCount(6, 10), 0.5);
    EXPECT_DOUBLE_EQ(SliderValueFromRegmarkCount(11, 20), 0.5);
}

// A count stored as its slider fraction comes back unchanged, so that the stored density does not
// drift down with every load and save.
TEST(RegmarkDensityTest, EveryCountSurvivesTheSliderFraction) {
    // Every pair from limit 10 to 2000 is checked. Only the first four failures are reported, so
    // one broken conversion cannot flood the log, but the total is still asserted at the end.
    int failures = 0;
    for (int64_t limit = 10; limit <= 2000; ++limit) {
        for (int64_t c = 2; c <= limit; ++c) {
            if (RegmarkCountFromSliderValue(SliderValueFromRegmarkCount(c, limit), limit) != c && ++failures < 5) {
                ADD_FAILURE() << "limit " << limit << " count " << c;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // The pair where plain truncation loses a step: 22 x 15/22 is 14.999999999999998.
    EXPECT_EQ(RegmarkCountFromSliderValue(15.0 / 22, 24), 17);
    // Positions between two counts still truncate.
    EXPECT_EQ(RegmarkCountFromSliderValue(0.999, 12), 11);
}

// Slider values outside 0 .. 1 must still give a usable count. A negative value or NaN gives the
// minimum 2, infinity gives more than 2, and a huge artwork is capped at a limit of 10^12.
TEST(RegmarkDensityTest, FractionsNoSliderMakesStayDefined) {
    EXPECT_EQ(RegmarkCountFromSliderValue(-3.0, 12), 2);
    EXPECT_EQ(RegmarkCountFromSliderValue(std::numeric_limits<double>::quiet_NaN(), 12), 2);
    EXPECT_GT(RegmarkCountFromSliderValue(std::numeric_limits<double>::infinity(), 12), 2);
    EXPECT_EQ(RegmarkLimitFromBounds(0, {0, 1e300, 1e300, 0}, 1), 1000000000000);
}

// Runs in the regmark test host, so GetArtworkBounds walks a real host document.
class ArtworkBoundsTest : public RegmarkHostTest {};

// Bounds are the union of all art on ordinary layers: left 50 and top 500 come from different
// rectangles. An empty layer adds nothing. Layers titled regmark in any mix of letter case are
// left out, even though they enclose everything.
TEST_F(ArtworkBoundsTest, UnionOfTheLayersWithoutRegmarkLayersOrEmptyGroups) {
    AddRect(100, 500, 400, 200);
    AddLayer("empty");
    AddRect(AddLayer("second"), 50, 300, 150, 250);
    AddRect(AddLayer("REGMARK"), -500, 900, 900, -500);
    AddRect(AddLayer("regMark"), -600, 900, 900, -500);
    AIRealRect b{};
    ASSERT_EQ(GetArtworkBounds(&b), 0);
    EXPECT_EQ(b.left, 50);
    EXPECT_EQ(b.top, 500);
    EXPECT_EQ(b.right, 400);
    EXPECT_EQ(b.bottom, 200);
}

// When only a regmark layer holds art, GetArtworkBounds reports kErrNoArtBounds. The automatic
// limit then falls back to 12, and the one-argument count conversion uses that limit, so 0.5 gives
// 2 + 0.5 × 10 = 7.
TEST_F(ArtworkBoundsTest, NoArtOutsideRegmarkLayersGivesNoBoundsAndTheFixedScale) {
    AddRect(AddLayer("Regmark"), 0, 3000, 3000, 0);
    AIRealRect b{};
    EXPECT_EQ(GetArtworkBounds(&b), kErrNoArtBounds);
    EXPECT_EQ(GetAutoRegmarkLimit(), 12);
    EXPECT_EQ(RegmarkCountFromSliderValue(0.5), 7);
}

// A rectangle with equal left and right has no area and counts as no art.
TEST_F(ArtworkBoundsTest, DegenerateArtGivesNoBounds) {
    AddRect(100, 200, 100, 100);  // no width
    AIRealRect b{};
    EXPECT_EQ(GetArtworkBounds(&b), kErrNoArtBounds);
}

TEST_F(ArtworkBoundsTest, HostErrorsAreReturned) {
    AddRect(100, 500, 400, 200);
    AIRealRect b{};
    for (const char* operation : {"GetArtTransformBounds", "GetLayerTitle", "GetFirstArtOfLayer"}) {
        // Each listed host call is made to fail in turn. The error is passed through unchanged,
        // and the automatic limit falls back to 12 as if there were no art.
        host.MutableOptions().failedOperations = {operation};
        EXPECT_EQ(GetArtworkBounds(&b), kAIInjectedFailureErr) << operation;
        EXPECT_EQ(GetAutoRegmarkLimit(), 12) << operation;
    }
}

// 2880 points at scale 2 give 2880 / (144 / 2) = 40.
TEST_F(ArtworkBoundsTest, ScaleDividesTheDensityStep) {
    AddRect(0, 720, 2880, 0);
    Doc().SetScale(2);
    EXPECT_EQ(GetAutoRegmarkLimit(), 40);
}

// Writes typed preference values under the same prefix and keys that CutOption reads, so a test
// can plant a stored value before a load.
class CutOptionTest : public RegmarkHostTest {
protected:
    void PutReal(const char* key, double value) {
        dh::Preferences::Value v;
        v.type = dh::Preferences::Type::Real;
        v.r = value;
        host.Prefs().Put("Fyrnel", key, v);
    }
    void PutInteger(const char* key, long long value) {
        dh::Preferences::Value v;
        v.type = dh::Preferences::Type::Integer;
        v.i = value;
        host.Prefs().Put("Fyrnel", key, v);
    }
    // Returns null when the key was never stored.
    const dh::Preferences::Value* Stored(const char* key) { return host.Prefs().Find("Fyrnel", key); }
};

// With an empty store, each field keeps its default. Size is 6 mm and weight is 1 mm in points,
// fill is CMYK black, and there is no stroke.
TEST_F(CutOptionTest, DefaultsSurviveALoadWithNothingStored) {
    CutOption options;
    options.LoadPreferences();
    EXPECT_EQ(options.shape, 0);
    EXPECT_EQ(options.action, 1);
    EXPECT_EQ(options.count, 7);  // no art: the middle of 2 .. 12
    EXPECT_EQ(options.size, 17.007874015748033);
    EXPECT_EQ(options.strokeWeight, 2.8346456692913384);
    EXPECT_EQ(options.fillColor.kind, kFourColor);
    EXPECT_EQ(options.fillColor.f.cyan, 0);
    EXPECT_EQ(options.fillColor.f.magenta, 0);
    EXPECT_EQ(options.fillColor.f.yellow, 0);
    EXPECT_EQ(options.fillColor.f.black, 1.0);
    EXPECT_EQ(options.strokeColor.kind, kNoneColor);
}

// Shape and action are stored one higher than in memory: stored 2 and 1 load as 1 and 0. The
// stored fraction 0.5 with limit 10 becomes count 6, and a stored weight of 0 is accepted.
TEST_F(CutOptionTest, StoredValuesAreReadBack) {
    AddRect(0, 100, 720, 0);  // limit 10
    PutReal("Size", 10.5);
    PutReal("StrokeWeight", 0);
    PutReal("sliderrealvalue", 0.5);
    PutInteger("Shape", 2);
    PutInteger("Action", 1);
    CutOption options;
    options.LoadPreferences();
    EXPECT_EQ(options.size, 10.5);
    EXPECT_EQ(options.strokeWeight, 0);
    EXPECT_EQ(options.count, 6);
    EXPECT_EQ(options.shape, 1);
    EXPECT_EQ(options.action, 0);
}

// Count 11 on a limit of 20 is saved as (11 − 2) / 18 = 0.5, and shape 1 and action 2 are saved as
// 2 and 3. Only these five keys are written.
TEST_F(CutOptionTest, SaveStoresFractionAndShapeAndActionOneUp) {
    AddRect(0, 100, 2880, 0);  // limit 20
    CutOption options;
    options.shape = 1;
    options.action = 2;
    options.count = 11;
    options.size = 30;
    options.strokeWeight = 3;
    options.fillColor = RegmarkNoColor();
    options.SavePreferences();
    ASSERT_TRUE(Stored("Size") && Stored("StrokeWeight") && Stored("sliderrealvalue") && Stored("Shape") && Stored("Action"));
    EXPECT_EQ(Stored("Size")->r, 30);
    EXPECT_EQ(Stored("StrokeWeight")->r, 3);
    EXPECT_EQ(Stored("sliderrealvalue")->r, 0.5);
    EXPECT_EQ(Stored("Shape")->i, 2);
    EXPECT_EQ(Stored("Action")->i, 3);
    EXPECT_EQ(host.Prefs().All().size(), 5u) << "colours and the selected tool are not stored here";
}

// Every tool selection loads and saves: the count must not creep down on large artwork.
TEST_F(CutOptionTest, RepeatedLoadAndSaveKeepsTheCount) {
    // Count 33 is saved as 31/55, and each load must rebuild exactly 33, or repeated tool
    // selections would lower it step by step.
    AddRect(0, 100, 57 * 144, 0);  // limit 57, a = 55
    CutOption first;
    first.count = 33;
    first.SavePreferences();
    for (int round = 0; round < 10; ++round) {
        CutOption options;
        options.LoadPreferences();
        ASSERT_EQ(options.count, 33) << "round " << round;
        options.SavePreferences();
    }
}

// One out-of-range stored value. real chooses whether it is written as a Real or an Integer
// preference.
struct InvalidCase {
    std::string name;
    const char* key;
    bool real;
    double value;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class CutOptionInvalidTest : public CutOptionTest, public ::testing::WithParamInterface<InvalidCase> {};

// The fields start at nondefault values. One bad key must reset only its own field to the default
// and leave the others as they were. The count always ends at 7 because the document has no art.
TEST_P(CutOptionInvalidTest, OutOfRangeGivesTheDefault) {
    const InvalidCase& c = GetParam();
    if (c.real) PutReal(c.key, c.value);
    else PutInteger(c.key, static_cast<long long>(c.value));
    CutOption options;
    options.shape = 1;
    options.action = 2;
    options.size = 40;
    options.strokeWeight = 5;
    options.LoadPreferences();
    const std::string key = c.key;
    EXPECT_EQ(options.size, key == "Size" ? kSixMillimetres : 40);
    EXPECT_EQ(options.strokeWeight, key == "StrokeWeight" ? kOneMillimetre : 5);
    EXPECT_EQ(options.count, 7);
    EXPECT_EQ(options.shape, key == "Shape" ? 0 : 1);
    EXPECT_EQ(options.action, key == "Action" ? 1 : 2);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Per the cases, valid stored ranges exclude zero, tiny and huge sizes, negative or huge weights,
// and fractions outside 0 .. 1. Stored shapes must stay within 1 .. 2 and actions within 1 .. 3,
// and NaN and infinity are rejected wherever they appear.
INSTANTIATE_TEST_SUITE_P(
    Preferences, CutOptionInvalidTest,
    ::testing::Values(InvalidCase{"SizeZero", "Size", true, 0}, InvalidCase{"SizeNegative", "Size", true, -5},
                      InvalidCase{"SizeTiny", "Size", true, 0.001}, InvalidCase{"SizeHuge", "Size", true, 20000},
                      InvalidCase{"SizeNaN", "Size", true, kNaN}, InvalidCase{"SizeInfinite", "Size", true, kInf},
                      InvalidCase{"WeightNegative", "StrokeWeight", true, -1},
                      InvalidCase{"WeightNaN", "StrokeWeight", true, kNaN},
                      InvalidCase{"WeightHuge", "StrokeWeight", true, 1e6},
                      InvalidCase{"SliderNegative", "sliderrealvalue", true, -0.5},
                      InvalidCase{"SliderAboveOne", "sliderrealvalue", true, 1e12},
                      InvalidCase{"SliderNaN", "sliderrealvalue", true, kNaN},
                      InvalidCase{"ShapeZero", "Shape", false, 0}, InvalidCase{"ShapeThree", "Shape", false, 3},
                      InvalidCase{"ShapeNegative", "Shape", false, -7}, InvalidCase{"ActionZero", "Action", false, 0},
                      InvalidCase{"ActionFour", "Action", false, 4}),
    testsupport::ParamName());

// A value stored under the right key but with the wrong type is ignored, so the default is used.
TEST_F(CutOptionTest, AValueOfAnotherTypeCountsAsAbsent) {
    PutInteger("Size", 30);
    PutReal("Shape", 2);
    CutOption options;
    options.LoadPreferences();
    EXPECT_EQ(options.size, kSixMillimetres);
    EXPECT_EQ(options.shape, 0);
}

// GetMarkStyle and SetMarkStyle copy the style fields unchanged. ToPlacementParams divides size
// and weight by the document scale (30 / 10 = 3, 5 / 10 = 0.5) and leaves the colours alone.
TEST_F(CutOptionTest, StyleCopiesAndPlacementDividesByTheScale) {
    Doc().SetScale(10);
    CutOption options;
    options.shape = 1;
    options.size = 30;
    options.strokeWeight = 5;
    options.strokeColor = RegmarkBlack();
    RegmarkStyle style{};
    options.GetMarkStyle(style);
    EXPECT_EQ(style.shape, 1);
    EXPECT_EQ(style.size, 30);
    EXPECT_EQ(style.strokeWeight, 5);
    EXPECT_EQ(style.strokeColor.kind, kFourColor);

    RegmarkStyle scaled{};
    options.ToPlacementParams(scaled);
    EXPECT_DOUBLE_EQ(scaled.size, 3);
    EXPECT_DOUBLE_EQ(scaled.strokeWeight, 0.5);
    EXPECT_EQ(scaled.fillColor.kind, kFourColor);
    EXPECT_EQ(scaled.strokeColor.f.black, 1.0);

    style.size = 12;
    style.fillColor = RegmarkNoColor();
    options.SetMarkStyle(style);
    EXPECT_EQ(options.size, 12);
    EXPECT_EQ(options.fillColor.kind, kNoneColor);
}

}  // namespace
