// dirohost as a person runs it: the real bundle loaded from its folder, its log, its exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;

const int kVersion = FYRNEL_TEST_HOST_VERSION;

class DirohostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("dirohost-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs dirohost with the bundle of this host version; returns its exit status.
    int Run(const std::string& extra, const std::string& script = "", int hostVersion = 0) {
        testsupport::DirohostOptions options;
        options.extra = "--log '" + (dir / "host.log").string() + "' " + extra;
        options.scratchData = false;
        options.hostVersion = hostVersion;
        fs::path scriptFile;
        if (!script.empty()) {
            scriptFile = dir / "script.dhs";
            std::ofstream(scriptFile) << script;
        }
        run = testsupport::RunDirohostWith(dir, scriptFile, options);
        return run.status;
    }

    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(dir / "host.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& line : Log()) n += line.compare(0, prefix.size(), prefix) == 0;
        return n;
    }

    fs::path dir;
    testsupport::DirohostRun run;
};

TEST_F(DirohostTest, StartsAndStopsThePluginAndLogsEveryCall) {
    ASSERT_EQ(Run(""), 0);
    const std::vector<std::string> log = Log();
    ASSERT_FALSE(log.empty());
    // The access suite, the base object's seven, the 76 (75 on host 24) the plug-in declares, and
    // the Qt manager library's six once the palette has made the Qt application.
    EXPECT_EQ(Count("acquire "), kVersion == 24 ? 89u : 90u);
    EXPECT_EQ(Count("release "), 8u);
    EXPECT_EQ(Count("call SP Interface/Startup -> 0"), 1u);
    EXPECT_EQ(Count("call SP Interface/Shutdown -> 0"), 1u);
    EXPECT_EQ(Count("notify AI Save User Data Notifier"), kVersion >= 25 ? 1u : 0u);
    EXPECT_EQ(log.back(), "call SP Interface/Shutdown -> 0");
    for (const std::string& line : log) {
        if (line.rfind("acquire ", 0) == 0 || line.rfind("release ", 0) == 0) {
            EXPECT_NE(line.find(" -> "), std::string::npos) << line;
        }
    }
}

// What the user finds in the host once the plug-in has started: the two tools, then the menus in
// their groups (the names are the host's keys, blanks included), then, once the application has
// started, the palette and its notifiers.
TEST_F(DirohostTest, StartupAddsTheToolsThenTheMenusInTheirGroups) {
    ASSERT_EQ(Run(""), 0);
    // The plug-in's submenu group has a trailing blank before host 26.
    const std::string sub = kVersion >= 26 ? "fyrnel" : "fyrnel ";
    const std::vector<std::string> expected = {
        "add-tool kelvo Register Round Mark Tool tooltip=kelvo Register Round Mark Tool icons=17201,18201 kind=2 "
        "group=-2 toolset=-2 options=1",
        "add-tool kelvo Register Cross Mark Tool tooltip=kelvo Register Cross Mark Tool icons=17203,18203 kind=2 "
        "group=0 toolset=0 options=1",
        "add-menu-item key=Morvane group=Tool Palettes title=Morvane options=1",
        "add-menu-submenu Morvane near Tool Palettes options=1",
        "add-menu-item key=" + sub + " group=Morvane title=" + sub + " options=0",
        "add-menu-submenu " + sub + " near Morvane options=0",
        "add-menu-item key=Morvane  group=Preferences title=Morvane  options=1",
        "add-menu-submenu Morvane  near Preferences options=1",
        "add-menu-item key=Create Line Type Layers group=" + sub + " title=Create Line Type Layers options=1",
        "add-menu-item key=Add kelvo Register Marks... group=" + sub + " title=Add kelvo Register Marks... options=0",
        "add-menu-item key=fyrnel Preferences... group=Morvane  title=fyrnel Preferences... options=0",
        "add-menu-item key=Morvane   group=Help Menu title=Morvane   options=1",
        "add-menu-submenu Morvane   near Help Menu options=1",
        "add-menu-group MorvaneHelpCustom near Morvane   options=1",
        "add-menu-item key=Legal Notices... group=MorvaneHelpCustom title=Legal Notices... options=0",
        "call SP Interface/Startup -> 0",
        "notify AI Application Started Notifier (1)",
        "panel-create Create Line Type Layers",
        "add-notifier AI Document Changed Notifier / AI Document Changed Notifier -> 0",
        "add-notifier AI Art Properties Changed Notifier / AI Art Properties Changed Notifier -> 0",
        "add-notifier UI Color Scheme Notifier / AI UI Brightness Changed Notifier -> 0",
    };
    std::vector<std::string> seen;
    for (const std::string& line : Log()) {
        for (const char* prefix : {"add-tool ", "add-menu-", "call SP Interface/Startup", "notify AI Application Started",
                                   "panel-create ", "add-notifier AI ", "add-notifier UI "}) {
            if (line.rfind(prefix, 0) == 0) {
                seen.push_back(line.rfind("panel-create ", 0) == 0 ? "panel-create Create Line Type Layers" : line);
                break;
            }
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(DirohostTest, OptionKeyKeepsThePluginFromLoading) {
    EXPECT_EQ(Run("--option-key"), 3);
    EXPECT_EQ(Count("call SP Interface/Startup -> -1"), 1u);
    EXPECT_EQ(Count("acquire "), 0u);
}

TEST_F(DirohostTest, RefusedSuiteFailsTheStartup) {
    EXPECT_EQ(Run("--refuse-suite \"AI Hit Test Suite\""), 3);
    EXPECT_EQ(Count("acquire AI Hit Test Suite 1007 -> 0"), 0u);
    EXPECT_EQ(Count("startup failed "), 1u);
    // The later lifecycle messages reach a plug-in without an object, which answers 0.
    EXPECT_EQ(Count("call SP Interface/Shutdown -> 0"), 1u);
}

TEST_F(DirohostTest, ScriptErrorsNameTheLineAndStillShutDown) {
    EXPECT_EQ(Run("", "# a comment\nnotify \"AI Document Changed Notifier\"\nnonsense\n"), 1);
    const std::string& text = run.err;
    EXPECT_NE(text.find("script.dhs:3: unknown command \"nonsense\""), std::string::npos) << text;
    EXPECT_EQ(Count("call SP Interface/Shutdown -> 0"), 1u);
}

TEST_F(DirohostTest, RefusesABadHostVersion) {
    EXPECT_EQ(Run("", "", 23), 2);
    EXPECT_NE(run.err.find("host version must be 24, 25 or 26"), std::string::npos) << run.err;
}

}  // namespace
