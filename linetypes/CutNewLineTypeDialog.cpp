/*
 * Asks for the name and colour of a custom line type and writes them into the caller's record only
 * when OK passes the name checks. The constructor runs the modal loop. CreateItems seeds the edit
 * and the colour patch from the record and remembers the starting colour. A record with no name
 * starts as "Custom" in red. On OK, Notify reads the edit. CheckName warns and keeps the dialog
 * open on a bad name. Accept stores the name and, only when needed, a new RGB spot colour.
 */
#include "linetypes/CutNewLineTypeDialog.h"

#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_PushButtons.h"
#include "dialogs/TQADM_RGBColorPatch.h"
#include "dialogs/TQADM_TextEdit.h"
#include "linetypes/LineTypeAlerts.h"
#include "linetypes/LineTypeColors.h"
#include "linetypes/LineTypeMessages.h"

using namespace qTQADM;

namespace {

// The most bytes of the name edit's text that are read.
constexpr int kNameBufferSize = 256;
constexpr int kLabelGap = 10;
constexpr int kHintFont = 2;
constexpr AIRGBColor kNewLineTypeColor = {65535, 0, 0};

// All three 16-bit channels must match for the colour to count as unchanged.
bool SameColor(const AIRGBColor& a, const AIRGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace

CutNewLineTypeDialog::CutNewLineTypeDialog(LineType& lineType, NameExistsTest nameExists)
    : TQADM_ModalDialog(false), fLineType(&lineType), fNameExists(std::move(nameExists)) {
    Modal("New Custom Line Type", true);
}

CutNewLineTypeDialog::~CutNewLineTypeDialog() = default;

void CutNewLineTypeDialog::CreateItems() {
    // An empty name marks a record being added rather than edited. Accept makes the same test
    // before it overwrites the name.
    const bool isNew = fLineType->name.empty();
    fNameLabel = new TQADM_Label(this, "Line Type Name:", true);
    fNameEdit = new TQADM_TextEdit(this, isNew ? "Custom" : fLineType->name.as_UTF8().c_str(), false, false);
    fColorLabel = new TQADM_Label(this, "Color:", true);
    if (isNew) {
        fStartColor = kNewLineTypeColor;
    } else if (fLineType->isCustomDataModel) {
        CustomColorToAIRGBColor(fLineType->colour.custom, &fStartColor);
    } else {
        AIColorToAIRGBColor(fLineType->colour.color, false, &fStartColor);
    }
    fColorPatch = new TQADM_RGBColorPatch(this, fStartColor);
    fHintLabel = new TQADM_Label(this, "Click the color patch to change", true);
    fHintLabel->SetFont(kHintFont);
    fOK = new TQADM_TextPushButton(this, "OK");
    fCancel = new TQADM_TextPushButton(this, "Cancel");
    SetDefaultItem(fOK);
    SetCancelItem(fCancel);
}

void CutNewLineTypeDialog::LayoutItems() {
    AlignItem(fNameLabel, kAlignNone | kAlignLeftToLeft | kAlignTopToTop);
    fNameLabel->PlaceRightOf(fNameEdit, kAlignNone | kAlignVCenter, kLabelGap);
    // The patch is one and a half times the edit's width and as tall as the edit: an edit 100 wide
    // gives a patch 150 wide.
    fColorPatch->SetSize(fNameEdit->GetWidth() * 3 / 2, fNameEdit->GetHeight());
    fNameEdit->PlaceBelow(fColorPatch, kAlignNone | kAlignLeftToLeft, kStandardGap);
    fColorPatch->Move(1, 0, true);
    fColorPatch->PlaceLeftOf(fColorLabel, kAlignNone | kAlignVCenter, kLabelGap);
    fColorPatch->PlaceBelow(fHintLabel, kAlignNone | kAlignLeftToLeft, kStandardGap);
    fHintLabel->PlaceBelow(fOK, kAlignNone | kAlignRightToRight, kStandardGap);
    fOK->PlaceLeftOf(fCancel, kAlignNone | kAlignVCenter, kStandardGap);
    fNameEdit->SetRight(fOK->GetRight());
    fOK->AlignDialogToThis(kAlignNone | kAlignRightEdge | kAlignBottomEdge);
}

void CutNewLineTypeDialog::Notify(TQADM_Item* item) {
    if (item == fCancel) {
        EndModal(0, true);
        return;
    }
    if (item != fOK) return;
    // The buffer starts zeroed, so it holds a terminated string even when the edit writes fewer
    // bytes than it holds.
    char text[kNameBufferSize] = {};
    fNameEdit->GetText(text, kNameBufferSize, true);
    const ai::UnicodeString name = ai::UnicodeString::FromUTF8(text);
    // When the name is rejected, the dialog stays open and the record is left untouched.
    if (!CheckName(name)) return;
    Accept(name);
    // Accept runs before EndModal, so the record is already updated when the constructor returns
    // to the caller.
    EndModal(1, false);
}

bool CutNewLineTypeDialog::CheckName(const ai::UnicodeString& name) {
    const char* problem = nullptr;
    if (name.empty()) {
        problem = kNameEmpty;
    } else if (name.length() > kMaxLineTypeNameLength) {
        problem = kNameTooLong;
    } else if (name.as_UTF8().find('|') != std::string::npos) {
        // The shown-names preference joins names with "|": such a name could never be shown.
        problem = LineTypeText::kNameWithSeparator;
    } else if (name != fLineType->name && fNameExists && fNameExists(name.as_UTF8())) {
        problem = kNameExists;
    }
    if (!problem) return true;
    ShowLineTypeWarningAlert(problem);
    return false;
}

void CutNewLineTypeDialog::Accept(const ai::UnicodeString& name) {
    const bool isNew = fLineType->name.empty();
    fLineType->name = name;
    const AIRGBColor& color = fColorPatch->GetColor();
    // An edited line type whose colour the user left alone keeps its colour as stored (a four-colour
    // or Lab definition, other flags); the patch shows it only as RGB.
    if (!isNew && SameColor(color, fStartColor)) return;
    // A new record, or an edited one whose colour changed, always gets a custom three-colour spot
    // colour, which replaces whatever form was stored before.
    fLineType->isCustomDataModel = true;
    AICustomColor custom{};
    custom.kind = kCustomThreeColor;
    // Each 16-bit channel is scaled to 0..1: 65535 becomes 1.0 and 32768 about 0.5.
    custom.c.rgb = {color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0};
    custom.flag = kCustomSpotColor;
    fLineType->colour.custom = custom;
}
