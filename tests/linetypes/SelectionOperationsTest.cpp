// Converting selected art to a line type, moving it to the layers of its line types, and telling
// which line types the selection uses, through the simulated host's document.
#include <gtest/gtest.h>

#include <functional>

#include "linetypes/LineTypeArt.h"
#include "linetypes/LineTypeMessages.h"
#include "tests/linetypes/LineTypeHost.h"

namespace {

using Strings = std::vector<std::string>;

class SelectionOperationsTest : public LineTypeHostTest {
protected:
    void SetUp() override {
        LineTypeHostTest::SetUp();
        // Reset is also called inside tests that loop over cases, so each case starts from the
        // same document: one layer, "Artwork", plus the Through Cut swatch.
        Reset();
    }

    // A new document with a layer "Artwork" and the swatch of the line type "Through Cut".
    void Reset() {
        NewDocument();
        // fArtwork is kept so that Root and the later tests can reach the layer's art group
        // directly.
        fArtwork = Doc().AppendLayer("Artwork");
        // fCut is the line type that the conversion tests pass in. fCutColour is its swatch's
        // colour, used to stroke the paths that should be recognised as Through Cut.
        fCut = CustomLineType("Through Cut", RGBDefinition(1, 0, 0));
        fCutColour = MakeSwatch(fCut);
    }

    // Root is the layer's top group and the parent of most art the tests add. The pointer is owned
    // by the layer.
    dh::Art* Root() { return fArtwork->group.get(); }

    // LinePath defaults to a width of 1.0. At the new document's scale that is the width
    // recognition accepts, and the tests change it to break or match the scale rule.
    dh::Art* LinePath(const std::string& name, bool selected, const AIColor& colour, double width = 1.0) {
        return AddArt(Root(), kPathArt, name, selected, LineStyle(colour, width));
    }

    // A path with no line type maps to "-", so every expectation compares one string. The name is
    // only read when GetArtLineType succeeds.
    std::string LineTypeOf(dh::Art* art) {
        std::string name;
        return GetArtLineType(dh::ToHandle<AIArtHandle>(art), name) ? name : "-";
    }

    dh::Layer* fArtwork = nullptr;
    LineType fCut;
    AIColor fCutColour{};
};

// Recognition needs every condition at once. Each variant below breaks exactly one of them and
// must give "-".
TEST_F(SelectionOperationsTest, RecognisesLineTypeArtExactly) {
    // This swatch comes from a definition with a fourth argument of 0. A path stroked with it must
    // not be recognised, as the "not spot" case below shows.
    const AIColor unspot = MakeSwatch(CustomLineType("No Spot", RGBDefinition(0, 1, 0, 0)));
    AICustomColor cmyk{};
    cmyk.kind = kCustomFourColor;
    cmyk.c.f = {1, 0, 0, 0};
    // This colour carries the spot flag but has the four-colour kind. The "four colour" case still
    // expects "-", so the flag alone is not enough.
    cmyk.flag = kCustomSpotColor;
    const AIColor fourColour = MakeSwatch(CustomLineType("Four Colour", cmyk));

    // There are three copies of the Through Cut style, each breaking one rule: fill painted,
    // stroke overprint off, or a process RGB stroke in place of the swatch colour.
    AIPathStyle filled = LineStyle(fCutColour, 1);
    filled.fillPaint = true;
    AIPathStyle noOverprint = LineStyle(fCutColour, 1);
    noOverprint.stroke.overprint = false;
    AIPathStyle process = LineStyle(fCutColour, 1);
    process.stroke.color.kind = kThreeColor;
    process.stroke.color.rgb = {1, 0, 0};

    EXPECT_EQ(LineTypeOf(LinePath("hairline", false, fCutColour)), "Through Cut");
    EXPECT_EQ(LineTypeOf(AddArt(Root(), kCompoundPathArt, "compound", false, LineStyle(fCutColour, 1))), "Through Cut");
    EXPECT_EQ(LineTypeOf(AddArt(Root(), kPathArt, "filled", false, filled)), "-");
    EXPECT_EQ(LineTypeOf(AddArt(Root(), kPathArt, "no overprint", false, noOverprint)), "-");
    EXPECT_EQ(LineTypeOf(AddArt(Root(), kPathArt, "process", false, process)), "-");
    // A width off by only 1e-15 is rejected, so the width comparison is exact, with no tolerance.
    EXPECT_EQ(LineTypeOf(LinePath("a hair wider", false, fCutColour, 1.0 + 1e-15)), "-");
    EXPECT_EQ(LineTypeOf(LinePath("not spot", false, unspot)), "-");
    EXPECT_EQ(LineTypeOf(LinePath("four colour", false, fourColour)), "-");

    // The accepted width is 1 / scale. At scale 10 that is 0.1, so the former 1-point width fails.
    // At scale 3, 1.0/3 matches exactly.
    Doc().SetScale(10);
    EXPECT_EQ(LineTypeOf(LinePath("at scale 10", false, fCutColour, 0.1)), "Through Cut");
    EXPECT_EQ(LineTypeOf(LinePath("1 pt at scale 10", false, fCutColour, 1)), "-");
    Doc().SetScale(3);
    EXPECT_EQ(LineTypeOf(LinePath("at scale 3", false, fCutColour, 1.0 / 3)), "Through Cut");
}

// Selected paths inside a group are listed one by one, and a compound path is listed whole. Text,
// a clip mask and the group holding selected art on another layer go to others, and unselected art
// is skipped.
TEST_F(SelectionOperationsTest, CollectsPathsAndWhatItCannotHandle) {
    dh::Art* group = AddArt(Root(), kGroupArt, "group", false);
    for (const char* n : {"g1", "g2", "g3"}) AddArt(group, kPathArt, n, true);
    dh::Art* compound = AddArt(Root(), kCompoundPathArt, "compound", true);
    AddArt(compound, kPathArt, "part", true);
    dh::Art* text = AddArt(Root(), kTextFrameArt, "text", true);
    dh::Art* clip = AddArt(Root(), kPathArt, "clip", true);
    // The clip-mask attribute turns an otherwise selected path into one that cannot be handled.
    clip->attributes |= kArtIsClipMask;
    AddArt(Root(), kPathArt, "unselected", false);
    // "marks" itself is not selected. Its selected children still make the group appear in others
    // as a single entry.
    dh::Art* marksGroup = AddArt(Doc().AppendLayer("Quillaret")->group.get(), kGroupArt, "marks", false);
    AddArt(marksGroup, kPathArt, "mark 1", true);
    AddArt(marksGroup, kPathArt, "mark 2", true);

    std::vector<AIArtHandle> paths;
    ArtSet others;
    CollectSelectedArt(paths, others);
    Strings names;
    for (AIArtHandle a : paths) names.push_back(Doc().Live<dh::Art>(a)->name);
    // Order follows the document. "part" is absent because its compound path is collected as one
    // piece.
    EXPECT_EQ(names, (Strings{"g1", "g2", "g3", "compound"}));
    EXPECT_EQ(others, (ArtSet{dh::ToHandle<AIArtHandle>(text), dh::ToHandle<AIArtHandle>(clip),
                              dh::ToHandle<AIArtHandle>(marksGroup)}));
    EXPECT_TRUE(HasSelectedArt());
}

TEST_F(SelectionOperationsTest, ConvertsPathsGroupsAndCompoundPaths) {
    dh::Art* group = AddArt(Root(), kGroupArt, "group", false);
    for (const char* n : {"g1", "g2", "g3"}) AddArt(group, kPathArt, n, true);
    dh::Art* compound = AddArt(Root(), kCompoundPathArt, "compound", true);
    dh::Art* part = AddArt(compound, kPathArt, "part", false);
    dh::Art* left = AddArt(Root(), kPathArt, "left alone", false);
    // At scale 4 the converted width must be 1 / 4 = 0.25, as checked below.
    Doc().SetScale(4);

    EXPECT_EQ(ConvertSelectionToLineType(fCut), 0);
    EXPECT_TRUE(Alerts().empty());
    // This checks g1, g3 and the compound path.
    for (dh::Art* art : {group->children[0].get(), group->children[2].get(), compound}) {
        EXPECT_EQ(LineTypeOf(art), "Through Cut") << art->name;
        // Only paint, colour, overprint and width change.
        EXPECT_EQ(art->style.stroke.width, 0.25);
        EXPECT_EQ(art->style.stroke.dash.length, 2);
        EXPECT_EQ(art->style.stroke.dash.array[1], 1.5);
        EXPECT_EQ(art->style.stroke.cap, 1);
        EXPECT_EQ(art->style.stroke.join, 2);
        EXPECT_EQ(art->style.stroke.miterLimit, 7);
    }
    // The compound path is converted as one piece; its member is painted with it, as in the host.
    EXPECT_EQ(LineTypeOf(part), "Through Cut");
    EXPECT_EQ(LineTypeOf(left), "-");

    std::set<std::string> used;
    // The names go into a set, so the three converted items yield a single "Through Cut".
    GetSelectedLineTypes(used);
    EXPECT_EQ(used, (std::set<std::string>{"Through Cut"}));
}

// Each arrangement must give exactly one kNotConverted alert. The call returns 0 even when
// conversion fails.
TEST_F(SelectionOperationsTest, ConversionFailuresAreReportedOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"text beside a path",
         [&] {
             LinePath("path", true, fCutColour, 2);
             AddArt(Root(), kTextFrameArt, "text", true);
         }},
        {"only art of another plug-in's layer",
         [&] { AddArt(Doc().AppendLayer("Quillaret")->group.get(), kPathArt, "mark", true); }},
        {"style cannot be written",
         [&] {
             AddArt(Root(), kPathArt, "path", true);
             // Naming an operation in failedOperations makes the simulated host fail that call.
             // The loop clears it after each case so it does not leak into the next one.
             fHost->MutableOptions().failedOperations = {"SetPathStyle"};
         }},
    };
    for (const Case& c : cases) {
        // Resetting and clearing alerts before each arrangement means a case sees only its own art
        // and its own alert.
        Reset();
        ClearAlerts();
        c.arrange();
        EXPECT_EQ(ConvertSelectionToLineType(fCut), 0);
        EXPECT_EQ(Alerts(), (Strings{LineTypeText::kNotConverted})) << c.name;
        fHost->MutableOptions().failedOperations.clear();
    }
    // The text beside a path: the path was converted all the same.
    Reset();
    // The same text-beside-a-path setup is rebuilt here, to check that a partial failure still
    // converts what it can.
    dh::Art* path = AddArt(Root(), kPathArt, "path", true);
    AddArt(Root(), kTextFrameArt, "text", true);
    ClearAlerts();
    ConvertSelectionToLineType(fCut);
    EXPECT_EQ(LineTypeOf(path), "Through Cut");
}

TEST_F(SelectionOperationsTest, LineTypeWithoutSpotSwatchConvertsNothing) {
    LineType process;
    process.name = ai::UnicodeString("Process");
    process.colour.color.kind = kThreeColor;
    process.colour.color.rgb = {0, 0, 1};
    MakeSwatch(process);  // a process-colour swatch: nothing to stroke a line type with
    dh::Art* path = AddArt(Root(), kPathArt, "path", true);
    // The style is copied before the attempt, so the stroke kind can be compared afterwards.
    const AIPathStyle before = path->style;
    EXPECT_EQ(ConvertSelectionToLineType(process), 0);
    EXPECT_EQ(path->style.stroke.color.kind, before.stroke.color.kind);
    // The fill stays painted, which shows the path's style was left untouched.
    EXPECT_TRUE(path->style.fillPaint);
    EXPECT_EQ(Alerts(), (Strings{LineTypeText::kNotConverted}));
    ClearAlerts();

    // Nothing selected: nothing to say.
    path->attributes = 0;
    EXPECT_EQ(ConvertSelectionToLineType(fCut), 0);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_FALSE(HasSelectedArt());
}

TEST_F(SelectionOperationsTest, MovesLineTypeArtToTheBottomOfItsLayer) {
    const LineType crease = CustomLineType("Crease", RGBDefinition(0, 1, 0));
    const AIColor creaseColour = MakeSwatch(crease);
    // The "Tessavane" layer is on top. The new Through Cut layer must land between it and Artwork.
    Doc().InsertLayer(nullptr, kPlaceAboveAll)->title = "Tessavane";
    dh::Layer* existing = Doc().AppendLayer("Crease");
    // The Crease layer already exists. It is reused in place, and moved art is added after
    // "already there".
    AddArt(existing->group.get(), kPathArt, "already there", false);
    LinePath("cut 1", true, fCutColour);
    dh::Art* group = AddArt(Root(), kGroupArt, "group", false);
    AddArt(group, kPathArt, "crease 1", true, LineStyle(creaseColour, 1));
    LinePath("cut 2", true, fCutColour);
    // This path has a line type but is unselected, so it must stay on Artwork.
    LinePath("unselected cut", false, fCutColour);

    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Through Cut", "Crease"}), 0);
    EXPECT_TRUE(Alerts().empty());
    // A newly made line-type layer sits directly above Artwork, while the existing Crease layer
    // keeps its place at the bottom.
    EXPECT_EQ(LayerTitles(), (Strings{"Tessavane", "Through Cut", "Artwork", "Crease"}));
    EXPECT_EQ(ArtOn("Through Cut"), (Strings{"cut 1", "cut 2"}));
    EXPECT_EQ(ArtOn("Crease"), (Strings{"already there", "crease 1"}));
    // The group stays behind, emptied of "crease 1". Moved paths keep their document order: "cut
    // 1" comes before "cut 2".
    EXPECT_EQ(ArtOn("Artwork"), (Strings{"group", "unselected cut"}));
}

// A line type may be titled as another plug-in's layer. Making a later line type's layer gathers
// those layers at the top, which copies them and deletes the originals: the paths that follow go to
// the copy, not to the layer that was there when the move began.
TEST_F(SelectionOperationsTest, MoveFindsTheLayerAgainAfterTheOtherLayersWereGathered) {
    const LineType tessavane = CustomLineType("Tessavane", RGBDefinition(0, 0, 1));
    const AIColor tessavaneColour = MakeSwatch(tessavane);
    const LineType crease = CustomLineType("Crease", RGBDefinition(0, 1, 0));
    const AIColor creaseColour = MakeSwatch(crease);
    // Quillaret sits at the top, and the Tessavane layer lies below Artwork.
    Doc().InsertLayer(nullptr, kPlaceAboveAll)->title = "Quillaret";
    Doc().AppendLayer("Tessavane");  // below "Artwork": the run is broken
    ASSERT_EQ(LayerTitles(), (Strings{"Quillaret", "Artwork", "Tessavane"}));
    LinePath("first", true, tessavaneColour);
    LinePath("crease", true, creaseColour);
    LinePath("second", true, tessavaneColour);

    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Tessavane", "Crease"}), 0);
    EXPECT_TRUE(Alerts().empty());
    // Both Tessavane paths end up on one layer even though the crease path lies between them, and
    // Artwork is left empty.
    EXPECT_EQ(LayerTitles(), (Strings{"Tessavane", "Quillaret", "Crease", "Artwork"}));
    EXPECT_EQ(ArtOn("Tessavane"), (Strings{"first", "second"}));
    EXPECT_EQ(ArtOn("Crease"), Strings{"crease"});
    EXPECT_EQ(ArtOn("Artwork"), Strings{});
}

TEST_F(SelectionOperationsTest, MoveFailuresAreReportedOnceEach) {
    const LineType crease = CustomLineType("Crease", RGBDefinition(0, 1, 0));
    const AIColor creaseColour = MakeSwatch(crease);
    // The Through Cut layer exists but is locked, so the cuts cannot go there.
    Doc().AppendLayer("Through Cut")->editable = false;  // locked
    LinePath("cut 1", true, fCutColour);
    LinePath("cut 2", true, fCutColour);
    AddArt(Root(), kPathArt, "crease", true, LineStyle(creaseColour, 1));
    AddArt(Root(), kTextFrameArt, "text", true);
    AddArt(Root(), kPathArt, "plain", true);

    // Crease is not chosen in the palette: its path stays too.
    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Through Cut"}), 0);
    // One call gives two alerts, each once. The locked layer gives kLayersLockedOrHidden, and the
    // art that stays (crease, text, plain) gives kNotMoved.
    EXPECT_EQ(Alerts(), (Strings{LineTypeText::kLayersLockedOrHidden, LineTypeText::kNotMoved}));
    EXPECT_EQ(ArtOn("Artwork"), (Strings{"cut 1", "cut 2", "crease", "text", "plain"}));
    // Only layers of the named line types are made. Crease was not named.
    EXPECT_FALSE(Doc().FindLayer("Crease"));

    // A hidden layer alone; the rest moves.
    ClearAlerts();
    Doc().FindLayer("Through Cut")->editable = true;
    // Now the Through Cut layer is unlocked but hidden. Moving only Crease never touches it, so
    // only kNotMoved is raised, by the text and the plain path.
    Doc().FindLayer("Through Cut")->visible = false;
    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Crease"}), 0);
    EXPECT_EQ(Alerts(), (Strings{LineTypeText::kNotMoved}));
    EXPECT_EQ(ArtOn("Crease"), Strings{"crease"});
    ClearAlerts();
    // Everything is deselected except "cut 1" and "cut 2". Their only obstacle is then the hidden
    // layer, which gives kLayersLockedOrHidden alone and leaves the layer empty.
    Doc().FindLayer("Crease")->group->children[0]->attributes = 0;
    for (auto& art : fArtwork->group->children) {
        if (art->type != kPathArt || art->name == "plain") art->attributes = 0;
    }
    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Through Cut"}), 0);
    EXPECT_EQ(Alerts(), (Strings{LineTypeText::kLayersLockedOrHidden}));
    EXPECT_EQ(ArtOn("Through Cut"), Strings{});

    // The line-type layer cannot be made: the art stays and is reported.
    ClearAlerts();
    // With the layer deleted, the move must create it. A failed InsertLayer leaves every path on
    // Artwork and gives kNotMoved. "crease" was already moved earlier.
    Doc().DeleteLayer(Doc().FindLayer("Through Cut"));
    fHost->MutableOptions().failedOperations = {"InsertLayer"};
    EXPECT_EQ(MoveSelectionToLineTypeLayers({"Through Cut"}), 0);
    EXPECT_EQ(Alerts(), (Strings{LineTypeText::kNotMoved}));
    EXPECT_EQ(ArtOn("Artwork"), (Strings{"cut 1", "cut 2", "text", "plain"}));

    // No names: nothing happens.
    ClearAlerts();
    // An empty list of names returns 0 with no alert.
    EXPECT_EQ(MoveSelectionToLineTypeLayers({}), 0);
    EXPECT_TRUE(Alerts().empty());
}

}  // namespace
