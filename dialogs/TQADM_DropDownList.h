// Drop-down lists over a QComboBox whose rows are TQADM_ComboEntry objects. Only a choice the user
// makes reaches the dialog; everything the program does to the entries is silent.
#pragma once

#include <QComboBox>

#include "dialogs/TQADM_ListBase.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

class QStyleOptionComboBox;

namespace qTQADM {

class TQADM_ComboEntry;

class TQADM_DropDownList : public TQADM_QMetaObjectProxy<TQADM_ListBase, QComboBox> {
    Q_OBJECT

public:
    // Row data roles: the entry (void*) and its picture id.
    static constexpr int kEntryRole = Qt::UserRole;
    static constexpr int kPictureRole = Qt::UserRole + 1;

    explicit TQADM_DropDownList(TQADM_ItemParent* parent);
    ~TQADM_DropDownList() override;

    int CountEntries() override;
    TQADM_ListEntryBase* GetEntry(int index) override;
    // The first entry whose text is exactly the UTF-8 text (letter case counts).
    TQADM_ListEntryBase* FindEntry(const char* text) override;
    TQADM_ListEntryBase* GetActiveEntry() override;
    void RemoveAllEntries() override;
    void GetBestSize(ADMSize& size) override;

    void showPopup() override;
    void hidePopup() override;
    virtual void InitStyleOption(QStyleOptionComboBox* option);
    // Widens the pop-up rectangle by extra when extra > 0; true when it changed.
    virtual bool AdjustPopupRect(QRect& rect, int extra);

    // The row of the entry, -1 when it has none.
    int RowOf(const TQADM_ComboEntry* entry) const;

protected:
    bool event(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private slots:
    void itemHighlighted(int index);
};

class TQADM_ComboEntry : public TQADM_ListEntryBase {
public:
    TQADM_ComboEntry(TQADM_DropDownList* list, const char* text, bool localise);
    ~TQADM_ComboEntry() override;
    TQADM_ComboEntry(const TQADM_ComboEntry&) = delete;
    TQADM_ComboEntry& operator=(const TQADM_ComboEntry&) = delete;

    virtual void Notify(int code);

    void SetText(const char* text, bool localise);
    void GetText(char* buffer, int length) const;
    // Makes this entry the current row (true) or leaves the list without one (false); silent.
    void Select(bool select);
    // A resource picture (id > 0), a transparent picture of the list's icon size (id < 0) or none.
    void SetPicture(int pictureId);
    TQADM_DropDownList* GetList() const { return fList; }

private:
    char* fKeptText = nullptr;
    TQADM_DropDownList* fList;
};

}  // namespace qTQADM
