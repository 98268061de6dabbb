/*
 * The message dialog builds its buttons, optional heading, message label and icon from fields
 * filled in before it runs. It lays them out starting from a 494 by 130 size and ends the modal
 * loop with the index of the button that was pressed. The critical variant fills those fields from
 * its constructor arguments and runs itself at once; when user interaction is not allowed, it
 * records the cancel index as the result without showing anything.
 */
#include "dialogs/TQADM_MessageDialog.h"

#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_PictureLabel.h"
#include "dialogs/TQADM_PushButtons.h"
#include "localisation/LocalizationClient.h"

namespace qTQADM {

TQADM_MessageDialog::TQADM_MessageDialog() : TQADM_ModalDialog(false) {}

void TQADM_MessageDialog::CreateItems() {
    // Buttons are made from index 2 down to 0, and an empty text means there is no button at that
    // index.
    for (int i = 2; i >= 0; --i) {
        if (fButtonTexts[i].empty()) continue;
        auto* button = new TQADM_TextPushButton(this, fButtonTexts[i].c_str());
        fButtons[i] = button;
        button->SetIsModalButton(true);
        if (fDefaultIndex == i) {
            SetDefaultItem(button);
            button->SetFocus(true);
        }
        if (fCancelIndex == i) SetCancelItem(button);
        if (!fButtonTips[i].empty()) button->SetTipString(fButtonTips[i].c_str(), true, false);
    }
    if (!fHeading.empty()) {
        fHeadingLabel = new TQADM_Label(this, fHeading.c_str(), fHeadingLocalise);
        fHeadingLabel->SetFont(5);
    }
    fMessageLabel = new TQADM_Label(this, fMessage.c_str(), fMessageLocalise);
    fMessageLabel->SetFont(fHeadingLabel ? 2 : 1);
    // A message containing an href attribute lets its label open links with the system's handler.
    if (fMessage.find("href=") != std::string::npos) fMessageLabel->setOpenExternalLinks(true);
    fIcon = new TQADM_PictureLabel(this, GetIconID());
}

void TQADM_MessageDialog::LayoutItems() {
    SetSize(494, 130);
    SetMargins(15);
    // The icon is centred in a 38-pixel column after the 15-pixel margin: a 32-wide icon goes to x
    // = 18.
    fIcon->Move(15 + (38 - fIcon->GetWidth()) / 2, 15);
    if (fHeadingLabel) {
        fHeadingLabel->Move(70, 15);
        AlignItem(fHeadingLabel, kAlignNone | kAlignRightEdge);
        fHeadingLabel->SetWidth(fHeadingLabel->GetWidth(), true);
        fHeadingLabel->PlaceBelow(fMessageLabel, kAlignNone | kAlignLeftToLeft, 3);
    } else {
        fMessageLabel->Move(70, 15);
        AlignItem(fMessageLabel, kAlignNone | kAlignRightEdge);
    }
    // With a heading, the message takes the heading's width so the two stay aligned.
    fMessageLabel->SetWidth(fHeadingLabel ? fHeadingLabel->GetWidth() : fMessageLabel->GetWidth(), true);
    // A short message is stretched down to the icon's bottom, so the buttons go below both.
    if (fMessageLabel->GetBottom() < fIcon->GetBottom()) fMessageLabel->SetBottom(fIcon->GetBottom());

    // The anchor is the first present of buttons 0, 1 and 2; it is aligned right, and the dialog's
    // bottom edge is fitted to it.
    TQADM_TextPushButton* anchor = fButtons[0] ? fButtons[0] : fButtons[1];
    if (!anchor) anchor = fButtons[2];
    if (anchor) {
        fMessageLabel->PlaceBelow(anchor, kAlignNone, 15);
        AlignItem(anchor, kAlignNone | kAlignRightToRight);
        anchor->AlignParentToThis(kAlignNone | kAlignBottomEdge);
        if (fButtons[0] && fButtons[1]) fButtons[0]->PlaceLeftOf(fButtons[1], kAlignNone | kAlignVCenter, kStandardGap);
        // This only runs when button 2 exists and is not itself the anchor, so right is always one
        // of buttons 0 or 1.
        if (fButtons[2] && fButtons[2] != anchor) {
            TQADM_TextPushButton* right = fButtons[1] ? fButtons[1] : fButtons[0];
            right->PlaceLeftOf(fButtons[2], kAlignNone | kAlignVCenter, kStandardGap);
            fMessageLabel->AlignItemToThis(fButtons[2], kAlignNone | kAlignLeftToLeft);
        }
    }
    Center();
}

// The result is the button's index, and that index is also the modal code; ending as cancelled
// means CommitItems is not called. Items that are not buttons are ignored.
void TQADM_MessageDialog::Notify(TQADM_Item* item) {
    for (int i = 0; i < 3; ++i) {
        if (item && item == fButtons[i]) {
            fResult = i;
            EndModal(i, true);
            return;
        }
    }
}

TQADM_CriticalMessageDialog::TQADM_CriticalMessageDialog(const char* heading, bool headingLocalise,
                                                         const char* message, bool messageLocalise,
                                                         const char* button0Text, const char* button1Text,
                                                         bool firstIsDefault) {
    if (button0Text) fButtonTexts[0] = button0Text;
    if (button1Text) fButtonTexts[1] = button1Text;
    // With a null or empty message, the heading text becomes the message and no heading label is
    // made; the heading's localise flag then applies to the message.
    if (message && *message) {
        if (heading) fHeading = heading;
        fMessage = message;
        fHeadingLocalise = headingLocalise;
        fMessageLocalise = messageLocalise;
    } else {
        if (heading) fMessage = heading;
        fHeadingLocalise = false;
        fMessageLocalise = headingLocalise;
    }
    // With button1Text null, the cancel index is 0; with firstIsDefault false as well, index 1 has
    // no button, so no default button is set.
    fDefaultIndex = firstIsDefault ? 0 : 1;
    fCancelIndex = button1Text ? 1 : 0;
    if (IsUserInteractionAllowed()) {
        // The dialog runs from inside its own constructor, so fResult is already final when
        // construction returns.
        Modal("", true);
    } else {
        fResult = fCancelIndex;
    }
}

}  // namespace qTQADM
