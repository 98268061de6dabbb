// Alignment, placement by the layout metrics and edge access of items.
#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_FrameGroup.h"
#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_ItemParent.h"
#include "dialogs/TQADM_LayoutMetrics.h"

namespace qTQADM {

// Width and height are taken before any change, so keeping flags use the original size. The flags
// apply in this order, and a later one overrides an earlier one on the same edge. The edge flags
// stretch or shrink the rectangle, and the to-edge and centre flags move it at its size. For
// example, {0,0,40,10} centred horizontally in {100,0,200,50} gets left (300-40)/2 = 130 and right
// 170.
ADMRect TQADM_Item::Aligned(const ADMRect& rect, const ADMRect& ref, int flags) {
    const int32_t w = rect.Width();
    const int32_t h = rect.Height();
    ADMRect r = rect;
    if (flags & kAlignLeftEdge) r.left = ref.left;
    if (flags & kAlignRightEdge) r.right = ref.right;
    if (flags & kAlignLeftToLeft) {
        r.left = ref.left;
        r.right = r.left + w;
    }
    if (flags & kAlignRightToRight) {
        r.right = ref.right;
        r.left = r.right - w;
    }
    if (flags & kAlignHCenter) {
        r.left = (ref.left + ref.right - w) / 2;
        r.right = r.left + w;
    }
    if (flags & kAlignTopEdge) r.top = ref.top;
    if (flags & kAlignBottomEdge) r.bottom = ref.bottom;
    if (flags & kAlignTopToTop) {
        r.top = ref.top;
        r.bottom = r.top + h;
    }
    if (flags & kAlignBottomToBottom) {
        r.bottom = ref.bottom;
        r.top = r.bottom - h;
    }
    if (flags & kAlignVCenter) {
        r.top = (ref.top + ref.bottom - h) / 2;
        r.bottom = r.top + h;
    }
    return r;
}

// Reads the bounds, aligns them and writes them back.
void TQADM_Item::AlignToRect(const ADMRect& reference, int flags) {
    ADMRect bounds;
    GetBoundsRect(bounds);
    SetBoundsRect(Aligned(bounds, reference, flags));
}

// This item is the reference, and the other item is the one that moves.
void TQADM_Item::AlignItemToThis(TQADM_Item* other, int flags) {
    if (!other) return;
    ADMRect bounds;
    GetBoundsRect(bounds);
    other->AlignToRect(bounds, flags);
}

namespace {
// The parent's margin-inset rectangle is aligned and written back through its margins. With the
// base SetLocalRect this changes only the parent's size, not its position.
void AlignParentRect(TQADM_ItemParent* parent, const ADMRect& reference, int flags) {
    if (!parent) return;
    ADMRect rect;
    parent->GetLocalRectWithMargins(rect);
    parent->SetLocalRectWithMargins(TQADM_Item::Aligned(rect, reference, flags));
}
}  // namespace

void TQADM_Item::AlignDialogToThis(int flags) {
    ADMRect bounds;
    GetBoundsRect(bounds);
    AlignParentRect(GetDialog(), bounds, flags);
}

void TQADM_Item::AlignParentToThis(int flags) {
    ADMRect bounds;
    GetBoundsRect(bounds);
    AlignParentRect(fParent, bounds, flags);
}

void TQADM_Item::AlignGroupToThis(TQADM_Item* group, int flags) {
    // Only a TQADM_Group is aligned, and any other item is ignored. The group's inner rectangle is
    // aligned rather than its bounds.
    auto* container = dynamic_cast<TQADM_Group*>(group);
    if (!container) return;
    ADMRect bounds;
    GetBoundsRect(bounds);
    ADMRect inner;
    container->GetInnerRect(inner);
    container->SetInnerRect(Aligned(inner, bounds, flags));
}

namespace {
const LayoutMetrics& MetricsOf(TQADM_Item* item) {
    TQADM_Dialog* dialog = item->GetDialog();
    // Items without a dialog fall back to the modal metrics.
    return dialog ? dialog->GetLayoutMetrics() : LayoutMetrics::Modal();
}
}  // namespace

// The pairs are tested in order, and any mixed pair gets kDefaultSpacing. Two radio buttons on a
// modal dialog get kRadioVerticalSpacing, which Build sets to v+4 = 5.
int TQADM_Item::VerticalSpacing(const TQADM_Item* a, const TQADM_Item* b) {
    const LayoutMetrics& m = MetricsOf(this);
    const int ta = a->GetTypeCode();
    const int tb = b->GetTypeCode();
    if (ta == kTypeTextPushButton && tb == kTypeTextPushButton) return m[LayoutMetrics::kButtonVerticalSpacing];
    if ((ta == kTypeOther22 && tb == kTypeOther22) || (ta == kTypeRadioButton && tb == kTypeRadioButton)) {
        return m[LayoutMetrics::kRadioVerticalSpacing];
    }
    const auto isEdit = [](int t) { return t == kTypeTextEdit || t == kTypeOther36; };
    if (isEdit(ta) && isEdit(tb)) return m[LayoutMetrics::kEditVerticalSpacing];
    return m[LayoutMetrics::kDefaultSpacing];
}

int TQADM_Item::HorizontalSpacing(const TQADM_Item* a, const TQADM_Item* b) {
    const LayoutMetrics& m = MetricsOf(this);
    // Only the left item's type is tested here, so a label followed by any item gets the label
    // spacing.
    if (a->GetTypeCode() == kTypeLabel) return m[LayoutMetrics::kLabelHorizontalSpacing];
    if (a->GetTypeCode() == kTypeTextPushButton && b->GetTypeCode() == kTypeTextPushButton) {
        return m[LayoutMetrics::kButtonHorizontalSpacing];
    }
    return m[LayoutMetrics::kDefaultSpacing];
}

// Alignment runs first, so the other item's left edge may already have moved before its top is
// set. kStandardGap is replaced by the spacing for the pair. If this item's bottom is 50 and the
// gap is 7, the other's top becomes 57.
void TQADM_Item::PlaceBelow(TQADM_Item* other, int flags, int gap) {
    if (!other) return;
    if (flags != kAlignNone) AlignItemToThis(other, flags);
    if (gap == kStandardGap) gap = VerticalSpacing(this, other);
    other->Move(other->GetLeft(), GetBottom() + gap);
}

void TQADM_Item::PlaceAbove(TQADM_Item* other, int flags, int gap) {
    if (!other) return;
    if (flags != kAlignNone) AlignItemToThis(other, flags);
    if (gap == kStandardGap) gap = VerticalSpacing(other, this);
    // The other item's bottom lands gap pixels above this item's top.
    other->Move(other->GetLeft(), GetTop() - gap - other->GetHeight());
}

void TQADM_Item::PlaceRightOf(TQADM_Item* other, int flags, int gap) {
    if (!other) return;
    if (flags != kAlignNone) AlignItemToThis(other, flags);
    if (gap == kStandardGap) gap = HorizontalSpacing(this, other);
    other->Move(GetRight() + gap, other->GetTop());
}

void TQADM_Item::PlaceLeftOf(TQADM_Item* other, int flags, int gap) {
    if (!other) return;
    if (flags != kAlignNone) AlignItemToThis(other, flags);
    if (gap == kStandardGap) gap = HorizontalSpacing(other, this);
    other->Move(GetLeft() - gap - other->GetWidth(), other->GetTop());
}

int TQADM_Item::GetLeft() {
    ADMRect r;
    GetBoundsRect(r);
    return r.left;
}
int TQADM_Item::GetTop() {
    ADMRect r;
    GetBoundsRect(r);
    return r.top;
}
int TQADM_Item::GetRight() {
    ADMRect r;
    GetBoundsRect(r);
    return r.right;
}
int TQADM_Item::GetBottom() {
    ADMRect r;
    GetBoundsRect(r);
    return r.bottom;
}
int TQADM_Item::GetWidth() {
    ADMRect r;
    GetBoundsRect(r);
    return r.Width();
}
int TQADM_Item::GetHeight() {
    ADMRect r;
    GetBoundsRect(r);
    return r.Height();
}

// Size is kept, and with relative the numbers are offsets: an item at (10,20) moved by (5,0) ends
// at (15,20).
void TQADM_Item::Move(int x, int y, bool relative) {
    ADMRect r;
    GetBoundsRect(r);
    const int w = r.Width();
    const int h = r.Height();
    if (relative) {
        x += r.left;
        y += r.top;
    }
    SetBoundsRect({x, y, x + w, y + h});
}

// Moves the item horizontally and keeps its width, unlike SetRight, which changes the width.
void TQADM_Item::SetLeft(int x) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({x, r.top, x + r.Width(), r.bottom});
}

// Left stays fixed, so the width changes.
void TQADM_Item::SetRight(int x) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({r.left, r.top, x, r.bottom});
}

void TQADM_Item::SetBottom(int y) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({r.left, r.top, r.right, y});
}

void TQADM_Item::SetWidth(int width) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({r.left, r.top, r.left + width, r.bottom});
}

void TQADM_Item::SetHeight(int height) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({r.left, r.top, r.right, r.top + height});
}

void TQADM_Item::SetSize(int width, int height) {
    ADMRect r;
    GetBoundsRect(r);
    SetBoundsRect({r.left, r.top, r.left + width, r.top + height});
}

}  // namespace qTQADM
