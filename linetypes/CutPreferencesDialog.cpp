/*
 * Builds the preferences dialog, reads the line-type groups and their shown names into memory, and
 * writes them back on OK. CreateItems makes the controls, then ReadGroups fills the group list:
 * the definition file's groups first, then the custom group, each with the names the palette
 * shows. The friend functions declared with the class handle the right-hand list, the check marks
 * and the custom line types. Commit writes the shown names and the custom definitions only as far
 * as the files could be read.
 */
#include "linetypes/CutPreferencesDialog.h"

#include "dialogs/TQADM_FrameGroup.h"
#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_ListEntry.h"
#include "dialogs/TQADM_PushButtons.h"
#include "linetypes/LineTypeAlerts.h"
#include "linetypes/LineTypeDefinitions.h"
#include "linetypes/LineTypePreferences.h"
#include "linetypes/PreferencesLists.h"
#include "linetypes/PresetsFolder.h"

using namespace qTQADM;

namespace {

constexpr int kGroupListWidth = 200;
constexpr int kLineTypeListWidth = 250;
constexpr int kListHeight = 200;
constexpr int kListGap = 2;
constexpr int kGroupEntryHeight = 30;
constexpr int kSeparatorWidth = 450;
constexpr int kSeparatorStyle = 1;
constexpr int kKeptTextSize = 4096;

}  // namespace

std::string KeptText(TQADM_ListEntry* entry) {
    if (!entry) return std::string();
    char text[kKeptTextSize] = {};
    entry->GetText(text, kKeptTextSize, false);
    return text;
}

CutPreferencesDialog::CutPreferencesDialog() : TQADM_ModalDialog(false) {
    Modal("Create Line Type Layers Preferences", true);
}

CutPreferencesDialog::~CutPreferencesDialog() = default;

void CutPreferencesDialog::CreateItems() {
    fGroupsLabel = new TQADM_Label(this, "Line Type Groups:", true);
    fShownLabel = new TQADM_Label(this, "Show in Create Line Type Layers palette:", true);
    fGroupList = new Group_ListBox(this);
    fGroupList->SetEntryHeight(kGroupEntryHeight);
    fLineTypeList = new TQADM_ListBox(this, false);
    fOK = new TQADM_TextPushButton(this, "OK");
    fCancel = new TQADM_TextPushButton(this, "Cancel");
    SetDefaultItem(fOK);
    SetCancelItem(fCancel);
    fAddButton = new TQADM_PicturePushButton(this, kAddPicture, 0);
    fDeleteButton = new TQADM_PicturePushButton(this, kDeletePicture, 0);
    // Names by which scripts and accessibility tools tell the two picture buttons apart.
    fAddButton->setObjectName(QStringLiteral("addLineType"));
    fDeleteButton->setObjectName(QStringLiteral("deleteLineType"));
    fSeparator = new TQADM_Frame(this, kSeparatorStyle);
    ReadGroups();
}

void CutPreferencesDialog::ReadGroups() {
    std::string error;
    // On a failed read the groups are cleared, the error is shown and nothing more is read.
    // fDefinitionsRead stays false, so Commit writes nothing.
    if (!ReadCurveLayerDefinition(fGroups, fCurrentGroup, error)) {
        fGroups.clear();
        ShowLineTypeErrorAlert(error.c_str());
        return;
    }
    fDefinitionsRead = true;
    ReadCustomLayerDefinition(fCustomGroup, false);
    // The custom group is always named "Custom" afterwards, whatever the read stored there, so
    // IsCustomGroupActive can find its row.
    fCustomGroup.name = "Custom";
    const std::string presetsFolder = GetPresetsFolder();
    // Without a presets folder the presets file is not checked, and it counts as readable.
    if (!presetsFolder.empty()) {
        fPresetsPath = LineTypeFilePath(presetsFolder, kCustomLayerDefinition);
        fPresetsUnreadable = CheckPresetsFile(fPresetsPath, &fPresetsReason) == PresetsFileState::kIncomplete;
        // Said now, before the user makes changes that could not be saved.
        if (fPresetsUnreadable) ShowPresetsNotRead(fPresetsPath, fPresetsReason);
    }

    std::vector<const LineTypeGroup*> listed;
    for (const LineTypeGroup& group : fGroups) listed.push_back(&group);
    listed.push_back(&fCustomGroup);
    for (const LineTypeGroup* group : listed) {
        std::vector<std::string> names;
        ReadSelectedLineTypes(*group, names);
        // Shown names are keyed by group name, so two groups with the same name share one entry,
        // and the later group's read replaces the earlier one's.
        fShownNames[group->name] = names;
        fGroupEntries.push_back(new TQADM_ListEntry(fGroupList, group->name.c_str(), false));
    }

    // When "Default" names no group, the first group is listed.
    TQADM_ListEntry* current = fGroupEntries.front();
    for (TQADM_ListEntry* entry : fGroupEntries) {
        if (KeptText(entry) == fCurrentGroup) {
            current = entry;
            break;
        }
    }
    // The stored current group is reset to the chosen row's text, so a name that matched no group
    // becomes the first group's name.
    fCurrentGroup = KeptText(current);
    current->Select(true);
    FillLineTypes(*this, fCurrentGroup);
}

bool CutPreferencesDialog::IsCustomGroupActive() {
    auto* active = fGroupList ? dynamic_cast<TQADM_ListEntry*>(fGroupList->GetActiveEntry()) : nullptr;
    return active && KeptText(active) == fCustomGroup.name;
}

void CutPreferencesDialog::LayoutItems() {
    AlignItem(fGroupsLabel, kAlignNone | kAlignLeftToLeft | kAlignTopToTop);
    fGroupsLabel->SetWidth(kGroupListWidth);
    fGroupsLabel->PlaceRightOf(fShownLabel, kAlignNone | kAlignVCenter, kStandardGap);
    fGroupsLabel->PlaceBelow(fGroupList, kAlignNone | kAlignLeftToLeft, kListGap);
    fShownLabel->PlaceBelow(fLineTypeList, kAlignNone | kAlignLeftToLeft, kListGap);

    const bool custom = IsCustomGroupActive();
    // With Custom active, both lists lose the add button's height to make room for the button row
    // below the line-type list. A 20-high button leaves lists 180 high.
    const int listHeight = custom ? kListHeight - fAddButton->GetHeight() : kListHeight;
    fGroupList->SetSize(kGroupListWidth, listHeight);
    fLineTypeList->SetSize(kLineTypeListWidth, listHeight);
    fAddButton->Show(custom);
    fDeleteButton->Show(custom);
    if (custom) {
        fLineTypeList->PlaceBelow(fAddButton, kAlignNone | kAlignLeftToLeft, 0);
        fAddButton->PlaceRightOf(fDeleteButton, kAlignNone | kAlignVCenter, 0);
        fDeleteButton->PlaceBelow(fSeparator, kAlignNone, kStandardGap);
    } else {
        // Without buttons, the group list's bottom is matched to the line-type list's bottom, so
        // the separator is placed below both.
        fGroupList->SetBottom(fLineTypeList->GetBottom());
        fGroupList->PlaceBelow(fSeparator, kAlignNone, kStandardGap);
    }
    // The separator starts at the group list's left edge and spans kSeparatorWidth (450), under
    // both lists.
    fSeparator->SetLeft(fGroupList->GetLeft());
    fSeparator->SetWidth(kSeparatorWidth);

    fSeparator->PlaceBelow(fOK, kAlignNone, kStandardGap);
    fLineTypeList->AlignItemToThis(fOK, kAlignNone | kAlignRightToRight);
    fOK->PlaceLeftOf(fCancel, kAlignNone | kAlignVCenter, kStandardGap);
    fOK->AlignDialogToThis(kAlignNone | kAlignRightEdge | kAlignBottomEdge);
}

void CutPreferencesDialog::Notify(TQADM_Item* item) {
    if (item == fOK) {
        // Commit runs before the dialog ends, and cancelled is cleared so the caller sees that OK
        // was pressed.
        Commit();
        cancelled = false;
        EndModal(1, false);
    } else if (item == fCancel) {
        // Nothing is written: every change made in the dialog was kept only in memory.
        cancelled = true;
        EndModal(0, true);
    } else if (item == fAddButton) {
        AddCustomLineType(*this);
    } else if (item == fDeleteButton) {
        DeleteCustomLineType(*this);
    }
}

void CutPreferencesDialog::Commit() {
    // Nothing is written when the definition file could not be read.
    if (!fDefinitionsRead) return;
    // The check marks of the group now on the right are stored first. Each other group's marks
    // were stored when the user left that group.
    StoreCheckMarks(*this);
    for (const auto& [group, names] : fShownNames) {
        // With an unreadable presets file only the custom group's shown names are skipped; every
        // other group's names are still written.
        if (group == fCustomGroup.name && fPresetsUnreadable) continue;
        WriteSelectedLineTypes(group, names);
    }
    if (fPresetsUnreadable) {
        // The presets file is not written. Instead, the user is shown its path and the reason it
        // could not be read.
        ShowPresetsKept(fPresetsPath, fPresetsReason);
    } else {
        WriteCustomLayerDefinition(fCustomGroup);
    }
}
