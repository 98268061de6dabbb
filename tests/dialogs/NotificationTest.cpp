// What the user does to an item reaches the dialog with one notification of the right code; what
// the program does reaches nobody.
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_Slider.h"
#include "dialogs/TQADM_TextEdit.h"
#include "qtmanager/TQADMShared.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// Fills in the style option the slider paints with and asks the slider's style where the handle
// is.
QPoint SliderHandleCentre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // An invalid or empty rectangle falls through to the fixed position below.
    if (handle.isValid() && !handle.isEmpty()) return handle.center();
    // At the minimum the handle sits at the left end.
    return QPoint(slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, slider) / 2, slider->height() / 2);
}

void DragSlider(QWidget* w) {
    // The widget is cast back to its item, then to TQADM_Slider, then to the QSlider it is.
    auto* slider = static_cast<QSlider*>(static_cast<TQADM_Slider*>(dynamic_cast<TQADM_Item*>(w)));
    // The drag needs the handle's place; Fusion's geometry is known on every platform.
    QStyle* fusion = QStyleFactory::create("Fusion");
    // Parented to the slider, the style is freed with it.
    fusion->setParent(slider);
    slider->setStyle(fusion);
    const QPoint handle = SliderHandleCentre(slider);
    // Half the slider's width at the handle's height. On a 0 to 100 slider the drag moves towards
    // the middle.
    const QPoint target(slider->width() / 2, handle.y());
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    // The move is sent directly with the left button held, so the slider sees a drag between the
    // press and the release.
    QMouseEvent move(QEvent::MouseMove, target, slider->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, target);
}

struct SignalCase {
    const char* name;
    std::function<TQADM_Item*(TestDialog&)> make;
    std::function<void(TQADM_Item*)> act;
    // Codes are 2 for a press that reaches Notify, 3 for a change, 9 for a select-all.
    std::vector<int> codes;  // every notification the handlers gave, in order
    bool reachesNotify;      // whether the dialog's Notify saw the item (code 2)
};

TQADM_Item* MakeList(TestDialog& d) {
    // Two entries in a 150 by 100 area, so the second entry is inside the visible viewport for the
    // click.
    auto* list = new TQADM_ListBox(&d, false);
    list->SetBoundsRect({0, 0, 150, 100});
    new TQADM_ListEntry(list, "One", false);
    new TQADM_ListEntry(list, "Two", false);
    return list;
}

std::vector<SignalCase> Cases() {
    const auto button = [](TestDialog& d) -> TQADM_Item* { return new TQADM_TextPushButton(&d, "Press"); };
    const auto edit = [](TestDialog& d) -> TQADM_Item* {
        auto* e = new TQADM_TextEdit(&d, "text", false, false);
        e->SetWidth(120);
        return e;
    };
    const auto slider = [](TestDialog& d) -> TQADM_Item* {
        auto* s = new TQADM_Slider(&d, false, 0, 100, 1);
        s->SetWidth(200);
        return s;
    };
    const auto notifyingSlider = [](TestDialog& d) -> TQADM_Item* {
        // The true argument also makes a drag notify with code 2 after the change code 3.
        auto* s = new TQADM_Slider(&d, true, 0, 100, 1);
        s->SetWidth(200);
        return s;
    };
    const auto widget = [](TQADM_Item* i) { return i->GetWidget(); };
    return {
        {"ButtonClick", button, [widget](TQADM_Item* i) { QTest::mouseClick(widget(i), Qt::LeftButton); }, {2}, true},
        {"ButtonSpaceKey", button,
         [widget](TQADM_Item* i) {
             widget(i)->setFocus();
             QTest::keyClick(widget(i), Qt::Key_Space);
         },
         {2}, true},
        {"PictureButtonClick", [](TestDialog& d) -> TQADM_Item* { return new TQADM_PicturePushButton(&d, -1, 0); },
         [widget](TQADM_Item* i) { QTest::mouseClick(widget(i), Qt::LeftButton); }, {2}, true},
        {"RadioClick", [](TestDialog& d) -> TQADM_Item* { return new TQADM_Radio(&d, "Choice"); },
         [widget](TQADM_Item* i) { QTest::mouseClick(widget(i), Qt::LeftButton); }, {2}, true},
        {"LabelPress", [](TestDialog& d) -> TQADM_Item* { return new TQADM_Label(&d, "Label", false); },
         [widget](TQADM_Item* i) { QTest::mouseClick(widget(i), Qt::LeftButton); }, {2}, true},
        {"PictureLabelClick",
         [](TestDialog& d) -> TQADM_Item* {
             auto* p = new TQADM_PictureLabel(&d, 0);
             p->SetSize(20, 20);
             return p;
         },
         [widget](TQADM_Item* i) { QTest::mouseClick(widget(i), Qt::LeftButton); }, {2}, true},
        {"PictureLabelReleaseOutside",
         [](TestDialog& d) -> TQADM_Item* {
             auto* p = new TQADM_PictureLabel(&d, 0);
             p->SetSize(20, 20);
             return p;
         },
         [widget](TQADM_Item* i) {
             QTest::mousePress(widget(i), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             // Released one pixel left of the label: no notification at all.
             QTest::mouseRelease(widget(i), Qt::LeftButton, Qt::NoModifier, QPoint(-1, 5));
         },
         {}, false},
        {"PictureLabelReleaseOnTheRightEdge",
         [](TestDialog& d) -> TQADM_Item* {
             auto* p = new TQADM_PictureLabel(&d, 0);
             p->SetSize(20, 20);
             return p;
         },
         [widget](TQADM_Item* i) {
             QTest::mousePress(widget(i), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             // Released at 20, one past the last pixel of the 20-pixel label, and still counted as
             // a click.
             QTest::mouseRelease(widget(i), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
         },
         {2}, true},
        {"EditTyping", edit,
         [widget](TQADM_Item* i) {
             widget(i)->setFocus();
             QTest::keyClick(widget(i), Qt::Key_End);
             QTest::keyClick(widget(i), Qt::Key_X);
         },
         {3}, false},
        {"EditReturnAfterTyping", edit,
         [widget](TQADM_Item* i) {
             widget(i)->setFocus();
             QTest::keyClick(widget(i), Qt::Key_End);
             QTest::keyClick(widget(i), Qt::Key_X);
             QTest::keyClick(widget(i), Qt::Key_Return);
             widget(i)->clearFocus();  // finishing again without a change notifies nothing more
         },
         {3, 2}, true},
        {"EditReturnWithoutChange", edit,
         [widget](TQADM_Item* i) {
             widget(i)->setFocus();
             // Return without any typing notifies nothing.
             QTest::keyClick(widget(i), Qt::Key_Return);
         },
         {}, false},
        {"EditSelectAll", edit,
         [widget](TQADM_Item* i) {
             widget(i)->setFocus();
             // Ctrl+A gives only code 9 and does not reach Notify.
             QTest::keyClick(widget(i), Qt::Key_A, Qt::ControlModifier);
         },
         {9}, false},
        {"SliderDrag", slider, [](TQADM_Item* i) { DragSlider(i->GetWidget()); }, {3}, false},
        {"SliderDragWithValueNotices", notifyingSlider, [](TQADM_Item* i) { DragSlider(i->GetWidget()); }, {3, 2}, true},
        {"ListClick", MakeList,
         [](TQADM_Item* i) {
             auto* list = static_cast<TQADM_ListBox*>(i);
             // Clicks the centre of the second entry inside the list's viewport.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                               list->visualItemRect(list->item(1)).center());
         },
         {2}, true},
        // Changes the program makes.
        {"ProgramButtonText", button, [](TQADM_Item* i) { i->SetText("Other", false, true); }, {}, false},
        {"ProgramEditText", edit, [](TQADM_Item* i) { i->SetText("Other", false, false); }, {}, false},
        {"ProgramSliderValue", notifyingSlider, [](TQADM_Item* i) { static_cast<TQADM_Slider*>(i)->SetValue(40); }, {}, false},
        {"ProgramRadioCheck", [](TestDialog& d) -> TQADM_Item* { return new TQADM_Radio(&d, "Choice"); },
         [](TQADM_Item* i) { static_cast<TQADM_Radio*>(i)->SetChecked(true); }, {}, false},
        {"ProgramListSelect", MakeList,
         [](TQADM_Item* i) {
             auto* list = static_cast<TQADM_ListBox*>(i);
             list->EntryAt(0)->Select(true);
             list->EntryAt(1)->Select(true);
             list->DeselectAll();
             list->EntryAt(1)->Select(true);
             // Selecting, deselecting, renaming and clearing must all stay silent.
             list->EntryAt(0)->SetText("Renamed", false);
             list->RemoveAllEntries();
         },
         {}, false},
    };
}

class SignalToNotification : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalToNotification, GivesTheRightCodeOnce) {
    const SignalCase& c = GetParam();
    TestDialog dialog;
    // The dialog is shown without being run modally, so the test keeps control between steps.
    dialog.resize(400, 300);
    TQADM_Item* item = c.make(dialog);
    item->Move(20, 20);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    Settle();
    // Showing the dialog focuses its first edit and selects its text: start from no selection.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) edit->deselect();
    Settle();
    // Notices left over from showing and focusing are dropped, so only the act's own ones are
    // compared.
    dialog.ClearRecords();

    c.act(item);
    // Settle(20) lets queued notifications arrive before the records are read.
    Settle(20);

    std::vector<TestDialog::Notice> expected;
    for (int code : c.codes) expected.push_back({item, code});
    EXPECT_EQ(dialog.notices, expected);
    // reachesNotify true means Notify saw the item exactly once; false means never.
    EXPECT_EQ(dialog.notified, c.reachesNotify ? std::vector<TQADM_Item*>{item} : std::vector<TQADM_Item*>{});
    const bool isList = dynamic_cast<TQADM_ListBox*>(item) != nullptr;
    // Only a list that reaches Notify also gets one asynchronous notification.
    EXPECT_EQ(dialog.notifiedAsync.size(), isList && c.reachesNotify ? 1u : 0u);
    // Once the handlers have run, the dialog has no current item.
    EXPECT_EQ(dialog.GetCurrentItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, SignalToNotification, ::testing::ValuesIn(Cases()), testsupport::ParamName());

// Controls on a host panel take no keyboard focus, use the small font, and an edit gives up the
// focus on Return; in a modal dialog the edit keeps it.
TEST(Controls, OnAHostPanelAndInAModalDialog) {
    // The same checks run for a dialog marked by the property as a host panel and for an unmarked
    // one.
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "panel" : "modal");
        TestDialog dialog;
        if (panel) dialog.setProperty(TQADMQtManager::kPropOnNonModalDialog, true);
        auto* button = new TQADM_TextPushButton(&dialog, "Press");
        auto* radio = new TQADM_Radio(&dialog, "Choice");
        auto* slider = new TQADM_Slider(&dialog, false, 0, 10, 1);
        auto* edit = new TQADM_TextEdit(&dialog, "text", false, false);
        // The read-only edit has its own type code and takes focus only by click, in both
        // settings.
        auto* readOnly = new TQADM_TextEdit(&dialog, "fixed", false, true);
        edit->Move(0, 40);
        EXPECT_EQ(button->focusPolicy() == Qt::NoFocus, panel);
        EXPECT_EQ(radio->focusPolicy() == Qt::NoFocus, panel);
        EXPECT_EQ(slider->focusPolicy() == Qt::NoFocus, panel);
        // 10 px on a panel, 12 px in a modal dialog.
        EXPECT_EQ(button->font().pixelSize(), panel ? 10 : 12);
        EXPECT_EQ(readOnly->GetTypeCode(), kTypeReadOnlyTextEdit);
        EXPECT_EQ(readOnly->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(edit->GetTypeCode(), kTypeTextEdit);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        edit->setFocus();
        Settle();
        // The edit must hold the focus before Return, or the check after it would prove nothing.
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->hasFocus(), !panel);
    }
}

}  // namespace
}  // namespace dialogtest
