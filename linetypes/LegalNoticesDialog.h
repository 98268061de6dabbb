// The modal dialog "Legal Notices": the bundle's "LegalNotices.html" in a read-only text view that
// fills the resizable dialog above its "OK" button.
#pragma once

#include <string>

#include "dialogs/TQADM_ModalDialog.h"

class CutPlugin;
class LegalNoticesTextEdit;

namespace qTQADM {
class TQADM_TextPushButton;
}

class LegalNoticesDialog : public qTQADM::TQADM_ModalDialog {
public:
    // The plug-in gives the resources folder; the caller runs the dialog (Modal) and deletes it.
    explicit LegalNoticesDialog(CutPlugin* plugin);
    ~LegalNoticesDialog() override;

    void CreateItems() override;
    void InitItems() override;
    void LayoutItems() override;
    void Notify(qTQADM::TQADM_Item* item) override;

    static constexpr int kMinimumWidth = 450;
    static constexpr int kMinimumHeight = 400;

private:
    LegalNoticesTextEdit* fTextView = nullptr;
    qTQADM::TQADM_TextPushButton* fOK = nullptr;
    CutPlugin* fPlugin;
};

// The file's lines joined with nothing between them (line ends dropped); empty when the file cannot
// be read.
std::string ReadJoinedLines(const std::string& path);
