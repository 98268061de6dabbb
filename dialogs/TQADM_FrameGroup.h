// Frames (separator lines and boxes) and group boxes: items that hold other items. Both let clicks
// through until a child widget is added to them.
#pragma once

#include <QFrame>
#include <QGroupBox>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_ItemParent.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_Frame : public TQADM_QMetaObjectProxy<TQADM_Item, QFrame>, public TQADM_ItemParent {
public:
    TQADM_Frame(TQADM_ItemParent* parent, int line);

    // No line: no frame; lower than 3 pixels: a horizontal line; narrower: a vertical one; else a box.
    void SetBoundsRect(const ADMRect& rect) override;

protected:
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int32_t fLine;
};

class TQADM_Group : public TQADM_QMetaObjectProxy<TQADM_Item, QGroupBox>, public TQADM_ItemParent {
public:
    TQADM_Group(TQADM_ItemParent* parent, const char* title, bool localise);

    void AlignItemInside(TQADM_Item* item, int flags);
    // The bounds without the side insets and the title inset.
    void GetInnerRect(ADMRect& rect);
    void SetInnerRect(const ADMRect& rect);

protected:
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

namespace internal {
// Frame and group margins from the frame margin m: m, m / 2, m, m.
void SetContainerMargins(TQADM_Item* item, TQADM_ItemParent* container);
void ClearMouseTransparencyOnChild(QWidget* widget, QChildEvent* event);
void PutTransparentViewBehind(QWidget* widget);
}  // namespace internal

}  // namespace qTQADM
