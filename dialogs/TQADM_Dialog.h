// The common base of modal and non-modal dialogs: an item parent with a life cycle that its
// subclass fills in (create, initialise, lay out, react to, commit items) and the handlers through
// which the items' Qt signals reach its Notify.
#pragma once

#include "dialogs/TQADM_ItemParent.h"
#include "dialogs/TQADM_LayoutMetrics.h"

namespace qTQADM {

class TQADM_Item;

// The handler slots every dialog kind offers to its items, in slot order.
#define TQADM_DIALOG_HANDLERS(X)                                                                           \
    X(OnButtonClicked) X(OnPictureButtonClicked) X(OnLabelClicked) X(OnHyperlinkClicked)                  \
    X(OnPictureLabelClicked) X(OnRadioButtonClicked) X(OnCheckBoxClicked) X(OnListBoxChanged)              \
    X(OnListBoxChangedAsync) X(OnListBoxItemDoubleClicked) X(OnComboBoxChanged) X(OnComboBoxEdited)        \
    X(OnComboBoxEditedAsync) X(OnSliderChanged) X(OnSliderMoved) X(OnScrollBarChanged) X(OnTextEditChanged) \
    X(OnIntermediateTextEditChanged) X(OnNumericTextEditChanged) X(OnTextEditSelectionChanged)             \
    X(OnActiveTabPanelChanged)

class TQADM_Dialog : public TQADM_ItemParent {
public:
    typedef void (TQADM_Dialog::*ItemMember)(TQADM_Item*);

    TQADM_Dialog() = default;
    ~TQADM_Dialog() override = default;

    TQADM_Dialog* GetDialog() override { return this; }

    void ParentToLocalRect(ADMRect& rect) override { ScreenToLocalRect(rect); }
    void LocalToParentRect(ADMRect& rect) override { LocalToScreenRect(rect); }

    virtual void CreateItems() {}
    virtual void InitItems() {}
    virtual void CommitItems() {}
    virtual void LayoutItems() {}
    virtual void Notify(TQADM_Item*) {}
    virtual void NotifyAsync(TQADM_Item*) {}
    virtual void OnResourcesChanged() {}
    virtual void SetTitle(const char* text, bool localise) = 0;
    virtual void GetTitle(char* buffer, int length) = 0;
    virtual void Center() {}
    virtual void SetSize(int width, int height) = 0;
    virtual const LayoutMetrics& GetLayoutMetrics() = 0;
    virtual void GetBoundsRect(ADMRect& rect) = 0;
    virtual void Invalidate();
    virtual bool IsResizable() = 0;
    virtual void Setup();
    virtual void Relayout();
    virtual void PanelNotify(int code) = 0;
    virtual bool IsDialogReady() = 0;

#define TQADM_DECLARE_HANDLER(name) virtual void name();
    TQADM_DIALOG_HANDLERS(TQADM_DECLARE_HANDLER)
#undef TQADM_DECLARE_HANDLER

    virtual TQADM_Item* GetSenderItem() { return fCurrentItem; }
    virtual void NotifyItem(TQADM_Item* item, int code);
    virtual void CallMember(ItemMember member, TQADM_Item* item);

    TQADM_Item* GetCurrentItem() const { return fCurrentItem; }
    void SetCurrentItem(TQADM_Item* item) { fCurrentItem = item; }
    bool IsInitialised() const { return fInitialised; }

protected:
    void SetInitialised(bool initialised) { fInitialised = initialised; }

private:
    TQADM_Item* fCurrentItem = nullptr;
    bool fInitialised = false;
};

}  // namespace qTQADM
