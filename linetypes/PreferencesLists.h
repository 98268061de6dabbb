// The preferences dialog's lists: the group list, which lists the chosen group's line types, and
// the checkable line-type rows, which edit a custom line type on a double click.
#pragma once

#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"

class CutPreferencesDialog;

class Group_ListBox final : public qTQADM::TQADM_ListBox {
public:
    explicit Group_ListBox(CutPreferencesDialog* dialog);
    ~Group_ListBox() override;

    // The user chose a group: lay the dialog out again and list the group's line types.
    void Notify(int code) override;

private:
    CutPreferencesDialog* fDialog;
};

class TypeLayerEntry final : public qTQADM::TQADM_ListEntry {
public:
    TypeLayerEntry(CutPreferencesDialog* dialog, qTQADM::TQADM_ListBox* list);
    ~TypeLayerEntry() override;

    bool Track(qTQADM::TQADM_Tracker& tracker) override;

private:
    CutPreferencesDialog* fDialog;
};
