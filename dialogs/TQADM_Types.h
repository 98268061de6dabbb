// Geometry records, notification codes, type codes and alignment flags of the dialog layer.
// Rectangles are left, top, right, bottom in widget pixels, right and bottom exclusive.
#pragma once

#include <cstdint>

namespace qTQADM {

struct ADMPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct ADMSize {
    int32_t width = 0;
    int32_t height = 0;
};

struct ADMRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const ADMRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ADMRect& o) const { return !(*this == o); }
};

// Codes given to TQADM_Item::Notify.
enum ENotification : int32_t {
    kNotifyBoundsSet = 1,
    kNotifyUserAction = 2,  // the only code that reaches a dialog's Notify
    kNotifyIntermediate = 3,
    kNotifySelectionChanged = 9,
};

// Item type codes; the spacing rules compare them.
enum EItemType : int32_t {
    kTypeFrame = 1,
    kTypeListBox = 4,
    kTypePicturePushButton = 7,
    kTypePictureLabel = 9,
    kTypeDropDownList = 17,
    kTypeSlider = 18,
    kTypeOther22 = 22,
    kTypeTextEdit = 23,
    kTypeReadOnlyTextEdit = 24,
    kTypeTextView = 26,
    kTypeTextPushButton = 29,
    kTypeRadioButton = 30,
    kTypeLabel = 31,
    kTypeCustom = 35,
    kTypeOther36 = 36,
};

// Alignment flags of TQADM_Item::AlignToRect and the placement operations.
enum EAlign : int32_t {
    kAlignLeftToLeft = 0x001,
    kAlignRightToRight = 0x002,
    kAlignLeftEdge = 0x004,
    kAlignRightEdge = 0x008,
    kAlignHCenter = 0x010,
    kAlignTopToTop = 0x020,
    kAlignBottomToBottom = 0x040,
    kAlignTopEdge = 0x080,
    kAlignBottomEdge = 0x100,
    kAlignVCenter = 0x200,
    kAlignNone = 0x400,  // alone (1024) given to a placement operation: do not align
};

// A gap of this value asks the placement operations for the standard spacing.
constexpr int32_t kStandardGap = -9999;

}  // namespace qTQADM
