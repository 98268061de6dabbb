/*
 * Implements the dialog's shared life cycle and turns the items' Qt signals into item
 * notifications. Setup applies margins and a starting size, creates the items, marks the dialog
 * initialised, initialises the items and then lays them out. Each handler finds the item that sent
 * the signal through GetSenderItem, which by default returns the current item that
 * InvokeDialogSlot or SetCurrentItem set. It then passes that item to NotifyItem with a code, so
 * the item's Notify runs inside the application context. The asynchronous variants call
 * NotifyAsync through CallMember instead.
 */
#include "dialogs/TQADM_Dialog.h"

#include <QLineEdit>
#include <QWidget>

#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_EditTextTarget.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_TextEdit.h"

namespace qTQADM {

void TQADM_Dialog::Invalidate() {
    if (QWidget* widget = GetWidget()) widget->update();
}

// The flag must be set before the final Relayout, which returns at once while fInitialised is
// false, so the first layout happens only because of this order; InitItems also sees IsInitialised
// as true.
void TQADM_Dialog::Setup() {
    SetMarginsFromMetrics(GetLayoutMetrics());
    SetSize(100, 100);
    CreateItems();
    fInitialised = true;
    InitItems();
    Relayout();
}

// The flag is false while LayoutItems runs, so any Relayout reached from inside the layout returns
// immediately instead of recursing, and IsInitialised reads false until the layout is done.
void TQADM_Dialog::Relayout() {
    if (!fInitialised) return;
    fInitialised = false;
    LayoutItems();
    fInitialised = true;
}

// A null item is ignored; the base TQADM_Item::Notify passes only kNotifyUserAction on to the
// dialog's Notify.
void TQADM_Dialog::NotifyItem(TQADM_Item* item, int code) {
    if (item) TQADM_Item::NotifyInAppContext(item, code);
}

// Nothing runs for a null member or item; the member runs inside the application context held by
// the scope.
void TQADM_Dialog::CallMember(ItemMember member, TQADM_Item* item) {
    if (!member || !item) return;
    AppContextScope context;
    (this->*member)(item);
}

void TQADM_Dialog::OnButtonClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnPictureButtonClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnLabelClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnHyperlinkClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnPictureLabelClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnRadioButtonClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnCheckBoxClicked() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnListBoxChanged() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnListBoxChangedAsync() { CallMember(&TQADM_Dialog::NotifyAsync, GetSenderItem()); }

// The notification goes to the list's double-click item, not to the list, and only when that item
// is enabled; a sender that is not a list box, or one without a double-click item, does nothing.
void TQADM_Dialog::OnListBoxItemDoubleClicked() {
    auto* list = dynamic_cast<TQADM_ListBox*>(GetSenderItem());
    if (!list) return;
    TQADM_Item* target = list->GetDoubleClickItem();
    if (target && target->IsEnabled()) NotifyItem(target, kNotifyUserAction);
}

void TQADM_Dialog::OnComboBoxChanged() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnComboBoxEdited() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
void TQADM_Dialog::OnComboBoxEditedAsync() { CallMember(&TQADM_Dialog::NotifyAsync, GetSenderItem()); }
void TQADM_Dialog::OnSliderChanged() { NotifyItem(GetSenderItem(), kNotifyUserAction); }
// Dragging sends kNotifyIntermediate, which the base item Notify does not pass to the dialog; only
// the final change is a user action.
void TQADM_Dialog::OnSliderMoved() { NotifyItem(GetSenderItem(), kNotifyIntermediate); }
void TQADM_Dialog::OnScrollBarChanged() { NotifyItem(GetSenderItem(), kNotifyUserAction); }

// For a TQADM_TextEdit the modified flag is read and cleared on every signal, and only a text the
// user changed notifies; any other sender always notifies.
void TQADM_Dialog::OnTextEditChanged() {
    TQADM_Item* sender = GetSenderItem();
    if (auto* edit = dynamic_cast<TQADM_TextEdit*>(sender)) {
        const bool modified = edit->isModified();
        edit->setModified(false);
        if (modified) NotifyItem(edit, kNotifyUserAction);
        return;
    }
    NotifyItem(sender, kNotifyUserAction);
}

void TQADM_Dialog::OnIntermediateTextEditChanged() { NotifyItem(GetSenderItem(), kNotifyIntermediate); }

// Only a sender implementing TQADM_ModifiedFlag can notify, and only when TakeModified reports a
// change since the last call.
void TQADM_Dialog::OnNumericTextEditChanged() {
    auto* edit = dynamic_cast<internal::TQADM_ModifiedFlag*>(GetSenderItem());
    if (edit && edit->TakeModified()) NotifyItem(GetSenderItem(), kNotifyUserAction);
}

void TQADM_Dialog::OnTextEditSelectionChanged() { NotifyItem(GetSenderItem(), kNotifySelectionChanged); }
void TQADM_Dialog::OnActiveTabPanelChanged() { NotifyItem(GetSenderItem(), kNotifyUserAction); }

}  // namespace qTQADM
