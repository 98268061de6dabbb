/*
 * Sends an owner-drawn item's paint events to the Draw hook through an IADMDrawer and its input
 * events to the Track hook as TQADM_Tracker values. InputStateManaged stores the buttons and
 * modifiers before calling each hook, so TrackEvent combines them with the space-bar bit of the
 * same moment. The default painter lets the Draw hook fall back to plain QWidget painting partway
 * through.
 */
#include "dialogs/TQADM_CustomItem.h"

#include <QCursor>
#include <QPainter>

#include "dialogs/ADMFonts.h"
#include "dialogs/TQADM_Hooks.h"

namespace qTQADM {

TQADM_CustomItem::TQADM_CustomItem(TQADM_ItemParent* parent) : TQADM_QMetaObjectProxy(parent, kTypeCustom) {
    // Focus is accepted only while SetFont(0) runs. After that the policy is NoFocus and focus is
    // cleared, so neither clicks nor Tab focus the item.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::ActiveWindowFocusReason);
    SetFont(0);
    setFocusPolicy(Qt::NoFocus);
    clearFocus();
}

void TQADM_CustomItem::SetCursorID(int cursorId) { setCursor(QCursor(ADMCursorToQtCursorShape(cursorId))); }

void TQADM_CustomItem::PaintDefault(QPaintEvent* event) { QWidget::paintEvent(event); }

// QPainter::begin resets the painter's settings, so only antialiasing is restored; pen, brush and
// transform start from their defaults again.
void IADMDrawer::ItemDefaultPainter<TQADM_CustomItem>::Paint(QPainter* painter) {
    QPaintDevice* device = painter && painter->isActive() ? painter->device() : nullptr;
    const bool antialiased = device && painter->testRenderHint(QPainter::Antialiasing);
    // A device takes one active painter at a time, so ours ends before the plain widget painting
    // and begins again afterwards.
    if (device) painter->end();
    fItem->PaintDefault(fEvent);
    if (device) {
        painter->begin(device);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
    }
}

void TQADM_CustomItem::paintEvent(QPaintEvent* event) {
    IADMDrawer::ItemDefaultPainter<TQADM_CustomItem> defaultPainter(this, event);
    // A drawer without a painter creates one on the item when the hook first draws and deletes it
    // at the end of paintEvent.
    const IADMDrawer drawer(this, &defaultPainter);
    internal::CallDraw(this, drawer);
}

void TQADM_CustomItem::TrackEvent(int action, int key, int x, int y) {
    // Button bits (4, 8, 16), modifier bits (0x20 to 0x100) and the space bit 0x200 do not
    // overlap.
    const int modifiers = GetMouseButtons() | GetModifiers() | GetKeyState();
    internal::CallTrack(this, TQADM_Tracker(action, modifiers, key, x, y));
}

namespace {
// A middle button and every other button give the third action.
int ButtonAction(Qt::MouseButton button, int left, int right, int other) {
    return button == Qt::LeftButton ? left : button == Qt::RightButton ? right : other;
}
}  // namespace

void TQADM_CustomItem::DoubleClickHook(QMouseEvent* e) {
    TrackEvent(TQADM_Tracker::kDoubleClick, 0, internal::RoundPoint(e->localPos().x()),
               internal::RoundPoint(e->localPos().y()));
}

void TQADM_CustomItem::MousePressHook(QMouseEvent* e) {
    TrackEvent(ButtonAction(e->button(), TQADM_Tracker::kLeftPressed, TQADM_Tracker::kRightPressed,
                            TQADM_Tracker::kOtherPressed),
               0, internal::RoundPoint(e->localPos().x()), internal::RoundPoint(e->localPos().y()));
}

void TQADM_CustomItem::MouseReleaseHook(QMouseEvent* e) {
    TrackEvent(ButtonAction(e->button(), TQADM_Tracker::kLeftReleased, TQADM_Tracker::kRightReleased,
                            TQADM_Tracker::kOtherReleased),
               0, internal::RoundPoint(e->localPos().x()), internal::RoundPoint(e->localPos().y()));
}

void TQADM_CustomItem::MouseMoveHook(QMouseEvent* e) {
    // Only the left button counts as down, so dragging with the right button reports
    // kMouseMovedUp.
    TrackEvent((e->buttons() & Qt::LeftButton) ? TQADM_Tracker::kMouseMovedDown : TQADM_Tracker::kMouseMovedUp, 0,
               internal::RoundPoint(e->localPos().x()), internal::RoundPoint(e->localPos().y()));
}

void TQADM_CustomItem::KeyPressHook(QKeyEvent* e) { TrackEvent(TQADM_Tracker::kKeyEvent, TQADM_Tracker::KeyCode(e), 0, 0); }

void TQADM_CustomItem::KeyReleaseHook(QKeyEvent* e) {
    // Only a release of space that is not auto-repeated reports kSpaceReleased; auto-repeated
    // releases are plain key events.
    const int action = e->key() == Qt::Key_Space && !e->isAutoRepeat() ? TQADM_Tracker::kSpaceReleased
                                                                         : TQADM_Tracker::kKeyEvent;
    TrackEvent(action, TQADM_Tracker::KeyCode(e), 0, 0);
}

void TQADM_CustomItem::WheelHook(QWheelEvent* e) {
    // The x argument takes the vertical angle delta and y the horizontal one; one notch of a
    // standard wheel is usually 120.
    TrackEvent(TQADM_Tracker::kWheel, 0, e->angleDelta().y(), e->angleDelta().x());
}

void TQADM_CustomItem::mouseDoubleClickEvent(QMouseEvent* e) {
    // QWidget::mouseDoubleClickEvent calls mousePressEvent, and the flag makes that press ignored,
    // so the double click is reported once.
    fInDoubleClick = true;
    InputStateManaged<QWidget>::mouseDoubleClickEvent(e);
    fInDoubleClick = false;
}

void TQADM_CustomItem::mousePressEvent(QMouseEvent* e) {
    if (fInDoubleClick) {
        e->ignore();
        return;
    }
    InputStateManaged<QWidget>::mousePressEvent(e);
}

}  // namespace qTQADM
