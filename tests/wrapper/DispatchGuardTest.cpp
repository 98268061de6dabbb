// Whatever a menu, notifier or tool throws stays inside the plug-in: the host gets an error code,
// the suites acquired for the call are released again, and the next call works as before.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "SPErrors.h"
#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_AIMenu.h"
#include "wrapper/HXW_AINotifier.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_AISuiteManager.h"
#include "wrapper/HXW_AITool.h"

namespace {

using testsupport::InProcessHost;
using testsupport::OptionsFor;

// What the handler under test does when its message arrives.
std::function<ASErr()> sAction;

class ThrowingMenu : public HXW_AIMenu {
public:
    explicit ThrowingMenu(HXW_AIPlugin* plugin) : HXW_AIMenu(plugin) {
        fHandle = reinterpret_cast<AIMenuItemHandle>(0x5150);
    }
    ASErr Go(AIMenuMessage*) override { return sAction(); }
};

class ThrowingNotifier : public HXW_AINotifier {
public:
    explicit ThrowingNotifier(HXW_AIPlugin* plugin) : HXW_AINotifier(plugin, "Throwing", "Throwing Notifier") {}
    ASErr Notify(AINotifierMessage*) override { return sAction(); }
};

class ThrowingTool : public HXW_AITool {
public:
    explicit ThrowingTool(HXW_AIPlugin* plugin) : HXW_AITool(plugin) { fHandle = reinterpret_cast<AIToolHandle>(0x5151); }
    ASErr MouseDown(AIToolMessage*) override { return sAction(); }
};

struct ThrowCase {
    const char* name;
    const char* handler;  // "menu", "notifier" or "tool"
    std::function<ASErr()> action;
    ASErr expected;
};

void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

class DispatchGuard : public ::testing::TestWithParam<ThrowCase> {
protected:
    void SetUp() override {
        SPMessageData message = host.CommonMessage();
        ASSERT_EQ(host.Send("SP Interface", "Startup", &message), 0);
        plugin = HXW_CurrentPlugin();
        ASSERT_NE(plugin, nullptr);
        menu = new ThrowingMenu(plugin);
        plugin->AddMenu(menu);
        plugin->AddNotifier(new ThrowingNotifier(plugin));
        tool = new ThrowingTool(plugin);
        plugin->AddTool(tool);
    }
    void TearDown() override {
        sAction = nullptr;
        if (HXW_CurrentPlugin()) host.Shutdown();
    }

    ASErr Send(const std::string& handler) {
        if (handler == "menu") {
            AIMenuMessage message{host.CommonMessage(), menu->GetHandle()};
            return host.Send("AI Menu", "AI Go", &message);
        }
        if (handler == "tool") {
            AIToolMessage message{};
            message.d = host.CommonMessage();
            message.tool = tool->GetHandle();
            return host.Send("AI Tool", "AI Mouse Down", &message);
        }
        return host.Notify("Throwing Notifier");
    }

    InProcessHost host{OptionsFor(FYRNEL_TEST_HOST_VERSION)};
    HXW_AIPlugin* plugin = nullptr;
    ThrowingMenu* menu = nullptr;
    ThrowingTool* tool = nullptr;
};

TEST_P(DispatchGuard, ErrorCodeComesBackAndTheSuitesAreReleased) {
    const ThrowCase& c = GetParam();
    HXW_AISuiteManager* suites = HXW_AISuiteManager::GetInstance();
    // After start-up the plug-in keeps one acquisition for the rest of the process.
    ASSERT_EQ(suites->NestingCount(), 1);

    sAction = c.action;
    EXPECT_EQ(Send(c.handler), c.expected);
    EXPECT_EQ(suites->NestingCount(), 1) << "the call's acquisition was not released";

    // The plug-in goes on working, and each later call still moves the count between one and two.
    sAction = [] { return ASErr(0); };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send(c.handler), 0);
    EXPECT_EQ(suites->NestingCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, DispatchGuard,
    ::testing::Values(
        ThrowCase{"MenuThrowsAStandardException", "menu", []() -> ASErr { throw std::runtime_error("menu"); },
                  kSPBadParameterError},
        ThrowCase{"MenuRunsOutOfMemory", "menu", []() -> ASErr { throw std::bad_alloc(); }, kSPOutOfMemoryError},
        ThrowCase{"NotifierThrowsSomethingElse", "notifier", []() -> ASErr { throw 42; }, kSPBadParameterError},
        ThrowCase{"ToolThrowsAStandardException", "tool", []() -> ASErr { throw std::logic_error("tool"); },
                  kSPBadParameterError},
        ThrowCase{"ToolReturnsItsError", "tool", []() -> ASErr { return 77; }, 77}),
    testsupport::ParamName());

}  // namespace
