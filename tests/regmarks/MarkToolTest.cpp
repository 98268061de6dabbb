// The two register-mark tools in the started plug-in: registration, one mark per click at the
// cursor (with the precise cursor's offset and the zoom), the other tool's paint reset, the
// locked "Regmark" layer, and the tool selected again at the next start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/HostActions.h"
#include "host/document/Document.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LineTypeMessages.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutOption.h"
#include "regmarks/CutTool.h"
#include "tests/support/InProcessHost.h"

namespace fs = std::filesystem;

namespace {

// Tool names as the host UI shows them; Tool() looks tools up by this text.
constexpr const char* kRoundTool = "kelvo Register Round Mark Tool";
constexpr const char* kCrossTool = "kelvo Register Cross Mark Tool";

// Builds an integer preference value for Prefs().Put.
dh::Preferences::Value Integer(long long i) {
    dh::Preferences::Value v;
    v.type = dh::Preferences::Type::Integer;
    v.i = i;
    return v;
}

// Runs a host in-process for each test, with its own temporary folder named by process id and test
// name, and collects every message the plug-in sends to the user.
class MarkToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-tools-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
        fs::create_directories(fFolder / "shared");
        // The lambda captures this, so TearDown clears the sink before the fixture goes away.
        SetLineTypeMessageSink([this](const std::string& text) { fMessages.push_back(text); });
    }

    // The host stops first. The folder holding its preferences and shared data is removed only
    // after that.
    void TearDown() override {
        Stop();
        SetLineTypeMessageSink(nullptr);
        fs::remove_all(fFolder);
    }

    // Starts the host with the stored preferences given.
    void Start(const std::vector<std::pair<std::string, long long>>& prefs = {}) {
        // The stored preferences are written before Startup, so the plug-in finds them as it
        // starts.
        const int version = FYRNEL_TEST_HOST_VERSION;
        dh::HostOptions options = testsupport::OptionsFor(version, FYRNEL_TEST_BUNDLE);
        options.sharedDataFolder = (fFolder / "shared").string();
        options.prefsFile = (fFolder / "prefs.json").string();
        fHost = std::make_unique<testsupport::InProcessHost>(options);
        for (const auto& [key, value] : prefs) fHost->Prefs().Put("Fyrnel", key, Integer(value));
        // If startup fails, the ASSERT returns from Start with fCounted still false, so Stop will
        // not decrease a count that was never raised.
        ASSERT_EQ(fHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
        fCounted = true;
    }

    // Does nothing when no host runs, so TearDown may call it after a test already has.
    void Stop() {
        if (!fHost) return;
        fHost->Shutdown();
        if (fCounted) TQADMQtManager::QtManager::DecreaseDialogCount();
        fCounted = false;
        fHost.reset();
    }

    // A document with some artwork.
    dh::Document& OpenDocument() {
        // Replaces the current document. FlushDeferred delivers the pending notifications about
        // that change before any click.
        fHost->SetDocument(std::make_unique<dh::Document>(612, 792));
        dh::Document& doc = *fHost->CurrentDocument();
        dh::Art* art = doc.AppendArt(doc.AppendLayer("Artwork")->group.get(), kPathArt);
        art->segments = {AIPathSegment{{200, 200}, {200, 200}, {200, 200}, true},
                         AIPathSegment{{400, 500}, {400, 500}, {400, 500}, true}};
        fHost->FlushDeferred();
        return doc;
    }

    dh::ToolRecord& Tool(const char* name) {
        dh::ToolRecord* tool = fHost->UI().FindToolByText(name);
        EXPECT_NE(tool, nullptr) << name;
        return *tool;
    }

    // Returns the top-level art of the "Regmark" layer, or an empty list when there is no such
    // layer.
    std::vector<dh::Art*> Marks() {
        std::vector<dh::Art*> marks;
        if (dh::Layer* layer = fHost->CurrentDocument()->FindLayer("Regmark")) {
            for (const auto& art : layer->group->children) marks.push_back(art.get());
        }
        return marks;
    }

    // Midpoint of the art's bounds, used to compare a mark's position with the click.
    static AIRealPoint Centre(const dh::Art& art) {
        const AIRealRect r = dh::Document::Bounds(art, nullptr, 0);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // The colours a dialog could give: a red round mark, a red plus without a square.
    static AIColor Red() {
        AIColor red{};
        red.kind = kThreeColor;
        red.rgb = {1, 0, 0};
        return red;
    }
    // The round tool gets a red fill and no stroke. The cross tool gets no fill and a red stroke,
    // which gives a red plus with no backing square.
    static void PaintBothRed() {
        SetMarkPaint(CutPlugin::GetInstance()->GetTool(0), Red(), RegmarkNoColor());
        SetMarkPaint(CutPlugin::GetInstance()->GetTool(1), RegmarkNoColor(), Red());
    }

    // Counts the log lines that equal line exactly.
    int LogCount(const std::string& line) {
        int n = 0;
        for (const std::string& l : fHost->Log().Lines()) n += l == line;
        return n;
    }

    fs::path fFolder;
    std::unique_ptr<testsupport::InProcessHost> fHost;
    // True only between IncreaseDialogCount in Start and the matching decrease in Stop.
    bool fCounted = false;
    std::vector<std::string> fMessages;
};

TEST_F(MarkToolTest, BothToolsAreRegisteredInOneGroupWithTheCursorPositionAsInformation) {
    Start();
    dh::ToolRecord& round = Tool(kRoundTool);
    dh::ToolRecord& cross = Tool(kCrossTool);
    EXPECT_EQ(round.options, 1);
    EXPECT_EQ(round.sameGroupAs, -2);
    // Finds the round tool's index in the host's tool list; the cross tool must name that index as
    // both its group and its toolset.
    int16_t roundNumber = -1;
    for (size_t i = 0; i < fHost->UI().tools.size(); ++i) {
        if (fHost->UI().tools[i].get() == &round) roundNumber = static_cast<int16_t>(i);
    }
    EXPECT_EQ(cross.sameGroupAs, roundNumber);
    EXPECT_EQ(cross.sameToolsetAs, roundNumber);
    EXPECT_EQ(round.infoVars, (std::vector<int32_t>{15, 16}));
    EXPECT_EQ(cross.infoVars, (std::vector<int32_t>{15, 16}));
    // GetTool takes 0 for the round tool and 1 for the cross tool, and returns null for any other
    // index.
    ASSERT_NE(CutPlugin::GetInstance()->GetTool(0), nullptr);
    EXPECT_EQ(CutPlugin::GetInstance()->GetTool(0)->GetShape(), 0);
    EXPECT_EQ(CutPlugin::GetInstance()->GetTool(1)->GetShape(), 1);
    EXPECT_EQ(CutPlugin::GetInstance()->GetTool(2), nullptr);
    EXPECT_EQ(CutPlugin::GetInstance()->GetTool(-1), nullptr);
    // The same through a pointer to the index.
    for (int32_t index : {0, 1, 2, -1}) {
        EXPECT_EQ(CutPlugin::GetInstance()->GetToolAt(&index), CutPlugin::GetInstance()->GetTool(index)) << index;
    }
    // GetToolAt dereferences the index pointer and gives the same answer as GetTool; a null
    // pointer gives null.
    EXPECT_EQ(CutPlugin::GetInstance()->GetToolAt(nullptr), nullptr);
}

// precise is the value of the host's usePreciseCursors preference (0 leaves it unset). centre is
// where the mark should land, and cursor is the number the host must log once.
struct ClickCase {
    const char* name;
    const char* tool;
    int precise;
    double zoom;
    AIRealPoint click;
    AIRealPoint centre;
    int cursor;
};

class MarkToolClick : public MarkToolTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MarkToolClick, PlacesOneMarkAtTheCursor) {
    const ClickCase& c = GetParam();
    Start();
    // Written after Startup but before the click, so the click reads it.
    if (c.precise) fHost->Prefs().Put("", "usePreciseCursors", Integer(c.precise));
    dh::Document& doc = OpenDocument();
    doc.GetView().zoom = c.zoom;
    ASSERT_EQ(dh::ClickTool(*fHost, Tool(c.tool), c.click), 0);
    std::vector<dh::Art*> marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    const AIRealPoint centre = Centre(*marks[0]);
    EXPECT_NEAR(centre.h, c.centre.h, 1e-9);
    EXPECT_NEAR(centre.v, c.centre.v, 1e-9);
    EXPECT_EQ(LogCount("cursor " + std::to_string(c.cursor)), 1);
    EXPECT_EQ(LogCount("tool-info 15 16"), 1);
    // A second click adds a mark and keeps the first.
    ASSERT_EQ(dh::ClickTool(*fHost, Tool(c.tool), {300, 300}), 0);
    EXPECT_EQ(Marks().size(), 2u);
    // The tool used last is the one selected at the next start-up.
    const dh::Preferences::Value* stored = fHost->Prefs().Find("Fyrnel", "SelectedTool");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->i, std::string(c.tool) == kCrossTool ? 1 : 0);
    EXPECT_TRUE(fMessages.empty());
}

// With precise cursors, the mark sits at the click plus (−0.25, +0.5) divided by the zoom. At zoom
// 2, (100, 100) becomes (99.875, 100.25). At zoom 0.5, (50, 60) becomes (49.5, 61). Plain cursors
// place the mark exactly at the click.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkToolClick,
    ::testing::Values(ClickCase{"PreciseAtZoom2", kRoundTool, 1, 2.0, {100, 100}, {99.875, 100.25}, 16224},
                      ClickCase{"PlainAtZoom1", kRoundTool, 0, 1.0, {100, 100}, {100, 100}, 16221},
                      ClickCase{"PreciseAtZoomHalf", kCrossTool, 1, 0.5, {50, 60}, {49.5, 61}, 16224},
                      ClickCase{"PlainCrossAtZoom4", kCrossTool, 0, 4.0, {10, 20}, {10, 20}, 16223}),
    testsupport::ParamName());

TEST_F(MarkToolTest, AClickOnALockedOrHiddenRegmarkLayerAlertsAndReturnsTheError) {
    Start();
    dh::Document& doc = OpenDocument();
    dh::Layer* regmark = doc.AppendLayer("Regmark");
    // The first pass makes the layer locked but visible; the second makes it editable but hidden.
    // Each must fail on its own.
    for (const bool locked : {true, false}) {
        regmark->editable = !locked;
        regmark->visible = locked;
        doc.LayersChanged();
        fMessages.clear();
        const ASErr result = dh::ClickTool(*fHost, Tool(locked ? kRoundTool : kCrossTool), {100, 100});
        EXPECT_NE(result, 0);
        EXPECT_EQ(fMessages,
                  std::vector<std::string>{"Could not add regmarks because the regmark layer is locked or hidden."});
        // The "Regmark" layer exists but gets no mark.
        EXPECT_TRUE(Marks().empty());
    }
}

TEST_F(MarkToolTest, AClickResetsTheOtherToolsPaintAndUsesItsOwn) {
    Start();
    dh::Document& doc = OpenDocument();
    CutTool* round = CutPlugin::GetInstance()->GetTool(0);
    CutTool* cross = CutPlugin::GetInstance()->GetTool(1);
    PaintBothRed();
    // A click that leaves the document as it was (a locked "Regmark" layer) still resets the other
    // tool, and only that one.
    dh::Layer* regmark = doc.AppendLayer("Regmark");
    regmark->editable = false;
    // A click that fails on the locked layer still resets the other tool, here the cross, to a
    // four-colour black fill with no stroke. It leaves the clicked round tool's red fill alone.
    EXPECT_NE(dh::ClickTool(*fHost, Tool(kRoundTool), {100, 100}), 0);
    EXPECT_EQ(cross->GetFillColor().kind, kFourColor);
    EXPECT_EQ(cross->GetFillColor().f.black, 1.0);
    EXPECT_EQ(cross->GetStrokeColor().kind, kNoneColor);
    EXPECT_EQ(round->GetFillColor().kind, kThreeColor);
    // The mark takes the clicked tool's paint.
    regmark->editable = true;
    ASSERT_EQ(dh::ClickTool(*fHost, Tool(kRoundTool), {100, 100}), 0);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_TRUE(Marks()[0]->style.fillPaint);
    // The mark takes the round tool's red three-colour fill, not the reset black.
    EXPECT_EQ(Marks()[0]->style.fill.color.kind, kThreeColor);
    // Placing it changed the document, not which document is current: the tool keeps its paint.
    EXPECT_EQ(round->GetFillColor().kind, kThreeColor);
}

// A red cross from the dialog stays red click after click while the user works on the document;
// another document, or none, brings both tools back to black fill and no stroke.
TEST_F(MarkToolTest, ToolsKeepTheirPaintUntilAnotherDocumentIsCurrent) {
    Start();
    OpenDocument();
    CutTool* round = CutPlugin::GetInstance()->GetTool(0);
    CutTool* cross = CutPlugin::GetInstance()->GetTool(1);
    PaintBothRed();
    for (const AIRealPoint click : {AIRealPoint{100, 100}, AIRealPoint{150, 100}, AIRealPoint{200, 100}}) {
        ASSERT_EQ(dh::ClickTool(*fHost, Tool(kCrossTool), click), 0);
        // Adding a layer and flushing counts as an edit to the same document and must not reset
        // the tools.
        fHost->CurrentDocument()->AppendLayer("Edited");  // the user edits between the clicks
        fHost->CurrentDocument()->LayersChanged();
        fHost->FlushDeferred();
    }
    const std::vector<dh::Art*> marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    for (const dh::Art* mark : marks) {
        // A plus filled red, with no backing square.
        ASSERT_EQ(mark->type, kCompoundPathArt);
        ASSERT_EQ(mark->children.size(), 1u);
        EXPECT_TRUE(mark->children[0]->style.fillPaint);
        EXPECT_EQ(mark->children[0]->style.fill.color.kind, kThreeColor);
        EXPECT_EQ(mark->children[0]->style.fill.color.rgb.red, 1);
    }
    // After three clicks and edits, the cross tool's stroke is still the red three-colour paint.
    EXPECT_EQ(cross->GetStrokeColor().kind, kThreeColor);

    struct Change {
        const char* name;
        bool document;  // false: no document
    };
    for (const Change change : {Change{"another document", true}, Change{"no document", false}}) {
        SCOPED_TRACE(change.name);
        // Painting both tools red before each change makes each change prove the reset on its own.
        PaintBothRed();
        if (change.document) {
            OpenDocument();
        } else {
            fHost->SetDocument(nullptr);
            fHost->FlushDeferred();
        }
        for (const CutTool* tool : {round, cross}) {
            EXPECT_EQ(tool->GetFillColor().kind, kFourColor);
            EXPECT_EQ(tool->GetFillColor().f.black, 1.0);
            EXPECT_EQ(tool->GetStrokeColor().kind, kNoneColor);
        }
    }
}

// A stored stroke weight of zero still lets the round tool draw its four-segment circle. The cross
// mark falls back to one millimetre instead.
TEST_F(MarkToolTest, TheStoredShapeDecidesTheMarkAndACrossWithoutWeightGetsOneMillimetre) {
    Start();
    OpenDocument();
    dh::Preferences::Value zero;
    zero.type = dh::Preferences::Type::Real;
    zero.r = 0;
    fHost->Prefs().Put("Fyrnel", "StrokeWeight", zero);
    ASSERT_EQ(dh::ClickTool(*fHost, Tool(kRoundTool), {100, 100}), 0);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_EQ(Marks()[0]->type, kPathArt);
    EXPECT_EQ(Marks()[0]->segments.size(), 4u);
    // The round tool stays selected while the stored shape says cross ("Shape" is the shape + 1).
    fHost->Prefs().Put("Fyrnel", "Shape", Integer(2));
    ASSERT_EQ(dh::ClickTool(*fHost, Tool(kRoundTool), {200, 200}), 0);
    std::vector<dh::Art*> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    // The test does not fix the order of marks in the layer, so it takes whichever mark is the
    // group.
    const dh::Art* cross = marks[0]->type == kGroupArt ? marks[0] : marks[1];
    ASSERT_EQ(cross->type, kGroupArt);
    const dh::Art* plus = nullptr;
    for (const auto& child : cross->children) {
        if (child->segments.size() == 12) plus = child.get();
    }
    ASSERT_NE(plus, nullptr);
    // The check for the millimetre is the vertical distance between the plus's first and last
    // points.
    EXPECT_NEAR(plus->segments[11].p.v - plus->segments[0].p.v, kOneMillimetre, 1e-9);
    EXPECT_NEAR(Centre(*cross).h, 200, 1e-9);
}

struct SavedToolCase {
    const char* name;
    long long stored;
    const char* selected;  // null: no tool selected
};

class SavedTool : public MarkToolTest, public ::testing::WithParamInterface<SavedToolCase> {};

// In this table, only a stored 1 leads to a selection at start-up. 0, 2 and −1 leave no tool
// selected and never take the tool token.
TEST_P(SavedTool, OnlyAToolsIndexIsSelectedOnceTheHostIsReady) {
    const SavedToolCase& c = GetParam();
    Start({{"SelectedTool", c.stored}});
    dh::ToolRecord* selected = fHost->UI().selectedTool;
    const std::vector<std::string> log = fHost->Log().Lines();
    if (c.selected) {
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->name, c.selected);
        // Asked for once the host's initialisation is dispatched, inside the token; the host makes
        // the selection when the plug-in call has returned.
        auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
        EXPECT_LT(at("notify AI OwlApp Init Dispatched Notifier (1)"), at("tool-token acquire"));
        EXPECT_LT(at("tool-token acquire"), at("tool-token release"));
        EXPECT_LT(at("tool-token release"), at(std::string("select-tool ") + c.selected));
        EXPECT_LT(at(std::string("select-tool ") + c.selected), static_cast<long>(log.size()));
        // The token is taken and released exactly once.
        EXPECT_EQ(std::count(log.begin(), log.end(), "tool-token acquire"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "tool-token release"), 1);
    } else {
        EXPECT_EQ(selected, nullptr);
        EXPECT_EQ(std::count(log.begin(), log.end(), "tool-token acquire"), 0);
    }
}

// Each case pairs a stored SelectedTool with the tool that should be selected afterwards, or null
// for none.
INSTANTIATE_TEST_SUITE_P(Table, SavedTool,
                         ::testing::Values(SavedToolCase{"Cross", 1, kCrossTool}, SavedToolCase{"Round", 0, nullptr},
                                           SavedToolCase{"OutOfRange", 2, nullptr},
                                           SavedToolCase{"Negative", -1, nullptr}),
                         testsupport::ParamName());

}  // namespace
