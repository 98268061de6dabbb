/*
 * A resizable panel of fixed width that lists line types and offers one button beneath them:
 * "create" when the selected art carries no line types, "move" in its place when it does.
 * CreateItems builds the list and both buttons, InitItems reloads the list, and LayoutItems stacks
 * the list above the buttons. Notify routes list clicks to ListChanged, which may convert the
 * selected art, and button clicks to the layer functions with the selected row names. Refresh runs
 * each time the panel is shown, selecting the rows of the selection's line types and choosing
 * which button shows.
 */
#include "linetypes/CutLayerDialog.h"

#include <set>
#include <string>
#include <vector>

#include "dialogs/TQADM_PushButtons.h"
#include "linetypes/CutLayerList.h"
#include "linetypes/LineTypeArt.h"
#include "linetypes/LineTypeLayers.h"
#include "wrapper/HXW_Environment.h"
#include "wrapper/HXW_Swatches.h"

using namespace qTQADM;

namespace {

constexpr const char* kTitle = "Create Line Type Layers";
constexpr const char* kCreateOne = "Create Line Type Layer";
constexpr const char* kCreateMany = "Create Line Type Layers";
constexpr const char* kMove = "Move Selection to Line Type Layers";
constexpr const char* kSwatchGroup = "Cut Line Types";
constexpr int kResizableStyle = 5;
constexpr int kButtonRightInset = 12;

}  // namespace

CutLayerDialog::CutLayerDialog() {
    // If the panel cannot be created (nonzero result), none of the size limits are set.
    if (CreatePanel(kTitle, kResizableStyle, 0, kPanelId) != 0) return;
    // Equal minimum and maximum widths leave only the height resizable, in steps of kRowStep.
    SetMinimumWidth(kWidth);
    SetMaximumWidth(kWidth);
    SetMinimumHeight(kHeight);
    SetVerticalResizeStep(kRowStep);
}

CutLayerDialog::~CutLayerDialog() = default;

void CutLayerDialog::CreateItems() {
    PrepareItems();  // no flyout menu
    fList = new CutLayerList(this);
    fCreateButton = new TQADM_TextPushButton(this, kCreateOne);
    fMoveButton = new TQADM_TextPushButton(this, kMove);
    // The move button starts hidden; Refresh shows it only when the selection has line types.
    fMoveButton->Show(false);
    // The panel stays disabled until it is shown with a document open (see PanelNotify).
    Enable(false);
    SetSize(kWidth, kHeight);
}

void CutLayerDialog::InitItems() {
    TQADM_NonModalDialog::InitItems();
    if (fList) fList->Reload();
}

void CutLayerDialog::LayoutItems() {
    if (!fList || !fCreateButton || !fMoveButton) return;
    ADMRect content;
    GetLocalRectWithMargins(content);
    fList->AlignToRect(content, kAlignLeftToLeft | kAlignTopToTop);
    for (TQADM_Item* button : {fCreateButton, fMoveButton}) {
        button->AlignToRect(content, kAlignLeftToLeft | kAlignBottomToBottom);
    }
    fList->SetRight(content.right);
    ADMRect list;
    fList->GetBoundsRect(list);
    // Both buttons take the same place, since only one of them is visible at a time.
    for (TQADM_Item* button : {fCreateButton, fMoveButton}) button->SetRight(list.right - kButtonRightInset);
    ADMRect button;
    fCreateButton->GetBoundsRect(button);
    // The list fills the space down to the create button: with button.top 300, spacing 8 and
    // list.top 10, the height is 282.
    fList->SetHeight(button.top - fList->VerticalSpacing(fList, fCreateButton) - list.top);
}

void CutLayerDialog::Notify(TQADM_Item* item) {
    if (!item) return;
    if (item == fList) {
        ListChanged();
    } else if (item == fCreateButton) {
        CreateLineTypeLayers(fList->SelectedNames());
    } else if (item == fMoveButton) {
        const std::vector<std::string> names = fList->SelectedNames();
        // The move action gets the names as a set, so duplicate names collapse into one.
        MoveSelectionToLineTypeLayers(std::set<std::string>(names.begin(), names.end()));
    }
}

void CutLayerDialog::SetCreateButtonText(int selectedRows) {
    // The plural label is used for more than one row; zero rows and one row share the singular.
    fCreateButton->SetText(selectedRows > 1 ? kCreateMany : kCreateOne, true, false);
}

void CutLayerDialog::ListChanged() {
    const int selected = fList->NumberOfSelectedEntries();
    fCreateButton->Enable(selected > 0);
    fMoveButton->Enable(selected > 0);
    // With no row selected or no art selected, only the button label is updated.
    if (selected < 1 || !HasSelectedArt()) {
        SetCreateButtonText(selected);
        return;
    }
    // Only a click that selects a row converts, and to that row's line type: a click that
    // deselects leaves the current row unselected.
    auto* active = dynamic_cast<CutLayerEntry*>(fList->GetActiveEntry());
    if (!active || !active->isSelected()) return;
    LineType lineType = active->GetLineType();
    HXW_ColorArea colour;
    colour.custom = lineType.colour.custom;
    // A custom-model line type copies only the custom part; its colour comes solely from the
    // swatch found below.
    if (!lineType.isCustomDataModel) colour.color = lineType.colour.color;
    // When a spot swatch is found or created in the group, its colour replaces the line type's
    // before the art is converted.
    if (HXW_FindOrCreateSpotSwatch(lineType.isCustomDataModel, lineType.name, colour, kSwatchGroup)) {
        lineType.colour.color = colour.color;
    }
    ConvertSelectionToLineType(lineType);
}

void CutLayerDialog::PanelNotify(int code) {
    TQADM_NonModalDialog::PanelNotify(code);
    if (code == kPanelShown) {
        // Each time the panel is shown, it is enabled only if a document is open.
        Enable(HXW_HasCurrentDocument());
        Refresh();
    }
}

void CutLayerDialog::Refresh() {
    if (!fList) return;
    std::set<std::string> names;
    GetSelectedLineTypes(names);
    fList->SelectByNames(names);
    // Create shows when the selection carries no line types, and move shows when it does.
    fCreateButton->Show(names.empty());
    fMoveButton->Show(!names.empty());
    const bool active = fList->GetActiveEntry() != nullptr;
    fCreateButton->Enable(active);
    fMoveButton->Enable(active);
    // With no active row, both buttons are disabled and the label returns to the singular.
    if (!active) SetCreateButtonText(0);
}
