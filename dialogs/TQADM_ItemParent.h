// A container of items (dialog, frame, group, radio group): margins, local rectangle and the
// conversions between screen, parent and local coordinates.
#pragma once

#include "dialogs/TQADM_ItemBase.h"
#include "dialogs/TQADM_Types.h"

namespace qTQADM {

struct LayoutMetrics;
class TQADM_Item;

class TQADM_ItemParent : public virtual internal::TQADM_ItemBase {
public:
    TQADM_ItemParent() = default;
    ~TQADM_ItemParent() override = default;

    // The widget's contents rectangle (inside its frame and layout margins).
    virtual void GetLocalRect(ADMRect& rect);
    // Resizes so that the contents get the rectangle's size; the position is ignored.
    virtual void SetLocalRect(const ADMRect& rect);
    virtual void ScreenToLocalPoint(ADMPoint& point);
    virtual void LocalToScreenPoint(ADMPoint& point);
    virtual void ParentToLocalPoint(ADMPoint& point);
    virtual void LocalToParentPoint(ADMPoint& point);
    virtual void ScreenToLocalRect(ADMRect& rect);
    virtual void LocalToScreenRect(ADMRect& rect);
    virtual void ParentToLocalRect(ADMRect& rect);
    virtual void LocalToParentRect(ADMRect& rect);

    void SetMargins(int margin);
    void SetMargins(int left, int top, int right, int bottom);
    void GetMargins(int& left, int& top, int& right, int& bottom) const;
    void GetLocalRectWithMargins(ADMRect& rect);
    void SetLocalRectWithMargins(const ADMRect& rect);
    void AlignItem(TQADM_Item* item, int flags);
    void SetMarginsFromMetrics(const LayoutMetrics& metrics);

protected:
    // Moves the rectangle by the offset between its mapped top-left corner and the corner as given.
    static void OffsetRect(ADMRect& rect, const ADMPoint& before, const ADMPoint& after);

    int32_t fMarginLeft = 0;
    int32_t fMarginTop = 0;
    int32_t fMarginRight = 0;
    int32_t fMarginBottom = 0;
};

}  // namespace qTQADM
