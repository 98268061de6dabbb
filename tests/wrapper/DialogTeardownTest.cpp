// The plug-in's top-level dialogs at shut-down: committed when the host saves user data (hosts 25
// and 26) or before they are deleted (host 24 always, host 25 when its runtime says so), and
// deleted at application shut-down between one increase and one decrease of the dialog count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "qtmanager/QtManager.h"
#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_AIPlugin.h"

namespace {

using testsupport::InProcessHost;
using testsupport::OptionsFor;

const int kVersion = FYRNEL_TEST_HOST_VERSION;

std::vector<std::string> sEvents;

class CountedDialog : public QWidget {
public:
    ~CountedDialog() override { sEvents.push_back("delete"); }
};

const HXW_DialogTeardownHooks kHooks = {
    [](QWidget*) { sEvents.push_back("commit"); },
    [] { sEvents.push_back("increase"); },
    [] { sEvents.push_back("decrease"); },
};


struct TeardownCase {
    const char* name;
    bool skipCommit;         // host 25's runtime answer
    bool withDialog;
    std::vector<std::string> atSave;      // events at "AI Save User Data Notifier"
    std::vector<std::string> atShutdown;  // events at "AI Application Shutdown Notifier"
    friend void PrintTo(const TeardownCase& c, std::ostream* os) { *os << c.name; }
};

// The started plug-in lists its palette first: it is committed like any dialog (its deletion
// records nothing).
std::vector<TeardownCase> Cases() {
    const std::vector<std::string> none;
    if (kVersion == 26) {
        return {{"Dialog", false, true, {"commit", "commit"}, {"increase", "delete", "decrease"}},
                {"NoDialog", false, false, {"commit"}, {"increase", "decrease"}}};
    }
    if (kVersion == 25) {
        return {{"RuntimeSaysCommit", false, true, {"commit", "commit"},
                 {"increase", "commit", "commit", "delete", "decrease"}},
                {"RuntimeSaysSkip", true, true, {"commit", "commit"}, {"increase", "delete", "decrease"}},
                {"NoDialog", false, false, {"commit"}, {"increase", "commit", "decrease"}}};
    }
    return {{"Dialog", false, true, none, {"increase", "commit", "commit", "delete", "decrease"}},
            {"NoDialog", false, false, none, {"increase", "commit", "decrease"}}};
}

class DialogTeardownTest : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(DialogTeardownTest, FollowsTheHostVersion) {
    dh::HostOptions options = OptionsFor(kVersion);
    options.skipDialogCommitAtShutdown = GetParam().skipCommit;
    InProcessHost host(options);
    ASSERT_EQ(host.Startup(), 0);
    // The Qt application of the Qt manager library, which the plug-in has been given the host to.
    TQADMQtManager::QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr);
    HXW_AIPlugin* plugin = HXW_CurrentPlugin();
    plugin->SetDialogTeardownHooks(kHooks);
    if (GetParam().withDialog) {
        plugin->AddDialog(new CountedDialog);
        plugin->AddDialog(nullptr);  // a listed slot that was emptied is skipped
    }
    sEvents.clear();

    host.Notify("AI Save User Data Notifier");
    EXPECT_EQ(sEvents, GetParam().atSave);
    sEvents.clear();
    host.Notify("AI Application Shutdown Notifier");
    EXPECT_EQ(sEvents, GetParam().atShutdown);

    SPMessageData message = host.CommonMessage();
    EXPECT_EQ(host.Send("SP Interface", "Shutdown", &message), 0);
    TQADMQtManager::QtManager::DecreaseDialogCount();
}

INSTANTIATE_TEST_SUITE_P(Builds, DialogTeardownTest, ::testing::ValuesIn(Cases()), testsupport::ParamName());

TEST(CursorTeardown, TheCursorResourceIsDisposedAtShutdown) {
    InProcessHost host(OptionsFor(kVersion));
    ASSERT_EQ(host.Startup(), 0);
    EXPECT_EQ(HXW_CurrentPlugin()->SetCursor(16201), 0);
    EXPECT_EQ(HXW_CurrentPlugin()->SetCursor(16203), 0);
    host.Shutdown();
    EXPECT_EQ(testsupport::LinesStartingWith(host.Log().Lines(), "cursor"),
              (std::vector<std::string>{"cursor-manager create", "cursor 16201", "cursor 16203",
                                        "cursor-manager dispose"}));
}

}  // namespace
