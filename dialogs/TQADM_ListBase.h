// The abstract list interface shared by list boxes and drop-down lists.
#pragma once

#include "dialogs/TQADM_Item.h"

namespace qTQADM {

class TQADM_ListEntryBase {
public:
    virtual ~TQADM_ListEntryBase() = default;
};

class TQADM_ListBase : public TQADM_Item {
public:
    using TQADM_Item::TQADM_Item;

    virtual int CountEntries() = 0;
    virtual TQADM_ListEntryBase* GetEntry(int index) = 0;
    // The first entry whose shown text starts with the UTF-8 text (without regard to case).
    virtual TQADM_ListEntryBase* FindEntry(const char* text) = 0;
    virtual TQADM_ListEntryBase* GetActiveEntry() = 0;
    virtual void RemoveAllEntries() = 0;
};

}  // namespace qTQADM
