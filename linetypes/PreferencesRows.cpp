// The preferences dialog's line-type rows: a pool of checkable rows that shows the line types of
// one group at a time.
#include <algorithm>

#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_PushButtons.h"
#include "linetypes/CutPreferencesDialog.h"
#include "linetypes/PreferencesLists.h"

namespace {

const std::vector<LineType>& LineTypesOf(const std::vector<LineTypeGroup>& groups, const LineTypeGroup& custom,
                                         const std::string& group) {
    static const std::vector<LineType> kNone;
    if (group == custom.name) return custom.lineTypes;
    for (const LineTypeGroup& g : groups) {
        if (g.name == group) return g.lineTypes;
    }
    return kNone;
}

}  // namespace

void FillLineTypes(CutPreferencesDialog& dialog, const std::string& group) {
    if (group != dialog.fCurrentGroup || group == dialog.fCustomGroup.name) StoreCheckMarks(dialog);
    const std::vector<LineType>& lineTypes = LineTypesOf(dialog.fGroups, dialog.fCustomGroup, group);
    dialog.fDeleteButton->Enable(!lineTypes.empty());
    while (dialog.fLineTypeEntries.size() < lineTypes.size()) {
        dialog.fLineTypeEntries.push_back(new TypeLayerEntry(&dialog, dialog.fLineTypeList));
    }

    static const std::vector<std::string> kNoNames;
    const auto shown = dialog.fShownNames.find(group);
    const std::vector<std::string>& names = shown != dialog.fShownNames.end() ? shown->second : kNoNames;
    const bool translated = group == "Standard";
    size_t row = 0;
    for (; row < lineTypes.size(); ++row) {
        TypeLayerEntry* entry = dialog.fLineTypeEntries[row];
        const std::string& name = lineTypes[row].name.as_UTF8();
        entry->setHidden(false);
        entry->SetChecked(std::find(names.begin(), names.end(), name) != names.end());
        entry->SetText(name.c_str(), translated);
    }
    for (; row < dialog.fLineTypeEntries.size(); ++row) {
        dialog.fLineTypeEntries[row]->setHidden(true);
        dialog.fLineTypeEntries[row]->SetChecked(false);
    }
    dialog.fCurrentGroup = group;
    dialog.fRowsFilled = true;
}

void StoreCheckMarks(CutPreferencesDialog& dialog) {
    // Before the first fill the rows show no group: storing them would clear the marks of the group
    // listed first (when that is "Custom").
    if (!dialog.fRowsFilled) return;
    std::vector<std::string> names;
    for (TypeLayerEntry* entry : dialog.fLineTypeEntries) {
        if (entry->IsChecked()) names.push_back(KeptText(entry));
    }
    dialog.fShownNames[dialog.fCurrentGroup] = names;
}
