/*
 * Implements frames and group boxes as containers whose widgets start transparent to the mouse, so
 * clicks reach what lies beneath them. That transparency is turned off as soon as a child widget
 * is added. When a native widget that is still transparent is shown, its window is also made
 * transparent for input and sent to the back. Margins and a group's inner rectangle come from the
 * dialog's layout metrics, or from the modal metrics when the item has no dialog.
 */
#include "dialogs/TQADM_FrameGroup.h"

#include <QChildEvent>
#include <QWindow>

#include "dialogs/NativeWindow.h"
#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_LayoutMetrics.h"

namespace qTQADM {

namespace internal {

namespace {
const LayoutMetrics& MetricsOf(TQADM_Item* item) {
    TQADM_Dialog* dialog = item->GetDialog();
    return dialog ? dialog->GetLayoutMetrics() : LayoutMetrics::Modal();
}
}  // namespace

void SetContainerMargins(TQADM_Item* item, TQADM_ItemParent* container) {
    const int m = MetricsOf(item)[LayoutMetrics::kGroupSideInset];
    container->SetMargins(m, m / 2, m, m);
}

void ClearMouseTransparencyOnChild(QWidget* widget, QChildEvent* event) {
    // Only widget children count, so adding a non-widget object leaves clicks passing through.
    // Removing the child later does not restore the transparency.
    if (event->type() == QEvent::ChildAdded && event->child() && event->child()->isWidgetType()) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

void PutTransparentViewBehind(QWidget* widget) {
    // Widgets that already take the mouse, or that have no native window, are left as they are.
    if (!widget->testAttribute(Qt::WA_TransparentForMouseEvents) || !widget->testAttribute(Qt::WA_NativeWindow)) {
        return;
    }
    if (QWindow* window = widget->windowHandle()) window->setFlags(window->flags() | Qt::WindowTransparentForInput);
    SendViewToBack(widget);
}

}  // namespace internal

TQADM_Frame::TQADM_Frame(TQADM_ItemParent* parent, int line)
    : TQADM_QMetaObjectProxy(parent, kTypeFrame), fLine(line) {
    // The widget is polished first so its style is in place before the margins and the size are
    // set.
    ensurePolished();
    internal::SetContainerMargins(this, this);
    SetSize(GetWidth(), 2);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TQADM_Frame::SetBoundsRect(const ADMRect& rect) {
    if (fLine == 0) {
        setFrameShape(QFrame::NoFrame);
    } else if (rect.Height() < 3) {
        setFrameShape(QFrame::HLine);
    } else if (rect.Width() < 3) {
        setFrameShape(QFrame::VLine);
    } else {
        setFrameShape(QFrame::Box);
    }
    TQADM_Item::SetBoundsRect(rect);
}

void TQADM_Frame::childEvent(QChildEvent* e) {
    internal::ClearMouseTransparencyOnChild(this, e);
    QObject::childEvent(e);
}

void TQADM_Frame::showEvent(QShowEvent* e) {
    internal::PutTransparentViewBehind(this);
    QFrame::showEvent(e);
}

TQADM_Group::TQADM_Group(TQADM_ItemParent* parent, const char* title, bool localise)
    : TQADM_QMetaObjectProxy(parent, kTypeFrame) {
    ensurePolished();
    internal::SetContainerMargins(this, this);
    SetFont(0);
    SetText(title, localise, false);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setCheckable(false);
}

void TQADM_Group::GetInnerRect(ADMRect& rect) {
    const LayoutMetrics& m = GetDialog() ? GetDialog()->GetLayoutMetrics() : LayoutMetrics::Modal();
    const int side = m[LayoutMetrics::kGroupSideInset];
    const int title = m[LayoutMetrics::kGroupTitleInset];
    ADMRect bounds;
    GetBoundsRect(bounds);
    // With side 8 and title 16, bounds (0,0,200,100) give the inner rect (8,16,192,92).
    // SetInnerRect is the exact inverse.
    rect = {bounds.left + side, bounds.top + title, bounds.right - side, bounds.bottom - side};
}

void TQADM_Group::SetInnerRect(const ADMRect& rect) {
    const LayoutMetrics& m = GetDialog() ? GetDialog()->GetLayoutMetrics() : LayoutMetrics::Modal();
    const int side = m[LayoutMetrics::kGroupSideInset];
    const int title = m[LayoutMetrics::kGroupTitleInset];
    // Grows the rectangle by the same insets GetInnerRect removes, so (8,16,192,92) sets the
    // bounds back to (0,0,200,100).
    SetBoundsRect({rect.left - side, rect.top - title, rect.right + side, rect.bottom + side});
}

void TQADM_Group::AlignItemInside(TQADM_Item* item, int flags) {
    // A null item is ignored; any other item is aligned within the inner rectangle, below the
    // title.
    if (!item) return;
    ADMRect inner;
    GetInnerRect(inner);
    item->AlignToRect(inner, flags);
}

void TQADM_Group::childEvent(QChildEvent* e) {
    QGroupBox::childEvent(e);
    internal::ClearMouseTransparencyOnChild(this, e);
}

void TQADM_Group::showEvent(QShowEvent* e) {
    internal::PutTransparentViewBehind(this);
    QGroupBox::showEvent(e);
}

}  // namespace qTQADM
