// The palette's list of line types: one row per shown line type, a colour swatch in the first
// column and the name in the second.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "dialogs/TQADM_ListBox.h"
#include "dialogs/TQADM_ListEntry.h"
#include "linetypes/LineType.h"

class CutLayerList : public qTQADM::TQADM_TabListBox {
public:
    static constexpr int kContentWidth = 230;
    static constexpr int kEntryHeight = 21;
    static constexpr int kSwatchColumnRight = 20;

    explicit CutLayerList(qTQADM::TQADM_ItemParent* parent);
    ~CutLayerList() override;

    // Fills the list afresh with the palette's line types; empty when they cannot be read.
    void Reload();
    // The UTF-8 names of the selected rows, in row order.
    std::vector<std::string> SelectedNames();
    // Selects exactly the rows whose names are in the set (without notifying anyone). With names
    // the list then takes one row at a time; without, it takes several.
    void SelectByNames(const std::set<std::string>& names);
};

class CutLayerEntry : public qTQADM::TQADM_TabListEntry {
public:
    CutLayerEntry(CutLayerList* list, const LineType& lineType);
    ~CutLayerEntry() override;

    void Draw(qTQADM::IADMDrawer& drawer) override;

    const LineType& GetLineType() const { return fLineType; }
    const std::string& GetName() const { return fName; }

private:
    LineType fLineType;
    std::string fName;  // UTF-8
};
