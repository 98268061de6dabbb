// Drop-down lists (entries, exact look-up, pictures, silent program changes, the user's choices, the
// wheel, the pop-up's width) and the owner-drawn colour patch with the host's colour picker, plus the
// wheel and modifier bits of owner-drawn input.
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopWidget>
#include <QTest>

#include "dialogs/TQADM_CustomItem.h"
#include "dialogs/TQADM_DropDownList.h"
#include "dialogs/TQADM_RGBColorPatch.h"
#include "dialogs/TQADM_Tracker.h"
#include "qtmanager/TQADMShared.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

// Builds a list with two entries, then clears the dialog's records so that only what each test
// does is counted.
class DropDownListTest : public ::testing::Test {
protected:
    void SetUp() override {
        fList = new TQADM_DropDownList(&fDialog);
        fRound = new TQADM_ComboEntry(fList, "Round", false);
        fCross = new TQADM_ComboEntry(fList, "Cross", false);
        fDialog.ClearRecords();
    }
    TestDialog fDialog;
    TQADM_DropDownList* fList = nullptr;
    TQADM_ComboEntry* fRound = nullptr;
    TQADM_ComboEntry* fCross = nullptr;
};

TEST_F(DropDownListTest, EntriesAreCountedFoundExactlyAndRead) {
    // The list reports type code 17 and shows up to 32 rows before scrolling.
    EXPECT_EQ(fList->GetTypeCode(), 17);
    EXPECT_EQ(fList->maxVisibleItems(), 32);
    EXPECT_EQ(fList->CountEntries(), 2);
    // Entries are indexed from zero. Indexes past either end give null rather than failing.
    EXPECT_EQ(fList->GetEntry(1), fCross);
    EXPECT_EQ(fList->GetEntry(2), nullptr);
    EXPECT_EQ(fList->GetEntry(-1), nullptr);
    EXPECT_EQ(fList->FindEntry("Round"), fRound);
    EXPECT_EQ(fList->FindEntry("round"), nullptr);  // letter case counts
    EXPECT_EQ(fList->FindEntry("Rou"), nullptr);    // the whole text
    EXPECT_EQ(fList->GetActiveEntry(), fRound);     // Qt makes the first row current
    fCross->SetText("Plus", false);
    EXPECT_EQ(fList->itemText(1), "Plus");
    // An 8-byte buffer holds "Plus" and its terminator.
    char text[8];
    fCross->GetText(text, sizeof(text));
    EXPECT_STREQ(text, "Plus");
    // Rows created through entries carry a void pointer in Qt::UserRole.
    EXPECT_EQ(fList->itemData(0, Qt::UserRole).userType(), static_cast<int>(QMetaType::VoidStar));
}

// Selecting, deselecting, renaming, setting a picture, adding and deleting an entry, and removing
// all entries are all program changes. None of them reaches the dialog's notices or notified
// lists.
TEST_F(DropDownListTest, WhatTheProgramDoesNotifiesNothing) {
    fCross->Select(true);
    EXPECT_EQ(fList->GetActiveEntry(), fCross);
    fCross->Select(false);
    // Deselecting the current entry leaves no active entry at all.
    EXPECT_EQ(fList->GetActiveEntry(), nullptr);
    fRound->SetText("Circle", false);
    fRound->SetPicture(-1);
    auto* extra = new TQADM_ComboEntry(fList, "Extra", false);
    extra->Select(true);
    // Deleting the entry removes its row, which brings the count back to 2.
    delete extra;
    EXPECT_EQ(fList->CountEntries(), 2);
    fList->RemoveAllEntries();
    EXPECT_EQ(fList->CountEntries(), 0);
    EXPECT_TRUE(fDialog.notices.empty());
    EXPECT_TRUE(fDialog.notified.empty());
}

TEST_F(DropDownListTest, EveryChoiceOfTheUserNotifiesTheDialogOnce) {
    // activated stands for a user's choice. Each emission is one notification with
    // kNotifyUserAction, even when the index does not change.
    emit fList->activated(1);
    emit fList->activated(1);  // the entry that is already current still counts
    ASSERT_EQ(fDialog.notified.size(), 2u);
    EXPECT_EQ(fDialog.notified[0], fList);
    EXPECT_EQ(fDialog.notices[0].code, kNotifyUserAction);
}

TEST_F(DropDownListTest, TheWheelNeverChangesTheChoice) {
    fDialog.resize(200, 100);
    fList->SetBoundsRect({10, 10, 120, 32});
    // One notch downward (-120) over the list.
    QWheelEvent wheel(QPointF(5, 5), fList->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Pre-accepting the event shows the list actively ignores it rather than just not touching it.
    wheel.setAccepted(true);
    QApplication::sendEvent(fList, &wheel);
    EXPECT_FALSE(wheel.isAccepted());  // left for the widgets beneath
    EXPECT_EQ(fList->currentIndex(), 0);
    EXPECT_TRUE(fDialog.notified.empty());
}

// A picture set on a row yields an icon with exactly one size, the list's icon size. Rows without
// a picture have a null icon.
TEST_F(DropDownListTest, PicturesFollowTheColourScheme) {
    fRound->SetPicture(-1);
    EXPECT_EQ(fList->itemData(0, TQADM_DropDownList::kPictureRole).toInt(), -1);
    const QList<QSize> sizes = fList->itemIcon(0).availableSizes();
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes[0], fList->iconSize());
    EXPECT_TRUE(fList->itemIcon(1).isNull());
    fRound->SetPicture(0);
    EXPECT_TRUE(fList->itemIcon(0).isNull());
    fCross->SetPicture(-1);
    // The reload rebuilds icons only for rows that have a picture: row 0 was cleared and row 1 was
    // given -1.
    TQADMQtManager::ReloadIconsEvent reload;
    EXPECT_TRUE(QApplication::sendEvent(fList, &reload));
    EXPECT_TRUE(fList->itemIcon(0).isNull());  // no picture before, none after
    EXPECT_FALSE(fList->itemIcon(1).isNull());
}

// A row inserted through Qt directly has no entry behind it, so RemoveAllEntries leaves it in
// place and still counts it.
TEST_F(DropDownListTest, RemovingAllEntriesPassesOverRowsOfOtherKinds) {
    fList->insertItem(0, "Foreign");
    fList->RemoveAllEntries();
    EXPECT_EQ(fList->CountEntries(), 1);
    EXPECT_EQ(fList->itemText(0), "Foreign");
}

// Forty rows make the pop-up scroll, and row 7 is by far the widest. The pop-up container, the
// view's parent, must be at least that wide and still end inside the screen.
TEST_F(DropDownListTest, ThePopupIsAsWideAsItsWidestEntry) {
    fList->RemoveAllEntries();
    for (int i = 0; i < 40; ++i) new TQADM_ComboEntry(fList, i == 7 ? "A much longer entry than the others here" : "Row", false);
    fDialog.resize(300, 200);
    fList->SetBoundsRect({10, 10, 60, 32});
    fDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fDialog));
    fList->showPopup();
    QAbstractItemView* view = fList->view();
    const int widest = view->sizeHintForIndex(view->model()->index(7, 0)).width();
    EXPECT_GE(view->parentWidget()->width(), widest);
    const QRect screen = QApplication::desktop()->screenGeometry(fList);
    EXPECT_LE(view->parentWidget()->geometry().right(), screen.right());
    fList->hidePopup();
    fDialog.hide();
}

// A red patch (65535 in the 16-bit red component) with ADM bounds (10,10)-(31,31), 21 pixels
// square. Any picker answers left over from earlier tests are cleared.
class PatchDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        fPatch = new TQADM_RGBColorPatch(&fDialog, AIRGBColor{65535, 0, 0});
        fPatch->SetBoundsRect({10, 10, 31, 31});
        fDialog.resize(100, 60);
        fDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fDialog));
        TheHost().PickerAnswers().clear();
    }
    TestDialog fDialog;
    TQADM_RGBColorPatch* fPatch = nullptr;
};

// The queued answer accepts a colour. Shown on screen, 16-bit 32768 becomes 8-bit 128 and 65535
// becomes 255, so the centre pixel is (0,128,255).
TEST_F(PatchDialogTest, APressRunsThePickerAndTheChosenColourIsShown) {
    TheHost().PickerAnswers().push_back(dh::PickerAnswer{true, AIRGBColor{0, 32768, 65535}});
    QTest::mouseClick(fPatch, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(fPatch->GetColor().green, 32768);
    EXPECT_EQ(fPatch->GetColor().blue, 65535);
    const QImage image = fPatch->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0, 128, 255));
    EXPECT_NE(QColor(image.pixel(0, 0)), QColor(0, 128, 255));  // the frame
    // Choosing a colour in the picker sends the dialog no notification.
    EXPECT_TRUE(fDialog.notified.empty());
    EXPECT_EQ(fPatch->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PatchDialogTest, CancellingKeepsTheColourAndOtherButtonsDoNotOpenThePicker) {
    const size_t lines = TheHost().Log().Lines().size();
    // A right click leaves the host's log at the same length, so the picker was never asked.
    QTest::mouseClick(fPatch, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(TheHost().Log().Lines().size(), lines);
    QTest::mouseClick(fPatch, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // nothing queued: cancel
    EXPECT_EQ(fPatch->GetColor().red, 65535);
    EXPECT_EQ(fPatch->GetColor().green, 0);
    TQADM_Tracker press(TQADM_Tracker::kLeftPressed, 0, 0, 1, 1);
    // Track answers false for a direct left press and true for a move.
    EXPECT_FALSE(fPatch->Track(press));
    TQADM_Tracker move(TQADM_Tracker::kMouseMovedUp, 0, 0, 1, 1);
    EXPECT_TRUE(fPatch->Track(move));
}

// Keeps copies of every tracker, which the tracker tests show still carry the whole event after
// the original is gone.
struct WheelItem : TQADM_CustomItem {
    explicit WheelItem(TQADM_ItemParent* parent) : TQADM_CustomItem(parent) {}
    std::vector<TQADM_Tracker> trackers;
    bool Track(TQADM_Tracker& tracker) override {
        trackers.push_back(tracker);
        return true;
    }
};

TEST(OwnerDrawnInput, TheWheelSwapsItsComponentsAndModifiersHaveTheirBits) {
    TestDialog dialog;
    auto* item = new WheelItem(&dialog);
    item->SetBoundsRect({0, 0, 50, 50});
    // The wheel's angle delta is (30,-120) while the right button and Shift plus Alt are held.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(30, -120), Qt::RightButton,
                      Qt::ShiftModifier | Qt::AltModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(item, &wheel);
    ASSERT_EQ(item->trackers.size(), 1u);
    EXPECT_EQ(item->trackers[0].GetAction(), 12);
    // The components come out swapped: x gets the vertical -120 and y the horizontal 30.
    EXPECT_EQ(item->trackers[0].GetPoint().x, -120);
    EXPECT_EQ(item->trackers[0].GetPoint().y, 30);
    // 16 is the held right button, added to the Shift (0x20) and Alt (0x80) bits.
    EXPECT_EQ(item->trackers[0].GetModifiers(), 16 | 0x20 | 0x80);
    const struct {
        Qt::KeyboardModifiers qt;
        int bits;
    } table[] = {{Qt::ShiftModifier, 0x20},  {Qt::ControlModifier, 0x40}, {Qt::AltModifier, 0x80},
                 {Qt::MetaModifier, 0x100}, {Qt::KeypadModifier, 0},     {Qt::NoModifier, 0}};
    for (const auto& row : table) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2.5, -2.5), QPointF(2.5, -2.5), Qt::MiddleButton,
                          Qt::MiddleButton, row.qt);
        QApplication::sendEvent(item, &press);
        // 8 is the held middle button, with the row's modifier bit added.
        EXPECT_EQ(item->trackers.back().GetModifiers(), 8 | row.bits);
        EXPECT_EQ(item->trackers.back().GetAction(), 3);
        // 2.5 rounds to 3 and -2.5 rounds to -2.
        EXPECT_EQ(item->trackers.back().GetPoint().x, 3);   // halves go up
        EXPECT_EQ(item->trackers.back().GetPoint().y, -2);
        EXPECT_FALSE(item->trackers.back().IsHandled());
    }
}

}  // namespace
}  // namespace dialogtest
