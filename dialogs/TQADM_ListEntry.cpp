/*
 * List rows keep two forms of their text: the display string stored in the widget item and a heap
 * copy of the raw text as given, and GetText can return either one. Notifications, selection and
 * checking all go through the owning list box or the item's Qt data. Select first commits the
 * list's held-back user selection, then changes the selection with the list's signals blocked.
 * Tab-list rows work out column rectangles from their list's tab stops.
 */
#include "dialogs/TQADM_ListEntry.h"

#include <QSignalBlocker>

#include <cstdlib>
#include <cstring>

#include "dialogs/IADMDrawer.h"
#include "dialogs/TQADM_ListBox.h"
#include "localisation/LocalizationClient.h"

namespace qTQADM {

TQADM_ListEntry::TQADM_ListEntry(TQADM_ListBox* list, const char* text, bool localise)
    : QListWidgetItem(list, 0), fList(list) {
    // A null text leaves the display role empty and fKeptText null, which is how
    // TQADM_TabListEntry starts.
    if (text) SetText(text, localise);
}

// fKeptText comes from malloc in SetText, so it is released with free; a row that never had text
// frees null, which does nothing.
TQADM_ListEntry::~TQADM_ListEntry() { std::free(fKeptText); }

void TQADM_ListEntry::Notify(int code) {
    if (fList) fList->Notify(code);
}

void TQADM_ListEntry::Draw(IADMDrawer& drawer) { drawer.DrawDefault(); }

bool TQADM_ListEntry::Track(TQADM_Tracker&) { return true; }

void TQADM_ListEntry::SetText(const char* text, bool localise) {
    // Rows show their text as it is: names that look like markup stay plain.
    setData(Qt::DisplayRole, TQADM_Item::MakeItemString(text, localise, nullptr, true));
    // The new copy is made before the old one is freed, so text that points into fKeptText itself
    // can still be copied. If malloc fails, kept stays null and later non-widget reads give an
    // empty string.
    char* kept = nullptr;
    if (text) {
        const size_t n = std::strlen(text) + 1;
        kept = static_cast<char*>(std::malloc(n));
        if (kept) std::memcpy(kept, text, n);
    }
    std::free(fKeptText);
    fKeptText = kept;
}

void TQADM_ListEntry::GetText(char* buffer, int length, bool fromWidget) {
    if (!buffer || length <= 0) return;
    if (fromWidget) {
        // Reads the display string, which may be localised, rather than the raw text kept from
        // SetText; length bounds the whole buffer.
        CopyQStringToLocalString(buffer, data(Qt::DisplayRole).toString(), static_cast<size_t>(length));
    } else if (fKeptText) {
        CopyLocalString(buffer, fKeptText, static_cast<size_t>(length));
    } else {
        buffer[0] = '\0';
    }
}

void TQADM_ListEntry::SetCheckable() { setFlags(flags() | Qt::ItemIsUserCheckable); }

void TQADM_ListEntry::SetChecked(bool checked) { setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked); }

// Any state other than Unchecked (0) counts, so a partially checked row reads as checked.
bool TQADM_ListEntry::IsChecked() const { return data(Qt::CheckStateRole).toInt() != 0; }

void TQADM_ListEntry::Select(bool select) {
    if (!fList) return;
    // The user's click still held back comes first (it is the user's, and reaches the dialog);
    // the program's change after it is applied at once and stays silent.
    fList->CommitPendingSelection();
    // Blocking the list's signals keeps setSelected and setCurrentItem from sending selection
    // changes to the dialog.
    const QSignalBlocker blocker(fList);
    setSelected(select);
    if (select) fList->setCurrentItem(this);
}

bool TQADM_TabListEntry::GetColumnRect(const ADMRect& rect, int column, ADMRect& out) const {
    auto* tabs = dynamic_cast<TQADM_TabListBox*>(GetListBox());
    if (!tabs) return false;
    // The count is clamped to kMaxTabs so fTabStops is never read past its 16 entries.
    const int count = std::min(tabs->fTabCount, TQADM_TabListBox::kMaxTabs);
    if (column < 0 || column >= count) return false;
    // Stops may carry the kTabFlag bit, which is masked off to leave the position: 0x2000 | 120
    // gives 120.
    const auto stop = [tabs](int i) { return tabs->fTabStops[i] & ~TQADM_TabListBox::kTabFlag; };
    out.top = rect.top;
    out.bottom = rect.bottom;
    // With 3 tabs and stops 50 and 120: column 0 spans rect.left to 50, column 1 spans 50 to 120,
    // and column 2 spans 120 to rect.right.
    out.left = column == 0 ? rect.left : stop(column - 1);
    out.right = column < count - 1 ? stop(column) : rect.right;
    return true;
}

}  // namespace qTQADM
