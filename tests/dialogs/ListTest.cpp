// List boxes: queries, silent program changes, the held-back selection after a click, double
// clicks, rows and columns.
#include <QTest>

#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_DelayedSelectionModel.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Tracker.h"
#include "qtmanager/QtManager.h"
#include "tests/dialogs/DialogTestFixture.h"

namespace dialogtest {
namespace {

using namespace qTQADM;

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        fInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(150);
    }
    void TearDown() override { QApplication::setDoubleClickInterval(fInterval); }

    TQADM_ListBox* MakeList(bool multiSelect, std::vector<const char*> rows) {
        auto* list = new TQADM_ListBox(&fDialog, multiSelect);
        list->SetBoundsRect({10, 10, 210, 200});
        for (const char* row : rows) new TQADM_ListEntry(list, row, false);
        return list;
    }
    void Show() {
        fDialog.resize(300, 300);
        fDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fDialog));
        Settle();
        fDialog.ClearRecords();
    }
    static QPoint Centre(TQADM_ListBox* list, int row) { return list->visualItemRect(list->item(row)).center(); }

    TestDialog fDialog;
    int fInterval = 400;
};

TEST_F(ListTest, Queries) {
    TQADM_ListBox* list = MakeList(true, {"zero", "Abcd", "ab", "other"});
    EXPECT_EQ(list->CountEntries(), 4);
    EXPECT_EQ(list->GetEntry(1), list->EntryAt(1));
    EXPECT_EQ(list->GetEntry(-1), nullptr);
    EXPECT_EQ(list->GetEntry(4), nullptr);
    EXPECT_EQ(list->FindEntry("ab"), list->EntryAt(1));
    EXPECT_EQ(list->FindEntry(""), list->EntryAt(0));
    EXPECT_EQ(list->FindEntry("nothing"), nullptr);

    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(list->GetActiveEntry(), nullptr);  // a current row but no selection
    list->EntryAt(3)->Select(true);
    list->EntryAt(1)->Select(true);
    EXPECT_EQ(list->NumberOfSelectedEntries(), 2);
    EXPECT_EQ(list->GetSelectedEntry(0), list->EntryAt(1));  // the highest, whatever the order of selection
    EXPECT_EQ(list->GetSelectedEntry(1), list->EntryAt(3));
    EXPECT_EQ(list->GetSelectedEntry(-1), nullptr);
    EXPECT_EQ(list->GetSelectedEntry(2), nullptr);
    EXPECT_EQ(list->GetActiveEntry(), list->EntryAt(1));
    EXPECT_TRUE(fDialog.notices.empty());
}

TEST_F(ListTest, EntriesKeepTheirTextAndCheckState) {
    TQADM_ListBox* list = MakeList(false, {});
    auto* entry = new TQADM_ListEntry(list, "<Cut>", false);
    char buffer[16];
    entry->GetText(buffer, sizeof(buffer), true);
    EXPECT_STREQ(buffer, "<Cut>");  // shown as written, never as markup
    entry->GetText(buffer, 3, false);
    EXPECT_STREQ(buffer, "<C");
    entry->SetCheckable();
    EXPECT_FALSE(entry->IsChecked());
    entry->SetChecked(true);
    EXPECT_TRUE(entry->IsChecked());
    EXPECT_EQ(entry->GetListBox(), list);
}

// A checkable row shows its check box checked or not, in the light and the dark scheme: the
// rows' own painting reaches the host look's view-item check indicator.
TEST_F(ListTest, CheckableRowsShowWhetherTheyAreChecked) {
    TQADM_ListBox* list = MakeList(false, {});
    for (const char* row : {"Through Cut", "Kiss Cut", "Crease"}) {
        auto* entry = new TQADM_ListEntry(list, row, false);
        entry->SetCheckable();
        entry->SetChecked(false);  // as the preferences' rows: a check box shows once a state is set
    }
    list->EntryAt(1)->SetChecked(true);
    Show();
    ASSERT_TRUE(list->style()->inherits("TQADMQtManager::QSpectrumStyle"));
    for (double brightness : {1.0, 0.0}) {
        SCOPED_TRACE(brightness);
        TQADMQtManager::QtManager::SetupUIColorScheme(brightness);
        Settle();
        const QImage image = list->viewport()->grab().toImage();
        // The check box, at the start of each row before its text.
        auto box = [&](int row) {
            const QRect rect = list->visualItemRect(list->item(row));
            return image.copy(rect.left(), rect.top(), rect.height(), rect.height());
        };
        EXPECT_EQ(box(0), box(2)) << "unchecked rows alike";
        EXPECT_NE(box(0), box(1)) << "a checked row differs";
        if (brightness == 1.0) {
            // The host look's check box: filled in the indicator grey of the light scheme.
            const QImage checked = box(1).convertToFormat(QImage::Format_RGB32);
            int indicator = 0;
            for (int y = 0; y < checked.height(); ++y) {
                for (int x = 0; x < checked.width(); ++x) indicator += checked.pixel(x, y) == qRgb(109, 109, 109);
            }
            EXPECT_GT(indicator, 20);
        }
    }
    TQADMQtManager::QtManager::SetupUIColorScheme(1.0);
}

TEST_F(ListTest, RowsAndHeights) {
    TQADM_ListBox* list = MakeList(false, {"a", "b"});
    const QMargins margins = list->contentsMargins();
    EXPECT_EQ(list->GetRowsHeight(0), margins.top() + margins.bottom());
    const int natural = list->GetEntryHeight();
    EXPECT_GT(natural, 0);
    list->SetEntryHeight(21);
    EXPECT_EQ(list->GetEntryHeight(), 21);
    EXPECT_EQ(list->GetRowsHeight(3), margins.top() + margins.bottom() + 63);
    EXPECT_TRUE(list->uniformItemSizes());
    list->SetEntryHeight(0);
    EXPECT_EQ(list->GetEntryHeight(), natural);
    list->SetWidth(230);
    EXPECT_EQ(list->width(), 230 + margins.left() + margins.right() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(ListTest, TabColumns) {
    auto* list = new TQADM_TabListBox(&fDialog, true);
    auto* entry = new TQADM_TabListEntry(list);
    ADMRect column;
    EXPECT_FALSE(entry->GetColumnRect({0, 0, 240, 21}, 0, column));  // no columns yet
    list->fTabCount = 2;
    list->fTabStops[0] = 20 | TQADM_TabListBox::kTabFlag;
    ASSERT_TRUE(entry->GetColumnRect({0, 0, 240, 21}, 0, column));
    EXPECT_EQ(column, (ADMRect{0, 0, 20, 21}));
    ASSERT_TRUE(entry->GetColumnRect({0, 0, 240, 21}, 1, column));
    EXPECT_EQ(column, (ADMRect{20, 0, 240, 21}));
    EXPECT_FALSE(entry->GetColumnRect({0, 0, 240, 21}, 2, column));
    EXPECT_FALSE(entry->GetColumnRect({0, 0, 240, 21}, -1, column));
    list->fTabCount = 40;  // more than the stops it has
    EXPECT_FALSE(entry->GetColumnRect({0, 0, 240, 21}, 20, column));
}

TEST_F(ListTest, ProgramChangesNotifyNobody) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c"});
    Show();
    list->EntryAt(0)->Select(true);
    list->EntryAt(2)->Select(true);
    list->EntryAt(1)->SetText("renamed", false);
    list->DeselectAll();
    list->EntryAt(1)->Select(true);
    list->RemoveAllEntries();
    Settle(20);
    EXPECT_EQ(list->CountEntries(), 0);
    EXPECT_TRUE(fDialog.notices.empty());
    EXPECT_TRUE(fDialog.notifiedAsync.empty());
}

// A program change made while a click's selection commands are held back is as silent as any
// other: it reaches the dialog neither when it is made nor when the held commands are applied.
TEST_F(ListTest, AProgramSelectionDuringTheHoldBackNotifiesNobody) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c", "d"});
    Show();
    list->EntryAt(1)->Select(true);
    // A click on the only selected row: it changes nothing, but its release is held back.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    ASSERT_TRUE(list->DelayedModel()->IsHolding());
    list->EntryAt(3)->Select(true);
    QTRY_VERIFY_WITH_TIMEOUT(!list->DelayedModel()->IsHolding(), 2000);
    Settle(20);
    EXPECT_TRUE(fDialog.notices.empty());
    EXPECT_TRUE(fDialog.notified.empty());
    EXPECT_TRUE(fDialog.notifiedAsync.empty());
    // The program's change came after the click, and so it stays.
    EXPECT_EQ(list->NumberOfSelectedEntries(), 2);
    EXPECT_EQ(list->GetSelectedEntry(0), list->EntryAt(1));
    EXPECT_EQ(list->GetSelectedEntry(1), list->EntryAt(3));
}

// The user's held click still reaches the dialog when a program change ends the hold-back early,
// and the program's change after it is silent.
TEST_F(ListTest, AProgramSelectionAppliesTheHeldClickFirst) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c", "d"});
    Show();
    for (int row : {0, 1, 2}) list->EntryAt(row)->Select(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    ASSERT_TRUE(list->DelayedModel()->IsHolding());
    list->EntryAt(3)->Select(true);
    Settle(300);
    EXPECT_EQ(fDialog.notified, std::vector<TQADM_Item*>{list});
    EXPECT_EQ(fDialog.notifiedAsync, std::vector<TQADM_Item*>{list});
    EXPECT_EQ(list->NumberOfSelectedEntries(), 2);  // the click narrowed to row 1, then row 3 was added
    EXPECT_EQ(list->GetSelectedEntry(0), list->EntryAt(1));
    EXPECT_EQ(list->GetSelectedEntry(1), list->EntryAt(3));
}

TEST_F(ListTest, AClickOnASelectedRowNarrowsTheSelectionAfterTheDoubleClickTime) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c", "d"});
    Show();
    for (int row : {0, 1, 2}) list->EntryAt(row)->Select(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    EXPECT_TRUE(list->DelayedModel()->IsHolding());
    EXPECT_EQ(list->selectedItems().size(), 3);  // the release's narrowing is held back
    EXPECT_TRUE(fDialog.notified.empty());
    QTRY_COMPARE_WITH_TIMEOUT(list->selectedItems().size(), 1, 2000);
    Settle();
    EXPECT_EQ(list->GetSelectedEntry(0), list->EntryAt(1));
    EXPECT_EQ(fDialog.notified, std::vector<TQADM_Item*>{list});
    EXPECT_EQ(fDialog.notifiedAsync, std::vector<TQADM_Item*>{list});
}

TEST_F(ListTest, ReadingTheSelectionAppliesHeldBackCommands) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c"});
    Show();
    for (int row : {0, 1, 2}) list->EntryAt(row)->Select(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 2));
    EXPECT_EQ(list->NumberOfSelectedEntries(), 1);
    EXPECT_FALSE(list->DelayedModel()->IsHolding());
}

TEST_F(ListTest, ADoubleClickSeesTheSelectionAsBeforeTheClick) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c", "d"});
    int selectedAtDoubleClick = -1;
    QObject::connect(list, &QListWidget::itemDoubleClicked,
                     [&] { selectedAtDoubleClick = list->selectedItems().size(); });
    Show();
    for (int row : {0, 1, 2}) list->EntryAt(row)->Select(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    EXPECT_EQ(selectedAtDoubleClick, 3);
    EXPECT_FALSE(list->DelayedModel()->IsHolding());
    Settle(300);
    EXPECT_EQ(list->selectedItems().size(), 3);
}

TEST_F(ListTest, ADoubleClickNotifiesTheDoubleClickItemOnlyWhenThereIsOne) {
    TQADM_ListBox* list = MakeList(false, {"a", "b"});
    Show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 0));
    Settle();
    fDialog.ClearRecords();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 0));
    Settle();
    EXPECT_TRUE(fDialog.notified.empty());  // no double-click item in this layer
}

TEST_F(ListTest, DraggingAcrossRowsDoesNotSelect) {
    TQADM_ListBox* list = MakeList(true, {"a", "b", "c"});
    Show();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 0));
    QMouseEvent move(QEvent::MouseMove, Centre(list, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(list, 2));
    EXPECT_EQ(list->NumberOfSelectedEntries(), 1);
    EXPECT_EQ(list->GetSelectedEntry(0), list->EntryAt(0));
}

struct TrackingEntry : TQADM_ListEntry {
    using TQADM_ListEntry::TQADM_ListEntry;
    std::vector<std::pair<int, ADMPoint>> seen;
    int draws = 0;
    bool Track(TQADM_Tracker& tracker) override {
        seen.emplace_back(tracker.GetAction(), tracker.GetPoint());
        return false;  // the lists do not use the answer
    }
    void Draw(IADMDrawer& drawer) override {
        ++draws;
        drawer.DrawDefault();
    }
};

TEST_F(ListTest, EntriesSeeTheMouseAndPaintThemselves) {
    auto* list = new TQADM_ListBox(&fDialog, false);
    list->SetBoundsRect({10, 10, 210, 200});
    new TQADM_ListEntry(list, "first", false);
    auto* entry = new TrackingEntry(list, "second", false);
    Show();
    const QRect row = list->visualItemRect(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.topLeft() + QPoint(5, 3));
    ASSERT_GE(entry->seen.size(), 2u);
    EXPECT_EQ(entry->seen[0].first, 2);
    EXPECT_EQ(entry->seen[0].second.x, 5);
    EXPECT_EQ(entry->seen[0].second.y, 3);
    EXPECT_EQ(entry->seen[1].first, -2);
    EXPECT_EQ(list->GetSelectedEntry(0), entry);  // the press selected whatever Track answered

    const dh::AppContextRecord before = dh::AppContext();
    list->grab();
    EXPECT_GE(entry->draws, 1);
    EXPECT_GT(dh::AppContext().pushes, before.pushes);  // every row paints in the plug-in's context
    EXPECT_EQ(dh::AppContext().depth, 0);
}

}  // namespace
}  // namespace dialogtest
