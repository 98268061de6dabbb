// An application-modal dialog run inside a host call: Modal shows it and returns the result that
// EndModal (or Esc and closing) gave.
#pragma once

#include <QDialog>

#include "dialogs/TQADM_Dialog.h"

namespace qTQADM {

class TQADM_TextPushButton;

class TQADM_ModalDialog : public QDialog, public TQADM_Dialog {
    Q_OBJECT

public:
    explicit TQADM_ModalDialog(bool resizable);
    ~TQADM_ModalDialog() override;

    QWidget* GetWidget() override { return this; }
    void GetLocalRect(ADMRect& rect) override;
    void SetLocalRect(const ADMRect& rect) override;
    void SetTitle(const char* text, bool localise) override;
    void GetTitle(char* buffer, int length) override;
    void Center() override;
    void SetSize(int width, int height) override;
    const LayoutMetrics& GetLayoutMetrics() override { return LayoutMetrics::Modal(); }
    void GetBoundsRect(ADMRect& rect) override;
    bool IsResizable() override;
    void Relayout() override;
    void PanelNotify(int) override {}
    bool IsDialogReady() override { return true; }
    TQADM_Item* GetSenderItem() override;
    void NotifyItem(TQADM_Item* item, int code) override;
    void CallMember(ItemMember member, TQADM_Item* item) override;

    // Runs the dialog; -1 when the host does not allow user interaction (nothing is built then).
    int Modal(const char* title, bool localise);
    void EndModal(int result, bool cancelled);
    void SetDefaultItem(TQADM_TextPushButton* item);
    void SetCancelItem(TQADM_TextPushButton* item);
    TQADM_Item* GetCancelItem() const { return fCancelItem; }
    void SetMinimumWidth(int width) { setMinimumWidth(width); }
    void SetMinimumHeight(int height) { setMinimumHeight(height); }

    // How many layout passes a layout that keeps changing the size may post before it is stopped.
    static constexpr int kMaxExtraLayoutPasses = 3;

public slots:
    void reject() override;
    void OnButtonClicked() override;
    void OnPictureButtonClicked() override;
    void OnLabelClicked() override;
    void OnHyperlinkClicked() override;
    void OnPictureLabelClicked() override;
    void OnRadioButtonClicked() override;
    void OnCheckBoxClicked() override;
    void OnListBoxChanged() override;
    void OnListBoxChangedAsync() override;
    void OnListBoxItemDoubleClicked() override;
    void OnComboBoxChanged() override;
    void OnComboBoxEdited() override;
    void OnComboBoxEditedAsync() override;
    void OnSliderChanged() override;
    void OnSliderMoved() override;
    void OnScrollBarChanged() override;
    void OnTextEditChanged() override;
    void OnIntermediateTextEditChanged() override;
    void OnNumericTextEditChanged() override;
    void OnTextEditSelectionChanged() override;
    void OnActiveTabPanelChanged() override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TQADM_Item* fCancelItem = nullptr;
    int32_t fLastWidth = -1;
    int32_t fLastHeight = -1;
    bool fEnded = false;
    bool fRan = false;
    int fExtraLayoutPasses = 0;
};

}  // namespace qTQADM
