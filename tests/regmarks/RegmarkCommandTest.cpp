// The register-marks command in the started plug-in, through its menu item and a double click on a
// mark tool: the item enabled only with a document, each action of the dialog, Cancel, and the
// placements that fail, which tell the user why and keep the marks the document had.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SPErrors.h"
#include "host/DialogDriver.h"
#include "host/HostActions.h"
#include "host/document/Document.h"
#include "host/document/DocumentJson.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LineTypeMessages.h"
#include "qtmanager/QtManager.h"
#include "regmarks/CutTool.h"
#include "regmarks/RegmarkCommand.h"
#include "regmarks/RegmarkErrors.h"
#include "tests/support/InProcessHost.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kItem = "Add kelvo Register Marks...";
constexpr const char* kRoundTool = "kelvo Register Round Mark Tool";
constexpr const char* kCrossTool = "kelvo Register Cross Mark Tool";
constexpr double d = 141.73;  // the orientation mark's offset, 50 mm

using Settings = std::vector<dh::DialogSetting>;

class RegmarkCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-regmark-command-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
        fs::create_directories(fFolder / "shared");
        SetLineTypeMessageSink([this](const std::string& text) { fMessages.push_back(text); });
        // The driver watches every Qt application made from now on.
        dh::DialogDriver::Instance().Reset();
        const int version = FYRNEL_TEST_HOST_VERSION;
        dh::HostOptions options = testsupport::OptionsFor(version, FYRNEL_TEST_BUNDLE);
        options.sharedDataFolder = (fFolder / "shared").string();
        options.prefsFile = (fFolder / "prefs.json").string();
        fHost = std::make_unique<testsupport::InProcessHost>(options);
        ASSERT_EQ(fHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
    }

    void TearDown() override {
        if (fHost) {
            fHost->Shutdown();
            TQADMQtManager::QtManager::DecreaseDialogCount();
            fHost.reset();
        }
        dh::DialogDriver::Instance().Reset();
        SetLineTypeMessageSink(nullptr);
        fs::remove_all(fFolder);
    }

    // A letter-size document with a rectangle on "Artwork".
    dh::Document& OpenDocument(const AIRealRect& art = {100, 400, 500, 100}) {
        fHost->SetDocument(std::make_unique<dh::Document>(612, 792));
        dh::Document& doc = *fHost->CurrentDocument();
        AddRect(doc.AppendLayer("Artwork"), art.left, art.top, art.right, art.bottom);
        fHost->FlushDeferred();
        return doc;
    }

    dh::Art* AddRect(dh::Layer* layer, double l, double t, double r, double b) {
        dh::Document& doc = *fHost->CurrentDocument();
        dh::Art* art = doc.AppendArt(layer->group.get(), kPathArt);
        const AIRealPoint corners[4] = {{l, b}, {r, b}, {r, t}, {l, t}};
        for (const AIRealPoint& p : corners) art->segments.push_back(AIPathSegment{p, p, p, true});
        art->closed = true;
        art->style.fillPaint = true;
        art->style.fill.color.kind = kGrayColor;
        art->name = "old";
        return art;
    }

    // Old marks: a layer "Regmark" at the top with one piece of art named "old".
    dh::Layer* AddOldMarks() {
        dh::Document& doc = *fHost->CurrentDocument();
        dh::Layer* layer = doc.InsertLayer(nullptr, kPlaceAboveAll);
        layer->title = "Regmark";
        AddRect(layer, 10, 20, 20, 10);
        fHost->FlushDeferred();
        return layer;
    }

    dh::MenuItemRecord& Item() {
        dh::MenuItemRecord* item = fHost->UI().FindItemByText(kItem);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // Queues the dialog's answer, then chooses the menu item.
    ASErr Choose(const Settings& settings, const std::string& press = "ok") {
        dh::DialogDriver::Instance().Queue(dh::DialogAnswer{settings, press, {}});
        return dh::ChooseMenuItem(*fHost, Item());
    }

    std::vector<dh::Art*> Marks() {
        std::vector<dh::Art*> marks;
        if (dh::Layer* layer = fHost->CurrentDocument()->FindLayer("Regmark")) {
            for (const auto& art : layer->group->children) marks.push_back(art.get());
        }
        return marks;
    }

    // The centres of the marks in the order they were drawn.
    std::vector<AIRealPoint> Centres() {
        std::vector<AIRealPoint> centres;
        const auto marks = Marks();
        for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
            const AIRealRect r = dh::Document::Bounds(**it, nullptr, 0);
            centres.push_back({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        }
        return centres;
    }

    const dh::Preferences::Value* Pref(const char* name) { return fHost->Prefs().Find("Fyrnel", name); }

    void ExpectNoDialogFailures() {
        for (const std::string& failure : dh::DialogDriver::Instance().Failures()) ADD_FAILURE() << failure;
        EXPECT_EQ(dh::DialogDriver::Instance().QueuedAnswers(), 0u) << "a dialog did not open";
    }

    fs::path fFolder;
    std::unique_ptr<testsupport::InProcessHost> fHost;
    std::vector<std::string> fMessages;
};

// Round marks of extent 20: size 20 pt without a stroke.
Settings RoundOf20(const char* action) { return {{"Size:", "20 pt"}, {"Stroke Weight:", "0 pt"}, {action, "on"}}; }

TEST_F(RegmarkCommandTest, TheItemIsEnabledExactlyWhileADocumentIsOpen) {
    dh::MenuItemRecord& item = Item();
    EXPECT_EQ(item.group, FYRNEL_TEST_HOST_VERSION >= 26 ? "fyrnel" : "fyrnel ");
    EXPECT_EQ(item.options, 0);
    EXPECT_FALSE(dh::MenuItemEnabled(*fHost, item));
    dh::DialogDriver::Instance().Queue(dh::DialogAnswer{{}, "cancel", {}});
    EXPECT_EQ(dh::ChooseMenuItem(*fHost, item), kAIMenuDisabledErr);
    EXPECT_EQ(dh::DialogDriver::Instance().AnsweredDialogs(), 0) << "no dialog without a document";
    dh::DialogDriver::Instance().Reset();

    OpenDocument();
    EXPECT_TRUE(dh::MenuItemEnabled(*fHost, item));
    fHost->SetDocument(nullptr);
    EXPECT_FALSE(dh::MenuItemEnabled(*fHost, item));
}

struct ActionCase {
    const char* name;
    AIRealRect art;
    Settings settings;
    std::vector<AIRealPoint> centres;
    const char* tool;       // the tool selected afterwards
    long long shape;        // "Shape" as stored (the shape + 1)
    long long action;       // "Action" as stored (the action + 1)
    bool crossMarks;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class RegmarkCommandAction : public RegmarkCommandTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(RegmarkCommandAction, PlacesTheMarksOfTheActionAndSelectsTheTool) {
    const ActionCase& c = GetParam();
    OpenDocument(c.art);
    AddOldMarks();
    ASSERT_EQ(Choose(c.settings), 0);
    fHost->FlushDeferred();
    ExpectNoDialogFailures();
    EXPECT_TRUE(fMessages.empty()) << fMessages.front();

    if (c.centres.empty()) {
        // Nothing is placed: the old marks stay.
        ASSERT_EQ(Marks().size(), 1u);
        EXPECT_EQ(Marks()[0]->name, "old");
    } else {
        const auto centres = Centres();
        ASSERT_EQ(centres.size(), c.centres.size());
        for (size_t i = 0; i < centres.size(); ++i) {
            EXPECT_NEAR(centres[i].h, c.centres[i].h, 1e-6) << "mark " << i;
            EXPECT_NEAR(centres[i].v, c.centres[i].v, 1e-6) << "mark " << i;
        }
        for (const dh::Art* mark : Marks()) {
            EXPECT_EQ(mark->name, "kelvo Regmark");
            // A round mark is one path, a cross more than one.
            EXPECT_EQ(mark->type == kPathArt, !c.crossMarks);
        }
        // The new layer took the old one's place at the top.
        EXPECT_EQ(fHost->CurrentDocument()->Layers()[0]->title, "Regmark");
        EXPECT_EQ(fHost->CurrentDocument()->Layers().size(), 2u);
    }
    ASSERT_NE(fHost->UI().selectedTool, nullptr);
    EXPECT_EQ(fHost->UI().selectedTool->name, c.tool);
    ASSERT_NE(Pref("SelectedTool"), nullptr);
    EXPECT_EQ(Pref("SelectedTool")->i, c.shape - 1);
    ASSERT_NE(Pref("Shape"), nullptr);
    EXPECT_EQ(Pref("Shape")->i, c.shape);
    ASSERT_NE(Pref("Action"), nullptr);
    EXPECT_EQ(Pref("Action")->i, c.action);
}

const AIRealRect kArt{100, 400, 500, 100};

Settings With(Settings settings, std::vector<dh::DialogSetting> more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegmarkCommandAction,
    ::testing::Values(
        ActionCase{"Manually", kArt, RoundOf20("Marks Manually"), {}, kRoundTool, 1, 1, false},
        ActionCase{"Corners", kArt,
                   RoundOf20("Corner Marks"),
                   {{80 + d, 80}, {80, 420}, {520, 420}, {520, 80}, {80, 80}},
                   kRoundTool, 1, 2, false},
        // A cross of size 16 on a 2 pt stroke without fill has extent 16.
        ActionCase{"CrossCorners", kArt,
                   {{"Shape:", "Cross"}, {"Size:", "16 pt"}, {"Stroke Weight:", "2 pt"}, {"Corner Marks", "on"}},
                   {{84 + d, 84}, {84, 416}, {516, 416}, {516, 84}, {84, 84}},
                   kCrossTool, 2, 2, true},
        // The worked automatic run: a density of 6 around a rectangle in the middle of the page.
        ActionCase{"Automatic", {100, 500, 400, 200},
                   With(RoundOf20("Auto Marks"), {{"#16", "6"}}),
                   {{57.826087, 214.347826}, {57.826087, 395.217391}, {80.434783, 519.565217},
                    {193.478261, 169.130435}, {283.913043, 530.869565}, {374.347826, 169.130435},
                    {442.173913, 293.478261}, {442.173913, 496.956522}},
                   kRoundTool, 1, 3, false}),
    testsupport::ParamName());

TEST_F(RegmarkCommandTest, CancelChangesNothing) {
    dh::Document& doc = OpenDocument();
    AddOldMarks();
    const std::string before = dh::DocumentToJson(doc);
    fHost->Prefs().Put("Fyrnel", "Size", dh::Preferences::Value{dh::Preferences::Type::Real, false, 0, 30.0, ""});
    ASSERT_EQ(Choose({{"Size:", "20 pt"}, {"Shape:", "Cross"}, {"Auto Marks", "on"}}, "cancel"), 0);
    fHost->FlushDeferred();
    ExpectNoDialogFailures();
    EXPECT_EQ(dh::DocumentToJson(doc), before);
    EXPECT_EQ(Pref("Size")->r, 30.0);
    EXPECT_EQ(Pref("Shape"), nullptr);
    EXPECT_EQ(Pref("SelectedTool"), nullptr);
    EXPECT_EQ(fHost->UI().selectedTool, nullptr);
    EXPECT_TRUE(fMessages.empty());
}

// What can keep the marks from being placed, and what the user is told.
enum class Trouble { kNoArtwork, kArtFillsTheArtboard, kArtHidden, kHostRefuses };

struct FailureCase {
    const char* name;
    Trouble trouble;
    const char* action;
    const char* message;
    ASErr error;  // what a double click on a tool returns (0: it shows the message too)
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RegmarkCommandFailure : public RegmarkCommandTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // The document with its old marks, in trouble.
    void Prepare() {
        const FailureCase& c = GetParam();
        dh::Document& doc = OpenDocument();
        AddOldMarks();
        switch (c.trouble) {
            case Trouble::kNoArtwork: doc.DisposeArt(doc.FindLayer("Artwork")->group->children.front().get()); break;
            case Trouble::kArtFillsTheArtboard: doc.Artboards()[0].bounds = {75, 425, 525, 75}; break;
            case Trouble::kArtHidden: doc.FindLayer("Artwork")->visible = false; break;
            case Trouble::kHostRefuses: fHost->MutableOptions().failedOperations = {"SetArtName"}; break;
        }
        doc.LayersChanged();
        fHost->FlushDeferred();
    }

    void ExpectOldMarksKept() {
        const auto& layers = fHost->CurrentDocument()->Layers();
        ASSERT_EQ(layers.size(), 2u);
        EXPECT_EQ(layers[0]->title, "Regmark");
        EXPECT_EQ(layers[1]->title, "Artwork");
        ASSERT_EQ(Marks().size(), 1u);
        EXPECT_EQ(Marks()[0]->name, "old");
    }
};

// The menu tells the user once and reports success to the host.
TEST_P(RegmarkCommandFailure, TheMenuCommandSaysWhyAndKeepsTheOldMarks) {
    const FailureCase& c = GetParam();
    Prepare();
    EXPECT_EQ(Choose(RoundOf20(c.action)), 0);
    fHost->FlushDeferred();
    ExpectNoDialogFailures();
    EXPECT_EQ(fMessages, std::vector<std::string>{c.message});
    fHost->MutableOptions().failedOperations = {};
    ExpectOldMarksKept();
}

// A double click hands an error to the host, which reports it: no message of the plug-in's own.
// Marks that do not fit are no error: the user is told and the host gets 0.
TEST_P(RegmarkCommandFailure, ADoubleClickOnAToolReturnsTheErrorOrSaysWhy) {
    const FailureCase& c = GetParam();
    Prepare();
    dh::DialogDriver::Instance().Queue(dh::DialogAnswer{RoundOf20(c.action), "ok", {}});
    EXPECT_EQ(dh::EditToolOptions(*fHost, *fHost->UI().FindToolByText(kCrossTool)), c.error);
    fHost->FlushDeferred();
    ExpectNoDialogFailures();
    EXPECT_EQ(fMessages, c.error == 0 ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    fHost->MutableOptions().failedOperations = {};
    ExpectOldMarksKept();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegmarkCommandFailure,
    ::testing::Values(
        FailureCase{"NoArtwork", Trouble::kNoArtwork, "Corner Marks", RegmarkText::kNoArtwork, kErrNoArtBounds},
        FailureCase{"NoArtworkAutomatic", Trouble::kNoArtwork, "Auto Marks", RegmarkText::kNoArtwork,
                    kErrNoArtBounds},
        FailureCase{"NoCornerFits", Trouble::kArtFillsTheArtboard, "Corner Marks", RegmarkText::kNotAllPlaced, 0},
        FailureCase{"NoFreeSpace", Trouble::kArtHidden, "Auto Marks", RegmarkText::kNoAutoRoom, 0},
        FailureCase{"HostRefuses", Trouble::kHostRefuses, "Corner Marks", RegmarkText::kNotAdded,
                    kAIInjectedFailureErr},
        FailureCase{"HostRefusesAutomatic", Trouble::kHostRefuses, "Auto Marks", RegmarkText::kNotAdded,
                    kAIInjectedFailureErr}),
    testsupport::ParamName());

// A locked or hidden "Regmark" layer is replaced like any other: the new marks on a layer of their
// own at the top, titled "Regmark", shown and unlocked; nothing is refused.
TEST_F(RegmarkCommandTest, ALockedOrHiddenRegmarkLayerIsReplaced) {
    struct Case {
        const char* name;
        bool locked, hidden;
        const char* action;
        size_t marks;
    };
    for (const Case c : {Case{"locked", true, false, "Corner Marks", 5}, Case{"hidden", false, true, "Auto Marks", 0},
                         Case{"both", true, true, "Corner Marks", 5}}) {
        SCOPED_TRACE(c.name);
        OpenDocument();
        dh::Layer* old = AddOldMarks();
        old->editable = !c.locked;
        old->visible = !c.hidden;
        fHost->CurrentDocument()->LayersChanged();
        fMessages.clear();
        ASSERT_EQ(Choose(RoundOf20(c.action)), 0);
        fHost->FlushDeferred();
        ExpectNoDialogFailures();
        EXPECT_TRUE(fMessages.empty()) << fMessages.front();
        const auto& layers = fHost->CurrentDocument()->Layers();
        ASSERT_EQ(layers.size(), 2u);
        EXPECT_EQ(layers[0]->title, "Regmark");
        EXPECT_TRUE(layers[0]->visible);
        EXPECT_TRUE(layers[0]->editable);
        EXPECT_EQ(layers[1]->title, "Artwork");
        const auto marks = Marks();
        if (c.marks) {
            EXPECT_EQ(marks.size(), c.marks);
        }
        EXPECT_GE(marks.size(), 2u);
        for (const dh::Art* mark : marks) EXPECT_EQ(mark->name, "kelvo Regmark");
    }
}

// Marks that fit are placed; then the user learns that the others did not.
TEST_F(RegmarkCommandTest, CornerMarksThatDoNotFitAreReportedOnceAfterTheOthersArePlaced) {
    dh::Document& doc = OpenDocument();
    AddOldMarks();
    doc.Artboards()[0].bounds = {60, 440, 540, 75};
    fHost->FlushDeferred();
    ASSERT_EQ(Choose(RoundOf20("Corner Marks")), 0);
    ExpectNoDialogFailures();
    EXPECT_EQ(fMessages, std::vector<std::string>{RegmarkText::kNotAllPlaced});
    const auto centres = Centres();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0].h, 80);
    EXPECT_EQ(centres[0].v, 420);
    EXPECT_EQ(centres[1].h, 520);
    EXPECT_EQ(centres[1].v, 420);
}

TEST_F(RegmarkCommandTest, ADoubleClickOnAToolWithoutADocumentDoesNothing) {
    dh::DialogDriver::Instance().Queue(dh::DialogAnswer{{}, "cancel", {}});
    EXPECT_EQ(dh::EditToolOptions(*fHost, *fHost->UI().FindToolByText(kRoundTool)), 0);
    EXPECT_EQ(dh::DialogDriver::Instance().AnsweredDialogs(), 0);
    EXPECT_EQ(Pref("Shape"), nullptr);
    dh::DialogDriver::Instance().Reset();
    // With a document it runs the command.
    OpenDocument();
    dh::DialogDriver::Instance().Queue(dh::DialogAnswer{RoundOf20("Corner Marks"), "ok", {}});
    EXPECT_EQ(dh::EditToolOptions(*fHost, *fHost->UI().FindToolByText(kRoundTool)), 0);
    ExpectNoDialogFailures();
    EXPECT_EQ(Marks().size(), 5u);
}

}  // namespace
