/*
 * Implements the register-marks dialog. CreateItems builds the items, InitItems fills them from
 * the CutOption, Notify routes each change to a handler, and CommitItems writes the items back.
 * The handlers keep the shape, the fill-stroke item and the stroke weight field in step: moving
 * between cross and other shapes swaps the two colours, and no stroke goes with a weight of 0.
 * previousShape and cachedStroke carry the state these handlers need between notifications, and
 * the density slider is enabled only while Auto Marks is checked.
 */
#include "regmarks/CutOptionDialog.h"

#include <cmath>

#include "dialogs/Dimension.h"
#include "dialogs/TQADM_DropDownList.h"
#include "dialogs/TQADM_FrameGroup.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_ModalDialogButtons.h"
#include "dialogs/TQADM_NumericEdit.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_Slider.h"
#include "regmarks/CutOption.h"
#include "regmarks/RegmarkDensity.h"
#include "regmarks/TQADM_FillStrokeItem.h"
#include "wrapper/HXW_Units.h"

using namespace qTQADM;

namespace {

// The ranges of the two length fields, in points, and their arrow step.
constexpr double kMinimumSize = 0.01;
constexpr double kMaximumLength = 10000;
constexpr double kLengthStep = 1;

// Any shape other than the cross shows the round picture.
int PictureOf(int32_t shape) {
    return shape == kRegmarkCross ? CutOptionDialog::kCrossPicture : CutOptionDialog::kRoundPicture;
}

// Both length fields share the 10000 pt maximum and the 1 pt arrow step; only their minimum
// differs.
TQADM_NumericEdit* NewLengthEdit(TQADM_ItemParent* parent, double minimum, ADMUnits units, int precision) {
    auto* edit = new TQADM_NumericEdit(parent, false, -1, minimum, kMaximumLength, kLengthStep);
    edit->ShowSpinButtons(true);
    edit->SetUnits(units);
    edit->SetPrecision(precision);
    return edit;
}

}  // namespace

// cachedStroke starts black, so a weight typed before any stroke colour was chosen brings back
// black.
CutOptionDialog::CutOptionDialog(CutOption* editedOptions)
    : TQADM_ModalDialog(false),
      options(editedOptions),
      previousShape(editedOptions->shape),
      cachedStroke(RegmarkBlack()) {}

CutOptionDialog::~CutOptionDialog() = default;

TQADM_ComboEntry* CutOptionDialog::GetShapeEntry(int32_t shape) const {
    // Unknown shapes give null, so callers must pass a known shape, as InitItems does after
    // mapping.
    return shape == kRegmarkRound ? roundEntry : shape == kRegmarkCross ? crossEntry : nullptr;
}

TQADM_Radio* CutOptionDialog::GetActionRadio(int32_t action) const {
    switch (action) {
        case kRegmarksManually: return manualRadio;
        case kRegmarksAtCorners: return cornerRadio;
        case kRegmarksAutomatic: return autoRadio;
        default: return nullptr;
    }
}

void CutOptionDialog::CreateItems() {
    const int32_t rulerUnits = HXW_GetRulerUnits();
    const int precision = HXW_GetUnitsPrecision(rulerUnits);
    int32_t units = kADMPointUnits;
    // If the ruler units have no dialog equivalent, the fields show points.
    if (HXW_ToDialogUnits(rulerUnits, &units) != 0) units = kADMPointUnits;

    appearanceGroup = new TQADM_Group(this, "Appearance:", true);
    shapeLabel = new TQADM_Label(this, "Shape:", true);
    shapeList = new TQADM_DropDownList(this);
    shapePicture = new TQADM_PictureLabel(this, kRoundPicture);
    sizeLabel = new TQADM_Label(this, "Size:", true);
    sizeEdit = NewLengthEdit(this, kMinimumSize, units, precision);
    strokeLabel = new TQADM_Label(this, "Stroke Weight:", true);
    strokeEdit = NewLengthEdit(this, 0, units, precision);
    strokeEdit->SetAllowEmpty(true);
    colorLabel = new TQADM_Label(this, "Color:", true);
    fillStrokeItem = new TQADM_FillStrokeItem(this);
    fillStrokeItem->setFocusPolicy(Qt::NoFocus);
    noneButton = new TQADM_PicturePushButton(this, kNonePicture, 0);
    noneButton->FitToIcon(false);
    noneButton->setFocusPolicy(Qt::NoFocus);

    actionGroup = new TQADM_Group(this, "Action:", true);
    addLabel = new TQADM_Label(this, "Add:", true);
    manualRadio = new TQADM_Radio(this, "Marks Manually");
    // A known action from the options replaces this in InitItems; an unknown action leaves Marks
    // Manually checked.
    manualRadio->SetChecked(true);
    cornerRadio = new TQADM_Radio(this, "Corner Marks");
    autoRadio = new TQADM_Radio(this, "Auto Marks");

    // The slider runs from 2 to the automatic-mark limit in steps of 1.
    densitySlider = new TQADM_Slider(this, true, 2, static_cast<double>(GetAutoRegmarkLimit()), 1);
    fewLabel = new TQADM_Label(this, "Few", true);
    manyLabel = new TQADM_Label(this, "Many", true);
    // These items stay disabled until UpdateDensityEnabled finds Auto Marks checked.
    densitySlider->Enable(false);
    fewLabel->Enable(false);
    manyLabel->Enable(false);

    buttonBox = new TQADM_ModalDialogButtons(this, true);
    okButton = new TQADM_TextPushButton(this, "OK");
    cancelButton = new TQADM_TextPushButton(this, "Cancel");
    buttonBox->AddButton(TQADM_ModalDialogButtons::kAccept, okButton, true);
    buttonBox->AddButton(TQADM_ModalDialogButtons::kReject, cancelButton, false);
    SetDefaultItem(okButton);
    SetCancelItem(cancelButton);
}

void CutOptionDialog::InitItems() {
    // Clearing first keeps a repeated InitItems from adding the two entries twice.
    shapeList->RemoveAllEntries();
    roundEntry = new TQADM_ComboEntry(shapeList, "Round", true);
    crossEntry = new TQADM_ComboEntry(shapeList, "Cross", true);
    // A shape this version does not know shows as Round.
    const int32_t shape = options->shape == kRegmarkCross ? kRegmarkCross : kRegmarkRound;
    GetShapeEntry(shape)->Select(true);

    // Values are given in points; the edits show them in the chosen units.
    sizeEdit->SetValue(kADMPointUnits, options->size);
    strokeEdit->SetValue(kADMPointUnits, options->strokeWeight);
    // The colours follow the shape, whatever the options held. Setting the stroke tells Notify,
    // which matches the weight to it: a round mark opens with no stroke and a weight of 0.
    ShowShapeColors(shape);
    shapePicture->SetPictureID(PictureOf(shape));

    if (TQADM_Radio* radio = GetActionRadio(options->action)) radio->SetChecked(true);
    UpdateDensityEnabled();
    densitySlider->SetValue(static_cast<double>(options->count));
}

void CutOptionDialog::CommitItems() {
    options->shape = ChosenShape();
    options->size = sizeEdit->GetValue(kADMPointUnits);
    options->strokeWeight = strokeEdit->GetValue(kADMPointUnits);
    options->fillColor = fillStrokeItem->GetFillColor();
    options->strokeColor = fillStrokeItem->GetStrokeColor();
    // If no radio is checked, the action keeps its previous value.
    if (autoRadio->IsChecked()) {
        options->action = kRegmarksAutomatic;
    } else if (cornerRadio->IsChecked()) {
        options->action = kRegmarksAtCorners;
    } else if (manualRadio->IsChecked()) {
        options->action = kRegmarksManually;
    }
    // Truncates toward zero, so a slider value of 7.8 stores 7 marks.
    options->count = static_cast<int64_t>(std::trunc(densitySlider->GetValue()));
}

void CutOptionDialog::Notify(TQADM_Item* item) {
    if (!item) return;
    if (item == okButton) {
        // OK ends the dialog with 1 and Cancel with 0; CommitItems writes the options only on OK.
        EndModal(1, false);
    } else if (item == cancelButton) {
        EndModal(0, true);
    } else if (item == shapeList) {
        OnShapeChosen();
    } else if (item == fillStrokeItem) {
        OnStrokeColorChanged();
    } else if (item == strokeEdit) {
        OnStrokeWeightChanged();
    } else if (item == noneButton) {
        OnNonePressed();
    } else if (item == manualRadio || item == cornerRadio || item == autoRadio) {
        UpdateDensityEnabled();
    }
}

int32_t CutOptionDialog::ChosenShape() const {
    // Round is also the answer when the list or the cross entry does not exist yet.
    return shapeList && crossEntry && shapeList->GetActiveEntry() == crossEntry ? kRegmarkCross : kRegmarkRound;
}

// A cross shows its plus in the stroke colour over an optional fill; a round mark is a filled disc.
void CutOptionDialog::ShowShapeColors(int32_t shape) {
    if (shape == kRegmarkCross) {
        fillStrokeItem->SetFillColor(RegmarkNoColor());
        fillStrokeItem->SetStrokeColor(RegmarkBlack());
        fillStrokeItem->SetFillInFront(false);
    } else {
        fillStrokeItem->SetFillColor(RegmarkBlack());
        fillStrokeItem->SetStrokeColor(RegmarkNoColor());
        fillStrokeItem->SetFillInFront(true);
    }
}

// Between a cross and any other shape the two colours trade places, so that the colour that was
// drawn most stays the one drawn most.
void CutOptionDialog::OnShapeChosen() {
    const int32_t shape = ChosenShape();
    shapePicture->SetPictureID(PictureOf(shape));
    // A swap happens only on a change across the cross boundary. For example, a cross with a black
    // stroke and no fill becomes a round mark with a black fill and no stroke.
    if ((shape == kRegmarkCross) != (previousShape == kRegmarkCross)) {
        const AIColor fill = fillStrokeItem->GetFillColor();
        const AIColor stroke = fillStrokeItem->GetStrokeColor();
        fillStrokeItem->SetFillColor(stroke);
        fillStrokeItem->SetStrokeColor(fill);
        // For non-cross shapes the fill is in front, which is the colour the None button clears.
        fillStrokeItem->SetFillInFront(shape != kRegmarkCross);
    }
    previousShape = shape;
}

// No stroke and a weight of 0 go together: no stroke makes the weight 0, and a stroke colour
// given while the weight is 0 brings the weight to 1 mm.
void CutOptionDialog::OnStrokeColorChanged() {
    const AIColor& stroke = fillStrokeItem->GetStrokeColor();
    if (stroke.kind == kNoneColor) {
        strokeEdit->SetValue(kADMPointUnits, 0);
        return;
    }
    // Only a real colour is remembered, so cachedStroke is never none.
    cachedStroke = stroke;
    // A weight of 0 rises to 1 mm, while a weight of 2 pt stays as it is.
    if (strokeEdit->GetValue(kADMPointUnits) == 0) strokeEdit->SetValue(kADMPointUnits, kOneMillimetre);
}

// A weight of 0 takes the stroke away; a weight given to no stroke brings back the last stroke
// colour. Either change comes back through OnStrokeColorChanged, which leaves the weight alone.
void CutOptionDialog::OnStrokeWeightChanged() {
    // This is an exact comparison, so only a weight of exactly 0 removes the stroke.
    if (strokeEdit->GetValue(kADMPointUnits) == 0) {
        fillStrokeItem->SetStrokeColor(RegmarkNoColor());
    } else if (fillStrokeItem->GetStrokeColor().kind == kNoneColor) {
        fillStrokeItem->SetStrokeColor(cachedStroke);
    }
}

void CutOptionDialog::OnNonePressed() {
    // None clears whichever colour the fill-stroke item shows in front.
    if (fillStrokeItem->IsFillInFront()) {
        fillStrokeItem->SetFillColor(RegmarkNoColor());
    } else {
        fillStrokeItem->SetStrokeColor(RegmarkNoColor());
    }
}

void CutOptionDialog::UpdateDensityEnabled() {
    const bool automatic = autoRadio->IsChecked();
    densitySlider->Enable(automatic);
    fewLabel->Enable(automatic);
    manyLabel->Enable(automatic);
}
