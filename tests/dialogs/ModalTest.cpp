// Running modal dialogs and alerts: how they end, what they commit, when they are not shown, their
// layout, and that nothing thrown by dialog code travels on into Qt or the host.
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QSizeGrip>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "dialogs/NativeWindow.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_MessageDialog.h"
#include "dialogs/TQADM_ModalDialogButtons.h"
#include "dialogs/TQADM_NonModalDialog.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_QtEntry.h"
#include "dialogs/TQADM_TeardownHooks.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"
#include "tests/dialogs/DialogTestFixture.h"
#include "wrapper/HXW_AIPlugin.h"
#include "wrapper/PluginMain.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// An OK button that ends the dialog with 1 and commits, a Cancel button that ends it with 2.
struct OkCancel {
    // Set only when the create callback runs, so it stays null until the dialog is built. The
    // layout and notify callbacks read it after that.
    TQADM_TextPushButton* ok = nullptr;
    TQADM_TextPushButton* cancel = nullptr;
};

// Installs the three callbacks on the test dialog. They capture buttons by reference, so the
// OkCancel must outlive the modal run. withCancelItem decides whether Escape and closing have an
// item to go through, and cancelEnds decides whether that item's notification ends the run.
void MakeOkCancel(TestDialog& dialog, OkCancel& buttons, bool withCancelItem, bool cancelEnds) {
    // The buttons are made inside create, so they exist only once the dialog builds, and the test
    // expects that to happen exactly once.
    dialog.create = [&buttons, withCancelItem](TestDialog& d) {
        buttons.ok = new TQADM_TextPushButton(&d, "OK");
        buttons.cancel = new TQADM_TextPushButton(&d, "Cancel");
        // The default item is what the Return key presses in the ReturnPressesTheDefault case.
        d.SetDefaultItem(buttons.ok);
        // Without a cancel item, Escape has nothing to press: the EscapeWithoutCancelItem case
        // expects a result of 0 and no commit.
        if (withCancelItem) d.SetCancelItem(buttons.cancel);
    };
    // The size is fixed and OK sits to the right of Cancel on the same row. Both buttons are
    // placed only after create has made them.
    dialog.layout = [&buttons](TestDialog& d) {
        d.SetSize(300, 120);
        buttons.ok->Move(200, 80);
        buttons.cancel->Move(100, 80);
    };
    // Each item press arrives here. Only OK, and Cancel when cancelEnds is set, end the run. With
    // cancelEnds false, Escape still goes through Cancel, but the case expects a result of 0.
    dialog.onNotify = [&buttons, cancelEnds](TestDialog& d, TQADM_Item* item) {
        if (item == buttons.ok) d.EndModal(1, false);
        if (item == buttons.cancel && cancelEnds) d.EndModal(2, true);
    };
}

// One way of ending the OK/Cancel dialog. act drives the open dialog, result is what the run must
// return, and commits is how often CommitItems must have run.
struct EndCase {
    const char* name;
    bool withCancelItem;
    bool cancelEnds;
    std::function<void(QDialog&, OkCancel&)> act;
    int result;
    int commits;
};

// Each EndCase builds a fresh dialog and OkCancel, so no case sees another's buttons.
class ModalEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ModalEnd, ReturnsTheResultAndCommitsOnlyWhenAccepted) {
    const EndCase& c = GetParam();
    TestDialog dialog;
    OkCancel buttons;
    MakeOkCancel(dialog, buttons, c.withCancelItem, c.cancelEnds);
    // RunModal shows the dialog modally and hands it to act. The checks below require that act ran
    // and that the dialog ended without the timeout.
    const ModalRun run = RunModal(dialog, [&](QDialog& d) { c.act(d, buttons); });
    EXPECT_TRUE(run.driven);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.result, c.result);
    // Only the cases that end through OK commit, and they commit once. Cancel, Escape and closing
    // all leave commitCalls at 0.
    EXPECT_EQ(dialog.commitCalls, c.commits);
    // Building happens once per modal run, however the dialog ends.
    EXPECT_EQ(dialog.createCalls, 1);
}

// Seven ways of ending the dialog. The two numbers after each lambda are the expected result and
// commit count. For example, a click on Cancel gives 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Ways, ModalEnd,
    ::testing::Values(
        EndCase{"OkButton", true, true, [](QDialog&, OkCancel& b) { QTest::mouseClick(b.ok, Qt::LeftButton); }, 1, 1},
        EndCase{"ReturnPressesTheDefault", true, true, [](QDialog& d, OkCancel&) { QTest::keyClick(&d, Qt::Key_Return); }, 1, 1},
        EndCase{"CancelButton", true, true, [](QDialog&, OkCancel& b) { QTest::mouseClick(b.cancel, Qt::LeftButton); }, 2, 0},
        EndCase{"EscapeGoesThroughTheCancelItem", true, true, [](QDialog& d, OkCancel&) { QTest::keyClick(&d, Qt::Key_Escape); }, 2, 0},
        EndCase{"CloseGoesThroughTheCancelItem", true, true, [](QDialog& d, OkCancel&) { d.close(); }, 2, 0},
        EndCase{"EscapeWithoutCancelItem", false, true, [](QDialog& d, OkCancel&) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, 0},
        EndCase{"CancelItemThatDoesNotEnd", true, false, [](QDialog& d, OkCancel&) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, 0}),
    testsupport::ParamName());

// Every test of this fixture runs with the host refusing interaction. TearDown clears the option
// so that later tests show their dialogs again.
class InteractionRefused : public ::testing::Test {
protected:
    void SetUp() override { TheHost().MutableOptions().refuseInteraction = true; }
    void TearDown() override { TheHost().MutableOptions().refuseInteraction = false; }
};

TEST_F(InteractionRefused, ModalReturnsMinusOneAndBuildsNothing) {
    TestDialog dialog;
    // With interaction refused, Modal returns -1 at once. It calls neither create nor layout and
    // leaves the dialog with no child widgets.
    EXPECT_EQ(dialog.Modal("Title", false), -1);
    EXPECT_EQ(dialog.createCalls, 0);
    EXPECT_EQ(dialog.layoutCalls, 0);
    EXPECT_TRUE(dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(InteractionRefused, AnAlertShowsNothingAndReportsItsCancelButton) {
    // With interaction refused the alert is never shown and makes no message label. GetResult
    // still answers: 1 with the buttons "Yes" and "No", 0 when only "OK" is given.
    TQADM_CriticalMessageDialog twoButtons("Question?", false, "", false, "Yes", "No", true);
    EXPECT_EQ(twoButtons.GetResult(), 1);
    EXPECT_EQ(twoButtons.GetMessageLabel(), nullptr);
    TQADM_CriticalMessageDialog oneButton("Note", false, "", false, "OK", nullptr, true);
    EXPECT_EQ(oneButton.GetResult(), 0);
}

// Starts the dialog (which may run in its constructor) while drive acts on the modal dialog that
// opens; a watchdog ends a dialog still open after the timeout.
template <typename Start>
bool DriveNextModal(Start start, const std::function<void(QDialog&)>& drive, int timeoutMs = 5000) {
    // driven makes drive run only on the first poll that finds a visible modal dialog. Later polls
    // return at once.
    bool driven = false;
    bool timedOut = false;
    QTimer poll;
    // start may block in a nested event loop until the dialog ends, so the timers must already be
    // running to fire from inside it. They poll every 5 ms.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // activeModalWidget is null before the dialog opens and after it closes. The visibility
        // check also waits until it is actually on screen.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (driven || !dialog || !dialog->isVisible()) return;
        driven = true;
        drive(*dialog);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Fires once after timeoutMs. If a modal dialog is still open, it ends it with -1000 and
    // records the timeout, so a drive that never closes the dialog fails the test instead of
    // hanging it.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timedOut = true;
            dialog->done(-1000);
        }
    });
    poll.start();
    watchdog.start(timeoutMs);
    // Blocks until the dialog started here has ended, whether by drive or by the watchdog.
    start();
    // True only when drive ran and the watchdog did not have to step in. A drive that leaves the
    // alert open returns false after 5000 ms.
    return driven && !timedOut;
}

// Geometry and state copied while the alert is open, so the checks can run after the dialog is
// gone.
struct AlertLook {
    int width = 0;
    int height = 0;
    QString title;
    QRect icon;
    QRect message;
    std::vector<QRect> buttons;
    bool anyDefault = false;
    int messagePixelSize = 0;
};

AlertLook Look(QDialog& d) {
    AlertLook look;
    // The cast result, icon and message label are used unchecked, so Look is only for alerts that
    // have all three.
    auto* alert = dynamic_cast<TQADM_MessageDialog*>(&d);
    look.width = d.width();
    look.height = d.height();
    look.title = d.windowTitle();
    look.icon = alert->GetIcon()->geometry();
    look.message = alert->GetMessageLabel()->geometry();
    look.messagePixelSize = alert->GetMessageLabel()->font().pixelSize();
    // Reads up to three button slots. Empty slots give null and are skipped, so buttons holds only
    // the buttons present, in slot order.
    for (int i = 0; i < 3; ++i) {
        if (TQADM_TextPushButton* b = alert->GetButton(i)) {
            look.buttons.push_back(b->geometry());
            // A focused auto-default button is the dialog's default while it has the focus, and the
            // host look draws it so; the alert itself makes none its default.
            look.anyDefault = look.anyDefault || (b->property(TQADMQtManager::kPropIsDefault).toBool() &&
                                                  !(b->autoDefault() && b->hasFocus()));
        }
    }
    return look;
}

struct AlertCase {
    const char* name;
    // The way a case ends the one-button alert while it is open.
    std::function<void(QDialog&)> close;
};

class Alert : public ::testing::TestWithParam<AlertCase> {};

TEST_P(Alert, HasTheHostLayoutAndEndsWithItsOneButton) {
    AlertLook look;
    // Starts at -5 so that an alert that never stores a result cannot pass.
    int result = -5;
    EXPECT_TRUE(DriveNextModal(
        [&] {
            // The alert runs in its constructor. Its heading is empty with the first flag set, and
            // it gets a message, no first button and "OK" as the second, so its one button sits in
            // slot 1.
            TQADM_CriticalMessageDialog alert("", true, "The line type could not be saved.", false, nullptr, "OK", true);
            // Read after the constructor returns, which is after drive has closed the alert.
            result = alert.GetResult();
        },
        [&](QDialog& d) {
            look = Look(d);
            GetParam().close(d);
        }));
    // Every way of closing ends with 1, the slot of the only button, so Escape and closing the
    // window count as pressing it.
    EXPECT_EQ(result, 1);
    // The width is fixed at 494. The message runs from x 70 to 15 pixels short of the right edge.
    // The icon is centred in a 38-pixel column that starts 15 in; a 32-pixel icon, for example,
    // gets left 15 + 3 = 18.
    EXPECT_EQ(look.width, 494);
    // An empty heading gives a window title of one blank.
    EXPECT_EQ(look.title, " ");
    EXPECT_EQ(look.message.left(), 70);
    EXPECT_EQ(look.message.right() + 1, 494 - 15);
    EXPECT_EQ(look.icon.top(), 15);
    EXPECT_EQ(look.icon.left(), 15 + (38 - look.icon.width()) / 2);
    // The message is at least as tall as the icon, so the button row below clears both.
    EXPECT_GE(look.message.bottom(), look.icon.bottom());
    EXPECT_EQ(look.messagePixelSize, 12);
    ASSERT_EQ(look.buttons.size(), 1u);
    // The button's right edge lines up with the message's. Its top is 15 below the message, and
    // the window ends 15 below the button. A message ending at y 99 puts the button top at 99 + 1
    // + 15 = 115.
    EXPECT_EQ(look.buttons[0].right() + 1, 494 - 15);
    EXPECT_EQ(look.buttons[0].top(), look.message.bottom() + 1 + 15);
    EXPECT_EQ(look.height, look.buttons[0].bottom() + 1 + 15);
    EXPECT_FALSE(look.anyDefault);
}

// GetButton(1) is the alert's only button, since its first slot was given null.
INSTANTIATE_TEST_SUITE_P(
    Ways, Alert,
    ::testing::Values(AlertCase{"OkButton",
                                [](QDialog& d) {
                                    QTest::mouseClick(dynamic_cast<TQADM_MessageDialog&>(d).GetButton(1),
                                                      Qt::LeftButton);
                                }},
                      AlertCase{"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                      AlertCase{"Close", [](QDialog& d) { d.close(); }}),
    testsupport::ParamName());

TEST(Alert, HeadingAndMessageTakeTheirFontsAndButtonsTheirRoles) {
    // Everything is copied while the alert is open, because its labels are gone once the
    // constructor returns.
    struct Seen {
        bool heading = false;
        int headingPixels = 0;
        bool headingBold = false;
        int messagePixels = 0;
        bool links = false;
        bool defaultIsFirst = false;
        int buttonCount = 0;
        int messageTop = 0;
        int headingBottom = 0;
    } seen;
    int result = -5;
    EXPECT_TRUE(DriveNextModal(
        [&] {
            // A heading, a message with an HTML link, and two buttons in slots 0 and 1.
            TQADM_CriticalMessageDialog alert("Heading", false, "See <a href=\"https://example.org\">this</a>.", false,
                                              "Yes", "No", true);
            result = alert.GetResult();
        },
        [&](QDialog& d) {
            auto& alert = dynamic_cast<TQADM_MessageDialog&>(d);
            seen.heading = alert.GetHeadingLabel() != nullptr;
            seen.headingPixels = alert.GetHeadingLabel()->font().pixelSize();
            seen.headingBold = alert.GetHeadingLabel()->font().bold();
            seen.messagePixels = alert.GetMessageLabel()->font().pixelSize();
            seen.links = alert.GetMessageLabel()->openExternalLinks();
            // Only the first button is the default. That is why Return below ends the alert with
            // 0.
            seen.defaultIsFirst = alert.GetButton(0)->isDefault() && !alert.GetButton(1)->isDefault();
            // Counts the occupied slots; slot 2 must stay empty.
            seen.buttonCount = (alert.GetButton(0) ? 1 : 0) + (alert.GetButton(1) ? 1 : 0) + (alert.GetButton(2) ? 1 : 0);
            seen.messageTop = alert.GetMessageLabel()->geometry().top();
            // QRect's bottom is inclusive, so adding 1 gives the first row below the heading. The
            // check below therefore measures a 3-pixel gap.
            seen.headingBottom = alert.GetHeadingLabel()->geometry().bottom() + 1;
            QTest::keyClick(&d, Qt::Key_Return);
        }));
    EXPECT_EQ(result, 0);  // Return pressed the default, the first button
    EXPECT_TRUE(seen.heading);
    EXPECT_EQ(seen.headingPixels, 12);
    EXPECT_TRUE(seen.headingBold);
    // With a heading the message drops to 10 px. The heading-only alert below, and the alert
    // without a heading in the parameterised test, show their text at 12 px.
    EXPECT_EQ(seen.messagePixels, 10);
    EXPECT_TRUE(seen.links);
    EXPECT_TRUE(seen.defaultIsFirst);
    EXPECT_EQ(seen.buttonCount, 2);
    EXPECT_EQ(seen.messageTop, seen.headingBottom + 3);

    // Both start at the opposite of the expected value, so a drive that never runs cannot pass.
    bool links = true;
    bool heading = true;
    EXPECT_TRUE(DriveNextModal(
        [&] { TQADM_CriticalMessageDialog alert("Only a heading", false, "", false, nullptr, "OK", true); },
        [&](QDialog& d) {
            auto& alert = dynamic_cast<TQADM_MessageDialog&>(d);
            links = alert.GetMessageLabel()->openExternalLinks();
            heading = alert.GetHeadingLabel() != nullptr;
            EXPECT_EQ(alert.GetMessageLabel()->text(), "Only a heading");
            EXPECT_EQ(alert.GetMessageLabel()->font().pixelSize(), 12);
            d.close();
        }));
    EXPECT_FALSE(links);
    EXPECT_FALSE(heading);
}

TEST(ModalDialog, IsAnApplicationModalDialogOfTheHostLook) {
    TestDialog fixed;
    // The true argument makes the dialog resizable.
    TestDialog resizable(true);
    // The two flag sets differ only by the 0x100 bit, which the fixed dialog has and the resizable
    // one lacks.
    EXPECT_EQ(static_cast<int>(fixed.windowFlags()), 0x2001003 | 0x100);
    EXPECT_EQ(static_cast<int>(resizable.windowFlags()), 0x2001003);
    EXPECT_FALSE(fixed.IsResizable());
    EXPECT_TRUE(resizable.IsResizable());
    EXPECT_EQ(fixed.windowModality(), Qt::ApplicationModal);
    // The Qt manager sees the dialog as following the host look and not as sitting on a non-modal
    // dialog.
    EXPECT_TRUE(TQADMQtManager::QtManager::IsDVAStyleAware(&fixed));
    EXPECT_FALSE(TQADMQtManager::QtManager::IsOnNonModalDialog(&fixed));
    // The size grip follows resizability.
    EXPECT_TRUE(resizable.isSizeGripEnabled());
    EXPECT_FALSE(fixed.isSizeGripEnabled());

    // Qt names the class with its namespace; the tests by name go through InheritsClass.
    EXPECT_STREQ(fixed.metaObject()->className(), "qTQADM::TQADM_ModalDialog");
}

TEST(ModalDialog, ClassNamesAnswerWithoutTheirNamespace) {
    TQADM_MessageDialog message;
    TestDialog dialog;
    EXPECT_TRUE(TQADMQtManager::InheritsClass(&message, "TQADM_MessageDialog"));
    EXPECT_TRUE(TQADMQtManager::InheritsClass(&message, "TQADM_ModalDialog"));
    EXPECT_TRUE(TQADMQtManager::InheritsClass(&dialog, "TQADM_ModalDialog"));
    EXPECT_FALSE(TQADMQtManager::InheritsClass(&dialog, "TQADM_MessageDialog"));
    EXPECT_FALSE(TQADMQtManager::InheritsClass(&dialog, "TQADM_NonModalDialog"));
    // The bare name "TQADM_Dialog" is enough for qt_metacast, which must give the same address as
    // a static cast to that base.
    EXPECT_EQ(dialog.qt_metacast("TQADM_Dialog"), static_cast<void*>(static_cast<TQADM_Dialog*>(&dialog)));
}

// Every dialog class of the layer answers to each name it is, its dialog base included (the
// second base, after the Qt widget). The Qt manager library's invisible modal parent tells the
// layer's dialogs by that name and leaves them as they are, while a foreign dialog under it gets
// the host's font size and its native window adjusted.
TEST(ModalDialog, TheModalParentTellsTheLayersDialogsFromForeignOnes) {
    using TQADMQtManager::InheritsClass;
    TQADM_MessageDialog message;
    TQADM_NonModalDialog nonModal;
    TestDialog plainLayerDialog;
    QDialog foreignAlone;
    // Each object with the names InheritsClass must accept for it: bare and namespaced layer names
    // up to Qt's own classes.
    const std::pair<QObject*, std::vector<const char*>> answers[] = {
        {&message, {"TQADM_MessageDialog", "TQADM_ModalDialog", "TQADM_Dialog", "QDialog"}},
        {&plainLayerDialog, {"TQADM_ModalDialog", "TQADM_Dialog", "qTQADM::TQADM_Dialog", "QWidget"}},
        {&nonModal, {"TQADM_NonModalDialog", "TQADM_Dialog", "QWidget"}},
    };
    for (const auto& [object, names] : answers) {
        for (const char* name : names) {
            EXPECT_TRUE(InheritsClass(object, name)) << object->metaObject()->className() << " " << name;
        }
    }
    // A non-modal dialog is not a modal one, and a plain QDialog is none of the layer's dialogs.
    EXPECT_FALSE(InheritsClass(&nonModal, "TQADM_ModalDialog"));
    EXPECT_FALSE(InheritsClass(&foreignAlone, "TQADM_Dialog"));

    TestDialog resizable(true);
    bool underModalParent = false;
    int layerPixelSize = 0;
    int foreignPixelSize = 0;
    bool layerMadeResizable = true;
    bool layerAnimationTouched = true;
    bool foreignMadeResizable = false;
    // While the layer's resizable dialog runs, a plain QDialog is opened under the same parent, so
    // the parent treats the two side by side.
    const ModalRun run = RunModal(resizable, [&](QDialog& d) {
        QWidget* parent = d.parentWidget();
        // The parent is recognised only by its class name.
        underModalParent = parent && InheritsClass(parent, "ModalDialogParent");
        QDialog foreign(parent);
        // The foreign dialog asks for a size grip, so the parent's handling of a resizable foreign
        // dialog can show in its window's style mask.
        foreign.setSizeGripEnabled(true);
        foreign.resize(120, 80);
        foreign.show();
        // Settle runs the event loop, so the parent's adjustments to the newly shown child are
        // done before they are read.
        Settle();
        layerPixelSize = d.font().pixelSize();
        foreignPixelSize = foreign.font().pixelSize();
        // The Qt manager keeps what it sets on a native window on the Qt window standing for it.
        const auto madeResizable = [](QWidget& w) {
            const QWindow* window = w.windowHandle();
            // Tests one bit of the style mask stored on the window. The foreign dialog must have
            // it and the layer's dialog must not.
            return window && (window->property("nativeWindowStyleMask").toUInt() & 8u) != 0;
        };
        layerMadeResizable = madeResizable(d);
        // The layer's dialog must carry no animation-behaviour property at all; isValid is false
        // for a property never set.
        layerAnimationTouched = d.windowHandle() && d.windowHandle()->property("nativeWindowAnimationBehavior").isValid();
        foreignMadeResizable = madeResizable(foreign);
        // The foreign dialog is hidden, then destroyed when the lambda returns. reject ends the
        // run.
        foreign.hide();
        d.reject();
    });
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(underModalParent);
    EXPECT_EQ(foreignPixelSize, 12) << "a foreign dialog gets the host's font size";
    EXPECT_TRUE(foreignMadeResizable);
    EXPECT_NE(layerPixelSize, 12) << "the layer's own dialog keeps its font";
    EXPECT_FALSE(layerMadeResizable) << "the layer makes its own dialogs resizable";
    EXPECT_FALSE(layerAnimationTouched);
}

TEST(ModalDialog, ResizableDialogsHideTheirWindowButtonsAndNoneAnimates) {
    TestDialog resizable(true);
    bool animationOff = false;
    bool buttonsHidden = false;
    const ModalRun run = RunModal(resizable, [&](QDialog& d) {
        // The window on which the layer records its native window settings. A null window leaves
        // both flags false.
        QWindow* window = GetNSWindow(&d);
        animationOff = window && window->property(kPropAnimationDisabled).toBool();
        buttonsHidden = window && window->property(kPropStandardButtonsHidden).toBool();
        d.reject();
    });
    EXPECT_TRUE(animationOff);
    EXPECT_TRUE(buttonsHidden);
    // reject ends a modal run with 0.
    EXPECT_EQ(run.result, 0);

    TestDialog fixed;
    // Primed to true so that only a real reading can make it false.
    buttonsHidden = true;
    RunModal(fixed, [&](QDialog& d) {
        QWindow* window = GetNSWindow(&d);
        buttonsHidden = window && window->property(kPropStandardButtonsHidden).toBool();
        d.reject();
    });
    EXPECT_FALSE(buttonsHidden);
}

TEST(ModalDialog, AnEmptyTitleIsOneBlankAndModalRunsOnce) {
    TestDialog dialog;
    char title[16];
    // The two trailing arguments are the timeout and the title, here empty.
    RunModal(dialog, [](QDialog& d) { d.reject(); }, 5000, "");
    // GetTitle copies the title into the 16-byte buffer.
    dialog.GetTitle(title, sizeof(title));
    // An empty title is stored as a single blank, and so is a null one.
    EXPECT_STREQ(title, " ");
    dialog.SetTitle(nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), " ");
    // A second Modal on a dialog that has already run returns -1 without building again, so
    // createCalls stays 1.
    EXPECT_EQ(dialog.Modal("Again", false), -1);
    EXPECT_EQ(dialog.createCalls, 1);
}

TEST(Relayout, ALayoutThatResizesRunsAgainFromTheEventLoop) {
    TestDialog dialog;
    std::vector<int> widths;
    // Records each width the layout sees and enlarges the dialog once if it is narrower than 200.
    dialog.layout = [&](TestDialog& d) {
        widths.push_back(d.width());
        if (d.width() < 200) d.SetSize(200, 100);
    };
    // Build runs create and layout once. The first pass sees width 100 and asks for 200.
    dialog.Build();
    EXPECT_EQ(widths, std::vector<int>{100});  // not re-entered at once
    // The event loop runs the queued second pass. It sees width 200 and resizes no more, so no
    // third pass follows.
    Settle();
    EXPECT_EQ(widths, (std::vector<int>{100, 200}));
}

TEST(Relayout, ALayoutThatNeverSettlesStops) {
    TestDialog dialog;
    // Each pass widens the dialog by 10, so every pass would queue another.
    dialog.layout = [](TestDialog& d) { d.SetSize(d.width() + 10, 100); };
    dialog.Build();
    for (int i = 0; i < 20; ++i) Settle();
    // Bounded by the build's own pass, the extra passes allowed, and one more.
    EXPECT_LE(dialog.layoutCalls, 1 + TQADM_ModalDialog::kMaxExtraLayoutPasses + 1);
    const int calls = dialog.layoutCalls;
    Settle(30);
    // Once capped, further turns of the event loop run no more passes.
    EXPECT_EQ(dialog.layoutCalls, calls);
}

TEST(ButtonBox, GivesEachKindItsRoleAndLook) {
    struct Row {
        int kind;
        QDialogButtonBox::ButtonRole role;
        bool modal;
    };
    // Kinds 0 to 8 and -1 with the role each must get and whether it is marked as a modal-dialog
    // button.
    const Row rows[] = {{0, QDialogButtonBox::AcceptRole, true},      {1, QDialogButtonBox::RejectRole, true},
                        {2, QDialogButtonBox::ApplyRole, true},       {3, QDialogButtonBox::DestructiveRole, true},
                        {4, QDialogButtonBox::ResetRole, false},      {5, QDialogButtonBox::YesRole, true},
                        {6, QDialogButtonBox::NoRole, true},          {7, QDialogButtonBox::HelpRole, false},
                        {8, QDialogButtonBox::InvalidRole, false},    {-1, QDialogButtonBox::InvalidRole, false}};
    for (const Row& row : rows) {
        TestDialog dialog;
        auto* box = new TQADM_ModalDialogButtons(&dialog, false);
        auto* button = new TQADM_TextPushButton(&dialog, "B");
        // The third argument makes the button the default, here only for kind 0.
        box->AddButton(row.kind, button, row.kind == 0);
        // For kind 8 and -1 only the properties are checked, not the role.
        if (row.role != QDialogButtonBox::InvalidRole) {
            EXPECT_EQ(box->buttonRole(button), row.role) << row.kind;
        }
        EXPECT_EQ(button->property(TQADMQtManager::kPropIsModalButton).toBool(), row.modal) << row.kind;
        EXPECT_EQ(button->isDefault(), row.kind == 0) << row.kind;
        // Both Qt's default flag and the manager's default property follow that argument.
        EXPECT_EQ(button->property(TQADMQtManager::kPropIsDefault).toBool(), row.kind == 0) << row.kind;
    }
}

TEST(ButtonBox, APressReachesTheDialogThroughTheButtonItself) {
    TestDialog dialog;
    TQADM_TextPushButton* ok = nullptr;
    dialog.create = [&](TestDialog& d) {
        auto* box = new TQADM_ModalDialogButtons(&d, false);
        ok = new TQADM_TextPushButton(&d, "OK");
        box->AddButton(0, ok, true);
    };
    // The click must reach Notify as the OK item itself, not as the box, and exactly once.
    dialog.onNotify = [&](TestDialog& d, TQADM_Item* item) {
        if (item == ok) d.EndModal(7, false);
    };
    const ModalRun run = RunModal(dialog, [&](QDialog&) { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(run.result, 7);
    EXPECT_EQ(dialog.notified, std::vector<TQADM_Item*>{ok});
}

TEST(QtEntries, NothingThrownByDialogCodeEscapesIntoQt) {
    TestDialog dialog;
    TQADM_TextPushButton* boom = nullptr;
    TQADM_TextPushButton* ok = nullptr;
    dialog.create = [&](TestDialog& d) {
        boom = new TQADM_TextPushButton(&d, "Boom");
        ok = new TQADM_TextPushButton(&d, "OK");
        ok->Move(100, 0);
    };
    dialog.onNotify = [&](TestDialog& d, TQADM_Item* item) {
        // This throw happens inside a Qt slot. The entry guard must catch it and record it.
        if (item == boom) throw std::runtime_error("Meta-call to dialog slot failed!");
        if (item == ok) d.EndModal(1, false);
    };
    // The escaped-error count is shared by the whole process, so the check compares against the
    // count taken before.
    const int before = internal::EscapedErrorCount();
    const ModalRun run = RunModal(dialog, [&](QDialog&) {
        QTest::mouseClick(boom, Qt::LeftButton);
        // The click after the throw still reaches Notify and ends the run with 1, so the dialog
        // keeps working.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(internal::EscapedErrorCount(), before + 1);
    // The record is the entry name, a colon and the exception's message.
    EXPECT_EQ(internal::LastEscapedError(), "OnButtonClicked: Meta-call to dialog slot failed!");
}

TEST(TeardownHooks, CommitDialogsOfThisLayerOnly) {
    const HXW_DialogTeardownHooks hooks = DialogTeardownHooks();
    TestDialog dialog;
    QWidget plain;
    // commitItems commits a layer dialog and does nothing for a plain widget or for null.
    hooks.commitItems(&dialog);
    hooks.commitItems(&plain);
    hooks.commitItems(nullptr);
    EXPECT_EQ(dialog.commitCalls, 1);

    struct Throwing : TestDialog {
        // A dialog whose commit throws. The hook must catch the exception.
        void CommitItems() override { throw std::runtime_error("commit failed"); }
    } throwing;
    hooks.commitItems(&throwing);  // caught: the host's shut-down goes on
    // The count hooks are called as a pair. qApp still existing shows that no hook tore down the
    // application.
    hooks.increaseDialogCount();
    hooks.decreaseDialogCount();
    EXPECT_NE(qApp, nullptr);
}

// The plug-in object installs the dialog layer's hooks: its listed dialogs commit when the host saves
// user data (hosts 25 and 26); at shut-down they are deleted with the Qt application held.
TEST(TeardownHooks, ThePluginCommitsItsListedDialogs) {
    auto* dialog = new TestDialog;
    ASSERT_NE(HXW_CurrentPlugin(), nullptr);
    // The plug-in takes the dialog into its list; the test does not delete it.
    HXW_CurrentPlugin()->AddDialog(dialog);
    // Sends the host's save notification by name. Only hosts of version 25 and later commit the
    // listed dialogs on it.
    TheHost().Notify("AI Save User Data Notifier");
    EXPECT_EQ(dialog->commitCalls, kVersion >= 25 ? 1 : 0);
    EXPECT_NE(qApp, nullptr);
}

// The largest difference in grey level between the background and any pixel of the area.
int Contrast(const QImage& picture, const QRect& area, int background) {
    int largest = 0;
    // The area is clipped to the picture, so a label reaching past the grabbed image is read only
    // where it has pixels.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // qGray gives 0 to 255, so the result lies in that range. Black text on a background
            // of 236 gives 236.
            largest = std::max(largest, std::abs(qGray(picture.pixel(x, y)) - background));
        }
    }
    return largest;
}

struct SchemeCase {
    const char* name;
    // The host brightness that picks the scheme; dark is whether the alert must report dark mode.
    double brightness;
    bool dark;
};

// An alert opened in the host's light or dark scheme knows the scheme and is readable in it: its
// heading, message and buttons stand out from its window. With FYRNEL_ALERT_PICTURES set to a
// folder, the pictures are written there too, for a look.
TEST(Alert, FollowsTheHostsColourScheme) {
    const char* pictures = std::getenv("FYRNEL_ALERT_PICTURES");
    // Brightness 1.0 gives the light scheme and 0.2 the dark one.
    const SchemeCase cases[] = {{"light", 1.0, false}, {"dark", 0.2, true}};
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TheHost().MutableOptions().uiBrightness = c.brightness;
        // Setup and then Update, so the scheme is in force before the alert opens.
        TQADMQtManager::QtManager::SetupUIColorScheme(c.brightness);
        TQADMQtManager::QtManager::UpdateUIColorScheme();
        // Primed to the wrong answer, so a drive that never runs fails.
        bool darkAtOpening = !c.dark;
        QImage picture;
        QRect heading;
        QRect message;
        std::vector<QRect> buttons;
        EXPECT_TRUE(DriveNextModal(
            [] {
                TQADM_CriticalMessageDialog alert("Saving failed", false,
                                                  "The custom line types could not be written to the presets file.",
                                                  false, "Retry", "Cancel", true);
            },
            [&](QDialog& d) {
                auto& alert = dynamic_cast<TQADM_MessageDialog&>(d);
                darkAtOpening = TQADMQtManager::QtManager::IsInDarkMode(&d);
                // Converted to RGB32 so that pixel and qGray read every pixel the same way.
                picture = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
                heading = alert.GetHeadingLabel()->geometry();
                message = alert.GetMessageLabel()->geometry();
                for (int i = 0; i < 3; ++i) {
                    if (TQADM_TextPushButton* button = alert.GetButton(i)) buttons.push_back(button->geometry());
                }
                d.reject();
            }));
        ASSERT_FALSE(picture.isNull());
        if (pictures) {
            picture.save(QDir(QString::fromLocal8Bit(pictures))
                             .filePath(QStringLiteral("alert-%1-AI%2.png").arg(c.name).arg(kVersion)));
        }
        EXPECT_EQ(darkAtOpening, c.dark);
        // The pixel 3 in from the top-left corner stands for the window background.
        const int background = qGray(picture.pixel(3, 3));
        // Text must differ from the background by more than 100 grey levels; buttons need only
        // more than 60.
        EXPECT_GT(Contrast(picture, heading, background), 100) << "the heading is readable";
        EXPECT_GT(Contrast(picture, message, background), 100) << "the message is readable";
        ASSERT_EQ(buttons.size(), 2u);
        for (const QRect& button : buttons) EXPECT_GT(Contrast(picture, button, background), 60) << "a button shows";
    }
    // Restores the light scheme so that later tests open dialogs as before.
    TheHost().MutableOptions().uiBrightness = 1.0;
    TQADMQtManager::QtManager::SetupUIColorScheme(1.0);
    TQADMQtManager::QtManager::UpdateUIColorScheme();
}

}  // namespace
}  // namespace dialogtest
