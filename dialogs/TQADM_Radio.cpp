/*
 * Defines the radio group, an item parent that is also a QButtonGroup and answers dialog and
 * widget queries through its own parent. Also defines the radio button, which joins such a group
 * when its parent is one.
 */
#include "dialogs/TQADM_Radio.h"

#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_RadioGroup.h"

namespace qTQADM {

TQADM_RadioGroup::TQADM_RadioGroup(TQADM_ItemParent* parent)
    : QButtonGroup(parent ? parent->GetWidget() : nullptr), fOwnParent(parent) {}

TQADM_Dialog* TQADM_RadioGroup::GetDialog() { return fOwnParent ? fOwnParent->GetDialog() : nullptr; }

QWidget* TQADM_RadioGroup::GetWidget() { return fOwnParent ? fOwnParent->GetWidget() : nullptr; }

TQADM_Radio::TQADM_Radio(TQADM_ItemParent* parent, const char* text) : TQADM_QMetaObjectProxy(parent, kTypeRadioButton) {
    SetFont(0);
    SetText(text, true, true);
    // The button group is that of the parent as given (a radio group keeps another container).
    if (auto* group = parent ? qobject_cast<QButtonGroup*>(parent->GetObject()) : nullptr) group->addButton(this, -1);
    // Every click is passed to the dialog's OnRadioButtonClicked slot, whether or not the button
    // belongs to a group.
    ConnectToDialog("2clicked()", "1OnRadioButtonClicked()", false);
    internal::NoFocusOnNonModal(this);
}

}  // namespace qTQADM
