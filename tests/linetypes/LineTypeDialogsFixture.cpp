/*
 * Builds one shared test world for the line-type dialogs and a fixture that resets it for each
 * test. The global environment copies the shipped resources into a bundle folder named by process
 * id and translates one catalogue entry. It then starts the in-process host with its shared data
 * and preferences in the same temporary folder, and starts a 5 ms timer on the application. That
 * timer hands the actions queued by OnNextModal, in order, to the active modal dialog, so a test
 * can queue its clicks before it opens a dialog whose event loop blocks.
 */
#include "tests/linetypes/LineTypeDialogsFixture.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "host/DialogDriver.h"
#include "linetypes/LineTypeJson.h"
#include "linetypes/LineTypeMessages.h"
#include "linetypes/LineTypePreferences.h"
#include "qtmanager/QtManager.h"
#include "tests/linetypes/StoreFiles.h"
#include "tests/support/InProcessHost.h"

namespace ltdialogs {

namespace {

const int kVersion = FYRNEL_TEST_HOST_VERSION;
const fs::path kShippedResources = fs::path(FYRNEL_TEST_BUNDLE) / "Contents" / "Resources";

fs::path sFolder;
std::unique_ptr<testsupport::InProcessHost> sHost;

// Queued actions run first in, first out. Busy holds each dialog whose action has not yet
// returned, so a timer firing inside that action's nested event loop does not start the next
// action on the same dialog.
struct ModalActions {
    std::deque<std::function<void(QDialog&)>> queue;
    std::vector<QDialog*> busy;  // dialogs an action is running on
};
ModalActions sActions;

// Does nothing unless an action is queued and a visible modal dialog is active with no action
// already running on it. The action is taken off the queue before it runs, so a nested call takes
// the next one.
void RunNextModalAction() {
    if (sActions.queue.empty()) return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (std::find(sActions.busy.begin(), sActions.busy.end(), dialog) != sActions.busy.end()) return;
    std::function<void(QDialog&)> action = std::move(sActions.queue.front());
    sActions.queue.pop_front();
    sActions.busy.push_back(dialog);
    // Qt does not fire a timer again while its own timeout runs: the dialogs the action opens are
    // watched by a timer of their own.
    QTimer nested;
    QObject::connect(&nested, &QTimer::timeout, [] { RunNextModalAction(); });
    nested.start(5);
    action(*dialog);
    sActions.busy.erase(std::find(sActions.busy.begin(), sActions.busy.end(), dialog));
}

// The shipped catalogue with one standard line type translated.
void TranslateForTests(const fs::path& catalogue) {
    std::string text = ReadText(catalogue);
    const std::string entry = std::string("\"") + kTranslatedName + "\" = \"" + kTranslatedName + "\"";
    const size_t at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, entry.size(), std::string("\"") + kTranslatedName + "\" = \"" + kTranslation + "\"");
    WriteText(catalogue, text);
}

class LineTypeDialogsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The process id keeps concurrent runs apart, and any folder that an earlier run with the
        // same id left behind is emptied first.
        sFolder = fs::temp_directory_path() / ("fyrnel-ltdialogs-" + std::to_string(::getpid()));
        fs::remove_all(sFolder);
        fs::create_directories(sFolder / "bundle.aip" / "Contents");
        fs::create_directories(sFolder / "shared");
        fs::copy(kShippedResources, Resources(), fs::copy_options::recursive);
        TranslateForTests(Resources() / "fyrnel.asc");

        dh::HostOptions options = testsupport::OptionsFor(kVersion, (sFolder / "bundle.aip").string());
        options.sharedDataFolder = SharedFolder().string();
        options.prefsFile = (sFolder / "prefs.json").string();
        sHost = std::make_unique<testsupport::InProcessHost>(options);
        ASSERT_EQ(sHost->Startup(), 0);
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
        dh::DialogDriver::Instance();  // polls for the queued answers from now on
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [] { RunNextModalAction(); });
        timer->start(5);
    }
    // Runs pending events and deferred deletions, shuts the host down, and only then gives back
    // the dialog count taken in SetUp.
    void TearDown() override {
        Settle();
        sHost->Shutdown();
        TQADMQtManager::QtManager::DecreaseDialogCount();
        sHost.reset();
        fs::remove_all(sFolder);
    }
};

// gtest owns the registered environment and runs its SetUp before the first test and its TearDown
// after the last.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LineTypeDialogsEnvironment);

}  // namespace

const char* const kDefinition = R"({
    "Groups": {
        "Standard": [
            { "name": "Through Cut", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["1", "0", "0"] } },
            { "name": "Crease", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["0", "0.5", "0"] } }
        ],
        "Router": [
            { "name": "Engrave", "isCustomDataModel": "true",
              "customColor": { "kind": "1", "flag": "1", "rgb": ["0", "0", "1"] } }
        ]
    },
    "Default": "Standard"
}
)";

dh::Host& TheHost() { return *sHost; }
fs::path Resources() { return sFolder / "bundle.aip" / "Contents" / "Resources"; }
fs::path SharedFolder() { return sFolder / "shared"; }

void OnNextModal(std::function<void(QDialog&)> action) { sActions.queue.push_back(std::move(action)); }
size_t PendingModalActions() { return sActions.queue.size(); }

// Sends posted events, processes the rest for up to 20 ms and waits the given time with events
// running. It then names DeferredDelete explicitly, so objects given to deleteLater are deleted
// here rather than left for a later event loop.
void Settle(int ms) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (ms > 0) QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{\"" << row.text << "\", " << (row.checked ? "checked" : "unchecked") << "}";
}

// Hidden rows are skipped, so an index into the result need not match the list's row: with row 0
// hidden, Rows()[0] is list row 1.
std::vector<Row> Rows(QListWidget* list) {
    std::vector<Row> rows;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->isHidden()) continue;
        rows.push_back({item->text().toStdString(), item->checkState() == Qt::Checked});
    }
    return rows;
}

std::vector<std::string> Texts(QListWidget* list) {
    std::vector<std::string> texts;
    for (const Row& row : Rows(list)) texts.push_back(row.text);
    return texts;
}

int RowOf(QListWidget* list, const std::string& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().toStdString() == text) return i;
    }
    return -1;
}

void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void DoubleClickRow(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// With, say, a focus frame margin of 2 and an indicator width of 16, the click lands 2 + 1 + 8 =
// 11 pixels right of the row's left edge, halfway down the row.
void ClickCheckBox(QListWidget* list, int row) {
    // Where the item delegate puts the check box: at the row's left, inside the focus frame margin.
    const QRect rect = list->visualItemRect(list->item(row));
    QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rect.left() + margin + width / 2, rect.center().y()));
}

// Compares the full text Qt holds, including any & shortcut marker; the first match wins, and the
// result is null when none matches.
QPushButton* ButtonNamed(QDialog& dialog, const std::string& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().toStdString() == text) return button;
    }
    return nullptr;
}

namespace {
// The line types' own messages, caught before their alert would run its event loop.
std::vector<std::string> sShownMessages;
}  // namespace

// Catches the line types' messages so that no alert blocks, rewrites the definition and legal
// notices from known texts, and removes the presets' shared folder.
void LineTypeDialogTest::SetUp() {
    sShownMessages.clear();
    SetLineTypeMessageSink([](const std::string& text) { sShownMessages.push_back(text); });
    WriteDefinition(kDefinition);
    fs::copy_file(kShippedResources / "LegalNotices.html", Resources() / "LegalNotices.html",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(SharedFolder() / "Morvane");
    std::vector<std::string> stored;
    const std::string prefix = std::string(kLineTypesPreferencePrefix) + "/";
    // Keys of the form "<prefix>/<group>" give the group names. They are collected first and
    // removed in a second loop, so the store is not changed while its entries are being walked.
    for (const auto& entry : TheHost().Prefs().All()) {
        if (entry.first.compare(0, prefix.size(), prefix) == 0) stored.push_back(entry.first.substr(prefix.size()));
    }
    for (const std::string& group : stored) TheHost().Prefs().Remove(kLineTypesPreferencePrefix, group);
    TheHost().Alerts().clear();
    TheHost().PickerAnswers().clear();
    TheHost().MutableOptions().refuseInteraction = false;
    dh::DialogDriver::Instance().Reset();
    dh::DialogDriver::Instance().SetWatchdog(5000);
    sActions.queue.clear();
}

// Settles first, so actions and answers due to the last dialogs are used before the counts are
// checked. The message after << is built only when the check fails, so front() runs only when a
// failure is present.
void LineTypeDialogTest::TearDown() {
    Settle();
    EXPECT_EQ(PendingModalActions(), 0u) << "an action waited for a dialog that never opened";
    EXPECT_EQ(dh::DialogDriver::Instance().QueuedAnswers(), 0u);
    EXPECT_TRUE(dh::DialogDriver::Instance().Failures().empty())
        << dh::DialogDriver::Instance().Failures().front();
    sActions.queue.clear();
    dh::DialogDriver::Instance().Reset();
    SetLineTypeMessageSink(nullptr);
}

void LineTypeDialogTest::WriteDefinition(const std::string& text) {
    WriteText(Resources() / "CurveLayerDefinition.json", text);
}

fs::path LineTypeDialogTest::PresetsFile() {
    return SharedFolder() / "Morvane" / "fyrnel" / "CustomLayerDefinition.json";
}

void LineTypeDialogTest::WritePresets(const std::string& text) {
    fs::create_directories(PresetsFile().parent_path());
    WriteText(PresetsFile(), text);
}

std::optional<std::string> LineTypeDialogTest::PresetsText() {
    if (!fs::exists(PresetsFile())) return std::nullopt;
    return ReadText(PresetsFile());
}

std::optional<std::string> LineTypeDialogTest::ShownNames(const std::string& group) {
    const dh::Preferences::Value* value = TheHost().Prefs().Find(kLineTypesPreferencePrefix, group);
    if (!value) return std::nullopt;
    return value->s;
}

void LineTypeDialogTest::PutShownNames(const std::string& group, const std::string& value) {
    dh::Preferences::Value stored;
    stored.type = dh::Preferences::Type::String;
    stored.s = value;
    TheHost().Prefs().Put(kLineTypesPreferencePrefix, group, stored);
}

std::vector<dh::HostAlert> LineTypeDialogTest::Alerts() { return TheHost().Alerts(); }

// Host error alerts come first and the caught messages after them, so the order is by source, not
// by time; alerts of other kinds are left out.
std::vector<std::string> LineTypeDialogTest::Messages() {
    std::vector<std::string> texts;
    for (const dh::HostAlert& alert : TheHost().Alerts()) {
        if (alert.kind == "error") texts.push_back(alert.text);
    }
    texts.insert(texts.end(), sShownMessages.begin(), sShownMessages.end());
    return texts;
}

// PresetsWith({a, b}) gives { "Version": "1", "Groups": { "Custom": [a, b] } } followed by a
// newline; no entries give an empty array.
std::string PresetsWith(const std::vector<std::string>& entries) {
    std::string text = "{ \"Version\": \"1\", \"Groups\": { \"Custom\": [";
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? ", " : "") + entries[i];
    return text + "] } }\n";
}

std::string RGBEntry(const std::string& name, double r, double g, double b) {
    return "{ \"name\": \"" + name + "\", \"isCustomDataModel\": \"true\", \"customColor\": { \"kind\": \"1\", " +
           "\"flag\": \"1\", \"rgb\": [\"" + FormatNumber(r) + "\", \"" + FormatNumber(g) + "\", \"" +
           FormatNumber(b) + "\"] } }";
}

}  // namespace ltdialogs
