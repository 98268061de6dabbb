// An owner-drawn item: its painting goes to Draw and its mouse, wheel and key input to Track.
#pragma once

#include <QWidget>

#include "dialogs/IADMDrawer.h"
#include "dialogs/InputStateManaged.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_CustomItem : public TQADM_QMetaObjectProxy<TQADM_Item, InputStateManaged<QWidget>> {
public:
    explicit TQADM_CustomItem(TQADM_ItemParent* parent);

    void SetCursorID(int cursorId);
    // The plain widget painting.
    virtual void PaintDefault(QPaintEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void DoubleClickHook(QMouseEvent* event) override;
    void MousePressHook(QMouseEvent* event) override;
    void MouseReleaseHook(QMouseEvent* event) override;
    void MouseMoveHook(QMouseEvent* event) override;
    void KeyPressHook(QKeyEvent* event) override;
    void KeyReleaseHook(QKeyEvent* event) override;
    void WheelHook(QWheelEvent* event) override;

    // A double click reports itself once: Qt's own handling of it does not add a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void TrackEvent(int action, int key, int x, int y);

    bool fInDoubleClick = false;
};

template <>
class IADMDrawer::ItemDefaultPainter<TQADM_CustomItem> : public IADMDrawer::DefaultPainter {
public:
    ItemDefaultPainter(TQADM_CustomItem* item, QPaintEvent* event) : fItem(item), fEvent(event) {}
    void Paint(QPainter* painter) override;

private:
    TQADM_CustomItem* fItem;
    QPaintEvent* fEvent;
};

}  // namespace qTQADM
