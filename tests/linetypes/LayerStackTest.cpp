// Line-type layers in the layer stack: below the gathered run of the other plug-ins' layers, or at
// the top.
#include <gtest/gtest.h>

#include "linetypes/LineTypeLayers.h"
#include "tests/linetypes/LineTypeHost.h"
#include "tests/support/InProcessHost.h"

namespace {

using Titles = std::vector<std::string>;

// before lists the titles appended to a new document, create the titles passed to
// CreateLineTypeLayers, and after the expected LayerTitles(); "Q" and "T" are expanded by Expand.
struct StackCase {
    std::string name;
    Titles before;
    Titles create;
    Titles after;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class LayerStack : public LineTypeHostTest, public ::testing::WithParamInterface<StackCase> {};

// Q is "Quillaret", T "Tessavane".
std::string Expand(const std::string& t) {
    if (t == "Q") return "Quillaret";
    if (t == "T") return "Tessavane";
    return t;
}

TEST_P(LayerStack, NewLayersGoBelowTheOtherPluginsRun) {
    const StackCase& c = GetParam();
    NewDocument();
    // Each existing layer gets one path, so the test can check that a moved layer keeps its art.
    for (const std::string& t : c.before) AddArt(Doc().AppendLayer(Expand(t))->group.get(), kPathArt, "art of " + t, false);
    Titles create;
    for (const std::string& t : c.create) create.push_back(Expand(t));
    // 0 is success; the error tests below expect nonzero.
    EXPECT_EQ(CreateLineTypeLayers(create), 0);
    Titles expected;
    for (const std::string& t : c.after) expected.push_back(Expand(t));
    EXPECT_EQ(LayerTitles(), expected);
    // Gathered layers keep their art.
    for (const std::string& t : c.before) EXPECT_EQ(ArtOn(Expand(t)), Titles{"art of " + t}) << t;
}

// Quillaret and Tessavane layers are gathered at the start, with their order reversed when they
// were apart, or kept when they already open the stack. New layers follow that run in create
// order, ahead of every other layer. Titles that exist are not made again and stay where they are.
// Matching is case-sensitive. When nothing needs making, the stack is left untouched, even with
// Quillaret below X.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerStack,
    ::testing::Values(StackCase{"GatheredAndReversed", {"Q", "X", "T"}, {"A", "B"}, {"T", "Q", "A", "B", "X"}},
                      StackCase{"EmptyDocument", {}, {"A", "B"}, {"A", "B"}},
                      StackCase{"NoMarksLayers", {"X"}, {"A", "B"}, {"A", "B", "X"}},
                      StackCase{"RunAlreadyOnTop", {"Q", "T", "X"}, {"A", "B"}, {"Q", "T", "A", "B", "X"}},
                      StackCase{"MarksLayerBelow", {"X", "Q"}, {"A"}, {"Q", "A", "X"}},
                      StackCase{"LayerExistsAlready", {"X", "Q", "A"}, {"A"}, {"X", "Q", "A"}},
                      StackCase{"OnlyMissingOnesMade", {"Q", "B", "X"}, {"A", "B", "C"}, {"Q", "A", "C", "B", "X"}},
                      StackCase{"TitlesAreExact", {"quillaret", "X"}, {"A"}, {"A", "quillaret", "X"}},
                      StackCase{"NothingToMake", {"X", "Q"}, {}, {"X", "Q"}}),
    testsupport::ParamName());

class LayerStackTest : public LineTypeHostTest {};

// Quillaret is moved ahead of X. It keeps its locked, hidden and non-printing flags, and its group
// keeps both paths.
TEST_F(LayerStackTest, MovedLayerKeepsItsAttributesAndArt) {
    NewDocument();
    Doc().AppendLayer("X");
    dh::Layer* q = Doc().AppendLayer("Quillaret");
    q->editable = false;
    q->visible = false;
    q->printed = false;
    dh::Art* group = AddArt(q->group.get(), kGroupArt, "marks", false);
    AddArt(group, kPathArt, "mark 1", false);
    AddArt(group, kPathArt, "mark 2", false);
    ASSERT_EQ(CreateLineTypeLayers({"A"}), 0);
    EXPECT_EQ(LayerTitles(), (Titles{"Quillaret", "A", "X"}));
    dh::Layer* moved = Doc().FindLayer("Quillaret");
    EXPECT_FALSE(moved->editable);
    EXPECT_FALSE(moved->visible);
    EXPECT_FALSE(moved->printed);
    ASSERT_EQ(moved->group->children.size(), 1u);
    EXPECT_EQ(moved->group->children[0]->children.size(), 2u);
}

TEST_F(LayerStackTest, FailedMoveLeavesTheStackAsItWas) {
    // Each host call in turn is made to fail. MoveLayerToTop then returns nonzero, and the layers
    // and the art stay unchanged.
    for (const char* operation : {"DuplicateArt", "GetFirstArtOfLayer"}) {
        NewDocument();
        Doc().AppendLayer("X");
        AddArt(Doc().AppendLayer("Tessavane")->group.get(), kPathArt, "mark", false);
        fHost->MutableOptions().failedOperations = {operation};
        EXPECT_NE(MoveLayerToTop(dh::ToHandle<AILayerHandle>(Doc().FindLayer("Tessavane"))), 0) << operation;
        EXPECT_EQ(LayerTitles(), (Titles{"X", "Tessavane"})) << operation;
        EXPECT_EQ(ArtOn("Tessavane"), Titles{"mark"});
        // The new layers are still made, below the run that could not be gathered.
        EXPECT_EQ(CreateLineTypeLayers({"A"}), 0);
        EXPECT_EQ(LayerTitles(), (Titles{"A", "X", "Tessavane"})) << operation;
        // The failures are cleared so the next iteration starts with a working host.
        fHost->MutableOptions().failedOperations.clear();
    }
}

// The first new layer cannot be titled, so an error comes back and no new layer remains in the
// stack.
TEST_F(LayerStackTest, HostErrorStopsTheRemainingLayers) {
    NewDocument();
    Doc().AppendLayer("X");
    fHost->MutableOptions().failedOperations = {"SetLayerTitle"};
    EXPECT_NE(CreateLineTypeLayers({"A", "B"}), 0);
    EXPECT_EQ(LayerTitles(), Titles{"X"});  // the layer that could not be titled is taken away again
}

}  // namespace
