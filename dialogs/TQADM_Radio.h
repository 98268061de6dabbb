// Radio buttons.
#pragma once

#include <QRadioButton>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

// A radio item that joins its parent's button group only when the parent object is a QButtonGroup.
class TQADM_Radio : public TQADM_QMetaObjectProxy<TQADM_Item, QRadioButton> {
public:
    TQADM_Radio(TQADM_ItemParent* parent, const char* text);

    bool IsChecked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

}  // namespace qTQADM
