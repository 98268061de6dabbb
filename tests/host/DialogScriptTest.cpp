// Scripts that answer the plug-in's dialogs as a user does, run by dirohost as a child process with
// a time limit: dialogs that open while another is being answered, the watchdog at any depth, and
// the items a user operates in the preferences dialog (check boxes of list rows, double clicks on
// rows, picture buttons).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/DirohostRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DirohostRun;

const char* const kStandardRows =
    "\"Through Cut\" \"Kiss Cut\" \"Crease\" \"Perforation\" \"V-Cut\" \"Reverse Crease\" \"Score\" \"Registration\"";

class DialogScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        fFolder = fs::temp_directory_path() /
                  ("fyrnel-dialog-script-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(fFolder);
    }
    void TearDown() override { fs::remove_all(fFolder); }

    // A hang ends the run after this, well before the suite's own limit.
    DirohostRun Run(const std::string& script) {
        testsupport::DirohostOptions options;
        options.timeLimitSeconds = 60;
        return testsupport::RunDirohostScript(fFolder, script, options);
    }

    std::string Presets() const {
        return testsupport::ReadFile(fFolder / "shared" / "Morvane" / "fyrnel" / "CustomLayerDefinition.json");
    }

    fs::path fFolder;
};

// The add button's "New Custom Line Type" opens while the preferences dialog's answer runs: it takes
// the next answer, and the preferences answer goes on to its OK.
TEST_F(DialogScriptTest, ADialogOpenedByAnAnswerTakesTheNextAnswer) {
    const DirohostRun run = Run(std::string("dialog-set \"Line Type Groups:\" \"Custom\"\n"
                                            "dialog-click \"#addLineType\"\n"
                                            "dialog-press ok\n"
                                            "dialog-set \"Line Type Name:\" \"Foil\"\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "menu \"Create Line Type Layers\"\n"
                                            "expect-palette-rows ") +
                                kStandardRows + " \"Foil\"\n");
    ASSERT_FALSE(run.timedOut) << "the nested dialog hung the run";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Presets().find("\"Foil\""), std::string::npos) << Presets();
}

// Nobody answers the nested dialog: the watchdog cancels it within its time and names it, the
// preferences answer still ends with its OK, and the run fails.
TEST_F(DialogScriptTest, TheWatchdogCancelsAnUnansweredNestedDialogAndNamesIt) {
    const auto start = std::chrono::steady_clock::now();
    const DirohostRun run = Run(std::string("dialog-watchdog 500\n"
                                            "dialog-set \"Line Type Groups:\" \"Custom\"\n"
                                            "dialog-click \"#addLineType\"\n"
                                            "dialog-check \"Perforation\" off\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "menu \"Create Line Type Layers\"\n"
                                            "expect-palette-rows \"Through Cut\"\n"));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    ASSERT_FALSE(run.timedOut) << "the nested dialog hung the run";
    EXPECT_LT(seconds.count(), 30);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("dirohost: dialog: dialog \"New Custom Line Type\" was not answered within 500 ms and "
                           "was cancelled"),
              std::string::npos)
        << run.err;
    // The outer answer went on after the cancel: "Custom" is chosen, so the standard row is not there
    // to uncheck, and the dialog was cancelled with that report.
    EXPECT_NE(run.err.find("dialog \"Create Line Type Layers Preferences\": no list row \"Perforation\""),
              std::string::npos)
        << run.err;
}

// The host's Edit menu: with its own window key the host undoes; with "New Custom Line Type" key
// the view of the dialog's Qt window gets the action, so that the name field undoes and redoes the
// typing; with nothing left to undo the host's undo does not run from the modal dialog, which the
// window system put at the modal-panel level.
TEST_F(DialogScriptTest, TheEditMenuReachesTheQtFieldAndStopsAtTheModalPanel) {
    const DirohostRun run = Run(std::string("edit undo\n"
                                            "edit redo\n"
                                            "expect-edit-actions 1 1\n"
                                            "dialog-set \"Line Type Groups:\" \"Custom\"\n"
                                            "dialog-click \"#addLineType\"\n"
                                            "dialog-press ok\n"
                                            "dialog-set \"Line Type Name:\" \"\"\n"
                                            "dialog-type \"Line Type Name:\" \"Foil\"\n"
                                            "dialog-edit undo\n"  // the field is empty again
                                            "dialog-edit undo\n"  // nothing to undo: stops at the panel
                                            "dialog-press ok\n"   // refused: no name
                                            "dialog-edit redo\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "expect-edit-actions 1 1\n"
                                            "expect-alerts warning \"Please specify a name for the new line type.\"\n"
                                            "menu \"Create Line Type Layers\"\n"
                                            "expect-palette-rows ") +
                                kStandardRows + " \"Foil\"\n" + "edit nothing\n");
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(":19: edit: undo or redo expected: nothing"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(":15:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(":16:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(":18:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("dirohost: dialog:"), std::string::npos) << run.err;
}

// Select All, Cut and Paste from the host's Edit menu with a dialog key: the name field performs
// them (the view answers that Qt takes the key equivalents of an editable field); with the dialog's
// list focused the host's own Copy runs instead.
TEST_F(DialogScriptTest, KeyEquivalentsGoToTheQtFieldAndOtherwiseToTheHost) {
    testsupport::DirohostOptions options;
    options.timeLimitSeconds = 60;
    options.extra = "--log '" + (fFolder / "host.log").string() + "'";
    const DirohostRun run = testsupport::RunDirohostScript(
        fFolder,
        std::string("dialog-check \"Score\" off\n"  // the line-type list has the keyboard
                    "dialog-edit copy\n"
                    "dialog-set \"Line Type Groups:\" \"Custom\"\n"
                    "dialog-click \"#addLineType\"\n"
                    "dialog-press ok\n"
                    "dialog-set \"Line Type Name:\" \"Foil\"\n"
                    "dialog-edit select-all\n"
                    "dialog-edit cut\n"
                    "dialog-press ok\n"  // refused: the name was cut
                    "dialog-edit paste\n"
                    "dialog-edit paste\n"
                    "dialog-press ok\n"
                    "menu \"fyrnel Preferences...\"\n"
                    "expect-alerts warning \"Please specify a name for the new line type.\"\n"
                    "menu \"Create Line Type Layers\"\n"
                    "expect-palette-rows \"Through Cut\" \"Kiss Cut\" \"Crease\" \"Perforation\" \"V-Cut\" "
                    "\"Reverse Crease\" \"Registration\" \"FoilFoil\"\n"),
        options);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string log = testsupport::ReadFile(fFolder / "host.log");
    for (const char* line : {"edit-menu copy document\n", "edit-menu selectAll qt-window\n", "edit-menu cut qt-window\n",
                             "edit-menu paste qt-window\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

// The items of the preferences dialog as the user sees them, and what a script hears when one
// cannot be operated.
TEST_F(DialogScriptTest, RowsAndPictureButtonsAreOperatedByWhatTheUserSees) {
    const DirohostRun run = Run(std::string("dialog-check \"Perforation\" off\n"
                                            "dialog-check \"Score\" off\n"
                                            "dialog-check \"Score\" on\n"
                                            "dialog-set \"Line Type Groups:\" \"Custom\"\n"
                                            "dialog-click picture:16041\n"
                                            "dialog-double-click \"Foil\"\n"
                                            "dialog-press ok\n"
                                            "dialog-set \"Line Type Name:\" \"Foil\"\n"
                                            "dialog-press ok\n"
                                            "dialog-set \"Line Type Name:\" \"Gold Foil\"\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "menu \"Create Line Type Layers\"\n"
                                            "expect-palette-rows \"Through Cut\" \"Kiss Cut\" \"Crease\" \"V-Cut\" "
                                            "\"Reverse Crease\" \"Score\" \"Registration\" \"Gold Foil\"\n"
                                            // What cannot be done is reported and cancels the dialog.
                                            "dialog-check \"Nonesuch\" on\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "dialog-set \"Line Type Groups:\" \"Standard\"\n"
                                            "dialog-check \"Standard\" on\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "dialog-click picture:99999\n"
                                            "dialog-press ok\n"
                                            "menu \"fyrnel Preferences...\"\n"
                                            "dialog-check \"Score\" maybe\n"));
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1);
    for (const char* expected :
         {"dialog \"Create Line Type Layers Preferences\": no list row \"Nonesuch\"",
          "dialog \"Create Line Type Layers Preferences\": cannot check the row \"Standard\": the row has no check box",
          "dialog \"Create Line Type Layers Preferences\": nothing \"picture:99999\" to click",
          ":25: dialog-check: on or off expected: maybe"}) {
        EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
    }
    // Only the failures above: the first answers all held.
    EXPECT_EQ(run.err.find(":14:"), std::string::npos) << run.err;
    const std::string presets = Presets();
    EXPECT_NE(presets.find("\"Gold Foil\""), std::string::npos) << presets;
    EXPECT_EQ(presets.find("\"Foil\""), std::string::npos) << presets;
}

}  // namespace
