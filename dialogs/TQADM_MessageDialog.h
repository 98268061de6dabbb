// Message dialogs (alerts): an icon, an optional heading, the message and up to three buttons.
// The critical message dialog shows itself from its constructor.
#pragma once

#include <string>

#include "dialogs/TQADM_ModalDialog.h"

namespace qTQADM {

class TQADM_Label;
class TQADM_PictureLabel;
class TQADM_TextPushButton;

class TQADM_MessageDialog : public TQADM_ModalDialog {
    Q_OBJECT

public:
    TQADM_MessageDialog();

    void CreateItems() override;
    void LayoutItems() override;
    void Notify(TQADM_Item* item) override;
    // The picture resource id passed to the icon label; subclasses override it.
    virtual int GetIconID() { return 16101; }

    int GetResult() const { return fResult; }
    // Returns null for an index outside 0 to 2, and also where no button was made because its text
    // was empty.
    TQADM_TextPushButton* GetButton(int index) const { return index >= 0 && index < 3 ? fButtons[index] : nullptr; }
    TQADM_Label* GetHeadingLabel() const { return fHeadingLabel; }
    TQADM_Label* GetMessageLabel() const { return fMessageLabel; }
    TQADM_PictureLabel* GetIcon() const { return fIcon; }

protected:
    // Indexed the same way as fButtonTexts and fButtonTips, from 0 to 2.
    TQADM_TextPushButton* fButtons[3] = {nullptr, nullptr, nullptr};
    TQADM_Label* fHeadingLabel = nullptr;
    TQADM_Label* fMessageLabel = nullptr;
    TQADM_PictureLabel* fIcon = nullptr;
    std::string fButtonTexts[3];
    std::string fButtonTips[3];
    std::string fHeading;
    std::string fMessage;
    bool fHeadingLocalise = false;
    bool fMessageLocalise = false;
    // Both are button indices; an index whose button does not exist sets no default or cancel
    // button.
    int32_t fDefaultIndex = 0;
    int32_t fCancelIndex = 0;
    // The index of the button that ended the dialog; the critical dialog sets it to fCancelIndex
    // when it cannot be shown.
    int32_t fResult = 0;
};

class TQADM_CriticalMessageDialog : public TQADM_MessageDialog {
public:
    TQADM_CriticalMessageDialog(const char* heading, bool headingLocalise, const char* message, bool messageLocalise,
                                const char* button0Text, const char* button1Text, bool firstIsDefault);

    int GetIconID() override { return 16102; }
};

}  // namespace qTQADM
