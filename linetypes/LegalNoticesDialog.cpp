/*
 * The legal notices dialog: CreateItems makes the text view and the OK button, InitItems fills the
 * view from the resources folder's HTML, LayoutItems places them, and Notify ends the dialog on
 * OK.
 */
#include "linetypes/LegalNoticesDialog.h"

#include <fstream>
#include <string>

#include "dialogs/TQADM_PushButtons.h"
#include "linetypes/CutPlugin.h"
#include "linetypes/LegalNoticesTextEdit.h"

using namespace qTQADM;

std::string ReadJoinedLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::string line;
    while (in && std::getline(in, line)) text += line;
    return text;
}

LegalNoticesDialog::LegalNoticesDialog(CutPlugin* plugin) : TQADM_ModalDialog(true), fPlugin(plugin) {}

LegalNoticesDialog::~LegalNoticesDialog() = default;

void LegalNoticesDialog::CreateItems() {
    TQADM_ModalDialog::CreateItems();
    fTextView = new LegalNoticesTextEdit(this, "", false);
    fTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fOK = new TQADM_TextPushButton(this, "OK");
    SetDefaultItem(fOK);
    SetMinimumWidth(kMinimumWidth);
    SetMinimumHeight(kMinimumHeight);
}

void LegalNoticesDialog::InitItems() {
    std::string text;
    // A missing plug-in or resources path leaves the view empty.
    if (fPlugin && fPlugin->GetResourcesPath()) {
        text = ReadJoinedLines(std::string(fPlugin->GetResourcesPath()) + "/LegalNotices.html");
    }
    fTextView->SetNotices(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    fTextView->scrollToAnchor(QStringLiteral("Copyright"));
}

void LegalNoticesDialog::LayoutItems() {
    AlignItem(fOK, kAlignNone | kAlignRightToRight | kAlignBottomToBottom);
    fOK->PlaceAbove(fTextView, kAlignNone, kStandardGap);
    // The bottom that PlaceAbove gave is saved and set back after the top and right are aligned,
    // so the view stretches from the top down to just above the button.
    const int bottom = fTextView->GetBottom();
    AlignItem(fTextView, kAlignNone | kAlignLeftToLeft | kAlignTopToTop);
    AlignItem(fTextView, kAlignNone | kAlignRightEdge);
    fTextView->SetBottom(bottom);
}

void LegalNoticesDialog::Notify(TQADM_Item* item) {
    if (item == fOK) EndModal(1, false);
}
