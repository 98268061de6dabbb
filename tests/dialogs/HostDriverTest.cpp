// The host's dialog driver answers running modal dialogs as a script asks; the host's context suite
// sees the dialog layer's notifications from outside a host call.
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_TextEdit.h"
#include "host/DialogDriver.h"
#include "tests/dialogs/DialogTestFixture.h"
#include "tests/support/DirohostRun.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// Holds the items the create callback makes, so the test can inspect them after Modal returns.
struct Form {
    TQADM_Label* label = nullptr;
    TQADM_TextEdit* edit = nullptr;
    TQADM_Radio* round = nullptr;
    TQADM_Radio* cross = nullptr;
    TQADM_TextPushButton* ok = nullptr;
    TQADM_TextPushButton* cancel = nullptr;
};

// Installs the create, layout and notify callbacks. They capture form by reference, so form must
// outlive every run of the dialog. OK ends the modal run with 1 and Cancel ends it with 2.
void MakeForm(TestDialog& dialog, Form& form) {
    dialog.create = [&form](TestDialog& d) {
        form.label = new TQADM_Label(&d, "Name:", false);
        form.edit = new TQADM_TextEdit(&d, "", false, false);
        form.round = new TQADM_Radio(&d, "Round");
        form.cross = new TQADM_Radio(&d, "Cross");
        form.ok = new TQADM_TextPushButton(&d, "OK");
        form.cancel = new TQADM_TextPushButton(&d, "Cancel");
        form.round->SetChecked(true);
        d.SetDefaultItem(form.ok);
        d.SetCancelItem(form.cancel);
    };
    dialog.layout = [&form](TestDialog& d) {
        d.SetSize(320, 160);
        form.label->Move(12, 12);
        form.label->PlaceRightOf(form.edit, kAlignNone, kStandardGap);
        form.edit->SetWidth(150);
        form.label->PlaceBelow(form.round, kAlignNone | kAlignLeftToLeft, kStandardGap);
        form.round->PlaceBelow(form.cross, kAlignNone | kAlignLeftToLeft, kStandardGap);
        form.ok->Move(220, 120);
        form.ok->PlaceLeftOf(form.cancel, kAlignNone | kAlignVCenter, kStandardGap);
    };
    dialog.onNotify = [&form](TestDialog& d, TQADM_Item* item) {
        if (item == form.ok) d.EndModal(1, false);
        if (item == form.cancel) d.EndModal(2, true);
    };
}

class HostDriver : public ::testing::Test {
protected:
    // The driver is a process-wide singleton. Resetting it and restoring the 5000 watchdog both
    // before and after each test stops queued answers or a short watchdog from leaking into other
    // tests.
    void SetUp() override {
        dh::DialogDriver::Instance().Reset();
        dh::DialogDriver::Instance().SetWatchdog(5000);
    }
    void TearDown() override {
        dh::DialogDriver::Instance().Reset();
        dh::DialogDriver::Instance().SetWatchdog(5000);
    }
};

// "Name:" finds the edit through its label's text, and "Cross" finds the radio button by its own
// text. Pressing ok returns 1 and commits once.
TEST_F(HostDriver, SetsItemsByLabelTextOrPositionAndPressesOk) {
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    driver.AddSetting({"Name:", "Kiss Cut"});
    driver.AddSetting({"Cross", "on"});
    driver.QueuePress("ok");
    TestDialog dialog;
    Form form;
    MakeForm(dialog, form);
    EXPECT_EQ(dialog.Modal("Answer me", false), 1);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(driver.AnsweredDialogs(), 1);
    EXPECT_EQ(form.edit->text(), "Kiss Cut");
    EXPECT_TRUE(form.cross->IsChecked());
    EXPECT_FALSE(form.round->IsChecked());
    EXPECT_EQ(dialog.commitCalls, 1);
    // As a user would: the edit and the radio button reported themselves.
    EXPECT_NE(std::find(dialog.notices.begin(), dialog.notices.end(), TestDialog::Notice{form.edit, 2}),
              dialog.notices.end());
    EXPECT_NE(std::find(dialog.notices.begin(), dialog.notices.end(), TestDialog::Notice{form.cross, 2}),
              dialog.notices.end());
}

TEST_F(HostDriver, PressesCancelOrAButtonByItsText) {
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    // Positions count from zero, so #1 is the second item made.
    driver.AddSetting({"#1", "typed"});  // the second item: the edit
    // One press is queued for each run. Both the lowercase keyword and the button's text end the
    // dialog with 2, and nothing is committed.
    driver.QueuePress("cancel");
    driver.QueuePress("Cancel");
    for (int run = 0; run < 2; ++run) {
        TestDialog dialog;
        Form form;
        MakeForm(dialog, form);
        EXPECT_EQ(dialog.Modal("Cancel me", false), 2);
        EXPECT_EQ(dialog.commitCalls, 0);
        // Only the first run checks the text, because the setting is used up by that run.
        if (run == 0) {
            EXPECT_EQ(form.edit->text(), "typed");
        }
    }
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(driver.QueuedAnswers(), 0u);
}

// A setting whose label matches nothing cancels the dialog with 2, even with ok queued. The one
// failure message names the label.
TEST_F(HostDriver, AMissingItemCancelsTheDialogAndIsReported) {
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    driver.AddSetting({"No such label", "1"});
    driver.QueuePress("ok");
    TestDialog dialog;
    Form form;
    MakeForm(dialog, form);
    EXPECT_EQ(dialog.Modal("Missing", false), 2);
    ASSERT_EQ(driver.Failures().size(), 1u);
    EXPECT_NE(driver.Failures()[0].find("No such label"), std::string::npos);
}

// With nothing queued, the shortened watchdog cancels the run, and the failure names the dialog's
// title.
TEST_F(HostDriver, TheWatchdogCancelsAnUnansweredDialog) {
    dh::DialogDriver& driver = dh::DialogDriver::Instance();
    driver.SetWatchdog(150);
    TestDialog dialog;
    Form form;
    MakeForm(dialog, form);
    EXPECT_EQ(dialog.Modal("Nobody answers", false), 2);
    ASSERT_EQ(driver.Failures().size(), 1u);
    EXPECT_NE(driver.Failures()[0].find("Nobody answers"), std::string::npos);
}

TEST(AppContext, NotificationsFromOutsideAHostCallRunInThePluginsContext) {
    TestDialog dialog;
    auto* button = new TQADM_TextPushButton(&dialog, "B");
    int depthInNotify = -1;
    dialog.onNotify = [&](TestDialog&, TQADM_Item*) { depthInNotify = dh::AppContext().depth; };
    const dh::AppContextRecord before = dh::AppContext();
    // The qualified call skips TestDialog's override and runs the base version. That version
    // pushes the plugin's context once around the notification and pops it again, so depth returns
    // to 0 with no unmatched pop.
    dialog.TQADM_Dialog::NotifyItem(button, kNotifyUserAction);  // the non-modal default
    EXPECT_EQ(depthInNotify, 1);
    EXPECT_EQ(dh::AppContext().pushes, before.pushes + 1);
    EXPECT_EQ(dh::AppContext().pops, before.pops + 1);
    EXPECT_EQ(dh::AppContext().depth, 0);
    EXPECT_EQ(dh::AppContext().unmatchedPops, 0);
    EXPECT_NE(GetPluginRef(), nullptr);
    EXPECT_EQ(dh::AppContext().lastPlugin, GetPluginRef());

    // A modal dialog runs inside the host's call: no context around its own notifications.
    depthInNotify = -1;
    // The unqualified call goes through TestDialog's own NotifyItem.
    dialog.NotifyItem(button, kNotifyUserAction);
    EXPECT_EQ(depthInNotify, 0);
}

// Runs a host script in its own folder and deletes the folder afterwards. It returns stdout and
// stderr joined and sets status to the run's exit status.
std::string RunDirohost(const std::string& script, int& status) {
    // Tests run in parallel: each run has a folder of its own.
    static int sRun = 0;
    // The test name, kVersion, the process id and a counter together keep folders apart across
    // parallel runs and repeated calls.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("dialog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(kVersion) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++sRun));
    testsupport::DirohostOptions options;
    options.scratchData = false;
    const testsupport::DirohostRun run = testsupport::RunDirohostScript(folder, script, options);
    std::filesystem::remove_all(folder);
    status = run.status;
    return run.out + run.err;
}

TEST(DirohostScript, AnswersNoDialogTookFailTheRun) {
    int status = 0;
    // No dialog is opened, so the queued answers stay unused and the run fails with status 1.
    const std::string out = RunDirohost("dialog-set \"Name:\" \"Kiss Cut\"\ndialog-press ok\n", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("dirohost: dialog: 1 dialog answer(s) were not used"), std::string::npos) << out;
}

TEST(DirohostScript, TheWatchdogTakesWholeNumbersOnly) {
    int status = 0;
    // A word given as the watchdog value is rejected with status 1.
    const std::string out = RunDirohost("dialog-watchdog soon\n", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("dialog-watchdog: not a whole number: soon"), std::string::npos) << out;
    // A whole number is accepted: the run ends with status 0 and prints nothing from the dialog
    // driver.
    EXPECT_EQ(RunDirohost("dialog-watchdog 2000\n", status).find("dialog:"), std::string::npos);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace dialogtest
