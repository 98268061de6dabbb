// The simulated host's suites and message routing, driven by a small plug-in written here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "AIArt.h"
#include "AIFilePath.h"
#include "AILayer.h"
#include "AICustomColor.h"
#include "AIMenu.h"
#include "AIPaintStyle.h"
#include "AINotifier.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "AIPreference.h"
#include "AITool.h"
#include "AIUnicodeStringSuite.h"
#include "SPBasic.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/HostActions.h"
#include "host/Script.h"
#include "host/document/Document.h"
#include "host/document/DocumentSvg.h"

namespace {

using namespace dh;

template <class T>
const T* Suite(const char* name, int32_t version) {
    const void* suite = nullptr;
    // A nonzero status from AcquireSuite becomes nullptr, and most callers dereference the result
    // unchecked, so the named suite must exist at that version. Host::Current() must already be
    // set, so this helper is used only after Start().
    if (Host::Current()->AcquireSuite(name, version, &suite) != 0) return nullptr;
    return static_cast<const T*>(suite);
}

// The plug-in under test: registers a menu item, a tool and two notifiers at start-up, makes art
// when its menu item is chosen, and records what reaches it.
struct FakePlugin {
    // Every caller and selector that reaches FakeMain is appended here in order. Tests compare the
    // whole vector, so any extra message the host routes changes the expectation. Start() clears
    // what start-up added.
    std::vector<std::string> events;
    // This is what the menu "go" selector returns. A test sets it to an error to make the menu
    // call fail after the plug-in has already run.
    ASErr goResult = 0;
    // AddMenuItem fills this at start-up, and later tests pass it back to change how the item is
    // enabled.
    AIMenuItemHandle menu = nullptr;
    AIToolHandle tool = nullptr;
} sFake;

// The plug-in's single entry point dispatches on the caller and selector strings. Start-up
// registers the plug-in's parts. A menu "go" makes path art and logs the NewArt status.
// Notifications log the notifier type, and tool messages log the selector with the cursor. Any
// other message is logged as "caller/selector", which is why "AI Menu/AI Update" shows up in the
// menu test.
ASErr FakeMain(const char* caller, const char* selector, void* message) {
    auto* common = static_cast<SPMessageData*>(message);
    const std::string c = caller, s = selector;
    if (c == kSPInterfaceCaller && s == kSPInterfaceStartupSelector) {
        auto* notifiers = Suite<AINotifierSuite>("AI Notifier Suite", 1004);
        AINotifierHandle n = nullptr;
        // The same handle variable is reused for both notifiers, because only the registration
        // matters here.
        notifiers->AddNotifier(common->self, "fake", "AI Document Changed Notifier", &n);
        notifiers->AddNotifier(common->self, "fake", "AI Art Properties Changed Notifier", &n);
        // Tests look this item up later by its text, "Do It".
        AIPlatformAddMenuItemDataUS item{"Window Utilities", ai::UnicodeString("Do It")};
        Suite<AIMenuSuite>("AI Menu Suite", 1011)->AddMenuItem(common->self, "do-it", &item, 0, &sFake.menu);
        AIAddToolData tool;
        tool.title = ai::UnicodeString("Fake Tool");
        Suite<AIToolSuite>("AI Tool Suite", 1019)->AddTool(common->self, "fake tool", &tool, 0, &sFake.tool);
        return 0;
    }
    if (c == kCallerAIMenu && s == kSelectorAIGoMenuItem) {
        sFake.events.push_back("go begin");
        AIArtHandle art = nullptr;
        // The art is made while the plug-in call is still open. The expected event order shows
        // that notifications caused here arrive only after this function returns.
        const ASErr error = Suite<AIArtSuite>("AI Art Suite", 1021)->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art);
        sFake.events.push_back("go end " + std::to_string(error));
        return sFake.goResult;
    }
    if (c == kCallerAINotify) {
        // For a notify message, the message is read as an AINotifierMessage, and its type is the
        // registered notifier name.
        sFake.events.push_back(std::string("notify ") + static_cast<AINotifierMessage*>(message)->type);
        return 0;
    }
    if (c == kCallerAITool) {
        const auto* m = static_cast<AIToolMessage*>(message);
        std::ostringstream line;
        // This produces lines such as "AI Mouse Down 12.5,40": the selector, then the cursor h and
        // v.
        line << s << " " << m->cursor.h << "," << m->cursor.v;
        sFake.events.push_back(line.str());
        return 0;
    }
    sFake.events.push_back(c + "/" + s);
    return 0;
}

class HostSuitesTest : public ::testing::Test {
protected:
    // Each test starts with empty plug-in state and a preferences file in a per-process temp
    // folder. The host version defaults to 26, and a test may change fOptions before calling
    // Start().
    void SetUp() override {
        sFake = FakePlugin{};
        fFolder = std::filesystem::temp_directory_path() / ("fyrnel-host-" + std::to_string(::getpid()));
        std::filesystem::create_directories(fFolder);
        fOptions.prefsFile = (fFolder / "prefs.json").string();
        fOptions.hostVersion = 26;
    }
    void TearDown() override {
        // The host is destroyed before the folder that holds its preferences file is removed.
        fHost.reset();
        std::filesystem::remove_all(fFolder);
    }
    // Options are read only when the host is built, so any change must come before this call. The
    // entry point is installed before Startup so the start-up message reaches FakeMain. The 612 by
    // 792 document gets "Layer 1", deferred work is flushed, and then events are cleared so a test
    // sees only its own traffic. Start() can be called again after fHost.reset() to get a new host
    // that uses the same preferences file.
    void Start() {
        fHost = std::make_unique<Host>(fOptions);
        fHost->UseEntryPoint(FakeMain);
        ASSERT_EQ(fHost->Startup(), 0);
        auto d = std::make_unique<Document>(612, 792);
        d->AppendLayer("Layer 1");
        fHost->SetDocument(std::move(d));
        fHost->FlushDeferred();
        sFake.events.clear();
    }

    std::filesystem::path fFolder;
    HostOptions fOptions;
    std::unique_ptr<Host> fHost;
};

// The host sends the update message before "go". Both notifications follow "go end 0", so they
// were held until the plug-in call finished.
TEST_F(HostSuitesTest, NotificationsArriveAfterTheCallReturns) {
    Start();
    MenuItemRecord* item = fHost->UI().FindItemByText("Do It");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ChooseMenuItem(*fHost, *item), 0);
    EXPECT_EQ(sFake.events, (std::vector<std::string>{"AI Menu/AI Update", "go begin", "go end 0",
                                                      "notify AI Art Properties Changed Notifier",
                                                      "notify AI Document Changed Notifier"}));
}

// Each type is queued once for a run of changes, and queued again for the changes after it was
// sent, in this host and in the next one.
TEST_F(HostSuitesTest, EveryRunOfChangesIsFollowedByItsNotifications) {
    // Art properties is expected before document changed, matching the order seen in the first
    // test.
    const std::vector<std::string> notified = {"notify AI Art Properties Changed Notifier",
                                               "notify AI Document Changed Notifier"};
    Start();
    // Repeating the menu call shows that a notifier, once sent, can be queued again for the next
    // run of changes.
    for (int round = 0; round < 3; ++round) {
        sFake.events.clear();
        ASSERT_EQ(ChooseMenuItem(*fHost, *fHost->UI().FindItemByText("Do It")), 0);
        // Only the last two events are checked, because the update and go events come before them.
        EXPECT_EQ(std::vector<std::string>(sFake.events.end() - 2, sFake.events.end()), notified) << round;
    }

    // Changes outside a plug-in call wait for the host to settle; two changes, one notification each.
    sFake.events.clear();
    // From here the art suite is called directly, outside any plug-in call.
    auto* art = Suite<AIArtSuite>("AI Art Suite", 1021);
    AIArtHandle made = nullptr;
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), 0);
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), 0);
    // Nothing is delivered until FlushDeferred. The two NewArt calls then yield a single pair of
    // notifications, not two pairs.
    EXPECT_TRUE(sFake.events.empty());
    fHost->FlushDeferred();
    EXPECT_EQ(sFake.events, notified);

    // A host that goes with notifications queued leaves nothing queued for the next.
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), 0);
    // The host is destroyed while a pair is still queued. The new host's flush must give exactly
    // one pair, with nothing carried over.
    fHost.reset();
    Start();
    // The suite is acquired again from the new host before it is used.
    art = Suite<AIArtSuite>("AI Art Suite", 1021);
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), 0);
    fHost->FlushDeferred();
    EXPECT_EQ(sFake.events, notified);
}

TEST_F(HostSuitesTest, MenuErrorFailsTheScriptLine) {
    Start();
    sFake.goResult = kAIInjectedFailureErr;
    std::istringstream script("new 100 100\n# comment\nmenu \"Do It\"\nmenu \"Nothing\"\nselect all\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScriptReporting(*fHost, script, "s", errors), 2);
    EXPECT_NE(errors.str().find("s:3: menu \"Do It\" returned error"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("s:4: no menu item \"Nothing\""), std::string::npos);

    // A disabled item is not run.
    fHost->SetDocument(nullptr);
    // With no document open, kIfOpenDocument leaves the item disabled. The host then refuses the
    // choice with kAIMenuDisabledErr, and not even the update message reaches the plug-in.
    Suite<AIMenuSuite>("AI Menu Suite", 1011)->UpdateMenuItemAutomatically(sFake.menu, 1, -1, 0, -1, 0, kIfOpenDocument, 0);
    sFake.events.clear();
    EXPECT_EQ(ChooseMenuItem(*fHost, *fHost->UI().FindItemByText("Do It")), kAIMenuDisabledErr);
    EXPECT_TRUE(sFake.events.empty());
}

// One scripted click arrives as select, track, down, up. Select carries cursor 0,0, and the other
// three carry the scripted point.
TEST_F(HostSuitesTest, ToolClick) {
    Start();
    std::istringstream script("tool \"Fake Tool\" click 12.5 40\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScriptReporting(*fHost, script, "s", errors), 0) << errors.str();
    EXPECT_EQ(sFake.events, (std::vector<std::string>{"AI Select 0,0", "AI Track Cursor 12.5,40",
                                                      "AI Mouse Down 12.5,40", "AI Mouse Up 12.5,40"}));
}

TEST_F(HostSuitesTest, ColourDialogAnswersAsScriptedAndRecordsWhatItWasGiven) {
    Start();
    auto* paint = Suite<AIPaintStyleSuite>("AI Paint Style Suite", 1010);
    ASSERT_NE(paint, nullptr);
    std::istringstream script("spot \"Thru-cut\" rgb:ff0000\ncolor-dialog rgb:0080ff\ncolor-dialog cancel\n"
                              "color-dialog spot:Thru-cut\ncolor-dialog none\ncolor-dialog spot:Missing\n"
                              "color-dialog\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScriptReporting(*fHost, script, "s", errors), 2);
    EXPECT_NE(errors.str().find("s:6: no custom colour \"Missing\""), std::string::npos) << errors.str();
    ASSERT_EQ(fHost->ColorDialogAnswers().size(), 4u);

    AIColor gray{};
    gray.kind = kGrayColor;
    gray.g.gray = 0.25;
    AIColor result = gray;
    // The document pointer is passed as the swatch list, so the request recorded for this call can
    // be compared against it.
    AISwatchListRef list = reinterpret_cast<AISwatchListRef>(fHost->CurrentDocument());
    // Answers are used in the order they were queued, and the comments note which answer each call
    // consumes.
    EXPECT_TRUE(paint->ShowColorDialog(&gray, list, &result));  // rgb:0080ff
    EXPECT_EQ(result.kind, kThreeColor);
    // The scripted green byte 80 in hex is 128, which becomes 128/255 as a fraction.
    EXPECT_DOUBLE_EQ(result.rgb.green, 128 / 255.0);
    result = gray;
    // When the answer is cancel, the call returns false and leaves result as it was.
    EXPECT_FALSE(paint->ShowColorDialog(&gray, nullptr, &result));  // cancel
    EXPECT_EQ(result.kind, kGrayColor);
    EXPECT_TRUE(paint->ShowColorDialog(&gray, nullptr, &result));  // the spot colour
    EXPECT_EQ(result.kind, kCustomColor);
    EXPECT_EQ(result.c.color, dh::ToHandle<AICustomColorHandle>(fHost->CurrentDocument()->FindCustomColor("Thru-cut")));
    EXPECT_TRUE(paint->ShowColorDialog(&gray, nullptr, &result));  // none
    EXPECT_EQ(result.kind, kNoneColor);
    result = gray;
    // The fifth call finds the queue empty. It is treated as a cancel, so it returns false and
    // leaves result untouched.
    EXPECT_FALSE(paint->ShowColorDialog(&gray, nullptr, &result));  // nothing queued: the user cancels
    EXPECT_EQ(result.kind, kGrayColor);

    // All five calls were recorded, including the one that had no answer. Each record keeps the
    // swatch list and the colour the plug-in passed in.
    ASSERT_EQ(fHost->ColorDialogRequests().size(), 5u);
    EXPECT_EQ(fHost->ColorDialogRequests()[0].swatches, list);
    EXPECT_EQ(fHost->ColorDialogRequests()[1].swatches, nullptr);
    EXPECT_EQ(fHost->ColorDialogRequests()[0].color.kind, kGrayColor);
    EXPECT_DOUBLE_EQ(fHost->ColorDialogRequests()[0].color.g.gray, 0.25);
    std::vector<std::string> lines;
    for (const std::string& line : fHost->Log().Lines()) {
        // Calling rfind with position 0 only tests whether the line starts with the prefix.
        if (line.rfind("color-dialog ", 0) == 0) lines.push_back(line);
    }
    // One log line is written per call, and it says whether a swatch list was given.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "color-dialog gray 0.25 with swatches");
    EXPECT_EQ(lines[1], "color-dialog gray 0.25 without swatches");
}

// A custom colour counts as spot only if it has kCustomSpotColor and still exists. A null handle,
// or the handle of a deleted colour, answers false.
TEST_F(HostSuitesTest, OnlyALiveSpotColourIsASpotColour) {
    Start();
    auto* custom = Suite<AICustomColorSuite>("AI Custom Color Suite", 1008);
    AICustomColor definition{};
    definition.kind = kCustomThreeColor;
    AICustomColorHandle process = nullptr;
    AICustomColorHandle spot = nullptr;
    ASSERT_EQ(custom->NewCustomColor(&definition, ai::UnicodeString("Process"), &process), 0);
    definition.flag = kCustomSpotColor;
    ASSERT_EQ(custom->NewCustomColor(&definition, ai::UnicodeString("Spot"), &spot), 0);
    EXPECT_FALSE(custom->IsSpotColor(process));
    EXPECT_TRUE(custom->IsSpotColor(spot));
    EXPECT_FALSE(custom->IsSpotColor(nullptr));
    ASSERT_EQ(custom->DeleteCustomColor(spot), 0);
    EXPECT_FALSE(custom->IsSpotColor(spot));
}

TEST_F(HostSuitesTest, PreferencesAreTypedAndKept) {
    Start();
    auto* prefs = Suite<AIPreferenceSuite>("AI Preference Suite", 1007);
    int32_t value = 17;
    // Reading a key that does not exist fails and leaves the output at 17.
    EXPECT_NE(prefs->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 17);  // untouched
    EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 2), 0);
    EXPECT_EQ(prefs->PutRealPreference("Fyrnel", "Size", 0.1), 0);
    // Section paths may contain a slash, and keys may contain non-ASCII characters.
    EXPECT_EQ(prefs->PutStringPreference("Fyrnel/Line Types", "Zünd", "a|b"), 0);
    double real = 0;
    // A key stored as an integer is not returned by the real getter. The call fails, and real
    // stays 0.
    EXPECT_NE(prefs->GetRealPreference("Fyrnel", "Shape", &real), 0);  // another type
    EXPECT_EQ(real, 0);
    // After the host is destroyed, the next Start() reads back all three values from
    // fOptions.prefsFile, so they outlive the host.
    fHost.reset();

    Start();
    prefs = Suite<AIPreferenceSuite>("AI Preference Suite", 1007);
    EXPECT_EQ(prefs->GetIntegerPreference("Fyrnel", "Shape", &value), 0);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(prefs->GetRealPreference("Fyrnel", "Size", &real), 0);
    EXPECT_EQ(real, 0.1);
    const char* text = nullptr;
    EXPECT_EQ(prefs->GetStringPreference("Fyrnel/Line Types", "Zünd", &text), 0);
    EXPECT_STREQ(text, "a|b");
}

TEST_F(HostSuitesTest, BrokenPreferencesFileIsKept) {
    { std::ofstream(fOptions.prefsFile) << "{ broken"; }
    Start();
    auto* prefs = Suite<AIPreferenceSuite>("AI Preference Suite", 1007);
    // The put succeeds, but the file on disk keeps its broken text unchanged.
    EXPECT_EQ(prefs->PutIntegerPreference("Fyrnel", "Shape", 2), 0);
    std::ifstream in(fOptions.prefsFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{ broken");
}

TEST_F(HostSuitesTest, LayersArtPathsAndStyles) {
    Start();
    auto* layers = Suite<AILayerSuite>("AI Layer Suite", 1013);
    auto* art = Suite<AIArtSuite>("AI Art Suite", 1021);
    auto* paths = Suite<AIPathSuite>("AI Path Suite", 1012);
    auto* styles = Suite<AIPathStyleSuite>("AI Path Style Suite", 1014);

    // A non-null starting value proves that GetLayerByTitle writes null when no layer has that
    // title.
    AILayerHandle layer = reinterpret_cast<AILayerHandle>(1);
    EXPECT_EQ(layers->GetLayerByTitle(&layer, ai::UnicodeString("Regmark")), 0);
    EXPECT_EQ(layer, nullptr);  // missing: null and no error

    AILayerHandle regmark = nullptr;
    ASSERT_EQ(layers->InsertLayer(nullptr, kPlaceAboveAll, &regmark), 0);
    layers->SetLayerTitle(regmark, ai::UnicodeString("Regmark"));
    AIArtHandle group = nullptr;
    // The new layer's first art is used as the container for paths placed in this layer.
    ASSERT_EQ(art->GetFirstArtOfLayer(regmark, &group), 0);
    AIArtHandle path = nullptr;
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceInsideOnTop, group, &path), 0);
    // Segments set past the end grow the path.
    for (int16_t i = 0; i < 4; ++i) {
        // Each segment puts both handles on the anchor and is a corner. Index i always equals the
        // current count, so each call adds one segment.
        AIPathSegment s{{double(i), 1}, {double(i), 1}, {double(i), 1}, true};
        EXPECT_EQ(paths->SetPathSegments(path, i, 1, &s), 0);
    }
    int16_t count = 0;
    paths->GetPathSegmentCount(path, &count);
    EXPECT_EQ(count, 4);

    AIPathStyle style{};
    style.strokePaint = true;
    style.stroke.width = 1.0 / 3.0;
    style.stroke.overprint = true;
    style.stroke.miterLimit = 7.25;
    style.stroke.dash.length = 1;
    style.stroke.dash.array[0] = 0.1;
    // The stroke values chosen are not exact in binary (1/3, 0.1), so reading them back equal
    // shows they are stored without change.
    ASSERT_EQ(styles->SetPathStyle(path, &style), 0);
    AIPathStyle back{};
    ASSERT_EQ(styles->GetPathStyle(path, &back, nullptr), 0);
    EXPECT_EQ(back.stroke.width, 1.0 / 3.0);
    EXPECT_EQ(back.stroke.miterLimit, 7.25);
    EXPECT_EQ(back.stroke.dash.array[0], 0.1);
    EXPECT_TRUE(back.stroke.overprint);

    // A locked layer takes no new art; a deleted layer's handles are refused.
    layers->SetLayerEditable(regmark, false);
    AIArtHandle refused = nullptr;
    // On a layer that cannot be edited, NewArt fails with kAILockedErr and leaves its output null.
    EXPECT_EQ(art->NewArt(kPathArt, kPlaceInsideOnTop, group, &refused), kAILockedErr);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(layers->DeleteLayer(regmark), 0);
    ai::UnicodeString title;
    // After deletion, the old layer handle is refused, and the path that was in the layer is no
    // longer valid art.
    EXPECT_NE(layers->GetLayerTitle(regmark, &title), 0);
    EXPECT_FALSE(art->ValidArt(path));
}

// A compound path and its member paths are painted alike: the paint set on a member is the compound's
// too, and the paint set on the compound reaches every member; an exported sheet shows it.
TEST_F(HostSuitesTest, ACompoundPathAndItsMembersShareTheirPaint) {
    Start();
    auto* art = Suite<AIArtSuite>("AI Art Suite", 1021);
    auto* paths = Suite<AIPathSuite>("AI Path Suite", 1012);
    auto* styles = Suite<AIPathStyleSuite>("AI Path Style Suite", 1014);
    auto* layers = Suite<AILayerSuite>("AI Layer Suite", 1013);
    AILayerHandle layer = nullptr;
    // Layer 0 is the "Layer 1" that Start() created.
    ASSERT_EQ(layers->GetNthLayer(0, &layer), 0);
    AIArtHandle group = nullptr;
    ASSERT_EQ(art->GetFirstArtOfLayer(layer, &group), 0);
    AIArtHandle compound = nullptr, first = nullptr, second = nullptr;
    ASSERT_EQ(art->NewArt(kCompoundPathArt, kPlaceInsideOnTop, group, &compound), 0);
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceInsideOnTop, compound, &first), 0);
    ASSERT_EQ(art->NewArt(kPathArt, kPlaceInsideOnTop, compound, &second), 0);
    const AIPathSegment corners[3] = {{{10, 10}, {10, 10}, {10, 10}, true},
                                      {{20, 10}, {20, 10}, {20, 10}, true},
                                      {{20, 20}, {20, 20}, {20, 20}, true}};
    ASSERT_EQ(paths->SetPathSegments(first, 0, 3, corners), 0);
    ASSERT_EQ(paths->SetPathSegments(second, 0, 3, corners), 0);
    ASSERT_EQ(art->SetArtName(compound, ai::UnicodeString("Shared")), 0);

    AIPathStyle red{};
    red.fillPaint = true;
    red.fill.color.kind = kThreeColor;
    red.fill.color.rgb.red = 1;
    // Paint is set on the first member only, yet the loop expects red fill on the compound and on
    // both members.
    ASSERT_EQ(styles->SetPathStyle(first, &red), 0);
    for (AIArtHandle each : {compound, first, second}) {
        AIPathStyle back{};
        ASSERT_EQ(styles->GetPathStyle(each, &back, nullptr), 0);
        EXPECT_TRUE(back.fillPaint);
        EXPECT_EQ(back.fill.color.kind, kThreeColor);
        EXPECT_EQ(back.fill.color.rgb.red, 1);
    }
    // The art name "Shared" becomes the SVG id, and the shared red fill appears with no stroke.
    const std::string svg = DocumentToSvg(*fHost->CurrentDocument());
    EXPECT_NE(svg.find("id=\"Shared\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ff0000\" stroke=\"none\""), std::string::npos) << svg;

    AIPathStyle none{};
    // An empty style set on the compound clears the fill on each member.
    ASSERT_EQ(styles->SetPathStyle(compound, &none), 0);
    for (AIArtHandle each : {first, second}) {
        AIPathStyle back{};
        ASSERT_EQ(styles->GetPathStyle(each, &back, nullptr), 0);
        EXPECT_FALSE(back.fillPaint);
    }
}

TEST_F(HostSuitesTest, Host24FilePathSuiteTakesNoFlags) {
    // The version must be set before Start(), because the host reads its options when it is built.
    fOptions.hostVersion = 24;
    Start();
    // At host 24, the 1006 file path suite is available, and NewFilePath takes no flags argument.
    auto* paths = Suite<AIFilePathSuite1006>("AI File Path Suite", 1006);
    ASSERT_NE(paths, nullptr);
    ai::FilePath path;
    EXPECT_EQ(paths->NewFilePath(ai::UnicodeString("/x/y"), &path), 0);
    ai::UnicodeString full;
    paths->GetFullPath(path, &full);
    EXPECT_EQ(full.as_UTF8(), "/x/y");
    // Host 24 also offers the newer document suite.
    EXPECT_NE(Suite<void>("AI Document Suite", 1019), nullptr);
}

TEST_F(HostSuitesTest, UnicodeStringsCountCodePoints) {
    Start();
    auto* strings = Suite<AIUnicodeStringSuite>("AI Unicode String Suite", 1009);
    ai::UnicodeString text;
    ASSERT_EQ(strings->Initialize(&text, "Z\xC3\xBCnd \xE2\x82\xAC", kAIUTF8CharacterEncoding), 0);
    size_t length = 0;
    strings->Length(text, &length);
    // Length counts code points, not UTF-8 bytes.
    EXPECT_EQ(length, 6u);
    char small[4];
    size_t needed = 0;
    // A 4-byte buffer is too small, so the call fails. It still reports through needed the full
    // size the text would take.
    EXPECT_NE(strings->GetAs(text, kAIUTF8CharacterEncoding, small, sizeof small, &needed), 0);
    EXPECT_EQ(needed, 10u);
    // Building a string from a null char pointer gives an empty string.
    EXPECT_EQ(ai::UnicodeString(static_cast<const char*>(nullptr)).length(), 0u);
}

}  // namespace

namespace {

// This makes a corner segment whose in and out handles both sit on the anchor.
AIPathSegment Point(double x, double y) { return AIPathSegment{{x, y}, {x, y}, {x, y}, true}; }

// The bounds the host keeps for art, for every set of flags a plug-in asks with, are those it
// computes afresh (bounds through a matrix are never kept) after each kind of change, for the art
// changed, the groups around it and art beside it.
TEST_F(HostSuitesTest, KeptBoundsFollowEveryChange) {
    // Here a and b are inside group, and group and c are directly inside the layer's own group.
    struct Handles {
        AIArtHandle group, a, b, c, layer;
    };
    const AIArtSuite* art = nullptr;
    const AIPathSuite* path = nullptr;
    const AIPathStyleSuite* style = nullptr;
    // Restyle reads the current style, changes one field and writes it back, so fields the change
    // does not touch keep their values.
    auto restyle = [&](AIArtHandle h, void (*change)(AIPathStyle&)) {
        AIPathStyle s{};
        AIBoolean advanced = false;
        ASSERT_EQ(style->GetPathStyle(h, &s, &advanced), 0);
        change(s);
        ASSERT_EQ(style->SetPathStyle(h, &s), 0);
    };
    // Each case makes one change after the bounds have been asked for and kept. The case's text
    // labels any failure.
    const struct Case {
        const char* change;
        std::function<void(const Handles&)> make;
    } cases[] = {
        {"a point moves", [&](const Handles& x) { const AIPathSegment p = Point(-40, 5); path->SetPathSegments(x.a, 1, 1, &p); }},
        {"segments are cut", [&](const Handles& x) { path->SetPathSegmentCount(x.b, 2); }},
        {"a path opens", [&](const Handles& x) { path->SetPathClosed(x.c, false); }},
        {"the stroke widens", [&](const Handles& x) { restyle(x.a, [](AIPathStyle& s) { s.stroke.width = 12; }); }},
        {"the stroke goes", [&](const Handles& x) { restyle(x.a, [](AIPathStyle& s) { s.strokePaint = false; }); }},
        {"art is hidden", [&](const Handles& x) { art->SetArtUserAttr(x.a, kArtHidden, kArtHidden); }},
        {"a group is hidden", [&](const Handles& x) { art->SetArtUserAttr(x.group, kArtHidden, kArtHidden); }},
        {"art joins the group", [&](const Handles& x) { art->ReorderArt(x.c, kPlaceInsideOnTop, x.group); }},
        {"art leaves the group", [&](const Handles& x) { art->ReorderArt(x.a, kPlaceAbove, x.group); }},
        {"art is deleted", [&](const Handles& x) { art->DisposeArt(x.b); }},
        {"art is copied into the group", [&](const Handles& x) {
             AIArtHandle copy = nullptr;
             art->DuplicateArt(x.c, kPlaceInsideOnBottom, x.group, &copy);
         }},
        {"new art is drawn", [&](const Handles& x) {
             AIArtHandle made = nullptr;
             art->NewArt(kPathArt, kPlaceInsideOnTop, x.group, &made);
             const AIPathSegment p[] = {Point(100, 100), Point(140, 180)};
             path->SetPathSegments(made, 0, 2, p);
         }},
    };
    // Bounds are asked with each of these flag sets, and the raw values are used as they stand.
    const int32_t flagSets[] = {0, kVisibleBounds, kExcludeHiddenObjectBounds, 0x50, 0x52, kNoStrokeBounds};
    // Passing a matrix makes the host compute bounds afresh. Comparing with the nullptr answer
    // therefore shows whether the kept bounds are current.
    const AIRealMatrix identity{1, 0, 0, 1, 0, 0};
    for (const Case& c : cases) {
        // A new host is built for each case, so bounds kept in one case cannot affect the next.
        Start();
        art = Suite<AIArtSuite>("AI Art Suite", 1021);
        path = Suite<AIPathSuite>("AI Path Suite", 1012);
        style = Suite<AIPathStyleSuite>("AI Path Style Suite", 1014);
        Document& d = *fHost->CurrentDocument();
        Handles x{};
        x.layer = ToHandle<AIArtHandle>(d.Layers().front()->group.get());
        ASSERT_EQ(art->NewArt(kGroupArt, kPlaceInsideOnTop, x.layer, &x.group), 0);
        for (AIArtHandle* h : {&x.a, &x.b}) ASSERT_EQ(art->NewArt(kPathArt, kPlaceInsideOnBottom, x.group, h), 0);
        ASSERT_EQ(art->NewArt(kPathArt, kPlaceInsideOnBottom, x.layer, &x.c), 0);
        const AIPathSegment a[] = {Point(0, 0), Point(10, 0), Point(10, 10)};
        const AIPathSegment b[] = {Point(20, 20), Point(30, 20), Point(30, 35)};
        // Path c has two segments with curve handles that reach y 70, and it is closed after its
        // segments are set.
        const AIPathSegment cc[] = {{{50, 50}, {50, 50}, {50, 70}, false}, {{60, 50}, {60, 70}, {60, 50}, false}};
        path->SetPathSegments(x.a, 0, 3, a);
        path->SetPathSegments(x.b, 0, 3, b);
        path->SetPathSegments(x.c, 0, 2, cc);
        path->SetPathClosed(x.c, true);
        restyle(x.a, [](AIPathStyle& s) {
            s.strokePaint = true;
            s.stroke.width = 4;
        });

        std::vector<AIArtHandle> all = {x.layer, x.group, x.a, x.b, x.c};
        auto ask = [&](AIArtHandle h, int32_t flags, const AIRealMatrix* m) {
            AIRealRect r{};
            EXPECT_EQ(art->GetArtTransformBounds(h, m, flags, &r), 0);
            return std::vector<double>{r.left, r.top, r.right, r.bottom};
        };
        for (AIArtHandle h : all) {
            // Asking once for every handle and flag set fills the kept bounds before the change is
            // made.
            for (int32_t flags : flagSets) ask(h, flags, nullptr);  // kept from here on
        }
        c.make(x);
        all.clear();
        // Art is listed again from the document after the change, because a case may delete, copy
        // or create art. The layer handle is then added to the list by hand.
        for (dh::Art* kept : d.AllArt()) all.push_back(ToHandle<AIArtHandle>(kept));
        all.push_back(x.layer);
        for (AIArtHandle h : all) {
            for (int32_t flags : flagSets) {
                // With nullptr the answer may come from the kept bounds, while the identity matrix
                // forces a fresh computation. Equal results show the kept bounds followed the
                // change.
                EXPECT_EQ(ask(h, flags, nullptr), ask(h, flags, &identity)) << c.change << ", flags " << flags;
                // Asked twice, the same.
                EXPECT_EQ(ask(h, flags, nullptr), ask(h, flags, &identity)) << c.change << ", flags " << flags;
            }
        }
        // Through a matrix the kept bounds are not answered.
        const AIRealMatrix moved{1, 0, 0, 1, 1000, 0};
        // A translation of 1000 in x must move the left edge by exactly 1000. For example, a left
        // of 0 must become 1000, which shows the matrix was applied rather than the kept value
        // returned.
        EXPECT_EQ(ask(x.layer, 0x50, &moved)[0], ask(x.layer, 0x50, nullptr)[0] + 1000) << c.change;
        // The host is destroyed before the next case calls Start() again.
        fHost.reset();
    }
}

}  // namespace
