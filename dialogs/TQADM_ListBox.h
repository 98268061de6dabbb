// List boxes over a QListWidget whose rows are TQADM_ListEntry objects, and tab lists with columns.
// Selection changes the program makes are silent; those of the user reach the dialog.
#pragma once

#include <QListWidget>

#include "dialogs/TQADM_ListBase.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_ListEntry;

namespace internal {
class TQADM_DelayedSelectionModel;
class TQADM_ListEntryDelegate;
}  // namespace internal

class TQADM_ListBox : public TQADM_QMetaObjectProxy<TQADM_ListBase, QListWidget> {
    Q_OBJECT

public:
    TQADM_ListBox(TQADM_ItemParent* parent, bool multiSelect);
    ~TQADM_ListBox() override;

    int CountEntries() override;
    TQADM_ListEntryBase* GetEntry(int index) override;
    TQADM_ListEntryBase* FindEntry(const char* text) override;
    TQADM_ListEntryBase* GetActiveEntry() override;
    void RemoveAllEntries() override;
    void Invalidate() override;

    virtual TQADM_ListEntry* GetEntryFromIndex(const QModelIndex& index);
    virtual TQADM_ListEntry* GetSelectedEntry(int n);
    virtual int GetRowsHeight(int rows);

    TQADM_ListEntry* EntryAt(int index);
    int NumberOfSelectedEntries();
    void DeselectAll();
    void SetWidth(int width);
    void SetEntryHeight(int height);
    int GetEntryHeight();
    int GetFixedEntryHeight() const { return fEntryHeight; }
    bool IsMultiSelect() const { return fMultiSelect; }
    TQADM_Item* GetDoubleClickItem() const { return fDoubleClickItem; }

    // Applies selection commands that are being held back, so that reads see what the user sees.
    void CommitPendingSelection();
    internal::TQADM_DelayedSelectionModel* DelayedModel() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    friend class internal::TQADM_ListEntryDelegate;

    int32_t fEntryHeight = 0;
    TQADM_Item* fDoubleClickItem = nullptr;
    bool fMultiSelect;
};

class TQADM_TabListBox : public TQADM_ListBox {
public:
    static constexpr int kMaxTabs = 16;
    static constexpr int32_t kTabFlag = 0x2000;

    TQADM_TabListBox(TQADM_ItemParent* parent, bool multiSelect);

    int GetRowsHeight(int rows) override { return TQADM_ListBox::GetRowsHeight(rows); }
    virtual void TabsChanged() {}

    int32_t fTabCount = 0;
    int32_t fTabStops[kMaxTabs] = {};
};

}  // namespace qTQADM
