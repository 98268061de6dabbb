// The preferences dialog's changes to the group "Custom": add, edit and delete custom line types.
#include <algorithm>

#include "dialogs/TQADM_ListBox.h"
#include "linetypes/CutNewLineTypeDialog.h"
#include "linetypes/CutPreferencesDialog.h"
#include "linetypes/PreferencesLists.h"

namespace {

CutNewLineTypeDialog::NameExistsTest InCustom(CutPreferencesDialog& dialog) {
    return [&dialog](const std::string& name) { return NameExistsInCustom(dialog, name); };
}

}  // namespace

bool NameExistsInCustom(CutPreferencesDialog& dialog, const std::string& name) {
    const std::vector<LineType>& custom = dialog.fCustomGroup.lineTypes;
    return std::any_of(custom.begin(), custom.end(),
                       [&name](const LineType& lineType) { return lineType.name.as_UTF8() == name; });
}

void AddCustomLineType(CutPreferencesDialog& dialog) {
    LineType lineType;
    { CutNewLineTypeDialog ask(lineType, InCustom(dialog)); }
    if (lineType.isCustomDataModel && !lineType.name.empty()) {
        dialog.fCustomGroup.lineTypes.push_back(lineType);
        // A new line type is shown in the palette: its row is checked before the check marks are
        // stored by the refill.
        auto hidden = std::find_if(dialog.fLineTypeEntries.begin(), dialog.fLineTypeEntries.end(),
                                   [](TypeLayerEntry* entry) { return entry->isHidden(); });
        TypeLayerEntry* row = nullptr;
        if (hidden != dialog.fLineTypeEntries.end()) {
            row = *hidden;
        } else {
            row = new TypeLayerEntry(&dialog, dialog.fLineTypeList);
            dialog.fLineTypeEntries.push_back(row);
        }
        row->SetText(lineType.name.as_UTF8().c_str(), false);
        row->SetChecked(true);
    }
    FillLineTypes(dialog, dialog.fCustomGroup.name);
}

void EditCustomLineType(CutPreferencesDialog& dialog, const std::string& name) {
    const std::vector<LineType>& custom = dialog.fCustomGroup.lineTypes;
    const auto found = std::find_if(custom.begin(), custom.end(),
                                    [&name](const LineType& lineType) { return lineType.name.as_UTF8() == name; });
    if (found != custom.end()) EditCustomLineTypeAt(dialog, static_cast<size_t>(found - custom.begin()));
}

void EditCustomLineTypeAt(CutPreferencesDialog& dialog, size_t index) {
    std::vector<LineType>& custom = dialog.fCustomGroup.lineTypes;
    if (index >= custom.size()) return;
    { CutNewLineTypeDialog ask(custom[index], InCustom(dialog)); }
    // The row is renamed before the refill stores the check marks: a renamed line type keeps its mark.
    if (index < dialog.fLineTypeEntries.size()) {
        dialog.fLineTypeEntries[index]->SetText(custom[index].name.as_UTF8().c_str(), false);
    }
    FillLineTypes(dialog, dialog.fCustomGroup.name);
}

void DeleteCustomLineType(CutPreferencesDialog& dialog) {
    std::vector<LineType>& custom = dialog.fCustomGroup.lineTypes;
    if (custom.empty()) {
        FillLineTypes(dialog, dialog.fCustomGroup.name);
        return;
    }
    // The chosen custom line type, else the last one: a row that is current but not selected names
    // no line type the user can see. Only that one goes, even when another has the same name (two
    // long names of a file can be cut alike).
    size_t index = custom.size() - 1;
    const int current = dialog.fLineTypeList->currentRow();
    if (current >= 0 && static_cast<size_t>(current) < custom.size() && dialog.fLineTypeList->GetActiveEntry()) {
        index = static_cast<size_t>(current);
    }
    const std::string name = custom[index].name.as_UTF8();
    custom.erase(custom.begin() + static_cast<std::ptrdiff_t>(index));
    const bool nameLeft = std::any_of(custom.begin(), custom.end(),
                                      [&name](const LineType& lineType) { return lineType.name.as_UTF8() == name; });
    if (!nameLeft) {
        std::vector<std::string>& shown = dialog.fShownNames[dialog.fCustomGroup.name];
        shown.erase(std::remove(shown.begin(), shown.end(), name), shown.end());
    }
    FillLineTypes(dialog, dialog.fCustomGroup.name);
}
