// The register-marks dialog's layout: the Appearance group with its labelled fields and the shape
// picture, the Action group below it with the radio buttons and the density slider, the buttons
// on the right.
#include <algorithm>

#include "dialogs/TQADM_DropDownList.h"
#include "dialogs/TQADM_FrameGroup.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_ModalDialogButtons.h"
#include "dialogs/TQADM_NumericEdit.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_Radio.h"
#include "dialogs/TQADM_Slider.h"
#include "regmarks/CutOptionDialog.h"
#include "regmarks/TQADM_FillStrokeItem.h"

using namespace qTQADM;

namespace {

constexpr int kFieldWidth = 125;
constexpr int kTopLeft = kAlignNone | kAlignTopToTop | kAlignLeftToLeft;
constexpr int kTop = kAlignNone | kAlignTopToTop;
constexpr int kLeft = kAlignNone | kAlignLeftToLeft;
constexpr int kRight = kAlignNone | kAlignRightToRight;
constexpr int kMiddle = kAlignNone | kAlignVCenter;
constexpr int kBottom = kAlignNone | kAlignBottomToBottom;
constexpr int kBottomEdge = kAlignNone | kAlignBottomEdge;
constexpr int kRightEdge = kAlignNone | kAlignRightEdge;

}  // namespace

void CutOptionDialog::LayoutItems() {
    // Appearance: the four fields one below the other, each right of its label; the labels end
    // at one right edge.
    AlignItem(appearanceGroup, kTopLeft);
    shapeList->SetWidth(kFieldWidth);
    sizeEdit->SetWidth(kFieldWidth);
    strokeEdit->SetWidth(kFieldWidth);
    appearanceGroup->AlignItemInside(shapeList, kTop);
    shapeList->PlaceBelow(sizeEdit, kAlignNone, kStandardGap);
    sizeEdit->PlaceBelow(strokeEdit, kAlignNone, kStandardGap);
    strokeEdit->PlaceBelow(fillStrokeItem, kAlignNone, kStandardGap);

    TQADM_Label* const labels[] = {shapeLabel, sizeLabel, strokeLabel, colorLabel};
    TQADM_Item* const fields[] = {shapeList, sizeEdit, strokeEdit, fillStrokeItem};
    TQADM_Label* widest = *std::max_element(std::begin(labels), std::end(labels),
                                            [](TQADM_Label* a, TQADM_Label* b) { return a->GetWidth() < b->GetWidth(); });
    appearanceGroup->AlignItemInside(widest, kLeft);
    for (TQADM_Label* label : labels) {
        if (label != widest) widest->AlignItemToThis(label, kRight);
    }
    for (size_t i = 0; i < 4; ++i) {
        labels[i]->PlaceRightOf(fields[i], kAlignNone, kStandardGap);
        fields[i]->AlignItemToThis(labels[i], kMiddle);
    }

    shapeList->PlaceRightOf(shapePicture, kMiddle, kStandardGap);
    noneButton->FitToIcon(true);
    fillStrokeItem->PlaceRightOf(noneButton, kBottom, kStandardGap);
    fillStrokeItem->AlignGroupToThis(appearanceGroup, kBottomEdge);
    shapePicture->AlignGroupToThis(appearanceGroup, kRightEdge);

    // Action: the radio buttons under "Add:", the slider below them ending under the shape picture.
    appearanceGroup->PlaceBelow(actionGroup, kLeft, kStandardGap);
    actionGroup->SetWidth(appearanceGroup->GetWidth());
    actionGroup->AlignItemInside(manualRadio, kTop);
    shapeList->AlignItemToThis(manualRadio, kLeft);
    manualRadio->PlaceLeftOf(addLabel, kMiddle, kStandardGap);
    manualRadio->PlaceBelow(cornerRadio, kLeft, kStandardGap);
    cornerRadio->PlaceBelow(autoRadio, kLeft, kStandardGap);
    autoRadio->PlaceBelow(densitySlider, kAlignNone, kStandardGap);
    autoRadio->AlignItemToThis(densitySlider, kLeft);
    densitySlider->Move(-3, 0, true);
    const int pictureCentre = (shapePicture->GetLeft() + shapePicture->GetRight()) / 2;
    densitySlider->Move(pictureCentre - densitySlider->GetWidth(), densitySlider->GetTop());

    densitySlider->PlaceBelow(fewLabel, kLeft, kStandardGap);
    fewLabel->Move(-3, -3, true);
    densitySlider->PlaceBelow(manyLabel, kRight, kStandardGap);
    manyLabel->Move(3, -3, true);
    manyLabel->AlignGroupToThis(actionGroup, kBottomEdge);
    actionGroup->AlignDialogToThis(kBottomEdge);

    // The buttons right of the groups.
    appearanceGroup->PlaceRightOf(buttonBox, kTop, kStandardGap);
    buttonBox->Move(0, 7, true);
    buttonBox->AlignDialogToThis(kRightEdge);
}
