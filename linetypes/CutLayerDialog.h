// The palette "Create Line Type Layers": the shown line types, a button that creates their layers
// and one that moves selected line-type art onto its layers. It follows the document selection by
// selecting the rows of the line types the selected art uses; a click on a row gives the selected
// paths that row's line type.
#pragma once

#include "dialogs/TQADM_NonModalDialog.h"

namespace qTQADM {
class TQADM_TextPushButton;
}
class CutLayerList;

class CutLayerDialog : public qTQADM::TQADM_NonModalDialog {
public:
    static constexpr int kPanelId = 16100;
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 248;
    static constexpr int kRowStep = 21;

    // Builds the palette in a new host panel with its size limits.
    CutLayerDialog();
    ~CutLayerDialog() override;

    void CreateItems() override;
    void InitItems() override;
    void LayoutItems() override;
    void Notify(qTQADM::TQADM_Item* item) override;
    void PanelNotify(int code) override;

    // Selects the rows of the selected art's line types and shows the button that fits.
    void Refresh();

    CutLayerList* GetList() const { return fList; }
    qTQADM::TQADM_TextPushButton* GetCreateButton() const { return fCreateButton; }
    qTQADM::TQADM_TextPushButton* GetMoveButton() const { return fMoveButton; }

private:
    void ListChanged();
    void SetCreateButtonText(int selectedRows);

    CutLayerList* fList = nullptr;
    qTQADM::TQADM_TextPushButton* fCreateButton = nullptr;
    qTQADM::TQADM_TextPushButton* fMoveButton = nullptr;
};
