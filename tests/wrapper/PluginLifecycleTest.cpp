// The plug-in's life in the host: start-up, the suites it acquires, its lifecycle notifiers,
// start-up actions and shut-down, for the host version this test is built for.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SPErrors.h"
#include "host/SuiteCatalogue.h"
#include "tests/support/InProcessHost.h"
#include "wrapper/HXW_AINotifierHandler.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/HXW_AISuiteManager.h"
#include "wrapper/HXW_ErrorCodes.h"

namespace {

using testsupport::InProcessHost;
using testsupport::LinesStartingWith;
using testsupport::OptionsFor;

// The host version this build is checked against. Every expectation below branches on it: version
// 24 drops the cloud document suite, version 25 and later add the save-data notifier, and exactly
// 25 adds the dialog-commit query at shut-down.
const int kVersion = FYRNEL_TEST_HOST_VERSION;

// The suites the plug-in declares, in the host's table order.
const char* const kDeclared[] = {
    "AI Notifier Suite", "AI Action Manager Suite", "AI Annotator Suite", "AI Annotator Drawer Suite",
    "AI Artboard Suite", "AI Art Suite", "AI Art Set Suite", "AI Cloud Document Suite", "AI Cursor Snap Suite",
    "AI Color Conversion Suite", "AI Command Manager Suite", "AI Context Suite", "AI Custom Color Suite",
    "AI Data Filter Suite", "AI Document Suite", "AI Document View Suite", "AI Document List Suite",
    "AI Expand Suite", "AI Folders Suite", "AI Hit Test Suite", "AI Layer Suite", "AI Matching Art Suite",
    "AI MdMemory Suite", "AI Menu Suite", "AI Modal Parent Suite", "AI Paint Style Suite", "AI Panel Suite",
    "AI Panel Flyout Menu Suite", "AI Path Suite", "AI Path Style Suite", "AI Placed Suite",
    "AI Plugin Group Suite", "AI Preference Suite", "AI Real Math Suite", "AI Real Bezier Suite",
    "AI Runtime Suite", "AI Shape Construction Suite", "AI Swatch List Suite", "AI Swatch Group Suite",
    "AI Swatch Libraries Suite", "AI Tag Suite", "AI Text Frame Suite", "AIATE Paint Suite", "AI Font Suite",
    "ATE ApplicationPaint Suite", "ATE TextFrame Suite", "ATE TextFramesIterator Suite", "ATE TextLine Suite",
    "ATE TextLinesIterator Suite", "ATE DocumentTextResources Suite", "ATE ArrayApplicationPaintRef Suite",
    "ATE CharFeatures Suite", "ATE Font Suite", "ATE ParaFeatures Suite", "ATE Paragraph Suite",
    "ATE ParagraphsIterator Suite", "ATE Story Suite", "ATE TextRange Suite", "ATE TextRanges Suite",
    "ATE TextRangesIterator Suite", "ATE TextRunsIterator Suite", "AI Tool Suite", "AI Transform Art Suite",
    "AI User Suite", "AI Dictionary Suite", "AI UID Suite", "AI UIDREF Suite", "AI UID Utils Suite",
    "AI User Interface Theme Suite", "SP Access Suite", "SP Basic Suite", "SP Blocks Suite", "SP Plug-ins Suite",
    "SP Suites Suite", "AI Unicode String Suite", "AI File Path Suite",
};

// The base object's own suites, in table order.
const char* const kQtManagerSuites[] = {"AI Preference Suite", "AI Context Suite", "AI User Suite",
                                        "SP Blocks Suite", "AI Panel Suite", "AI User Interface Theme Suite"};

// The base object's seven suites, acquired right after the access suite. Together with the access
// suite they make the eight release lines the start-up test expects.
const char* const kBaseSuites[] = {"AI Notifier Suite", "AI Command Manager Suite", "AI Folders Suite",
                                   "SP Blocks Suite",   "SP Plug-ins Suite",        "AI Unicode String Suite",
                                   "AI File Path Suite"};

// Scans the host catalogue for an exact name match and returns that suite's version on kVersion as
// text. A name missing from the catalogue yields "?", so its expected line can never equal a real
// log line.
std::string HostVersionOf(const std::string& name) {
    for (const dh::SuiteCatalogueRow& row : dh::SuiteCatalogue()) {
        if (name == row.name) return std::to_string(row.VersionOn(kVersion));
    }
    return "?";
}

// Turns each name in [begin, end) into the log line "acquire <name> <version> -> 0", keeping the
// input order. On host 24 the cloud document suite is skipped, so the 76 declared names give 75
// lines there.
std::vector<std::string> AcquireLines(const char* const* begin, const char* const* end) {
    std::vector<std::string> lines;
    for (auto it = begin; it != end; ++it) {
        if (kVersion == 24 && std::string(*it) == "AI Cloud Document Suite") continue;
        lines.push_back(std::string("acquire ") + *it + " " + HostVersionOf(*it) + " -> 0");
    }
    return lines;
}

TEST(PluginStartup, AcquiresExactlyTheDeclaredSuitesInTableOrderAndKeepsThem) {
    InProcessHost host(OptionsFor(kVersion));
    // ASSERT rather than EXPECT, so nothing below runs against a plug-in that failed to start.
    ASSERT_EQ(host.Startup(), 0);
    ASSERT_NE(HXW_CurrentPlugin(), nullptr);

    // Only lines starting with "acquire " are kept, so other log entries between acquisitions do
    // not disturb the order check.
    const std::vector<std::string> acquires = LinesStartingWith(host.Log().Lines(), "acquire ");
    // The access suite, the base object's seven suites, then every declared suite.
    std::vector<std::string> expected = {"acquire SP Access Suite 3 -> 0"};
    for (const std::string& line : AcquireLines(std::begin(kBaseSuites), std::end(kBaseSuites))) {
        expected.push_back(line);
    }
    const std::vector<std::string> declared = AcquireLines(std::begin(kDeclared), std::end(kDeclared));
    EXPECT_EQ(declared.size(), kVersion == 24 ? 75u : 76u);
    expected.insert(expected.end(), declared.begin(), declared.end());
    // The palette made at the application's start creates the Qt application, whose library takes
    // its own suites.
    const std::vector<std::string> qt = AcquireLines(std::begin(kQtManagerSuites), std::end(kQtManagerSuites));
    expected.insert(expected.end(), qt.begin(), qt.end());
    // One comparison of the whole sequence, so a missing, extra or reordered acquisition all fail
    // here.
    EXPECT_EQ(acquires, expected);

    // Only the access suite and the base object's seven are given back; the rest stay acquired.
    EXPECT_EQ(LinesStartingWith(host.Log().Lines(), "release ").size(), 8u);
    // The suite manager reports a nesting count of 1 while the plug-in stays started.
    EXPECT_EQ(HXW_AISuiteManager::GetInstance()->NestingCount(), 1);

    // Clearing the log first means the checks below see only what the notification and the
    // shut-down do. Neither may acquire or release any suite.
    host.Log().Clear();
    host.Notify("AI Document Changed Notifier");
    ASSERT_EQ(host.Shutdown(), 0);
    EXPECT_TRUE(LinesStartingWith(host.Log().Lines(), "acquire ").empty());
    EXPECT_TRUE(LinesStartingWith(host.Log().Lines(), "release ").empty());
    // Shut-down removes the current plug-in object, yet the host still reports the plug-in's name
    // afterwards.
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
    EXPECT_EQ(host.PluginName(), "fyrnel");
}

TEST(PluginStartup, RegistersTheLifecycleNotifiersOfItsHost) {
    InProcessHost host(OptionsFor(kVersion));
    ASSERT_EQ(host.Startup(), 0);
    std::vector<std::string> expected = {
        "add-notifier Vorlith Plugin Startup Notifier / AI Application Started Notifier -> 0",
        "add-notifier Vorlith Plugin Shutdown Notifier / AI Application Shutdown Notifier -> 0",
    };
    // Only hosts 25 and later get the third lifecycle notifier, for saving user data.
    if (kVersion >= 25) {
        expected.push_back("add-notifier Vorlith Plugin Save Data Notifier / AI Save User Data Notifier -> 0");
    }
    // The palette's notifiers, once the application has started.
    for (const char* line : {"add-notifier AI Document Changed Notifier / AI Document Changed Notifier -> 0",
                             "add-notifier AI Art Properties Changed Notifier / AI Art Properties Changed Notifier -> 0",
                             "add-notifier UI Color Scheme Notifier / AI UI Brightness Changed Notifier -> 0"}) {
        expected.push_back(line);
    }
    // Order matters: the host's lifecycle notifiers come first, then the palette's three.
    EXPECT_EQ(LinesStartingWith(host.Log().Lines(), "add-notifier "), expected);
    EXPECT_TRUE(HXW_CurrentPlugin()->IsStarted());
    host.Shutdown();
}

TEST(PluginShutdown, RunsInTheHostsOrderAndDeletesTheObject) {
    InProcessHost host(OptionsFor(kVersion));
    ASSERT_EQ(host.Startup(), 0);
    // Cleared after start-up, so the expected list below covers shut-down alone.
    host.Log().Clear();
    ASSERT_EQ(host.Shutdown(), 0);
    std::vector<std::string> expected;
    if (kVersion >= 25) {
        // On 25 and later the save-user-data notification comes first and is answered by one
        // notifier call before the shut-down notification.
        expected = {"notify AI Save User Data Notifier (1)", "call AI Notifier/AI Notify -> 0"};
    }
    // The palette is torn down at the application's shut-down (host 25 asks first whether to commit it).
    expected.push_back("notify AI Application Shutdown Notifier (1)");
    // Exactly 25, not later versions, logs the skip-dialog-commit runtime query.
    if (kVersion == 25) expected.push_back("runtime skip-dialog-commit -> 0");
    for (const char* line : {"panel-destroy Create Line Type Layers", "call AI Notifier/AI Notify -> 0",
                             "call SP Interface/Shutdown -> 0"}) {
        expected.push_back(line);
    }
    // The whole log is compared, not a filtered part, so any extra or reordered line fails.
    EXPECT_EQ(host.Log().Lines(), expected);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);

    // Every later message is answered 0 and makes no object.
    SPMessageData message = host.CommonMessage();
    EXPECT_EQ(host.Send("AI Menu", "AI Go", &message), 0);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);

    // The Qt application goes with the palette's last deferred decrease, once the host's event loop
    // has run it.
    for (int i = 0; i < 10 && QCoreApplication::instance(); ++i) QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(PluginStartup, OptionKeyHeldLoadsNothing) {
    dh::HostOptions options = OptionsFor(kVersion);
    // With the option key held, Startup answers -1 and leaves no plug-in object, no acquired suite
    // and no notifier.
    options.optionKeyAtStartup = true;
    InProcessHost host(options);
    EXPECT_EQ(host.Startup(), -1);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
    EXPECT_TRUE(LinesStartingWith(host.Log().Lines(), "acquire ").empty());
    EXPECT_TRUE(host.Notifiers().empty());
}

// One malformed or premature message: a display name, the word put into SPCheck, and the caller
// and selector handed to PluginMain. PrintTo prints only the name, so gtest reports the case by
// it.
struct EarlyMessage {
    const char* name;
    uint32_t check;
    const char* caller;
    const char* selector;
    friend void PrintTo(const EarlyMessage& c, std::ostream* os) { *os << c.name; }
};

class EarlyMessageTest : public ::testing::TestWithParam<EarlyMessage> {};

// PluginMain is called directly, not through the host. The host log must stay empty, so each case
// has to be turned away before any suite is touched.
TEST_P(EarlyMessageTest, IsAnsweredZeroAndMakesNoObject) {
    InProcessHost host(OptionsFor(kVersion));
    SPMessageData message = host.CommonMessage();
    message.SPCheck = GetParam().check;
    EXPECT_EQ(PluginMain(GetParam().caller, GetParam().selector, &message), 0);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
    EXPECT_TRUE(host.Log().Lines().empty());
}

// Each case breaks one condition a start-up needs: a valid check word, the Startup selector, the
// SP Interface caller, a non-null caller, or a message that is not a menu message arriving before
// start-up.
INSTANTIATE_TEST_SUITE_P(
    Malformed, EarlyMessageTest,
    ::testing::Values(EarlyMessage{"BadCheckWord", 0x12345678u, "SP Interface", "Startup"},
                      EarlyMessage{"WrongSelector", kSPValidSPMessageData, "SP Interface", "Shutdown"},
                      EarlyMessage{"WrongCaller", kSPValidSPMessageData, "AI Menu", "Startup"},
                      EarlyMessage{"NullCaller", kSPValidSPMessageData, nullptr, "Startup"},
                      EarlyMessage{"MenuBeforeStartup", kSPValidSPMessageData, "AI Menu", "AI Go"}),
    testsupport::ParamName());

TEST(PluginStartup, MessageWithoutBasicSuiteIsRefusedSafely) {
    // A valid check word with a null basic suite, and then a null message pointer, are both
    // answered 0 and create no object.
    SPMessageData message{kSPValidSPMessageData, nullptr, nullptr};
    EXPECT_EQ(PluginMain("SP Interface", "Startup", &message), 0);
    EXPECT_EQ(PluginMain("SP Interface", "Startup", nullptr), 0);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
}

// An empty refusedSuite or failedOperation means nothing of that kind is injected. expected is the
// code Startup must return.
struct FailedStartup {
    const char* name;
    const char* refusedSuite;
    const char* failedOperation;
    ASErr expected;
    friend void PrintTo(const FailedStartup& c, std::ostream* os) { *os << c.name; }
};

class FailedStartupTest : public ::testing::TestWithParam<FailedStartup> {};

TEST_P(FailedStartupTest, ReturnsTheErrorAndLeavesNoObject) {
    dh::HostOptions options = OptionsFor(kVersion);
    // Testing the first character means an empty string inserts nothing into the options.
    if (*GetParam().refusedSuite) options.refusedSuites.insert(GetParam().refusedSuite);
    if (*GetParam().failedOperation) options.failedOperations.insert(GetParam().failedOperation);
    InProcessHost host(options);
    EXPECT_EQ(host.Startup(), GetParam().expected);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
    SPMessageData message = host.CommonMessage();
    // After a failed start-up, a later menu message is still answered 0 and still creates no
    // object.
    EXPECT_EQ(host.Send("AI Menu", "AI Go", &message), 0);
    EXPECT_EQ(HXW_CurrentPlugin(), nullptr);

    // The Qt application goes with the palette's last deferred decrease, once the host's event loop
    // has run it.
    for (int i = 0; i < 10 && QCoreApplication::instance(); ++i) QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Refusing a declared suite or one of the base suites both give kSPSuiteNotFoundError. The two
// failing host operations map to their own codes.
INSTANTIATE_TEST_SUITE_P(
    Causes, FailedStartupTest,
    ::testing::Values(FailedStartup{"RefusedSuite", "AI Hit Test Suite", "", kSPSuiteNotFoundError},
                      FailedStartup{"RefusedBaseSuite", "AI Notifier Suite", "", kSPSuiteNotFoundError},
                      FailedStartup{"NoAccessHandle", "", "GetPluginAccess", kErrNoAccess},
                      FailedStartup{"NoPluginFile", "", "GetPluginFileSpecification", kAIInjectedFailureErr}),
    testsupport::ParamName());

// bundle is the folder the host reports for the plug-in. startup is the code start-up must return.
// resources is the expected path, and is ignored when start-up fails.
struct ResourcesPathCase {
    const char* name;
    std::string bundle;
    ASErr startup;
    std::string resources;
    friend void PrintTo(const ResourcesPathCase& c, std::ostream* os) { *os << c.name; }
};

class ResourcesPathTest : public ::testing::TestWithParam<ResourcesPathCase> {};

TEST_P(ResourcesPathTest, IsTheBundlesResourcesFolder) {
    InProcessHost host(OptionsFor(kVersion, GetParam().bundle));
    SPMessageData message = host.CommonMessage();
    ASSERT_EQ(host.Send("SP Interface", "Startup", &message), GetParam().startup);
    // The path is read only after a successful start-up. A refused one must leave no object.
    if (GetParam().startup == 0) {
        ASSERT_NE(HXW_CurrentPlugin(), nullptr);
        EXPECT_EQ(std::string(HXW_CurrentPlugin()->GetResourcesPath()), GetParam().resources);
        host.Shutdown();
    } else {
        EXPECT_EQ(HXW_CurrentPlugin(), nullptr);
    }
}

// 255 bytes fit the path buffer with its terminator; anything longer would have been cut.
const std::string kLongest = "/" + std::string(255 - 1 - std::string("/Contents/Resources").size(), 'a');

// "/Contents/Resources" is 19 characters, so kLongest is "/" plus 235 'a's, 236 characters in all.
// With the suffix that makes 255 characters, which start-up accepts. One more 'a' gives 256, and
// start-up fails with kErrBufferTooSmall. A trailing slash on the bundle yields no doubled slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourcesPathTest,
    ::testing::Values(ResourcesPathCase{"NoSlash", "/x/b", 0, "/x/b/Contents/Resources"},
                      ResourcesPathCase{"TrailingSlash", "/x/b/", 0, "/x/b/Contents/Resources"},
                      ResourcesPathCase{"LongestThatFits", kLongest, 0, kLongest + "/Contents/Resources"},
                      ResourcesPathCase{"OneTooLong", kLongest + "a", kErrBufferTooSmall, ""}),
    testsupport::ParamName());

// Arguments of the startup actions in the order they ran. Shared by the whole file, so the test
// clears it before adding actions.
std::vector<std::string> sActions;

// The argument is the C string given to AddStartupAction and is only read.
void RecordAction(void* argument) { sActions.push_back(static_cast<const char*>(argument)); }

TEST(StartupActions, RunOnceInOrderWhenTheHostHasStartedAndTheirNotifierGoes) {
    InProcessHost host(OptionsFor(kVersion));
    SPMessageData message = host.CommonMessage();
    ASSERT_EQ(host.Send("SP Interface", "Startup", &message), 0);
    HXW_AIPlugin* plugin = HXW_CurrentPlugin();
    // Counted before, to show that two queued actions add exactly one notifier between them.
    const size_t notifiersBefore = plugin->NotifierHandler()->Notifiers().size();
    sActions.clear();
    // The cast only fits the void* parameter; RecordAction never writes through it.
    plugin->AddStartupAction(RecordAction, const_cast<char*>("first"));
    plugin->AddStartupAction(RecordAction, const_cast<char*>("second"));
    EXPECT_EQ(plugin->NotifierHandler()->Notifiers().size(), notifiersBefore + 1) << "one notifier for both";

    // The notification runs the queued actions in the order they were added. It then drops their
    // notifier from the handler's list and switches the host's notifier off.
    host.Notify("AI OwlApp Init Dispatched Notifier");
    EXPECT_EQ(sActions, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(plugin->NotifierHandler()->Notifiers().size(), notifiersBefore);
    EXPECT_EQ(LinesStartingWith(host.Log().Lines(), "set-notifier-active "),
              std::vector<std::string>{"set-notifier-active HXW_StartupActionNotifier 0"});

    // The host's notifier was switched off: a second notification runs nothing.
    host.Notify("AI OwlApp Init Dispatched Notifier");
    EXPECT_EQ(sActions.size(), 2u);

    // A later action gets a notifier of its own.
    plugin->AddStartupAction(RecordAction, const_cast<char*>("third"));
    // The third action runs alone; the first two are not run again.
    host.Notify("AI OwlApp Init Dispatched Notifier");
    EXPECT_EQ(sActions, (std::vector<std::string>{"first", "second", "third"}));
    host.Shutdown();
}

}  // namespace
