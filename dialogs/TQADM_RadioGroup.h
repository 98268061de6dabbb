// A radio group: an item parent whose items live in its own item parent's container and whose
// radio buttons join its button group.
#pragma once

#include <QButtonGroup>

#include "dialogs/TQADM_ItemParent.h"

namespace qTQADM {

class TQADM_RadioGroup : public TQADM_ItemParent, public QButtonGroup {
public:
    explicit TQADM_RadioGroup(TQADM_ItemParent* parent);

    TQADM_Dialog* GetDialog() override;
    QWidget* GetWidget() override;
    QObject* GetObject() override { return static_cast<QButtonGroup*>(this); }
    TQADM_ItemParent* GetOwnParent() const { return fOwnParent; }

private:
    TQADM_ItemParent* fOwnParent;
};

}  // namespace qTQADM
