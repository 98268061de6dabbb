// The message registries: registration with the host, routing by handle and selector, the rules
// for adding and removing, shut-down order; and the menu groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "AIMenu.h"
#include "AITimer.h"
#include "AITool.h"
#include "SPMessages.h"
#include "tests/support/InProcessHost.h"
#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AIMenuHandler.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_AINotifierHandler.h"
#include "wrapper/HXW_AITimer.h"
#include "wrapper/HXW_AITimerHandler.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/HXW_AIToolHandler.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_HostHandle.h"
#include "wrapper/HXW_ImageMap.h"
#include "wrapper/PluginMain.h"

namespace {

// Event log written by every test object's overrides and destructors. The fixture clears it in
// SetUp; the through-host test clears it itself.
std::vector<std::string> sEvents;

// A menu under "Window Utilities" that logs attach, go, update and deletion. Go answers the
// goResult given to the constructor, so tests can see whether it reaches the caller unchanged.
class TestMenu : public HXW_AIMenu {
public:
    TestMenu(HXW_AIPlugin* plugin, const char* name, ASErr goResult = 0)
        : HXW_AIMenu(plugin, "Window Utilities", name, 0), fName(name), fGoResult(goResult) {}
    ~TestMenu() override { sEvents.push_back("delete menu " + fName); }
    ASErr Attach() override {
        sEvents.push_back("attach " + fName);
        return 0;
    }
    ASErr Go(AIMenuMessage*) override {
        sEvents.push_back("go " + fName);
        return fGoResult;
    }
    ASErr Update(AIMenuMessage*) override {
        sEvents.push_back("update " + fName);
        return 0;
    }

private:
    std::string fName;
    ASErr fGoResult;
};

// A notifier for the host's "Test Notifier" that logs each notification and its deletion.
class TestNotifier : public HXW_AINotifier {
public:
    TestNotifier(HXW_AIPlugin* plugin, const std::string& name)
        : HXW_AINotifier(plugin, name.c_str(), "Test Notifier"), fName(name) {}
    ~TestNotifier() override { sEvents.push_back("delete notifier " + fName); }
    ASErr Notify(AINotifierMessage*) override {
        sEvents.push_back("notify " + fName);
        return 77;  // the registry does not pass it on
    }

private:
    std::string fName;
};

// Each tool operation records itself and answers a code of its own.
class TestTool : public HXW_AITool {
public:
    // The icon defaults to 16201, and null tool data is passed, which the icon test shows
    // registers a tool without a title, in a group and toolset of its own.
    TestTool(HXW_AIPlugin* plugin, const std::string& name, int32_t icon = 16201)
        : HXW_AITool(plugin, name.c_str(), "Tip", 1, icon, nullptr), fName(name) {}
    ~TestTool() override { sEvents.push_back("delete " + fName); }
    ASErr EditOptions(AIToolMessage*) override { return Record("EditOptions", 1); }
    ASErr TrackCursor(AIToolMessage*) override { return Record("TrackCursor", 2); }
    ASErr MouseDown(AIToolMessage*) override { return Record("MouseDown", 3); }
    ASErr MouseDrag(AIToolMessage*) override { return Record("MouseDrag", 4); }
    ASErr MouseUp(AIToolMessage*) override { return Record("MouseUp", 5); }
    ASErr Select(AIToolMessage*) override { return Record("Select", 6); }
    ASErr Deselect(AIToolMessage*) override { return Record("Deselect", 7); }
    ASErr Reselect(AIToolMessage*) override { return Record("Reselect", 8); }

private:
    // Logs "<name> <operation>" and returns that operation's code, 1 to 8, so a dispatch result
    // shows which operation ran.
    ASErr Record(const char* what, ASErr result) {
        sEvents.push_back(fName + " " + what);
        return result;
    }
    std::string fName;
};

// A timer matched by the handle it was built with. Go logs the selector and answers 9, which the
// timer test shows is not passed back.
class TestTimer : public HXW_AITimer {
public:
    explicit TestTimer(AITimerHandle handle) : fHandle(handle) {}
    ~TestTimer() override { sEvents.push_back("delete timer"); }
    AITimerHandle GetHandle() const override { return fHandle; }
    ASErr Go(void*, const char* selector) override {
        sEvents.push_back(std::string("timer ") + selector);
        return 9;
    }

private:
    AITimerHandle fHandle;
};

class RegistriesTest : public WrapperHostTest {
protected:
    // Events are cleared before Start, so each test begins with an empty log.
    void SetUp() override {
        WrapperHostTest::SetUp();
        sEvents.clear();
        Start();
    }

    // Goes straight to the plug-in's dispatcher, bypassing the host and PluginMain.
    ASErr Dispatch(const char* caller, const char* selector, void* message) {
        return fPlugin->Dispatch(caller, selector, message);
    }

    // Fills the common message data and the menu's host handle, which is what the menu registry
    // matches on.
    ASErr SendMenu(const char* selector, const HXW_AIMenu* menu) {
        AIMenuMessage m{};
        m.d = fHost->CommonMessage();
        m.menuItem = HXW_GetHostHandle(menu);
        return Dispatch(kCallerAIMenu, selector, &m);
    }

    // The tool handle may be null, to show that a message naming no registered tool reaches
    // nobody.
    ASErr SendTool(const char* selector, AIToolHandle tool) {
        AIToolMessage m{};
        m.d = fHost->CommonMessage();
        m.tool = tool;
        return Dispatch(kCallerAITool, selector, &m);
    }
};

TEST_F(RegistriesTest, MenuResultReachesTheHostUnchangedAndNoOtherRegistrySeesIt) {
    auto* menu = new TestMenu(fPlugin.get(), "Add Marks...", 0x1234);
    fPlugin->AddMenu(menu);
    fPlugin->AddTool(new TestTool(fPlugin.get(), "Tool"));
    // The menu's 0x1234 comes back unchanged, even with a tool also registered.
    EXPECT_EQ(SendMenu(kSelectorAIGoMenuItem, menu), 0x1234);
    EXPECT_EQ(SendMenu(kSelectorAIUpdateMenuItem, menu), 0);
    // A selector that is neither Go nor Update reaches nobody, in any registry.
    EXPECT_EQ(SendMenu("AI Something", menu), 0);
    // The tool registered alongside logs nothing for any of these messages.
    EXPECT_EQ(sEvents, (std::vector<std::string>{"attach Add Marks...", "go Add Marks...", "update Add Marks..."}));
}

// The same through the host's own messages to the started plug-in: the menu's result comes back to
// the host as it is, a notification is answered 0.
TEST(RegistriesThroughTheHost, ResultsReachTheHostAsTheRegistriesGiveThem) {
    // Cleared by hand, since this test does not use the fixture.
    sEvents.clear();
    testsupport::InProcessHost host{testsupport::OptionsFor(FYRNEL_TEST_HOST_VERSION)};
    ASSERT_EQ(host.Startup(), 0);
    HXW_AIPlugin* plugin = HXW_CurrentPlugin();
    ASSERT_NE(plugin, nullptr);
    auto* menu = new TestMenu(plugin, "m", 0x1234);
    plugin->AddMenu(menu);
    plugin->AddNotifier(new TestNotifier(plugin, "n"));
    AIMenuMessage message{};
    message.d = host.CommonMessage();
    message.menuItem = HXW_GetHostHandle(menu);
    // Through the host the menu's 0x1234 still arrives unchanged, while the notification below is
    // answered 0 despite Notify's 77.
    EXPECT_EQ(host.Send(kCallerAIMenu, kSelectorAIGoMenuItem, &message), 0x1234);
    EXPECT_EQ(host.Send(kCallerAIMenu, kSelectorAIUpdateMenuItem, &message), 0);
    EXPECT_EQ(host.Notify("Test Notifier"), 0);
    EXPECT_EQ(sEvents, (std::vector<std::string>{"attach m", "go m", "update m", "notify n"}));
    EXPECT_EQ(host.Shutdown(), 0);
}

TEST_F(RegistriesTest, MenuAddedTwiceIsAttachedTwiceButRegisteredOnce) {
    auto* menu = new TestMenu(fPlugin.get(), "Once");
    // Adding the same menu twice attaches it twice but keeps a single registry entry.
    EXPECT_EQ(fPlugin->AddMenu(menu), 0);
    EXPECT_EQ(fPlugin->AddMenu(menu), 0);
    EXPECT_EQ(fPlugin->MenuHandler()->Menus().size(), 1u);
    SendMenu(kSelectorAIGoMenuItem, menu);
    EXPECT_EQ(sEvents, (std::vector<std::string>{"attach Once", "attach Once", "go Once"}));
    EXPECT_EQ(fPlugin->RemoveMenu(menu), 0);
    // Once removed, a second removal is refused with kErrRemoveMenu.
    EXPECT_EQ(fPlugin->RemoveMenu(menu), kErrRemoveMenu);
    // Re-added, then deleted: the destructor alone takes it out of the registry.
    EXPECT_EQ(fPlugin->AddMenu(menu), 0);
    // Deleted: gone from the registry; removing a menu that was never added is refused.
    delete menu;
    EXPECT_TRUE(fPlugin->MenuHandler()->Menus().empty());
    TestMenu other(fPlugin.get(), "Other");
    EXPECT_EQ(fPlugin->MenuHandler()->Remove(&other), kErrRemoveMenu);
}

TEST_F(RegistriesTest, MenuItemKeyAndTitle) {
    // Construction alone adds the item. The key replaces '/' with '-' ("a/b" becomes "a-b") while
    // the title keeps the slash; a leading '-' is kept in both.
    TestMenu slashed(fPlugin.get(), "a/b");
    TestMenu separator(fPlugin.get(), "-Sep");
    ASSERT_NE(slashed.GetHandle(), nullptr);
    EXPECT_TRUE(LogHas("add-menu-item key=a-b group=Window Utilities title=a/b"));
    EXPECT_TRUE(LogHas("add-menu-item key=-Sep group=Window Utilities title=-Sep"));
}

TEST_F(RegistriesTest, RefusedRegistrationNeverMatches) {
    // With AddMenuItem failing, the menu's handle stays null. A Go message carrying a null
    // menuItem must still not reach it, so only its attach is logged.
    fHost->MutableOptions().failedOperations.insert("AddMenuItem");
    auto* refused = new TestMenu(fPlugin.get(), "Refused");
    fPlugin->AddMenu(refused);
    EXPECT_EQ(refused->GetHandle(), nullptr);
    AIMenuMessage m{};
    m.d = fHost->CommonMessage();
    m.menuItem = nullptr;
    EXPECT_EQ(Dispatch(kCallerAIMenu, kSelectorAIGoMenuItem, &m), 0);
    EXPECT_EQ(sEvents, std::vector<std::string>{"attach Refused"});
}

TEST_F(RegistriesTest, ToolSelectorsReachTheirOperations) {
    auto* tool = new TestTool(fPlugin.get(), "tool1");
    ASSERT_EQ(fPlugin->AddTool(tool), 0);
    auto* other = new TestTool(fPlugin.get(), "tool2");
    ASSERT_EQ(fPlugin->AddTool(other), 0);
    // Each selector paired with the code its operation returns. The unknown "AI Other" reaches no
    // operation and is answered 0.
    const std::pair<const char*, ASErr> cases[] = {
        {kSelectorAIEditToolOptions, 1}, {kSelectorAITrackToolCursor, 2}, {kSelectorAIToolMouseDown, 3},
        {kSelectorAIToolMouseDrag, 4},   {kSelectorAIToolMouseUp, 5},     {kSelectorAISelectTool, 6},
        {kSelectorAIDeselectTool, 7},    {kSelectorAIReselectTool, 8},    {"AI Other", 0},
    };
    for (const auto& [selector, result] : cases) {
        EXPECT_EQ(SendTool(selector, HXW_GetHostHandle(tool)), result) << selector;
    }
    EXPECT_EQ(SendTool(kSelectorAIToolMouseDown, nullptr), 0) << "no tool has that handle";
    EXPECT_EQ(sEvents, (std::vector<std::string>{"tool1 EditOptions", "tool1 TrackCursor", "tool1 MouseDown",
                                                 "tool1 MouseDrag", "tool1 MouseUp", "tool1 Select",
                                                 "tool1 Deselect", "tool1 Reselect"}));
    // A tool message is for the tool registry alone.
    AIToolMessage m{};
    m.d = fHost->CommonMessage();
    m.tool = HXW_GetHostHandle(tool);
    // A tool message sent under the menu caller is answered 0, since only tool-caller messages go
    // to the tool registry.
    EXPECT_EQ(Dispatch(kCallerAIMenu, kSelectorAIToolMouseDown, &m), 0);
}

TEST_F(RegistriesTest, ToolSlotsAreTenAndFreedSlotsAreReused) {
    std::vector<TestTool*> tools;
    // The registry holds ten slots; this fills every one.
    for (int i = 0; i < 10; ++i) {
        tools.push_back(new TestTool(fPlugin.get(), "T" + std::to_string(i)));
        ASSERT_EQ(fPlugin->AddTool(tools.back()), 0);
    }
    auto* eleventh = new TestTool(fPlugin.get(), "T10");
    // The eleventh tool is refused with kErrAddTool, although its constructor has already
    // registered it with the host.
    EXPECT_EQ(fPlugin->AddTool(eleventh), kErrAddTool);
    EXPECT_NE(HXW_GetHostHandle(eleventh), nullptr);  // still registered with the host
    EXPECT_EQ(SendTool(kSelectorAIToolMouseDown, HXW_GetHostHandle(eleventh)), 0) << "but gets no messages";
    // Re-adding a tool that already has a slot succeeds even while all ten are full.
    EXPECT_EQ(fPlugin->AddTool(tools[3]), 0) << "a registered tool is accepted again";
    EXPECT_EQ(fPlugin->RemoveTool(eleventh), kErrRemoveTool);

    EXPECT_EQ(fPlugin->RemoveTool(tools[0]), 0);
    EXPECT_EQ(fPlugin->RemoveTool(tools[0]), kErrRemoveTool);
    // Count is 10 both after this removal and after the slot is refilled below.
    EXPECT_EQ(fPlugin->ToolHandler()->Count(), 10);
    // The freed slot 0 is the one the waiting tool takes.
    EXPECT_EQ(fPlugin->AddTool(eleventh), 0);
    EXPECT_EQ(fPlugin->ToolHandler()->Slot(0), eleventh);
    EXPECT_EQ(fPlugin->ToolHandler()->Count(), 10);
    delete tools[0];

    // Deleting a registered tool frees its slot too.
    delete tools[1];
    EXPECT_EQ(fPlugin->ToolHandler()->Slot(1), nullptr);
    auto* again = new TestTool(fPlugin.get(), "again");
    EXPECT_EQ(fPlugin->AddTool(again), 0);
    EXPECT_EQ(fPlugin->ToolHandler()->Slot(1), again);
    EXPECT_EQ(fPlugin->ToolHandler()->Count(), 10);
}

TEST_F(RegistriesTest, ToolIcons) {
    struct Case {
        bool variants;
        int32_t id;
        int32_t normal, dark, kind;
    };
    // Variants exist when the bundle's map lists id + 1000 and id + 2000 with readable files.
    std::filesystem::create_directories(fFolder / "bundle.aip/Contents/Resources/txt");
    std::filesystem::create_directories(fFolder / "bundle.aip/Contents/Resources/png");
    {
        std::ofstream map(fFolder / "bundle.aip/Contents/Resources/txt/IDToFile.txt");
        map << "17201.png light.png\n18201.png dark.png\n";
        std::ofstream(fFolder / "bundle.aip/Contents/Resources/png/light.png") << "x";
        std::ofstream(fFolder / "bundle.aip/Contents/Resources/png/dark.png") << "x";
    }
    // Reset so the map is read afresh from the files just written. It is reset again at the end so
    // later tests do not see this bundle.
    HXW_ResetImageMapForTesting();
    for (const Case& c : {Case{true, 16201, 17201, 18201, 2}, Case{false, 16203, 16203, 16203, 2},
                          Case{false, 24000, 24000, 24000, 1}}) {
        AIAddToolData data;
        data.title = ai::UnicodeString("Title");
        const std::string name = "tool " + std::to_string(c.id);
        HXW_AITool tool(fPlugin.get(), name.c_str(), "Tip", 1, c.id, &data);
        EXPECT_EQ(data.normalIconResID, c.normal) << c.id;
        EXPECT_EQ(data.darkIconResID, c.dark) << c.id;
        EXPECT_EQ(data.iconType, c.kind) << c.id;
        EXPECT_EQ(data.title.as_UTF8(), "Title");
        EXPECT_EQ(data.tooltip.as_UTF8(), "Tip");
        // Removed before the stack tool goes out of scope at the end of the iteration.
        fPlugin->RemoveTool(&tool);
    }
    // Without tool data: no title, a group and toolset of its own.
    TestTool plain(fPlugin.get(), "plain", 16205);
    // Built without tool data, the tool is logged with group and toolset -2 and the icon id for
    // both variants.
    EXPECT_TRUE(LogHas("add-tool plain tooltip=Tip icons=16205,16205 kind=2 group=-2 toolset=-2 options=1"));
    HXW_ResetImageMapForTesting();
}

TEST_F(RegistriesTest, NotifiersGetTheirMessageFirstMatchOnlyAndTheRegistryAnswersZero) {
    std::vector<TestNotifier*> notifiers;
    for (int i = 0; i < 6; ++i) {
        notifiers.push_back(new TestNotifier(fPlugin.get(), "N" + std::to_string(i)));
        fPlugin->AddNotifier(notifiers.back());
    }
    // A second entry for the same notifier, yet one notification reaches it only once.
    fPlugin->AddNotifier(notifiers[2]);  // added twice: still notified once
    AINotifierMessage m{};
    m.d = fHost->CommonMessage();
    m.notifier = HXW_GetHostHandle(notifiers[2]);
    EXPECT_EQ(Dispatch(kCallerAINotify, kSelectorAINotify, &m), 0);  // Notify's 77 is not passed on
    EXPECT_EQ(sEvents, std::vector<std::string>{"notify N2"});
    // One call removes every entry of the notifier; a second call is refused with
    // kErrRemoveNotifier.
    EXPECT_EQ(fPlugin->RemoveNotifier(notifiers[2]), 0);  // every entry of it
    EXPECT_EQ(fPlugin->RemoveNotifier(notifiers[2]), kErrRemoveNotifier);
    sEvents.clear();
    // After removal, the same message reaches nothing.
    EXPECT_EQ(Dispatch(kCallerAINotify, kSelectorAINotify, &m), 0);
    EXPECT_TRUE(sEvents.empty());
    // No longer registered, so the test deletes it itself.
    delete notifiers[2];
}

TEST_F(RegistriesTest, ShutdownDeletesMenusNotifiersAndToolsInOrder) {
    fPlugin->AddMenu(new TestMenu(fPlugin.get(), "first"));
    fPlugin->AddMenu(new TestMenu(fPlugin.get(), "second"));
    for (int i = 0; i < 6; ++i) fPlugin->AddNotifier(new TestNotifier(fPlugin.get(), "n" + std::to_string(i)));
    fPlugin->AddTool(new TestTool(fPlugin.get(), "tool0"));
    fPlugin->AddTool(new TestTool(fPlugin.get(), "tool1"));
    sEvents.clear();
    SPMessageData shutdown = fHost->CommonMessage();
    // Shut-down through the dispatcher deletes every registered object. Notifiers go last to
    // first, as n5 down to n0, and tools go by ascending slot.
    EXPECT_EQ(Dispatch(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &shutdown), 0);
    // Menus last to first, then every notifier once, then the tools by slot.
    std::vector<std::string> expected = {"delete menu second", "delete menu first"};
    for (int i = 5; i >= 0; --i) expected.push_back("delete notifier n" + std::to_string(i));
    expected.push_back("delete tool0");
    expected.push_back("delete tool1");
    EXPECT_EQ(sEvents, expected);
}

TEST_F(RegistriesTest, TimersRoutedByHandle) {
    AITimerHandle handle = nullptr;
    // The host timer is created first, so the wrapper timer can carry the handle the message will
    // name.
    ASSERT_EQ(sAITimer->AddTimer(fPlugin->GetPluginRef(), "tick", 10, &handle), 0);
    auto* timer = new TestTimer(handle);
    EXPECT_EQ(fPlugin->TimerHandler()->Add(timer), 0);
    EXPECT_EQ(fPlugin->TimerHandler()->Add(new TestTimer(nullptr)), 0);  // never matches
    AITimerMessage m{};
    m.d = fHost->CommonMessage();
    m.timer = handle;
    EXPECT_EQ(Dispatch(kCallerAITimer, kSelectorAIGoTimer, &m), 0);  // the timer's result is not passed on
    m.timer = nullptr;
    // A null timer handle matches neither timer, not even the one built with a null handle; only
    // the first dispatch logs anything.
    Dispatch(kCallerAITimer, kSelectorAIGoTimer, &m);
    EXPECT_EQ(sEvents, std::vector<std::string>{"timer AI Go"});
}

TEST_F(RegistriesTest, MenuGroups) {
    // A missing group: an item in "Tool Palettes" and the submenu hanging from it.
    AIMenuItemHandle item = nullptr;
    const char* name = nullptr;
    // A group that does not yet exist is created as an item in "Tool Palettes" with a submenu
    // hanging from it. The item and the group name are handed back through the out parameters.
    EXPECT_EQ(HXW_AddMenuGroup(fPlugin->GetPluginRef(), "Morvane", nullptr, &item, 0x101, &name), 0);
    EXPECT_NE(item, nullptr);
    EXPECT_STREQ(name, "Morvane");
    EXPECT_TRUE(LogHas("add-menu-item key=Morvane group=Tool Palettes title=Morvane options=1"));
    EXPECT_TRUE(LogHas("add-menu-submenu Morvane near Tool Palettes options=1"));
    // An existing group: nothing more, a null item.
    fHost->Log().Clear();
    // For an existing group nothing is added and item is set back to null; the name pointer may be
    // null.
    EXPECT_EQ(HXW_AddMenuGroup(fPlugin->GetPluginRef(), "Morvane", nullptr, &item, 0, nullptr), 0);
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(LogHas("add-menu"));
    // Names are exact: blanks count.
    EXPECT_TRUE(HXW_AIMenu::FindMenuGroup("Morvane"));
    EXPECT_FALSE(HXW_AIMenu::FindMenuGroup("Morvane "));
    EXPECT_FALSE(HXW_AIMenu::FindMenuGroup("Morvane  "));
    // A failing host call ends the search with false.
    fHost->MutableOptions().failedOperations.insert("GetNthMenuGroup");
    EXPECT_FALSE(HXW_AIMenu::FindMenuGroup("Morvane"));
}

TEST_F(RegistriesTest, HelpMenu) {
    // The help submenu's name carries trailing blanks as logged, which FindMenuGroup's exact
    // matching tells apart from "Morvane". The given group is placed inside that submenu.
    EXPECT_EQ(fPlugin->AddHelpMenu("MorvaneHelpCustom"), 0);
    EXPECT_TRUE(LogHas("add-menu-submenu Morvane   near Help Menu options=1"));
    EXPECT_TRUE(LogHas("add-menu-group MorvaneHelpCustom near Morvane   options=1"));
    EXPECT_TRUE(HXW_AIMenu::FindMenuGroup("MorvaneHelpCustom"));
}

}  // namespace
