// The simulated host's user-interface suites: panel colours by brightness, panel icons, blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "AIPanel.h"
#include "AIUserInterfaceTheme.h"
#include "SPBlocks.h"
#include "SPErrors.h"
#include "host/Host.h"
#include "host/Script.h"

namespace {

// Acquires a suite by name and version. A failure is recorded as a non-fatal check tagged with the
// suite name. The out pointer starts null, so a host that writes nothing hands back null, which
// every caller asserts against before use.
template <typename Suite>
const Suite* Acquire(dh::Host& host, const char* name, int32_t version) {
    const void* suite = nullptr;
    EXPECT_EQ(host.AcquireSuite(name, version, &suite), kNoErr) << name;
    return static_cast<const Suite*>(suite);
}

TEST(HostUISuites, ThemeColoursFollowTheBrightness) {
    dh::HostOptions options;
    dh::Host host(options);
    const auto* theme = Acquire<AIUserInterfaceThemeSuite>(host, kAIUserInterfaceThemeSuite, 1002);
    ASSERT_NE(theme, nullptr);
    struct Case {
        double brightness;
        bool dark;
    };
    // These cases put the light-to-dark switch between 0.5 and 0.25: brightness 1.0 and 0.5 must
    // give a light panel, while 0.25 and 0.0 must give a dark one.
    for (const Case& c : {Case{1.0, false}, Case{0.5, false}, Case{0.25, true}, Case{0.0, true}}) {
        SCOPED_TRACE(c.brightness);
        // The suite is not acquired again here, so each GetUIComponentColor call must read the
        // brightness as the options hold it at that moment.
        host.MutableOptions().uiBrightness = c.brightness;
        AIUIThemeColor background{};
        AIUIThemeColor text{};
        ASSERT_EQ(theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelBackground, &background), kNoErr);
        ASSERT_EQ(theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelText, &text), kNoErr);
        EXPECT_EQ(background.alpha, 1.0);
        // Only red and blue are compared, so red alone stands for the background's lightness in
        // the dark check and in the contrast check below.
        EXPECT_EQ(background.red, background.blue);
        EXPECT_EQ(background.red < 0.5, c.dark);
        EXPECT_GT(std::abs(background.red - text.red), 0.5) << "text stands out from its panel";
    }
    // This is seeded with a known value, so the rejected call below can be shown to leave its
    // output untouched.
    AIUIThemeColor untouched{0.25, 0.25, 0.25, 0.25};
    EXPECT_NE(theme->GetUIComponentColor(7, 0, &untouched), kNoErr);
    EXPECT_EQ(untouched.red, 0.25);
    EXPECT_NE(theme->GetUIComponentColor(kAIUIComponentPanel, 9, &untouched), kNoErr);
    // A null output pointer must be refused rather than written through.
    EXPECT_NE(theme->GetUIComponentColor(kAIUIComponentPanel, 0, nullptr), kNoErr);
}

TEST(HostUISuites, PanelIconsAreRecordedAndBlocksComeBack) {
    dh::HostOptions options;
    dh::Host host(options);
    const auto* panels = Acquire<AIPanelSuite>(host, kAIPanelSuite, 1004);
    const auto* blocks = Acquire<SPBlocksSuite>(host, kSPBlocksSuite, 2);
    ASSERT_NE(panels, nullptr);
    ASSERT_NE(blocks, nullptr);
    void* block = nullptr;
    // Both ids share one host block. The light set points at the first id and the dark set at the
    // second, each with a count of 1.
    ASSERT_EQ(blocks->AllocateBlock(2 * sizeof(uint32_t), "ids", &block), kNoErr);
    auto* ids = static_cast<uint32_t*>(block);
    ids[0] = 16100;
    ids[1] = 16200;
    const AIPanelIconIDs light{ids, 1};
    const AIPanelIconIDs dark{ids + 1, 1};
    // No panel was created for this ref, yet the call must succeed for a non-null ref. Only the
    // null ref on the next line must fail.
    EXPECT_EQ(panels->SetIconResourceID(reinterpret_cast<AIPanelRef>(0x10), &light, &dark), kNoErr);
    EXPECT_NE(panels->SetIconResourceID(nullptr, &light, &dark), kNoErr);
    EXPECT_EQ(blocks->FreeBlock(block), kNoErr);
    std::ostringstream log;
    for (const std::string& line : host.Log().Lines()) log << line << "\n";
    // The log must name both ids in light-then-dark order, and it is searched only after the block
    // is freed.
    EXPECT_NE(log.str().find("panel-icon light 16100 dark 16200"), std::string::npos) << log.str();
}

TEST(HostUISuites, BrightnessScriptCommandChecksItsValue) {
    dh::HostOptions options;
    dh::Host host(options);
    std::istringstream good("ui-brightness 0.25\n");
    dh::RunScript(host, good);
    EXPECT_EQ(host.Options().uiBrightness, 0.25);
    // A word, a value above 1 and a value below 0 must each throw ScriptError. The 0.25 set above
    // must then still hold, so a refused line changes nothing.
    for (const char* bad : {"ui-brightness dark\n", "ui-brightness 1.5\n", "ui-brightness -0.1\n"}) {
        SCOPED_TRACE(bad);
        std::istringstream script(bad);
        EXPECT_THROW(dh::RunScript(host, script), dh::ScriptError);
        EXPECT_EQ(host.Options().uiBrightness, 0.25);
    }
}

// What the panel procedures saw, for the panel tests.
struct PanelProcRecord {
    std::vector<std::string> calls;
};
// The procedures given to the panel suite are captureless lambdas, so they reach this record
// through a function-local static. Each test clears it before creating panels.
PanelProcRecord& ProcRecord() {
    static PanelProcRecord sRecord;
    return sRecord;
}

TEST(HostUISuites, PanelsKeepTheirSizeWithinTheLimitsAndNotifyAtOnce) {
    dh::HostOptions options;
    dh::Host host(options);
    const void* suite = nullptr;
    ASSERT_EQ(host.AcquireSuite("AI Panel Suite", 1004, &suite), kNoErr);
    const auto* panels = static_cast<const AIPanelSuite*>(suite);
    ProcRecord().calls.clear();
    AIPanelRef panel = nullptr;
    int owner = 0;
    ASSERT_EQ(panels->Create(host.PluginRef(), "Test Panel", "Title", 1, AIPanelSize{100, 50}, true, nullptr, &owner,
                             &panel),
              kNoErr);
    AIPanelRef again = nullptr;
    // Creating a second panel with the same id for the same plug-in must fail.
    EXPECT_NE(panels->Create(host.PluginRef(), "Test Panel", "Title", 1, AIPanelSize{100, 50}, true, nullptr, &owner,
                             &again),
              kNoErr);  // the id is taken
    panels->SetSizeChangedProc(panel, [](AIPanelRef) { ProcRecord().calls.push_back("size"); });
    panels->SetVisibilityChangedProc(panel, [](AIPanelRef, AIBoolean shown) {
        ProcRecord().calls.push_back(shown ? "shown" : "hidden");
    });
    EXPECT_EQ(panels->SetMaximumSize(panel, AIPanelSize{300, 200}), kNoErr);
    // Worked numbers: 500 wide against the 300 maximum comes back as 300, and 10 high comes back
    // as 50, the height the panel was created with.
    EXPECT_EQ(panels->SetSize(panel, AIPanelSize{500, 10}), kNoErr);
    AIPanelSize size{};
    panels->GetSize(panel, &size);
    EXPECT_EQ(size.width, 300);
    EXPECT_EQ(size.height, 50);
    EXPECT_EQ(ProcRecord().calls, (std::vector<std::string>{"size"}));  // inside the SetSize call
    panels->SetSize(panel, AIPanelSize{300, 50});                       // no change, no notification
    EXPECT_EQ(ProcRecord().calls.size(), 1u);
    std::istringstream script("panel-show \"Test Panel\"\npanel-resize \"Test Panel\" 120 80\npanel-hide \"Test Panel\"\n");
    dh::RunScript(host, script);
    // The script's show, resize and hide append four entries after the earlier "size" from
    // SetSize. Both their content and their order are checked exactly.
    EXPECT_EQ(ProcRecord().calls, (std::vector<std::string>{"size", "shown", "size", "size", "hidden"}));
    panels->GetSize(panel, &size);
    // The resize to 120 by 80 lies within the 300 by 200 maximum, so it is kept as given.
    EXPECT_EQ(size.width, 120);
    EXPECT_EQ(size.height, 80);
    std::istringstream unknown("panel-show \"No Such Panel\"\n");
    EXPECT_THROW(dh::RunScript(host, unknown), dh::ScriptError);
    AIPanelPlatformView* view = nullptr;
    ASSERT_EQ(panels->GetPlatformView(panel, &view), kNoErr);
    EXPECT_EQ(view->subview, nullptr);  // the host's view holds nothing of its own
    EXPECT_EQ(panels->Destroy(panel), kNoErr);
    // After Destroy, a second Destroy and a GetSize on the same ref must both fail. The ref is not
    // treated as live afterwards.
    EXPECT_NE(panels->Destroy(panel), kNoErr);
    EXPECT_NE(panels->GetSize(panel, &size), kNoErr);
    // The suite is released with the same name and version it was acquired with.
    host.ReleaseSuite("AI Panel Suite", 1004);
}

}  // namespace
