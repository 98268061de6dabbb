// Routing host messages to the plug-in's menus, notifiers and tools, and the registries' rules for
// adding, removing and deleting them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AIMenuHandler.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_AINotifierHandler.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_AITool.h"
#include "wrapper/HXW_AIToolHandler.h"
#include "wrapper/HXW_ErrorCodes.h"

namespace {

using testsupport::InProcessHost;
using testsupport::OptionsFor;

// Ordered log of every override call and destructor in these test classes; SetUp clears it, so
// each test compares only the events it caused.
std::vector<std::string> sEvents;

// Turns a small number into a non-null handle of any pointer type by adding 0x1000. For example,
// FakeHandle<AIToolHandle>(99) is 0x1063, which no tool built here with a number below 99 gets.
template <typename Handle>
Handle FakeHandle(intptr_t n) {
    return reinterpret_cast<Handle>(0x1000 + n);
}

class TestMenu : public HXW_AIMenu {
public:
    TestMenu(HXW_AIPlugin* plugin, std::string name, ASErr goResult = 0)
        : HXW_AIMenu(plugin), fName(std::move(name)), fGoResult(goResult) {
        // Overwrites whatever handle the base constructor set with 0x1000 plus the low 16 bits of
        // this object's address, so the routing tests can address the menu without a host menu
        // item.
        fHandle = FakeHandle<AIMenuItemHandle>(reinterpret_cast<intptr_t>(this) & 0xffff);
    }
    // Destructors log themselves so the shutdown test can check which objects the registries
    // delete, and in what order.
    ~TestMenu() override { sEvents.push_back("delete menu " + fName); }
    ASErr Attach() override {
        sEvents.push_back("attach " + fName);
        return 0;
    }
    ASErr Go(AIMenuMessage*) override {
        sEvents.push_back("go " + fName);
        // Returns the configured result so the first test can check that the host receives exactly
        // what Go answered.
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

class TestNotifier : public HXW_AINotifier {
public:
    TestNotifier(HXW_AIPlugin* plugin, std::string name)
        : HXW_AINotifier(plugin, name.c_str(), "Test Notifier"), fName(std::move(name)) {}
    ~TestNotifier() override { sEvents.push_back("delete notifier " + fName); }
    ASErr Notify(AINotifierMessage*) override {
        sEvents.push_back("notify " + fName);
        return 7;  // the registry ignores it
    }

private:
    std::string fName;
};

class TestTool : public HXW_AITool {
public:
    TestTool(HXW_AIPlugin* plugin, int n) : HXW_AITool(plugin), fName("tool" + std::to_string(n)) {
        // The tool's handle is 0x1000 + n, so the number given here decides which handle the tool
        // messages must carry to reach it.
        fHandle = FakeHandle<AIToolHandle>(n);
    }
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
    // Logs "<name> <operation>" and returns a code unique to the operation, 1 through 8, so a test
    // can tell which override a selector reached.
    ASErr Record(const char* what, ASErr result) {
        sEvents.push_back(fName + " " + what);
        return result;
    }
    std::string fName;
};

class RegistryRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        sEvents.clear();
        SPMessageData message = host.CommonMessage();
        // The Startup message is what creates the current plug-in; the assertions stop a test
        // early because every test depends on plugin.
        ASSERT_EQ(host.Send("SP Interface", "Startup", &message), 0);
        plugin = HXW_CurrentPlugin();
        ASSERT_NE(plugin, nullptr);
    }
    void TearDown() override {
        // Shuts down only if a plug-in still exists, because the shutdown test has already sent
        // Shutdown and left no current plug-in.
        if (HXW_CurrentPlugin()) host.Shutdown();
    }

    ASErr SendMenu(const char* selector, HXW_AIMenu* menu) {
        // The message carries the menu's handle, and routing finds the menu by that handle.
        AIMenuMessage message{host.CommonMessage(), menu->GetHandle()};
        return host.Send("AI Menu", selector, &message);
    }
    ASErr SendTool(const char* selector, AIToolHandle tool) {
        // Value-initialised so every field other than d and tool is zero.
        AIToolMessage message{};
        message.d = host.CommonMessage();
        message.tool = tool;
        return host.Send("AI Tool", selector, &message);
    }

    InProcessHost host{OptionsFor(FYRNEL_TEST_HOST_VERSION)};
    HXW_AIPlugin* plugin = nullptr;
};

TEST_F(RegistryRulesTest, MenuResultReachesTheHostUnchanged) {
    auto* menu = new TestMenu(plugin, "m", 0x1234);
    plugin->AddMenu(menu);
    // 0x1234 comes back unchanged from Go; the unknown selector reaches no override and is
    // answered 0. Attach is logged once, by AddMenu.
    EXPECT_EQ(SendMenu("AI Go", menu), 0x1234);
    EXPECT_EQ(SendMenu("AI Update", menu), 0);
    EXPECT_EQ(SendMenu("AI Something Else", menu), 0);
    EXPECT_EQ(sEvents, (std::vector<std::string>{"attach m", "go m", "update m"}));
}

TEST_F(RegistryRulesTest, MenuAddedTwiceIsAttachedTwiceButRegisteredOnce) {
    // Counting the menus that startup registered first keeps the size check independent of them.
    const size_t own = plugin->MenuHandler()->Menus().size();  // the plug-in's own menus
    auto* menu = new TestMenu(plugin, "m");
    plugin->AddMenu(menu);
    // The second add runs Attach again, but the registry keeps a single entry, so the count is own
    // + 1.
    plugin->AddMenu(menu);
    EXPECT_EQ(sEvents, (std::vector<std::string>{"attach m", "attach m"}));
    EXPECT_EQ(plugin->MenuHandler()->Menus().size(), own + 1);
    EXPECT_EQ(plugin->RemoveMenu(menu), 0);
    EXPECT_EQ(plugin->RemoveMenu(menu), kErrRemoveMenu);
    // The menu is no longer registered here; the base destructor's own RemoveMenu call then finds
    // nothing, and its result is not checked.
    delete menu;
}

TEST_F(RegistryRulesTest, NotifierGetsItsMessageAndTheRegistryAnswersZero) {
    auto* notifier = new TestNotifier(plugin, "n");
    plugin->AddNotifier(notifier);
    // The notifier returns 7, yet the host sees 0.
    EXPECT_EQ(host.Notify("Test Notifier"), 0);
    EXPECT_EQ(sEvents, std::vector<std::string>{"notify n"});
    EXPECT_EQ(plugin->RemoveNotifier(notifier), 0);
    EXPECT_EQ(plugin->RemoveNotifier(notifier), kErrRemoveNotifier);
    delete notifier;
}

TEST_F(RegistryRulesTest, ToolSelectorsReachTheirOperations) {
    auto* tool = new TestTool(plugin, 1);
    plugin->AddTool(tool);
    // Each selector is paired with the code its override returns; "AI Other" maps to no operation,
    // so it is answered 0 and logs nothing.
    const std::pair<const char*, ASErr> cases[] = {
        {"AI Edit Options", 1}, {"AI Track Cursor", 2}, {"AI Mouse Down", 3}, {"AI Mouse Drag", 4},
        {"AI Mouse Up", 5},     {"AI Select", 6},       {"AI Deselect", 7},   {"AI Reselect", 8},
        {"AI Other", 0},
    };
    for (const auto& [selector, result] : cases) EXPECT_EQ(SendTool(selector, tool->GetHandle()), result) << selector;
    // Because no tool owns this handle, nothing is logged, and the total stays at the eight routed
    // operations.
    EXPECT_EQ(SendTool("AI Mouse Down", FakeHandle<AIToolHandle>(99)), 0) << "no tool has that handle";
    EXPECT_EQ(sEvents.size(), 8u);
}

TEST_F(RegistryRulesTest, ToolSlotsAreTenAndFreedSlotsAreReused) {
    // The plug-in's own register-mark tools hold the first slots.
    const int taken = plugin->ToolHandler()->Count();
    std::vector<TestTool*> tools;
    // Fills the remaining slots, so the loop adds 10 - taken tools.
    for (int i = taken; i < 10; ++i) {
        tools.push_back(new TestTool(plugin, i));
        ASSERT_EQ(plugin->AddTool(tools.back()), 0);
    }
    TestTool* eleventh = new TestTool(plugin, 10);
    // With all ten slots full, a new tool is refused.
    EXPECT_EQ(plugin->AddTool(eleventh), kErrAddTool);
    // Re-adding a tool that is already registered succeeds without taking a second slot.
    EXPECT_EQ(plugin->AddTool(tools[3]), 0) << "a registered tool is accepted again";

    // The first test tool landed in the first free slot, whose index equals the earlier count.
    EXPECT_EQ(plugin->ToolHandler()->Slot(taken), tools[0]);
    EXPECT_EQ(plugin->RemoveTool(tools[0]), 0);
    EXPECT_EQ(plugin->RemoveTool(tools[0]), kErrRemoveTool);
    // Count stays at 10 after the removal, so it does not drop when a slot is freed. The freed
    // slot is what lets the eleventh tool in, at that same index.
    EXPECT_EQ(plugin->ToolHandler()->Count(), 10);
    EXPECT_EQ(plugin->AddTool(eleventh), 0);
    EXPECT_EQ(plugin->ToolHandler()->Slot(taken), eleventh);
    EXPECT_EQ(plugin->ToolHandler()->Count(), 10);
    // Only the removed tool is deleted here; the tools still registered, the eleventh among them,
    // are left for shutdown to delete.
    delete tools[0];
}

TEST_F(RegistryRulesTest, ShutdownDeletesMenusNotifiersAndToolsInOrder) {
    plugin->AddMenu(new TestMenu(plugin, "first"));
    plugin->AddMenu(new TestMenu(plugin, "second"));
    for (int i = 0; i < 6; ++i) plugin->AddNotifier(new TestNotifier(plugin, "n" + std::to_string(i)));
    plugin->AddTool(new TestTool(plugin, 0));
    plugin->AddTool(new TestTool(plugin, 1));
    // Clears the attach events so that only the deletions done by shutdown are compared.
    sEvents.clear();

    SPMessageData message = host.CommonMessage();
    ASSERT_EQ(host.Send("SP Interface", "Shutdown", &message), 0);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);

    // Expected order: menus newest first, then notifiers newest first (n5 down to n0), then tools
    // oldest first.
    std::vector<std::string> expected = {"delete menu second", "delete menu first"};
    for (int i = 5; i >= 0; --i) expected.push_back("delete notifier n" + std::to_string(i));
    expected.push_back("delete tool0");
    expected.push_back("delete tool1");
    EXPECT_EQ(sEvents, expected);
}

}  // namespace
