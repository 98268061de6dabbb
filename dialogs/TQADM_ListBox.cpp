/*
 * Implements the list-box item on QListWidget with a selection model that can hold selection
 * commands. Every read of the selection commits held commands first, so it sees the latest user
 * action. Removal and double-click discard them instead. Selection changes reach the dialog twice,
 * once directly and once queued, and double-clicks reach it once. Tooltips are offered first to
 * the entry under the pointer through its Track.
 */
#include "dialogs/TQADM_ListBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <memory>

#include "dialogs/TQADM_DelayedSelectionModel.h"
#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_Hooks.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_ListEntryDelegate.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

namespace {
// Tests the dialog widget's class by name, and is false when there is no dialog or widget.
bool OnNonModalDialog(TQADM_Item* item) {
    TQADM_Dialog* dialog = item->GetDialog();
    QWidget* widget = dialog ? dialog->GetWidget() : nullptr;
    return widget && TQADMQtManager::InheritsClass(widget, "TQADM_NonModalDialog");
}
}  // namespace

TQADM_ListBox::TQADM_ListBox(TQADM_ItemParent* parent, bool multiSelect)
    : TQADM_QMetaObjectProxy(parent, kTypeListBox), fMultiSelect(multiSelect) {
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QItemSelectionModel* old = selectionModel();
    auto* model = new internal::TQADM_DelayedSelectionModel(this);
    setSelectionModel(model);
    // The replaced model is deleted later, not at once, since it may still be in use.
    if (old) old->deleteLater();
    // Qt forwards the new model's selectionChanged itself; the unique connection keeps it single.
    QObject::connect(model, "2selectionChanged(QItemSelection,QItemSelection)", this, "2itemSelectionChanged()",
                     Qt::UniqueConnection);
    setItemDelegate(new internal::TQADM_ListEntryDelegate(this));
    SetFont(0);
    ensurePolished();
    if (TQADMQtManager::QtManager::IsOnNonModalDialog(this)) setFocusPolicy(Qt::NoFocus);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same signal goes to two slots, the second one as a queued connection.
    ConnectToDialog("2itemSelectionChanged()", "1OnListBoxChanged()", false);
    ConnectToDialog("2itemSelectionChanged()", "1OnListBoxChangedAsync()", true);
    ConnectToDialog("2itemDoubleClicked(QListWidgetItem*)", "1OnListBoxItemDoubleClicked()", false);
}

TQADM_ListBox::~TQADM_ListBox() { RemoveAllEntries(); }

internal::TQADM_DelayedSelectionModel* TQADM_ListBox::DelayedModel() const {
    return qobject_cast<internal::TQADM_DelayedSelectionModel*>(selectionModel());
}

void TQADM_ListBox::CommitPendingSelection() {
    if (auto* model = DelayedModel()) {
        if (model->IsHolding()) model->commitPendingCommands();
    }
}

int TQADM_ListBox::CountEntries() { return count(); }

TQADM_ListEntry* TQADM_ListBox::EntryAt(int index) {
    // Out-of-range indexes give null, and so does a row that is not a TQADM_ListEntry.
    if (index < 0 || index >= count()) return nullptr;
    return dynamic_cast<TQADM_ListEntry*>(item(index));
}

TQADM_ListEntryBase* TQADM_ListBox::GetEntry(int index) { return EntryAt(index); }

TQADM_ListEntryBase* TQADM_ListBox::FindEntry(const char* text) {
    // A null text is treated as empty, and every text starts with that, so the first row is the
    // match. The first matching row is returned even when it is not a TQADM_ListEntry, which
    // yields null.
    const QString wanted = QString::fromUtf8(text ? text : "");
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) return dynamic_cast<TQADM_ListEntry*>(item(row));
    }
    return nullptr;
}

TQADM_ListEntryBase* TQADM_ListBox::GetActiveEntry() {
    // Held commands are committed first so that the answer reflects the latest click. The current
    // item counts only while something is selected.
    CommitPendingSelection();
    if (!selectionModel() || !selectionModel()->hasSelection()) return nullptr;
    return dynamic_cast<TQADM_ListEntry*>(currentItem());
}

void TQADM_ListBox::RemoveAllEntries() {
    // Signals are blocked so the dialog gets no selection notifications while rows go away. Held
    // commands are dropped before the rows they refer to are removed.
    const QSignalBlocker blocker(this);
    if (auto* model = DelayedModel()) model->discardPendingCommands();
    while (count() > 0) {
        QListWidgetItem* row = takeItem(0);
        if (auto* entry = dynamic_cast<TQADM_ListEntry*>(row)) {
            delete entry;
        } else {
            delete row;
        }
    }
}

void TQADM_ListBox::Invalidate() { viewport()->update(); }

TQADM_ListEntry* TQADM_ListBox::GetEntryFromIndex(const QModelIndex& index) {
    return dynamic_cast<TQADM_ListEntry*>(itemFromIndex(index));
}

TQADM_ListEntry* TQADM_ListBox::GetSelectedEntry(int n) {
    CommitPendingSelection();
    if (!selectionModel()) return nullptr;
    QModelIndexList rows = selectionModel()->selectedRows(0);
    // The rows are sorted so that n counts in list order: with rows 5 and 2 selected, n 0 gives
    // row 2.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (n < 0 || n >= rows.size()) return nullptr;
    return GetEntryFromIndex(rows.at(n));
}

int TQADM_ListBox::GetRowsHeight(int rows) {
    const QMargins margins = contentsMargins();
    // Returns the margins plus rows times the entry height: top and bottom margins of 1 with
    // entries of 16 give 50 for three rows.
    return margins.top() + margins.bottom() + rows * GetEntryHeight();
}

int TQADM_ListBox::NumberOfSelectedEntries() {
    CommitPendingSelection();
    return selectedItems().size();
}

void TQADM_ListBox::DeselectAll() {
    CommitPendingSelection();
    // Clearing with signals blocked sends no change to the dialog.
    const QSignalBlocker blocker(this);
    clearSelection();
}

void TQADM_ListBox::SetWidth(int w) {
    const QMargins margins = contentsMargins();
    // The width given is for the contents. The margins are added, and so is the scroll bar width
    // unless the bar is turned off, while the height is kept.
    int total = w + margins.left() + margins.right();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) total += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(total, height());
}

void TQADM_ListBox::SetEntryHeight(int h) {
    fEntryHeight = h;
    // A positive height turns on uniform item sizes, and zero or less turns them off and returns
    // to the delegate's size.
    setUniformItemSizes(h > 0);
    updateGeometries();
}

int TQADM_ListBox::GetEntryHeight() {
    if (fEntryHeight > 0) return fEntryHeight;
    // Uses the delegate's size hint for the first row.
    return itemDelegate()->sizeHint(viewOptions(), model()->index(0, 0)).height();
}

void TQADM_ListBox::mousePressEvent(QMouseEvent* e) {
    auto* model = DelayedModel();
    // In multi-select mode, earlier held commands are committed before the press. Commands that
    // follow the press are then held again until the next commit.
    if (fMultiSelect && model) {
        model->commitPendingCommands();
        QAbstractItemView::mousePressEvent(e);
        model->beginPendingCommands();
    } else {
        QAbstractItemView::mousePressEvent(e);
    }
}

void TQADM_ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // Held commands are dropped before the double-click is handled.
    if (auto* model = DelayedModel()) model->discardPendingCommands();
    QAbstractItemView::mouseDoubleClickEvent(e);
}

bool TQADM_ListBox::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        QListWidgetItem* row = itemAt(help->pos());
        if (auto* entry = dynamic_cast<TQADM_ListEntry*>(row)) {
            const QPoint origin = visualItemRect(row).topLeft();
            const TQADM_Tracker tracker(TQADM_Tracker::kToolTip, ModifierBits(QGuiApplication::keyboardModifiers()), 0,
                                        help->pos().x() - origin.x(), help->pos().y() - origin.y());
            const bool inContext = OnNonModalDialog(this);
            internal::GuardQtEntry("Track", [&] {
                // On a non-modal dialog, Track runs inside an AppContextScope.
                std::unique_ptr<AppContextScope> context(inContext ? new AppContextScope : nullptr);
                TQADM_Tracker copy(tracker);
                entry->Track(copy);
            });
            // A handled tracker consumes the tooltip event, and otherwise the base view shows its
            // own tooltip.
            if (tracker.IsHandled()) return true;
        }
    }
    return QAbstractItemView::viewportEvent(e);
}

QItemSelectionModel::SelectionFlags TQADM_ListBox::selectionCommand(const QModelIndex& index, const QEvent* e) const {
    // Without drag and drop, moving the mouse over rows does not change the selection.
    if (e && e->type() == QEvent::MouseMove && dragDropMode() == QAbstractItemView::NoDragDrop) {
        return QItemSelectionModel::NoUpdate;
    }
    return QAbstractItemView::selectionCommand(index, e);
}

TQADM_TabListBox::TQADM_TabListBox(TQADM_ItemParent* parent, bool multiSelect) : TQADM_ListBox(parent, multiSelect) {
    // Applies the same non-modal focus rule as the base constructor.
    if (TQADMQtManager::QtManager::IsOnNonModalDialog(this)) setFocusPolicy(Qt::NoFocus);
}

namespace internal {
bool ListOnNonModalDialog(TQADM_ListBox* list) { return OnNonModalDialog(list); }
}  // namespace internal

}  // namespace qTQADM
