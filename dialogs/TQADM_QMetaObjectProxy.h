// Joins an item class to its Qt widget class: one object is the item (first base) and the widget
// (second base). The widget part is a child of the item parent's widget, which owns it; deleting
// the widget deletes the whole item.
#pragma once

#include "dialogs/TQADM_ItemParent.h"

namespace qTQADM {

template <typename ItemClass, typename QtWidgetClass>
class TQADM_QMetaObjectProxy : public ItemClass, public QtWidgetClass {
public:
    TQADM_QMetaObjectProxy(TQADM_ItemParent* parent, int typeCode)
        : ItemClass(parent, typeCode), QtWidgetClass(ParentWidget(this->GetParent())) {
        this->SetWidgetPart(static_cast<QtWidgetClass*>(this));
    }

private:
    static QWidget* ParentWidget(TQADM_ItemParent* parent) { return parent ? parent->GetWidget() : nullptr; }
};

}  // namespace qTQADM
