// The Qt application's life cycle by dialog count, what its creation sets up, the host suites it
// acquires, and the library's exported surface. Built once per host version.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SystemVersion.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"
#include "tests/qtmanager/FakeHostSuites.h"
#include "tests/support/Watchdog.h"

using TQADMQtManager::QtManager;

namespace {

std::string RunCommand(const std::string& command) {
    std::string output;
    // pclose is the deleter, so the child process is closed and reaped on every return path once
    // popen has succeeded. If popen fails, the function returns an empty string, and every search
    // the callers make in it then finds nothing.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0 at end of output or on error. Exactly n
    // bytes are appended each time, so output containing NUL bytes is kept whole.
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, n);
    return output;
}

// Returns the whole file as raw bytes. A file that cannot be opened gives an empty string, because
// both stream iterators are at the end from the start.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the process has the file mapped. /proc/self/maps names files by their canonical path, so
// the file is compared canonically: a build folder reached through a symbolic link is named
// otherwise in the build's configuration.
bool ProcessMaps(const std::string& maps, const std::filesystem::path& file) {
    std::error_code error;
    // canonical needs the file to exist. The error_code overload turns a missing file or a broken
    // link into a false result rather than an exception.
    const std::string canonical = std::filesystem::canonical(file, error).string();
    if (error) return false;
    std::istringstream lines(maps);
    for (std::string line; std::getline(lines, line);) {
        // A maps line's path column starts at its first '/'. Comparing from there to the end of
        // the line needs the whole path to be equal, not just a prefix. For example, a line ending
        // in "libqoffscreen.so (deleted)" does not count.
        const size_t path = line.find('/');
        if (path != std::string::npos && line.compare(path, std::string::npos, canonical) == 0) return true;
    }
    return false;
}

// Base for cases that make and destroy the application themselves. Each case starts with a freshly
// reset fake host and with no application alive.
class QtManagerLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake host is reset before its basic suite is handed over, so the acquired and
        // refused records of an earlier case are gone.
        fakehost::Reset();
        QtManager::SetSPBasicSuite(fakehost::Basic());
        // A case that left the application alive fails here, instead of shifting the dialog counts
        // of the next case.
        ASSERT_EQ(qApp, nullptr);
    }
    void TearDown() override {
        // Decreases until the application is gone, so a failed case leaves no count behind. The
        // guard stops after 100 calls in case a decrease never destroys it.
        for (int guard = 0; qApp && guard < 100; ++guard) QtManager::DecreaseDialogCount();
    }
};

TEST_F(QtManagerLifecycle, FirstIncreaseCreatesAndLastDecreaseDestroysTheApplication) {
    // The count goes 0 to 1 here, creating the application. The next increase makes it 2 with the
    // same application. The decreases then take it to 1, where the application stays, and to 0,
    // where it is destroyed.
    QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr);
    QCoreApplication* first = qApp;
    QtManager::IncreaseDialogCount();
    EXPECT_EQ(qApp, first);
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, first);
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, nullptr);

    // The next increase makes a fresh application, with its platform plug-in again.
    QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, nullptr);
}

TEST_F(QtManagerLifecycle, ExtraDecreaseIsIgnored) {
    // A decrease at count 0 does nothing. If it made the count -1, the next increase would only
    // reach 0 and would create no application.
    QtManager::DecreaseDialogCount();
    QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr) << "an unmatched decrease must not keep the next increase from creating";
    QtManager::DecreaseDialogCount();
    // This second decrease comes at count 0 again, so it is ignored like the first.
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, nullptr);
    QtManager::IncreaseDialogCount();
    EXPECT_NE(qApp, nullptr);
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, nullptr);
}

TEST_F(QtManagerLifecycle, DeferredDecreaseRunsOncePerDestroyedWidget) {
    // Two counts, each handed to one object's destruction. Deleting the first takes the count from
    // 2 to 1, and deleting the second takes it from 1 to 0.
    QtManager::IncreaseDialogCount();
    QtManager::IncreaseDialogCount();
    auto* first = new QWidget();
    auto* second = new QWidget();
    QtManager::DecreaseDialogCountLater(first);
    QtManager::DecreaseDialogCountLater(second);
    EXPECT_NE(qApp, nullptr);
    delete first;
    EXPECT_NE(qApp, nullptr);
    delete second;
    EXPECT_EQ(qApp, nullptr);
}

TEST_F(QtManagerLifecycle, DeferredDecreaseWorksForPlainObjectsToo) {
    // Any QObject can carry the deferred decrease, not only a widget.
    QtManager::IncreaseDialogCount();
    auto* object = new QObject();
    QtManager::DecreaseDialogCountLater(object);
    EXPECT_NE(qApp, nullptr);
    delete object;
    EXPECT_EQ(qApp, nullptr);
}

TEST_F(QtManagerLifecycle, DeferredDecreaseOfNullDecreasesAtOnce) {
    QtManager::IncreaseDialogCount();
    // With no object to wait for, the decrease happens at once: the count goes from 1 to 0 and the
    // application is destroyed.
    QtManager::DecreaseDialogCountLater(nullptr);
    EXPECT_EQ(qApp, nullptr);
}

// A dialog as the dialog layer makes them: its destructor hands its count to the destroy event.
class CountedDialog : public QDialog {
public:
    using QDialog::QDialog;
    // Every CountedDialog gives back one count when it is deleted, whether it is deleted directly
    // or by the teardown that deletes its parent.
    ~CountedDialog() override { QtManager::DecreaseDialogCountLater(this); }
};

// One decrease too many lets the count reach 0 while a counted dialog is still open under an
// invisible modal parent. The teardown deletes that parent and with it the dialog, whose decrease
// comes back into the library from inside the teardown: it must not wait for the lock the teardown
// holds, nor count. The watchdog turns a hang into a failure.
TEST_F(QtManagerLifecycle, ADialogDestroyedByTheTeardownDoesNotHangIt) {
    const testsupport::Watchdog watchdog(std::chrono::seconds(30), "the application's teardown");
    // The case runs with a visible dialog and again with a hidden one.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        // The QPointer turns null when the teardown deletes the dialog, so the test can check this
        // without touching a dangling pointer.
        QPointer<CountedDialog> dialog = new CountedDialog(QtManager::GetModalDialogParent(nullptr, true));
        if (shown) dialog->show();
        QtManager::DecreaseDialogCount();  // unmatched: the dialog's own count is gone
        EXPECT_EQ(qApp, nullptr);
        EXPECT_TRUE(dialog.isNull()) << "the dialog went with its modal parent";

        // The count is 0, not below: the next increase creates and the next decrease destroys.
        QtManager::IncreaseDialogCount();
        EXPECT_NE(qApp, nullptr);
        QtManager::DecreaseDialogCount();
        EXPECT_EQ(qApp, nullptr);
    }
}

// The last counted dialog dies while other dialogs, whose counts were lost, are still open under
// modal parents of their own: the teardown it starts keeps its modal parent (the dialog is being
// destroyed inside it) and destroys the others, whose decreases come back from inside it.
TEST_F(QtManagerLifecycle, ATeardownStartedByADyingDialogKeepsOnlyItsOwnModalParent) {
    const testsupport::Watchdog watchdog(std::chrono::seconds(30), "the application's teardown");
    QtManager::IncreaseDialogCount();
    auto* dying = new CountedDialog(QtManager::GetModalDialogParent(nullptr, true));
    // Kept as a QPointer so the test can check afterwards that this parent outlived the teardown.
    const QPointer<QWidget> dyingParent = dying->parentWidget();
    std::vector<QPointer<CountedDialog>> uncounted;
    for (int i = 0; i < 32; ++i) {  // the teardown meets the modal parents in no fixed order
        uncounted.emplace_back(new CountedDialog(QtManager::GetModalDialogParent(nullptr, true)));
        // This precondition needs each call to return a parent other than the dying dialog's.
        // Otherwise the case would not test the others being destroyed.
        ASSERT_NE(uncounted.back()->parentWidget(), dyingParent.data());
    }
    // This deletes the only counted dialog. Its destructor takes the count from 1 to 0, so the
    // teardown starts from inside that destructor.
    delete dying;
    EXPECT_EQ(qApp, nullptr);
    for (const QPointer<CountedDialog>& dialog : uncounted) EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(dyingParent.isNull()) << "kept for the rest of the process";

    // The count is back at exactly 0 after the teardown, so the create and destroy cycle still
    // works.
    QtManager::IncreaseDialogCount();
    EXPECT_NE(qApp, nullptr);
    QtManager::DecreaseDialogCount();
    EXPECT_EQ(qApp, nullptr);
}

// The plug-in's way of opening a modal dialog, over several create and destroy cycles.
TEST_F(QtManagerLifecycle, ModalDialogsWorkAcrossCycles) {
    // Three cycles check that the modal parent and the host-look style are rebuilt for each new
    // application.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        QWidget* parent = QtManager::GetModalDialogParent(nullptr, true);
        ASSERT_NE(parent, nullptr);
        auto* dialog = new QDialog(parent);
        auto* button = new QPushButton("OK", dialog);
        // The dialog is marked before it is shown, so its button is polished in the host-look
        // style.
        QtManager::MakeDVAStyleAware(dialog, true);
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(QtManager::IsDVAStyleAware(button));
        EXPECT_STREQ(button->style()->metaObject()->className(), "TQADMQtManager::QSpectrumStyle");
        // The dialog's count is handed to its own deletion. The delete on the next line then takes
        // the count from 1 to 0 within the cycle, so the next cycle creates a fresh application.
        QtManager::DecreaseDialogCountLater(dialog);
        delete dialog;
        EXPECT_EQ(qApp, nullptr);
    }
}

TEST_F(QtManagerLifecycle, CreationSetsTheApplicationUpAsAGuest) {
    QtManager::IncreaseDialogCount();
    ASSERT_NE(qApp, nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_PluginApplication));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeTooltip));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    EXPECT_EQ(QApplication::globalStrut(), QSize(0, 0));
    QT_WARNING_POP
    EXPECT_STREQ(QApplication::style()->metaObject()->className(), "TQADMQtManager::QAppStyle");
    EXPECT_TRUE(qApp->property(TQADMQtManager::kPropDarkMode).isValid());
    // Looks through the application's children for the host-look style, matched by class name
    // without its namespace. That style must be parented to the application.
    QObject* master = nullptr;
    for (QObject* child : qApp->children()) {
        if (TQADMQtManager::InheritsClass(child, "QSpectrumStyle")) master = child;
    }
    EXPECT_NE(master, nullptr) << "the master host-look style belongs to the application";
}

TEST_F(QtManagerLifecycle, PlatformPluginComesFromTheFolderNextToTheLibrary) {
    // A second cycle checks that a new application loads the plug-in from the bundle again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
        const std::string maps = ReadFile("/proc/self/maps");
        const std::filesystem::path plugin = "Contents/Frameworks/platforms/libqoffscreen.so";
        EXPECT_TRUE(ProcessMaps(maps, std::filesystem::path(FYRNEL_TEST_BUNDLE) / plugin));

        // The same folder reached through a symbolic link, as a build folder may be.
        char scratch[] = "/tmp/qtmanager-lifecycle-XXXXXX";
        // mkdtemp fills in the XXXXXX of scratch in place and returns null on failure.
        ASSERT_NE(mkdtemp(scratch), nullptr);
        const std::filesystem::path link = std::filesystem::path(scratch) / "bundle";
        // The link points at the canonical bundle. ProcessMaps resolves the link back to that
        // path, so a plug-in reached through the link matches the maps line.
        std::filesystem::create_directory_symlink(std::filesystem::canonical(FYRNEL_TEST_BUNDLE), link);
        EXPECT_TRUE(ProcessMaps(maps, link / plugin));
        // This is false either when the file is not mapped or when it does not exist, because
        // canonical then fails.
        EXPECT_FALSE(ProcessMaps(maps, link / "Contents/Frameworks/platforms/libqminimal.so"));
        // remove_all deletes the symbolic link itself, not the bundle folder it points to.
        std::filesystem::remove_all(scratch);
        QtManager::DecreaseDialogCount();
    }
}

TEST_F(QtManagerLifecycle, FontSubstitutionsFollowTheSystemVersion) {
    struct Case {
        int versionCode;
        bool lucida;
        bool helvetica;
    };
    // Each case gives a version code and which substitutions creation must add. With 10 there are
    // neither, with 11 only the first, and with 12 and 15 both.
    const Case cases[] = {{10, false, false}, {11, true, false}, {12, true, true}, {15, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionCode);
        // Font substitutions live for the whole process. They are removed first so each case sees
        // only what this creation added.
        QFont::removeSubstitutions(".Lucida Grande UI");
        QFont::removeSubstitutions(".Helvetica Neue DeskInterface");
        platform::SetMacOSVersionCode(c.versionCode);
        QtManager::IncreaseDialogCount();
        EXPECT_EQ(QFont::substitutes(".Lucida Grande UI").contains("Lucida Grande", Qt::CaseInsensitive), c.lucida);
        EXPECT_EQ(QFont::substitutes(".Helvetica Neue DeskInterface").contains("Helvetica Neue", Qt::CaseInsensitive), c.helvetica);
        QtManager::DecreaseDialogCount();
    }
    // Puts back the default version code so the later cases are not affected by the last one set
    // here.
    platform::SetMacOSVersionCode(platform::kDefaultMacOSVersionCode);
}

// The library acquires its suites once per process: each case runs in a process of its own.
class QtManagerSuites : public QtManagerLifecycle {
protected:
    // The threadsafe style re-runs the test binary in the child. That child starts with a library
    // that has acquired no suites yet, even if the parent process already made an application.
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        QtManagerLifecycle::SetUp();
    }
};

// A plain global that the reload callback can reach. Its address also serves as the key for
// registering the dynamic icon.
int sReloadsWithApplication = 0;

int ExpectedUserSuiteVersion() {
    // The expected user suite version depends on the host version the test is built for. Any host
    // other than 24 or 25 expects the default.
    switch (FYRNEL_TEST_HOST_VERSION) {
        case 24: return 1017;
        case 25: return 1018;
        default: return 1019;
    }
}

int AcquiresItsSuitesOnceInOrderWithThisHostsVersionsCase() {
        // There are two create and destroy cycles, yet the expected list names each suite once.
        // The suites are acquired only on the first creation in the process, in this order.
        QtManager::IncreaseDialogCount();
        QtManager::DecreaseDialogCount();
        QtManager::IncreaseDialogCount();
        QtManager::DecreaseDialogCount();
        const std::vector<std::pair<std::string, int32_t>> expected = {
            {"AI Preference Suite", 1007},  {"AI Context Suite", 1010},
            {"AI User Suite", ExpectedUserSuiteVersion()},
            {"SP Blocks Suite", 2},         {"AI Panel Suite", 1004},
            {"AI User Interface Theme Suite", 1002}};
        // The result becomes the child's exit code. EXPECT_EXIT in the test accepts only 0.
        return fakehost::Current().acquired == expected ? 0 : 1;
}

int StopsAfterAFailedBlocksSuiteAndTriesAgainNextTimeCase() {
        // When the blocks suite is refused, the first attempt records three suites and the refused
        // one, and then stops: 4 entries, ending with it. The next creation asks again from the
        // blocks suite: the blocks, panel and theme suites, 3 entries. The suites already held are
        // not asked for again.
        fakehost::Current().refused = {"SP Blocks Suite"};
        QtManager::IncreaseDialogCount();
        QtManager::DecreaseDialogCount();
        const auto first = fakehost::Current().acquired;
        fakehost::Current().acquired.clear();
        fakehost::Current().refused.clear();
        QtManager::IncreaseDialogCount();
        QtManager::DecreaseDialogCount();
        const auto second = fakehost::Current().acquired;
        const bool ok = first.size() == 4 && first.back().first == "SP Blocks Suite" && second.size() == 3 &&
                        second[0].first == "SP Blocks Suite" && second[2].first == "AI User Interface Theme Suite";
        return ok ? 0 : 1;
}

int ReadsTheScrollButtonPreferenceWhenItAcquiresThePreferenceSuiteCase() {
        fakehost::Current().hasScrollButtonPreference = true;
        fakehost::Current().scrollButtonsOnSameSide = true;
        QtManager::IncreaseDialogCount();
        QStyle* style = QtManager::CreateDVAStyleInstance(qApp);
        // The host-look style gives 1 for this hint only when the host's preference says the
        // scroll buttons are on the same side. That preference was read as the preference suite
        // was acquired.
        const int hint = style->styleHint(static_cast<QStyle::StyleHint>(0xF0000000));
        QtManager::DecreaseDialogCount();
        return hint == 1 ? 0 : 1;
}

// A reload callback that opens and closes a dialog.
void OpenDialogOnReload(void*) {
    // Nests an increase and a decrease inside the application's creation. It counts only if the
    // inner decrease left the application being created alive.
    QtManager::IncreaseDialogCount();
    QWidget dialog;
    QtManager::DecreaseDialogCount();
    if (qApp) ++sReloadsWithApplication;
}

int ReloadCallbacksMayOpenDialogsWhileTheApplicationIsCreatedCase() {
    // SIGALRM's default action kills the child, so EXPECT_EXIT sees a signal rather than exit code
    // 0.
    alarm(60);  // a deadlock ends the case instead of hanging it
    fakehost::Current().themeBackground = QColor(50, 50, 50);  // the first scheme is dark: a reload
    TQADMQtManager::SharedResources::RegisterDynamicIcon(&sReloadsWithApplication, OpenDialogOnReload);
    QtManager::IncreaseDialogCount();
    // The callback must have run exactly once during creation and found the application alive, and
    // the scheme must have ended up dark.
    const bool reloaded = sReloadsWithApplication == 1 && QtManager::IsInDarkMode(nullptr);
    QtManager::DecreaseDialogCount();
    TQADMQtManager::SharedResources::UnregisterDynamicIcon(&sReloadsWithApplication);
    return reloaded && qApp == nullptr ? 0 : 1;
}

int WorksWithoutAnyHostSuiteCase() {
        // Takes back the basic suite the fixture set. The library must still create an application
        // that is not in dark mode and acquire nothing.
        QtManager::SetSPBasicSuite(nullptr);
        QtManager::IncreaseDialogCount();
        const bool alive = qApp != nullptr && !QtManager::IsInDarkMode(nullptr);
        QtManager::DecreaseDialogCount();
        return alive && fakehost::Current().acquired.empty() ? 0 : 1;
}

TEST_F(QtManagerSuites, AcquiresItsSuitesOnceInOrderWithThisHostsVersions) {
    // The child exits with the case's result. The empty pattern accepts any output on standard
    // error.
    EXPECT_EXIT(std::exit(AcquiresItsSuitesOnceInOrderWithThisHostsVersionsCase()), ::testing::ExitedWithCode(0), "");
}

TEST_F(QtManagerSuites, StopsAfterAFailedBlocksSuiteAndTriesAgainNextTime) {
    EXPECT_EXIT(std::exit(StopsAfterAFailedBlocksSuiteAndTriesAgainNextTimeCase()), ::testing::ExitedWithCode(0), "");
}

TEST_F(QtManagerSuites, ReadsTheScrollButtonPreferenceWhenItAcquiresThePreferenceSuite) {
    EXPECT_EXIT(std::exit(ReadsTheScrollButtonPreferenceWhenItAcquiresThePreferenceSuiteCase()), ::testing::ExitedWithCode(0), "");
}

TEST_F(QtManagerSuites, ReloadCallbacksMayOpenDialogsWhileTheApplicationIsCreated) {
    EXPECT_EXIT(std::exit(ReloadCallbacksMayOpenDialogsWhileTheApplicationIsCreatedCase()),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(QtManagerSuites, WorksWithoutAnyHostSuite) {
    EXPECT_EXIT(std::exit(WorksWithoutAnyHostSuiteCase()), ::testing::ExitedWithCode(0), "");
}

// The names (demangled) of the symbols the shared library defines for others to bind to.
std::vector<std::string> ExportedNames(const std::string& library, std::string* listing = nullptr) {
    // Names the library's exported symbols, demangled. Each line of nm has the form "address type
    // name", and the name is everything after the second space, so the spaces inside a signature
    // stay. For example, "0000000000012340 T TQADMQtManager::QtManager::IncreaseDialogCount()"
    // gives "TQADMQtManager::QtManager::IncreaseDialogCount()".
    const std::string symbols = RunCommand("nm -D --defined-only -C '" + library + "'");
    if (listing) *listing = symbols;
    std::vector<std::string> names;
    size_t start = 0;
    while (start < symbols.size()) {
        const size_t end = symbols.find('\n', start);
        const std::string line = symbols.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Moves past the newline. A last line with no newline sets start to the end and ends the
        // loop.
        start = end == std::string::npos ? symbols.size() : end + 1;
        if (!line.empty()) names.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
    }
    return names;
}

// The plug-in bundle's library, loaded into the same host process, shares nothing but its entry
// point: none of its template instances or type information can stand in for the Qt manager's.
TEST(PluginBundleLibrary, ExportsOnlyPluginMain) {
    const std::vector<std::string> names = ExportedNames(std::string(FYRNEL_TEST_BUNDLE) + "/Contents/Linux/fyrnel.so");
    EXPECT_EQ(names, std::vector<std::string>{"PluginMain"});
}

TEST(QtManagerLibrary, ExportsOnlyItsThreeFamilies) {
    std::string symbols;
    const std::vector<std::string> names = ExportedNames(FYRNEL_TEST_QTMANAGER_LIBRARY, &symbols);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // rfind with position 0 only matches at the start of the string, so this is a prefix test
        // on each exported name.
        const bool family = name.rfind("TQADMQtManager::QtManager::", 0) == 0 ||
                            name.rfind("TQADMQtManager::InputHandlerManager::", 0) == 0 ||
                            name.rfind("TQADMQtManager::SharedResources::", 0) == 0;
        EXPECT_TRUE(family) << "exported: " << name;
    }
    const char* const expected[] = {
        "QtManager::SetSPBasicSuite(SPBasicSuite*)",
        "QtManager::IncreaseDialogCount()",
        "QtManager::DecreaseDialogCount()",
        "QtManager::DecreaseDialogCountLater(QObject*)",
        "QtManager::IsInDarkMode(QWidget const*)",
        "QtManager::IsDVAStyleAware(QWidget const*)",
        "QtManager::IsDVAStyleAware(QWidget const*, bool*)",
        "QtManager::IsOnNonModalDialog(QWidget const*)",
        "QtManager::IsOnNonModalDialog(QWidget const*, bool*)",
        "QtManager::MakeDVAStyleAware(QWidget*, bool)",
        "QtManager::ForceRepolish(QWidget*)",
        "QtManager::GetModalDialogParent(QWidget*, bool)",
        "QtManager::CreateNativeStyleInstance(QObject*)",
        "QtManager::CreateDVAStyleInstance(QObject*)",
        "QtManager::GetControlColor(QWidget const*, TQADMQtManager::QtManager::EControlColor, bool)",
        "QtManager::GetPalette(QWidget const*, TQADMQtManager::QtManager::EControlPalette)",
        "QtManager::GetPalette(QWidget const*, char const*)",
        "QtManager::SetupUIColorScheme(double)",
        "QtManager::UpdateUIColorScheme()",
        "QtManager::EnableDebugOption(TQADMQtManager::QtManager::EDebugOption)",
        "QtManager::DisableDebugOption(TQADMQtManager::QtManager::EDebugOption)",
        "SharedResources::GetBuiltinResource(int, int&, char*&)",
        "SharedResources::GetBuiltinIcon(int, QWidget const*)",
        "SharedResources::AddBuiltinIcon(QIcon&, int, QWidget const*, QIcon::Mode, QIcon::State)",
        "SharedResources::GetBuiltinPixmap(int, QWidget const*)",
        "SharedResources::RegisterDynamicIcon(void*, void (*)(void*))",
        "SharedResources::UnregisterDynamicIcon(void*)",
        "SharedResources::RegisterPanelIcon(_opaque_AIPanel*, unsigned int, unsigned int)",
        "SharedResources::UnregisterPanelIcon(_opaque_AIPanel*)",
        "InputHandlerManager::RegisterKeyboardInputHandler(unsigned int, void (*)(TQADMQtManager::InputHandlerManager::"
        "KeyboardInputClass, unsigned int, void*), void*)",
        "InputHandlerManager::UnregisterKeyboardInputHandler(void (*)(TQADMQtManager::InputHandlerManager::"
        "KeyboardInputClass, unsigned int, void*), void*)",
    };
    for (const char* function : expected) {
        // The search includes the space before the name and the newline after it. The whole
        // demangled name must therefore match, so the one-argument IsDVAStyleAware cannot be found
        // inside the two-argument one's line.
        EXPECT_NE(symbols.find(std::string(" TQADMQtManager::") + function + "\n"), std::string::npos)
            << "not exported: " << function;
    }
    // Library-internal members of the families stay hidden.
    EXPECT_EQ(symbols.find("TraceWidget"), std::string::npos);
    // These names must not appear anywhere in the listing, whether as functions, data or parts of
    // signatures.
    EXPECT_EQ(symbols.find("ReloadDynamicIcons"), std::string::npos);
    EXPECT_EQ(symbols.find("HandleKeyboardInput"), std::string::npos);
    EXPECT_EQ(symbols.find("GetFocusedQtWidgetType"), std::string::npos);
}

TEST(QtManagerLibrary, CarriesTheVersionStampOfItsHostVersion) {
    // The expected stamp depends on the host version the library was built for.
    const char* stamp = FYRNEL_TEST_HOST_VERSION == 26   ? "Oct 31 2022__17:57:25"
                        : FYRNEL_TEST_HOST_VERSION == 25 ? "Oct 31 2022__17:56:25"
                                                         : "Mar 15 2022__16:59:46";
    const std::string library = ReadFile(FYRNEL_TEST_QTMANAGER_LIBRARY);
    // The stamp must stand on a line of its own inside the library's bytes, with a newline on each
    // side.
    EXPECT_NE(library.find(std::string("\n***HXVERSIONINFO***1.00.1.1__TQADM Qt Manager__") + stamp + "\n"),
              std::string::npos);
}

TEST(QtManagerLibrary, TheBundleBindsItFromItsFrameworksFolderAtLoadTime) {
    const std::string bundle = std::string(FYRNEL_TEST_BUNDLE) + "/Contents/Linux/fyrnel.so";
    const std::string name = "libTQADMQt5Manager_AI" + std::to_string(FYRNEL_TEST_HOST_VERSION) + ".so";
    const std::string dynamic = RunCommand("readelf -d '" + bundle + "'");
    EXPECT_NE(dynamic.find("(NEEDED)             Shared library: [" + name + "]"), std::string::npos) << dynamic;
    // With LD_LIBRARY_PATH unset, ldd can only find the library through the bundle's own search
    // path. The expected result is a path relative to the bundle's Linux folder.
    const std::string resolved = RunCommand("env -u LD_LIBRARY_PATH ldd '" + bundle + "'");
    EXPECT_NE(resolved.find(name + " => " + FYRNEL_TEST_BUNDLE + "/Contents/Linux/../Frameworks/" + name),
              std::string::npos)
        << resolved;
}

}  // namespace
