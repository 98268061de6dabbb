// Text labels. A press on a label notifies the dialog (OnLabelClicked) once its Track agrees.
#pragma once

#include <QLabel>

#include <memory>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class DimensionController;

class TQADM_Label : public TQADM_QMetaObjectProxy<TQADM_Item, QLabel> {
public:
    TQADM_Label(TQADM_ItemParent* parent, const char* text, bool localise);
    ~TQADM_Label() override;

    // With wrap the label wraps its words and takes the height its text needs at that width.
    void SetWidth(int width, bool wrap);
    using TQADM_Item::SetWidth;
    DimensionController& GetController() { return *fController; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<DimensionController> fController;
};

}  // namespace qTQADM
