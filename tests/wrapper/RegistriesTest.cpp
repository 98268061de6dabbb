// The message registries: registration with the host, routing by handle and selector, removal and
// shut-down order; and the menu groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "AIMenu.h"
#include "AITool.h"
#include "SPMessages.h"
#include "tests/wrapper/WrapperHost.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AIMenuHandler.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_AINotifierHandler.h"
#include "AITimer.h"
#include "wrapper/HXW_AITimer.h"
#include "wrapper/HXW_AITimerHandler.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/HXW_AIToolHandler.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_HostHandle.h"
#include "wrapper/HXW_ImageMap.h"

namespace {

std::vector<std::string> sEvents;

class TestMenu : public HXW_AIMenu {
public:
    TestMenu(HXW_AIPlugin* plugin, const char* name, ASErr goResult = 0)
        : HXW_AIMenu(plugin, "Window Utilities", name, 0), fName(name), fGoResult(goResult) {}
    ~TestMenu() override { sEvents.push_back("delete " + fName); }
    ASErr Attach() override {
        ++attaches;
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
    int attaches = 0;

private:
    std::string fName;
    ASErr fGoResult;
};

class TestNotifier : public HXW_AINotifier {
public:
    TestNotifier(HXW_AIPlugin* plugin, const char* name) : HXW_AINotifier(plugin, name, "Test Notifier"), fName(name) {}
    ~TestNotifier() override { sEvents.push_back("delete " + fName); }
    ASErr Notify(AINotifierMessage*) override {
        sEvents.push_back("notify " + fName);
        return 77;
    }

private:
    std::string fName;
};

class TestTool : public HXW_AITool {
public:
    TestTool(HXW_AIPlugin* plugin, const char* name, int32_t icon = 16201)
        : HXW_AITool(plugin, name, "Tip", 1, icon, nullptr), fName(name) {}
    ~TestTool() override { sEvents.push_back("delete " + fName); }
    ASErr MouseDown(AIToolMessage*) override {
        sEvents.push_back("down " + fName);
        return 5;
    }
    ASErr Reselect(AIToolMessage*) override {
        sEvents.push_back("reselect " + fName);
        return 6;
    }

private:
    std::string fName;
};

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
    void SetUp() override {
        WrapperHostTest::SetUp();
        sEvents.clear();
        Start();
    }

    ASErr Dispatch(const char* caller, const char* selector, void* message) {
        return fPlugin->Dispatch(caller, selector, message);
    }

    AIMenuMessage MenuMessage(const HXW_AIMenu* menu) {
        AIMenuMessage m{};
        m.d = fHost->CommonMessage();
        m.menuItem = HXW_GetHostHandle(menu);
        return m;
    }
};

TEST_F(RegistriesTest, MenuCommandResultGoesBackAndNoOtherRegistrySeesIt) {
    auto* menu = new TestMenu(fPlugin.get(), "Add Marks...", 42);
    fPlugin->AddMenu(menu);
    auto* tool = new TestTool(fPlugin.get(), "Tool");
    fPlugin->AddTool(tool);
    AIMenuMessage m = MenuMessage(menu);
    EXPECT_EQ(Dispatch(kCallerAIMenu, kSelectorAIGoMenuItem, &m), 42);
    EXPECT_EQ(Dispatch(kCallerAIMenu, kSelectorAIUpdateMenuItem, &m), 0);
    // A selector that is neither Go nor Update reaches nobody, in any registry.
    EXPECT_EQ(Dispatch(kCallerAIMenu, "AI Something", &m), 0);
    EXPECT_EQ(sEvents, (std::vector<std::string>{"go Add Marks...", "update Add Marks..."}));
}

TEST_F(RegistriesTest, MenuItemKeyAndTitle) {
    TestMenu slashed(fPlugin.get(), "a/b");
    TestMenu separator(fPlugin.get(), "-Sep");
    ASSERT_NE(slashed.GetHandle(), nullptr);
    EXPECT_TRUE(LogHas("add-menu-item key=a-b group=Window Utilities title=a/b"));
    EXPECT_TRUE(LogHas("add-menu-item key=-Sep group=Window Utilities title=-Sep"));
}

TEST_F(RegistriesTest, MenuAddedTwiceIsAttachedTwiceRegisteredOnce) {
    auto* menu = new TestMenu(fPlugin.get(), "Once");
    EXPECT_EQ(fPlugin->AddMenu(menu), 0);
    EXPECT_EQ(fPlugin->AddMenu(menu), 0);
    EXPECT_EQ(menu->attaches, 2);
    AIMenuMessage m = MenuMessage(menu);
    Dispatch(kCallerAIMenu, kSelectorAIGoMenuItem, &m);
    EXPECT_EQ(sEvents, std::vector<std::string>{"go Once"});
    // Deleted: gone from the registry, a second removal is refused.
    delete menu;
    TestMenu other(fPlugin.get(), "Other");
    EXPECT_EQ(fPlugin->MenuHandler()->Remove(&other), kErrRemoveMenu);
}

TEST_F(RegistriesTest, RefusedRegistrationNeverMatches) {
    fHost->MutableOptions().failedOperations.insert("AddMenuItem");
    auto* refused = new TestMenu(fPlugin.get(), "Refused");
    fPlugin->AddMenu(refused);
    EXPECT_EQ(refused->GetHandle(), nullptr);
    AIMenuMessage m{};
    m.d = fHost->CommonMessage();
    m.menuItem = nullptr;
    EXPECT_EQ(Dispatch(kCallerAIMenu, kSelectorAIGoMenuItem, &m), 0);
    EXPECT_TRUE(sEvents.empty());
}

TEST_F(RegistriesTest, ToolSlotsAndRouting) {
    std::vector<TestTool*> tools;
    for (int i = 0; i < 10; ++i) {
        tools.push_back(new TestTool(fPlugin.get(), ("T" + std::to_string(i)).c_str()));
        ASSERT_EQ(fPlugin->AddTool(tools.back()), 0);
    }
    TestTool eleventh(fPlugin.get(), "T10");
    EXPECT_EQ(fPlugin->AddTool(&eleventh), kErrAddTool);
    EXPECT_NE(eleventh.GetHandle(), nullptr);  // still registered with the host

    delete tools[0];  // frees slot 0
    EXPECT_EQ(fPlugin->ToolHandler()->Count(), 10);
    EXPECT_EQ(fPlugin->RemoveTool(&eleventh), kErrRemoveTool);
    auto* again = new TestTool(fPlugin.get(), "again");
    EXPECT_EQ(fPlugin->AddTool(again), 0);
    EXPECT_EQ(fPlugin->ToolHandler()->Slot(0), again);
    EXPECT_EQ(fPlugin->ToolHandler()->Count(), 10);

    AIToolMessage m{};
    m.d = fHost->CommonMessage();
    m.tool = HXW_GetHostHandle(tools[3]);
    EXPECT_EQ(Dispatch(kCallerAITool, kSelectorAIToolMouseDown, &m), 5);
    EXPECT_EQ(Dispatch(kCallerAITool, kSelectorAIReselectTool, &m), 6);
    EXPECT_EQ(Dispatch(kCallerAITool, kSelectorAIToolMouseUp, &m), 0);
    EXPECT_EQ(Dispatch(kCallerAITool, "AI Unknown", &m), 0);
    sEvents.erase(sEvents.begin());  // the deletion of T0
    EXPECT_EQ(sEvents, (std::vector<std::string>{"down T3", "reselect T3"}));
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
        fPlugin->RemoveTool(&tool);
    }
    // Without tool data: no title, a group and toolset of its own.
    TestTool plain(fPlugin.get(), "plain", 16205);
    EXPECT_TRUE(LogHas("add-tool plain tooltip=Tip icons=16205,16205 kind=2 group=-2 toolset=-2 options=1"));
    HXW_ResetImageMapForTesting();
}

TEST_F(RegistriesTest, NotifiersRoutedToFirstMatchAndAllDeletedAtShutdown) {
    std::vector<TestNotifier*> notifiers;
    for (int i = 0; i < 6; ++i) {
        notifiers.push_back(new TestNotifier(fPlugin.get(), ("N" + std::to_string(i)).c_str()));
        fPlugin->AddNotifier(notifiers.back());
    }
    AINotifierMessage m{};
    m.d = fHost->CommonMessage();
    m.notifier = HXW_GetHostHandle(notifiers[2]);
    EXPECT_EQ(Dispatch(kCallerAINotify, kSelectorAINotify, &m), 0);  // Notify's 77 is not passed on
    EXPECT_EQ(sEvents, std::vector<std::string>{"notify N2"});

    auto* menu1 = new TestMenu(fPlugin.get(), "M1");
    auto* menu2 = new TestMenu(fPlugin.get(), "M2");
    fPlugin->AddMenu(menu1);
    fPlugin->AddMenu(menu2);
    fPlugin->AddTool(new TestTool(fPlugin.get(), "T"));
    sEvents.clear();
    SPMessageData shutdown = fHost->CommonMessage();
    fPlugin->Dispatch(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &shutdown);
    // Menus last to first, then the notifiers (each once), then the tools.
    ASSERT_EQ(sEvents.size(), 9u);
    EXPECT_EQ(sEvents[0], "delete M2");
    EXPECT_EQ(sEvents[1], "delete M1");
    std::vector<std::string> deletedNotifiers(sEvents.begin() + 2, sEvents.begin() + 8);
    std::sort(deletedNotifiers.begin(), deletedNotifiers.end());
    EXPECT_EQ(deletedNotifiers, (std::vector<std::string>{"delete N0", "delete N1", "delete N2", "delete N3",
                                                          "delete N4", "delete N5"}));
    EXPECT_EQ(sEvents[8], "delete T");
}

TEST_F(RegistriesTest, TimersRoutedByHandle) {
    AITimerHandle handle = nullptr;
    ASSERT_EQ(sAITimer->AddTimer(fPlugin->GetPluginRef(), "tick", 10, &handle), 0);
    auto* timer = new TestTimer(handle);
    EXPECT_EQ(fPlugin->TimerHandler()->Add(timer), 0);
    EXPECT_EQ(fPlugin->TimerHandler()->Add(new TestTimer(nullptr)), 0);  // never matches
    AITimerMessage m{};
    m.d = fHost->CommonMessage();
    m.timer = handle;
    EXPECT_EQ(Dispatch(kCallerAITimer, kSelectorAIGoTimer, &m), 0);  // the timer's result is not passed on
    m.timer = nullptr;
    Dispatch(kCallerAITimer, kSelectorAIGoTimer, &m);
    EXPECT_EQ(sEvents, std::vector<std::string>{"timer AI Go"});
}

TEST_F(RegistriesTest, MenuGroups) {
    // A missing group: an item in "Tool Palettes" and the submenu hanging from it.
    AIMenuItemHandle item = nullptr;
    const char* name = nullptr;
    EXPECT_EQ(HXW_AddMenuGroup(fPlugin->GetPluginRef(), "Morvane", nullptr, &item, 0x101, &name), 0);
    EXPECT_NE(item, nullptr);
    EXPECT_STREQ(name, "Morvane");
    EXPECT_TRUE(LogHas("add-menu-item key=Morvane group=Tool Palettes title=Morvane options=1"));
    EXPECT_TRUE(LogHas("add-menu-submenu Morvane near Tool Palettes options=1"));
    // An existing group: nothing more, a null item.
    fHost->Log().Clear();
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
    EXPECT_EQ(fPlugin->AddHelpMenu("MorvaneHelpCustom"), 0);
    EXPECT_TRUE(LogHas("add-menu-submenu Morvane   near Help Menu options=1"));
    EXPECT_TRUE(LogHas("add-menu-group MorvaneHelpCustom near Morvane   options=1"));
    EXPECT_TRUE(HXW_AIMenu::FindMenuGroup("MorvaneHelpCustom"));
}

}  // namespace
