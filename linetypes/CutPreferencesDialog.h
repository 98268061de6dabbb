// The modal dialog "Create Line Type Layers Preferences": on the left the groups of line types (the
// definition file's, then "Custom"), on the right the line types of the chosen group, each with a
// check mark that says whether the palette shows it. The custom line types are added, edited (by a
// double click) and deleted here. Everything is kept in memory and written only on OK.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogs/TQADM_ModalDialog.h"
#include "linetypes/LineType.h"

namespace qTQADM {
class TQADM_Frame;
class TQADM_Label;
class TQADM_ListBox;
class TQADM_ListEntry;
class TQADM_PicturePushButton;
class TQADM_TextPushButton;
}  // namespace qTQADM

class CutPreferencesDialog;
class Group_ListBox;
class TypeLayerEntry;

// True when a custom line type has exactly the UTF-8 name (the definition file's groups are not
// searched).
bool NameExistsInCustom(CutPreferencesDialog& dialog, const std::string& name);
// Lists the group's line types on the pooled rows, checked when shown in the palette; the check
// marks of the group listed before are kept first.
void FillLineTypes(CutPreferencesDialog& dialog, const std::string& group);
// The checked rows become the shown names of the listed group.
void StoreCheckMarks(CutPreferencesDialog& dialog);
void AddCustomLineType(CutPreferencesDialog& dialog);
void EditCustomLineType(CutPreferencesDialog& dialog, const std::string& name);
// The custom line type at the index (its row): names read from a file can repeat once they are cut.
void EditCustomLineTypeAt(CutPreferencesDialog& dialog, size_t index);
void DeleteCustomLineType(CutPreferencesDialog& dialog);

// The text a list row was given, untranslated.
std::string KeptText(qTQADM::TQADM_ListEntry* entry);

class CutPreferencesDialog final : public qTQADM::TQADM_ModalDialog {
public:
    // Runs the dialog and returns when it has ended; the caller then reads cancelled.
    CutPreferencesDialog();
    ~CutPreferencesDialog() override;

    void CreateItems() override;
    void LayoutItems() override;
    void Notify(qTQADM::TQADM_Item* item) override;

    // True when the group list's active entry is exactly "Custom".
    bool IsCustomGroupActive();

    // Set when the dialog ended by Cancel (or Esc).
    bool cancelled = false;

    static constexpr int kAddPicture = 16041;
    static constexpr int kDeletePicture = 16055;

private:
    friend bool NameExistsInCustom(CutPreferencesDialog&, const std::string&);
    friend void FillLineTypes(CutPreferencesDialog&, const std::string&);
    friend void StoreCheckMarks(CutPreferencesDialog&);
    friend void AddCustomLineType(CutPreferencesDialog&);
    friend void EditCustomLineType(CutPreferencesDialog&, const std::string&);
    friend void EditCustomLineTypeAt(CutPreferencesDialog&, size_t);
    friend void DeleteCustomLineType(CutPreferencesDialog&);

    void ReadGroups();
    // OK: the check marks of every group and the custom line types, as far as they may be written.
    void Commit();

    qTQADM::TQADM_Label* fGroupsLabel = nullptr;
    qTQADM::TQADM_Label* fShownLabel = nullptr;
    Group_ListBox* fGroupList = nullptr;
    qTQADM::TQADM_ListBox* fLineTypeList = nullptr;
    qTQADM::TQADM_TextPushButton* fOK = nullptr;
    qTQADM::TQADM_TextPushButton* fCancel = nullptr;
    qTQADM::TQADM_PicturePushButton* fAddButton = nullptr;
    qTQADM::TQADM_PicturePushButton* fDeleteButton = nullptr;
    qTQADM::TQADM_Frame* fSeparator = nullptr;
    std::string fCurrentGroup;
    std::vector<qTQADM::TQADM_ListEntry*> fGroupEntries;
    std::vector<TypeLayerEntry*> fLineTypeEntries;  // the pool of rows: it only grows
    std::vector<LineTypeGroup> fGroups;
    LineTypeGroup fCustomGroup{"Custom", {}};
    std::map<std::string, std::vector<std::string>> fShownNames;
    // Nothing is written when the definition file could not be read (the dialog is empty), and
    // neither the presets file nor the custom check marks when the presets file could not be read:
    // the user's custom line types are never replaced by what the dialog did not see.
    bool fDefinitionsRead = false;
    bool fPresetsUnreadable = false;
    std::string fPresetsPath;
    const char* fPresetsReason = nullptr;  // why the presets file could not be read, untranslated
    // The rows show the current group's line types; before the first fill there is nothing to store.
    bool fRowsFilled = false;
};
