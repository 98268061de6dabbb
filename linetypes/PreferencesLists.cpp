/*
 * Both classes keep a pointer to the dialog that owns them and pass the work to free functions
 * acting on it: FillLineTypes when a group is chosen, EditCustomLineTypeAt on a double click.
 */
#include "linetypes/PreferencesLists.h"

#include "dialogs/TQADM_Tracker.h"
#include "linetypes/CutPreferencesDialog.h"

using namespace qTQADM;

Group_ListBox::Group_ListBox(CutPreferencesDialog* dialog) : TQADM_ListBox(dialog, false), fDialog(dialog) {}

Group_ListBox::~Group_ListBox() = default;

void Group_ListBox::Notify(int code) {
    if (code != kNotifyUserAction) {
        TQADM_ListBox::Notify(code);
        return;
    }
    // An active entry that is not a TQADM_ListEntry, or no entry at all, still lays the dialog out
    // but fills no rows.
    auto* chosen = dynamic_cast<TQADM_ListEntry*>(GetActiveEntry());
    fDialog->LayoutItems();
    if (chosen) FillLineTypes(*fDialog, KeptText(chosen));
}

TypeLayerEntry::TypeLayerEntry(CutPreferencesDialog* dialog, TQADM_ListBox* list)
    : TQADM_ListEntry(list, "PlaceHolder", false), fDialog(dialog) {
    SetCheckable();
    SetChecked(false);
}

TypeLayerEntry::~TypeLayerEntry() = default;

bool TypeLayerEntry::Track(TQADM_Tracker& tracker) {
    if (tracker.IsDoubleClick() && fDialog->IsCustomGroupActive() && listWidget()) {
        const int row = listWidget()->row(this);
        // The row index is the index into the custom group's line types, because FillLineTypes
        // fills rows from row 0 in that order.
        if (row >= 0) EditCustomLineTypeAt(*fDialog, static_cast<size_t>(row));
    }
    return true;
}
