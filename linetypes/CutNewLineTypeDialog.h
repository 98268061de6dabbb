// The modal dialog "New Custom Line Type": the name and colour of a custom line type that the user
// adds or edits. The record belongs to the caller and is changed in place only on OK.
#pragma once

#include <functional>
#include <string>

#include "AIColor.h"
#include "dialogs/TQADM_ModalDialog.h"
#include "linetypes/LineType.h"

namespace qTQADM {
class TQADM_Label;
class TQADM_RGBColorPatch;
class TQADM_TextEdit;
class TQADM_TextPushButton;
}  // namespace qTQADM

class CutNewLineTypeDialog final : public qTQADM::TQADM_ModalDialog {
public:
    // True when a line type of the UTF-8 name exists already.
    using NameExistsTest = std::function<bool(const std::string&)>;

    // Runs the dialog on the record and returns when it has ended.
    CutNewLineTypeDialog(LineType& lineType, NameExistsTest nameExists);
    ~CutNewLineTypeDialog() override;

    void CreateItems() override;
    void LayoutItems() override;
    void Notify(qTQADM::TQADM_Item* item) override;

    // The texts of the name checks, in the order they are made.
    static constexpr const char* kNameEmpty = "Please specify a name for the new line type.";
    static constexpr const char* kNameTooLong = "The name of your new line type can not be longer than 31 characters.";
    static constexpr const char* kNameExists =
        "The name of your new line type already exists, please specify another one.";

private:
    // True when the name may be stored; else a warning tells the user why not.
    bool CheckName(const ai::UnicodeString& name);
    void Accept(const ai::UnicodeString& name);

    qTQADM::TQADM_Label* fNameLabel = nullptr;
    qTQADM::TQADM_TextEdit* fNameEdit = nullptr;
    qTQADM::TQADM_Label* fColorLabel = nullptr;
    qTQADM::TQADM_RGBColorPatch* fColorPatch = nullptr;
    qTQADM::TQADM_Label* fHintLabel = nullptr;
    qTQADM::TQADM_TextPushButton* fOK = nullptr;
    qTQADM::TQADM_TextPushButton* fCancel = nullptr;
    LineType* fLineType;
    NameExistsTest fNameExists;
    // The colour the patch started with: a stored colour is rewritten only when the user changed it.
    AIRGBColor fStartColor{};
};
