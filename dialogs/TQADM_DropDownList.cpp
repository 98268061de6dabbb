/*
 * Implements a drop-down list on a QComboBox whose rows each hold a pointer to their
 * TQADM_ComboEntry in kEntryRole and a picture id in kPictureRole. An entry adds its row when
 * constructed and removes it when destroyed, and every write it makes to the combo box is done
 * under a QSignalBlocker. As a result, only the activated signal, which Qt sends for a user's
 * choice, reaches the dialog's OnComboBoxChanged. Rows are found again by searching for the entry
 * pointer, so no row index is stored. The pop-up is widened to its widest row, icons are rebuilt
 * from the stored picture ids on a reload event, and wheel events are left to the parent.
 */
#include "dialogs/TQADM_DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dialogs/ResourcePictures.h"
#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_QtEntry.h"
#include "localisation/LocalizationClient.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/TQADMShared.h"

namespace qTQADM {

// The signal and slot strings use the form produced by Qt's SIGNAL and SLOT macros. SetFont(0)
// picks the font for the dialog kind and resizes the list to its best size. Lists on non-modal
// dialogs take no focus.
TQADM_DropDownList::TQADM_DropDownList(TQADM_ItemParent* parent)
    : TQADM_QMetaObjectProxy(parent, kTypeDropDownList) {
    SetFont(0);
    ConnectToDialog("2activated(int)", "1OnComboBoxChanged()", false);
    connect(this, SIGNAL(highlighted(int)), this, SLOT(itemHighlighted(int)));
    if (TQADMQtManager::QtManager::IsOnNonModalDialog(this)) setFocusPolicy(Qt::NoFocus);
    setMaxVisibleItems(32);
}

// Each deleted entry removes its own row, so no entry outlives the list.
TQADM_DropDownList::~TQADM_DropDownList() { RemoveAllEntries(); }

int TQADM_DropDownList::CountEntries() { return count(); }

// Rows out of range, and rows added without an entry pointer, give nullptr.
TQADM_ListEntryBase* TQADM_DropDownList::GetEntry(int index) {
    if (index < 0 || index >= count()) return nullptr;
    return static_cast<TQADM_ComboEntry*>(itemData(index, kEntryRole).value<void*>());
}

TQADM_ListEntryBase* TQADM_DropDownList::FindEntry(const char* text) {
    if (!text) return nullptr;
    // The search matches the displayed string, which is the localised text, not the text that was
    // passed in and kept by the entry.
    const int row = findData(QString::fromUtf8(text), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return row < 0 ? nullptr : GetEntry(row);
}

TQADM_ListEntryBase* TQADM_DropDownList::GetActiveEntry() { return GetEntry(currentIndex()); }

void TQADM_DropDownList::RemoveAllEntries() {
    // Every entry goes, whatever rows of other kinds lie between them.
    int row = 0;
    // Deleting an entry shifts later rows up, so the index only moves past rows without an entry.
    // Rows [E0, plain, E1]: E0 is deleted at row 0, the plain row is skipped, E1 is deleted at row
    // 1, and only [plain] remains.
    while (row < count()) {
        if (TQADM_ListEntryBase* entry = GetEntry(row)) {
            delete entry;  // removes its row
        } else {
            ++row;
        }
    }
}

int TQADM_DropDownList::RowOf(const TQADM_ComboEntry* entry) const {
    // This is a linear search by pointer identity; it gives -1 once the row has been removed by
    // other means.
    return findData(QVariant::fromValue<void*>(const_cast<TQADM_ComboEntry*>(entry)), kEntryRole, Qt::MatchExactly);
}

void TQADM_DropDownList::GetBestSize(ADMSize& size) {
    const QSize before = this->size();
    const SizeAdjustPolicy policy = sizeAdjustPolicy();
    // With AdjustToContents the hint covers the widest entry; the previous policy is then
    // restored, and the widget's size is put back afterwards.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QSize hint = sizeHint();
    setSizeAdjustPolicy(policy);
    QShowEvent show;
    showEvent(&show);
    resize(before);
    size = {hint.width(), hint.height()};
}

void TQADM_DropDownList::showPopup() {
    if (lineEdit()) {
        // For an editable list, the signals sent while the pop-up opens are blocked.
        const QSignalBlocker blocker(this);
        QComboBox::showPopup();
    } else {
        QComboBox::showPopup();
    }
    QAbstractItemView* list = view();
    QWidget* container = list ? list->parentWidget() : nullptr;
    if (!list || !container || !list->model()) return;
    int width = 0;
    // Widest row: for example, rows up to 180 wide plus a 16-pixel scroll bar (40 rows, more than
    // 32 visible) gives 196. Against a 150-wide view that is 46 extra, so the container's right
    // edge moves out by 46.
    for (int row = 0; row < count(); ++row) {
        width = std::max(width, list->sizeHintForIndex(list->model()->index(row, 0)).width());
    }
    if (maxVisibleItems() < count() && list->verticalScrollBar()) {
        width += list->verticalScrollBar()->sizeHint().width();
    }
    const int extra = width - list->width();
    QRect r = container->geometry();
    if (!AdjustPopupRect(r, extra)) return;
    // On screen, a pop-up wider than the screen is trimmed to the screen's width, and one whose
    // right edge passes the screen's right edge is shifted left.
    if (!window()->testAttribute(Qt::WA_DontShowOnScreen)) {
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        if (r.width() > screen.width()) r.setRight(r.left() + screen.width() - 1);
        if (r.right() > screen.right()) r.moveRight(screen.right());
    }
    container->setGeometry(r);
}

bool TQADM_DropDownList::AdjustPopupRect(QRect& rect, int extra) {
    // A pop-up is only ever widened, never narrowed.
    if (extra <= 0) return false;
    rect.setRight(rect.right() + extra);
    return true;
}

void TQADM_DropDownList::hidePopup() {
    const bool wasVisible = view() && view()->isVisible();
    QComboBox::hidePopup();
    // Focus changes only when the pop-up was really open. It returns to the list if the list takes
    // click focus, otherwise to the dialog's widget, as with lists on non-modal dialogs.
    if (!wasVisible) return;
    if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::PopupFocusReason);
    } else if (TQADM_Dialog* dialog = GetDialog()) {
        if (QWidget* widget = dialog->GetWidget()) widget->setFocus(Qt::PopupFocusReason);
    }
}

void TQADM_DropDownList::InitStyleOption(QStyleOptionComboBox* option) {
    if (!option) return;
    initStyleOption(option);
    QAbstractItemView* list = view();
    QWidget* container = list ? list->parentWidget() : nullptr;
    // While the pop-up container is shown, the control is drawn pressed, without hover or focus.
    if (container && !container->isHidden()) {
        option->state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option->state |= QStyle::State_On;
    }
}

void TQADM_DropDownList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    QStyleOptionComboBox option;
    InitStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

void TQADM_DropDownList::wheelEvent(QWheelEvent* e) { e->ignore(); }

void TQADM_DropDownList::itemHighlighted(int index) {
    // Tips follow the highlight only while a tip is already showing. The empty text hides the old
    // tip first, and index -1 leaves it hidden.
    if (!QToolTip::isVisible()) return;
    QToolTip::showText(QPoint(0, 0), QString());
    if (index >= 0) QToolTip::showText(QCursor::pos(), itemData(index, Qt::ToolTipRole).toString());
}

bool TQADM_DropDownList::event(QEvent* e) {
    // On a reload event each entry row with a non-zero picture id has its icon rebuilt. The event
    // is consumed and never reaches QComboBox.
    if (e->type() == TQADMQtManager::kReloadIconsEventType) {
        internal::GuardQtEntry("ReloadIcons", [&] {
            for (int row = 0; row < count(); ++row) {
                auto* entry = static_cast<TQADM_ComboEntry*>(itemData(row, kEntryRole).value<void*>());
                const int picture = itemData(row, kPictureRole).toInt();
                if (entry && picture != 0) entry->SetPicture(picture);
            }
        });
        return true;
    }
    return QComboBox::event(e);
}

namespace {

// Returns a malloc'd copy, to be released with std::free; it is null for null text or a failed
// allocation.
char* CopyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

}  // namespace

TQADM_ComboEntry::TQADM_ComboEntry(TQADM_DropDownList* list, const char* text, bool localise) : fList(list) {
    {
        // Blocked, so that adding a row, including the change of current row when the first row is
        // added, sends nothing to the dialog.
        const QSignalBlocker blocker(list);
        list->addItem(QIcon(), QString(), QVariant::fromValue<void*>(this));
    }
    if (text) SetText(text, localise);
}

TQADM_ComboEntry::~TQADM_ComboEntry() {
    // Only a row that is still there is removed, and silently.
    const int row = fList->RowOf(this);
    if (row >= 0) {
        const QSignalBlocker blocker(fList);
        fList->removeItem(row);
    }
    std::free(fKeptText);
}

void TQADM_ComboEntry::Notify(int code) { fList->Notify(code); }

void TQADM_ComboEntry::SetText(const char* text, bool localise) {
    const int row = fList->RowOf(this);
    if (row >= 0) {
        const QSignalBlocker blocker(fList);
        fList->setItemText(row, TQADM_Item::MakeItemString(text, localise, fList, false));
    }
    // The new copy is made before the old one is freed, so passing the entry's own kept text
    // works.
    char* kept = CopyText(text);
    std::free(fKeptText);
    fKeptText = kept;
}

void TQADM_ComboEntry::GetText(char* buffer, int length) const {
    if (!buffer || length <= 0) return;
    // Returns the text as it was given, before localisation, not the displayed string.
    CopyLocalString(buffer, fKeptText ? fKeptText : "", static_cast<size_t>(length));
}

void TQADM_ComboEntry::Select(bool select) {
    const QSignalBlocker blocker(fList);
    fList->setCurrentIndex(select ? fList->RowOf(this) : -1);
}

void TQADM_ComboEntry::SetPicture(int pictureId) {
    const int row = fList->RowOf(this);
    if (row < 0) return;
    QIcon icon;
    // Id 0 gives an empty icon. The id is stored with the row so a reload can rebuild the icon; an
    // entry without a row changes nothing.
    if (pictureId > 0) {
        icon = CreateResourceIcon(pictureId);
    } else if (pictureId < 0) {
        QPixmap transparent(fList->iconSize());
        transparent.fill(Qt::transparent);
        icon.addPixmap(transparent);
    }
    const QSignalBlocker blocker(fList);
    fList->setItemIcon(row, icon);
    fList->setItemData(row, pictureId, TQADM_DropDownList::kPictureRole);
}

}  // namespace qTQADM
