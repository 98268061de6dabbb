// The register-marks dialog: edits a CutOption (the marks' shape, size, stroke weight and colours,
// and what OK does: nothing now, corner marks, or automatic marks of a "Few" to "Many" density).
// Lengths are shown in the document's ruler units and kept in points. The options are written
// only when the user presses OK.
#pragma once

#include "AIColor.h"
#include "dialogs/TQADM_ModalDialog.h"

namespace qTQADM {
class TQADM_ComboEntry;
class TQADM_DropDownList;
class TQADM_Group;
class TQADM_Label;
class TQADM_ModalDialogButtons;
class TQADM_NumericEdit;
class TQADM_PictureLabel;
class TQADM_PicturePushButton;
class TQADM_Radio;
class TQADM_Slider;
class TQADM_TextPushButton;
}  // namespace qTQADM

class CutOption;
class TQADM_FillStrokeItem;

class CutOptionDialog : public qTQADM::TQADM_ModalDialog {
public:
    // The title the dialog runs under (a catalogue key).
    static constexpr const char* kTitle = "kelvo Register Marks";
    // Pictures: the shapes and the none button.
    static constexpr int kRoundPicture = 16201;
    static constexpr int kCrossPicture = 16203;
    static constexpr int kNonePicture = 16225;

    // The options must outlive the dialog.
    explicit CutOptionDialog(CutOption* options);
    ~CutOptionDialog() override;

    void CreateItems() override;
    void InitItems() override;
    void CommitItems() override;
    void LayoutItems() override;
    void Notify(qTQADM::TQADM_Item* item) override;

    // The items, for the code that runs the dialog and for tests.
    qTQADM::TQADM_DropDownList* GetShapeList() const { return shapeList; }
    qTQADM::TQADM_ComboEntry* GetShapeEntry(int32_t shape) const;
    qTQADM::TQADM_PictureLabel* GetShapePicture() const { return shapePicture; }
    qTQADM::TQADM_NumericEdit* GetSizeEdit() const { return sizeEdit; }
    qTQADM::TQADM_NumericEdit* GetStrokeEdit() const { return strokeEdit; }
    TQADM_FillStrokeItem* GetFillStrokeItem() const { return fillStrokeItem; }
    qTQADM::TQADM_PicturePushButton* GetNoneButton() const { return noneButton; }
    qTQADM::TQADM_Radio* GetActionRadio(int32_t action) const;
    qTQADM::TQADM_Slider* GetDensitySlider() const { return densitySlider; }
    qTQADM::TQADM_Label* GetFewLabel() const { return fewLabel; }
    qTQADM::TQADM_Label* GetManyLabel() const { return manyLabel; }
    qTQADM::TQADM_TextPushButton* GetOKButton() const { return okButton; }
    qTQADM::TQADM_TextPushButton* GetCancelButton() const { return cancelButton; }

private:
    // The shape of the chosen entry; Round when no entry is chosen.
    int32_t ChosenShape() const;
    void ShowShapeColors(int32_t shape);
    void OnShapeChosen();
    void OnStrokeColorChanged();
    void OnStrokeWeightChanged();
    void OnNonePressed();
    void UpdateDensityEnabled();

    qTQADM::TQADM_Group* appearanceGroup = nullptr;
    qTQADM::TQADM_Label* shapeLabel = nullptr;
    qTQADM::TQADM_Label* sizeLabel = nullptr;
    qTQADM::TQADM_Label* strokeLabel = nullptr;
    qTQADM::TQADM_Label* colorLabel = nullptr;
    qTQADM::TQADM_DropDownList* shapeList = nullptr;
    qTQADM::TQADM_ComboEntry* roundEntry = nullptr;
    qTQADM::TQADM_ComboEntry* crossEntry = nullptr;
    qTQADM::TQADM_NumericEdit* sizeEdit = nullptr;
    qTQADM::TQADM_NumericEdit* strokeEdit = nullptr;
    TQADM_FillStrokeItem* fillStrokeItem = nullptr;
    qTQADM::TQADM_PicturePushButton* noneButton = nullptr;
    qTQADM::TQADM_PictureLabel* shapePicture = nullptr;
    qTQADM::TQADM_Group* actionGroup = nullptr;
    qTQADM::TQADM_Label* addLabel = nullptr;
    qTQADM::TQADM_Radio* manualRadio = nullptr;
    qTQADM::TQADM_Radio* cornerRadio = nullptr;
    qTQADM::TQADM_Radio* autoRadio = nullptr;
    qTQADM::TQADM_Slider* densitySlider = nullptr;
    qTQADM::TQADM_Label* fewLabel = nullptr;
    qTQADM::TQADM_Label* manyLabel = nullptr;
    qTQADM::TQADM_TextPushButton* okButton = nullptr;
    qTQADM::TQADM_TextPushButton* cancelButton = nullptr;
    qTQADM::TQADM_ModalDialogButtons* buttonBox = nullptr;
    CutOption* options;
    int32_t previousShape;
    AIColor cachedStroke;
};
