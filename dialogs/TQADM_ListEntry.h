// The rows of a list box: a QListWidgetItem that keeps the text it was given, paints itself through
// Draw and sees the mouse through Track.
#pragma once

#include <QListWidgetItem>

#include "dialogs/TQADM_ListBase.h"
#include "dialogs/TQADM_Types.h"

namespace qTQADM {

class IADMDrawer;
class TQADM_ListBox;
class TQADM_Tracker;

class TQADM_ListEntry : public TQADM_ListEntryBase, public QListWidgetItem {
public:
    TQADM_ListEntry(TQADM_ListBox* list, const char* text, bool localise);
    ~TQADM_ListEntry() override;
    TQADM_ListEntry(const TQADM_ListEntry&) = delete;
    TQADM_ListEntry& operator=(const TQADM_ListEntry&) = delete;

    virtual void Notify(int code);
    virtual void Draw(IADMDrawer& drawer);
    virtual bool Track(TQADM_Tracker& tracker);

    void SetText(const char* text, bool localise);
    void GetText(char* buffer, int length, bool fromWidget);
    void SetCheckable();
    void SetChecked(bool checked);
    bool IsChecked() const;
    // Selects or deselects the row without notifying anyone; selecting makes it the current row.
    void Select(bool select);
    TQADM_ListBox* GetListBox() const { return fList; }

private:
    char* fKeptText = nullptr;
    TQADM_ListBox* fList;
};

class TQADM_TabListEntry : public TQADM_ListEntry {
public:
    explicit TQADM_TabListEntry(TQADM_ListBox* list) : TQADM_ListEntry(list, nullptr, false) {}

    // The rectangle of a column within the row rectangle; false for a column the list does not have.
    bool GetColumnRect(const ADMRect& rect, int column, ADMRect& out) const;
};

}  // namespace qTQADM
