// An item of the dialog layer: one object that is both the item and its Qt widget (see
// TQADM_QMetaObjectProxy). Keeps the text it was given before translation, notifies its dialog of
// user actions, and places itself relative to other items by the layout metrics.
#pragma once

#include <QString>

#include "dialogs/TQADM_ItemBase.h"
#include "dialogs/TQADM_Types.h"

namespace qTQADM {

class TQADM_ItemParent;
class TQADM_Tracker;
class IADMDrawer;

class TQADM_Item : public virtual internal::TQADM_ItemBase {
public:
    TQADM_Item(TQADM_ItemParent* parent, int typeCode);
    ~TQADM_Item() override;
    TQADM_Item(const TQADM_Item&) = delete;
    TQADM_Item& operator=(const TQADM_Item&) = delete;

    TQADM_Dialog* GetDialog() override;
    QWidget* GetWidget() override { return fWidget; }

    virtual void Notify(int code);
    virtual void SetTipString(const char* text, bool localise, bool keepRich);
    virtual void SetText(const char* text, bool localise, bool fit);
    virtual void SetText(const char16_t* text, bool fit);
    virtual void GetText(char* buffer, int length, bool fromWidget);
    virtual void GetText(char16_t* buffer, int length, bool fromWidget);
    virtual void Show(bool show);
    virtual bool IsVisible();
    virtual void SetFocus(bool focus);
    virtual bool HasFocus();
    virtual void Invalidate();
    virtual bool Track(TQADM_Tracker& tracker);
    virtual void Draw(IADMDrawer& drawer);
    virtual void GetBoundsRect(ADMRect& rect);
    virtual void SetBoundsRect(const ADMRect& rect);
    virtual void GetBestSize(ADMSize& size);
    virtual void Enable(bool enable);
    virtual bool IsEnabled();
    virtual QString GetTextInt();
    virtual void SetTextInt(const QString& text);

    // Font id 0 is 1 on a modal dialog and 2 on a non-modal one; the item takes its best size.
    void SetFont(int fontId);
    bool IsType(int code) const { return fTypeCode == code; }
    int GetTypeCode() const { return fTypeCode; }
    TQADM_ItemParent* GetParent() const { return fParent; }
    // Signal and slot in Qt's signature form ("2clicked()", "1OnButtonClicked()").
    void ConnectToDialog(const char* signal, const char* slot, bool queued);
    void InvokeDialogSlot(const char* name);
    static void NotifyInAppContext(TQADM_Item* item, int code);
    static QString MakeItemString(const char* text, bool localise, TQADM_Item* item, bool keepRich);

    // Alignment and placement.
    void AlignToRect(const ADMRect& reference, int flags);
    void AlignItemToThis(TQADM_Item* other, int flags);
    void AlignDialogToThis(int flags);
    void AlignParentToThis(int flags);
    void AlignGroupToThis(TQADM_Item* group, int flags);
    void PlaceBelow(TQADM_Item* other, int flags, int gap);
    void PlaceAbove(TQADM_Item* other, int flags, int gap);
    void PlaceRightOf(TQADM_Item* other, int flags, int gap);
    void PlaceLeftOf(TQADM_Item* other, int flags, int gap);
    // The standard spacing between two items by their type codes, from this item's dialog.
    int VerticalSpacing(const TQADM_Item* upper, const TQADM_Item* lower);
    int HorizontalSpacing(const TQADM_Item* left, const TQADM_Item* right);

    int GetLeft();
    int GetTop();
    int GetRight();
    int GetBottom();
    int GetWidth();
    int GetHeight();
    void Move(int x, int y, bool relative = false);
    void SetLeft(int x);
    void SetRight(int x);
    void SetBottom(int y);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // The rectangle rules of AlignToRect, applied to any rectangle (the dialog and group forms).
    static ADMRect Aligned(const ADMRect& rect, const ADMRect& reference, int flags);

protected:
    void SetWidgetPart(QWidget* widget) { fWidget = widget; }

private:
    char* fKeptText = nullptr;
    QWidget* fWidget = nullptr;
    TQADM_ItemParent* fParent = nullptr;
    int32_t fTypeCode = 0;
};

}  // namespace qTQADM
