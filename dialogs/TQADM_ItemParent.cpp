/*
 * Implements the container side of the dialog layer on top of the parent's Qt widget. The local
 * rectangle is the widget's contents rectangle, and resizing keeps the frame around it. Point
 * conversions use Qt's widget mapping, and rectangle conversions shift the whole rectangle by the
 * mapped top-left corner. The stored margins are applied on top of that when reading or writing
 * the local rectangle and when aligning child items.
 */
#include "dialogs/TQADM_ItemParent.h"

#include <QWidget>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_LayoutMetrics.h"

namespace qTQADM {

// Signals go to the widget itself unless a subclass returns another object.
QObject* internal::TQADM_ItemBase::GetObject() { return GetWidget(); }

namespace {
// Right and bottom are one past the last pixel, unlike QRect::right(): QRect(10,20,30,40) gives
// {10,20,40,60}.
ADMRect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
}  // namespace

void TQADM_ItemParent::GetLocalRect(ADMRect& rect) {
    QWidget* widget = GetWidget();
    rect = widget ? FromQRect(widget->contentsRect()) : ADMRect{};
}

void TQADM_ItemParent::SetLocalRect(const ADMRect& rect) {
    QWidget* widget = GetWidget();
    if (!widget) return;
    const QRect contents = widget->contentsRect();
    // Keeps whatever the frame and layout take around the contents: a widget 200 wide with
    // contents 180 and a rectangle 100 wide becomes 120 wide.
    widget->resize(widget->width() - contents.width() + rect.Width(),
                   widget->height() - contents.height() + rect.Height());
}

void TQADM_ItemParent::ScreenToLocalPoint(ADMPoint& point) {
    // Each conversion leaves the point unchanged when there is no widget.
    if (QWidget* w = GetWidget()) {
        const QPoint p = w->mapFromGlobal(QPoint(point.x, point.y));
        point = {p.x(), p.y()};
    }
}

void TQADM_ItemParent::LocalToScreenPoint(ADMPoint& point) {
    if (QWidget* w = GetWidget()) {
        const QPoint p = w->mapToGlobal(QPoint(point.x, point.y));
        point = {p.x(), p.y()};
    }
}

void TQADM_ItemParent::ParentToLocalPoint(ADMPoint& point) {
    if (QWidget* w = GetWidget()) {
        const QPoint p = w->mapFromParent(QPoint(point.x, point.y));
        point = {p.x(), p.y()};
    }
}

void TQADM_ItemParent::LocalToParentPoint(ADMPoint& point) {
    if (QWidget* w = GetWidget()) {
        const QPoint p = w->mapToParent(QPoint(point.x, point.y));
        point = {p.x(), p.y()};
    }
}

// Only the position changes; width and height are kept.
void TQADM_ItemParent::OffsetRect(ADMRect& rect, const ADMPoint& before, const ADMPoint& after) {
    const int32_t dx = after.x - before.x;
    const int32_t dy = after.y - before.y;
    rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Only the top-left corner is mapped, and the whole rectangle moves by that corner's offset. This
// holds because the mapping is a pure translation.
void TQADM_ItemParent::ScreenToLocalRect(ADMRect& rect) {
    const ADMPoint before{rect.left, rect.top};
    ADMPoint after = before;
    ScreenToLocalPoint(after);
    OffsetRect(rect, before, after);
}

void TQADM_ItemParent::LocalToScreenRect(ADMRect& rect) {
    const ADMPoint before{rect.left, rect.top};
    ADMPoint after = before;
    LocalToScreenPoint(after);
    OffsetRect(rect, before, after);
}

void TQADM_ItemParent::ParentToLocalRect(ADMRect& rect) {
    const ADMPoint before{rect.left, rect.top};
    ADMPoint after = before;
    ParentToLocalPoint(after);
    OffsetRect(rect, before, after);
}

void TQADM_ItemParent::LocalToParentRect(ADMRect& rect) {
    const ADMPoint before{rect.left, rect.top};
    ADMPoint after = before;
    LocalToParentPoint(after);
    OffsetRect(rect, before, after);
}

void TQADM_ItemParent::SetMargins(int margin) { SetMargins(margin, margin, margin, margin); }

void TQADM_ItemParent::SetMargins(int left, int top, int right, int bottom) {
    fMarginLeft = left;
    fMarginTop = top;
    fMarginRight = right;
    fMarginBottom = bottom;
}

void TQADM_ItemParent::GetMargins(int& left, int& top, int& right, int& bottom) const {
    left = fMarginLeft;
    top = fMarginTop;
    right = fMarginRight;
    bottom = fMarginBottom;
}

void TQADM_ItemParent::GetLocalRectWithMargins(ADMRect& rect) {
    GetLocalRect(rect);
    rect = {rect.left + fMarginLeft, rect.top + fMarginTop, rect.right - fMarginRight, rect.bottom - fMarginBottom};
}

// Inverse of GetLocalRectWithMargins; with the base SetLocalRect only the resulting size takes
// effect.
void TQADM_ItemParent::SetLocalRectWithMargins(const ADMRect& rect) {
    SetLocalRect({rect.left - fMarginLeft, rect.top - fMarginTop, rect.right + fMarginRight,
                  rect.bottom + fMarginBottom});
}

// The reference is the contents rectangle inset by the margins, in this parent's local
// coordinates.
void TQADM_ItemParent::AlignItem(TQADM_Item* item, int flags) {
    if (!item) return;
    ADMRect reference;
    GetLocalRectWithMargins(reference);
    item->AlignToRect(reference, flags);
}

void TQADM_ItemParent::SetMarginsFromMetrics(const LayoutMetrics& metrics) {
    // Left, right and bottom share kDialogMargin, and the top uses kDialogTopMargin.
    const int32_t m = metrics[LayoutMetrics::kDialogMargin];
    SetMargins(m, metrics[LayoutMetrics::kDialogTopMargin], m, m);
}

}  // namespace qTQADM
