/*
 * Fills the palette's list with one row per shown line type and keeps its selection by name.
 * Reload rebuilds the rows from the palette's line types. SelectedNames and SelectByNames first
 * commit any pending selection, so they read or replace the current state. Each CutLayerEntry
 * keeps its own copy of its line type and UTF-8 name and draws its own row: a separator along the
 * bottom, a colour swatch in the first tab column and the name in the second.
 */
#include "linetypes/CutLayerList.h"

#include "dialogs/IADMDrawer.h"
#include "linetypes/LineTypeColors.h"
#include "linetypes/PaletteLineTypes.h"

using namespace qTQADM;

namespace {

// The dialog colour codes of the row drawing.
constexpr int kSwatchFrameColor = 0;
constexpr int kNameColor = 15;
constexpr int kSeparatorColor = 112;

}  // namespace

// Two tab stops split the row: the swatch column ends at kSwatchColumnRight (20) and the name
// column at the full content width. TabsChanged applies them once both are set.
CutLayerList::CutLayerList(TQADM_ItemParent* parent) : TQADM_TabListBox(parent, true) {
    SetWidth(kContentWidth);
    SetEntryHeight(kEntryHeight);
    fTabCount = 2;
    fTabStops[0] = kSwatchColumnRight;
    fTabStops[1] = kContentWidth;
    TabsChanged();
}

CutLayerList::~CutLayerList() = default;

void CutLayerList::Reload() {
    RemoveAllEntries();
    std::vector<LineType> lineTypes;
    // The old rows are removed first, so a failed read leaves the list empty.
    if (!CollectPaletteLineTypes(lineTypes)) return;
    for (const LineType& lineType : lineTypes) new CutLayerEntry(this, lineType);
}

std::vector<std::string> CutLayerList::SelectedNames() {
    CommitPendingSelection();
    std::vector<std::string> names;
    for (int i = 0; i < CountEntries(); ++i) {
        auto* entry = dynamic_cast<CutLayerEntry*>(EntryAt(i));
        if (entry && entry->isSelected()) names.push_back(entry->GetName());
    }
    return names;
}

void CutLayerList::SelectByNames(const std::set<std::string>& names) {
    // A pending selection is committed before the deselect, so it cannot land on top of the new
    // selection.
    CommitPendingSelection();
    DeselectAll();
    if (!names.empty()) {
        // Several rows can be selected only in extended mode, so the mode is widened before the
        // loop and narrowed again below when any name was given.
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int i = 0; i < CountEntries(); ++i) {
            auto* entry = dynamic_cast<CutLayerEntry*>(EntryAt(i));
            if (entry && names.count(entry->GetName())) entry->Select(true);
        }
    }
    setSelectionMode(names.empty() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

CutLayerEntry::CutLayerEntry(CutLayerList* list, const LineType& lineType)
    : TQADM_TabListEntry(list), fLineType(lineType), fName(lineType.name.as_UTF8()) {
    // The row draws its name itself; screen readers, and the host's scripts, read it from here.
    setData(Qt::AccessibleTextRole, QString::fromStdString(fName));
}

CutLayerEntry::~CutLayerEntry() = default;

void CutLayerEntry::Draw(IADMDrawer& drawer) {
    drawer.DrawDefault();
    ADMRect row;
    drawer.GetBoundsRect(row);

    drawer.SetADMColor(kSeparatorColor);
    // The line is drawn at bottom - 1 and right - 1, the last pixel row and column inside the
    // row's bounds.
    drawer.DrawLine({row.left, row.bottom - 1}, {row.right - 1, row.bottom - 1});

    ADMRect column;
    if (GetColumnRect(row, 0, column)) {
        // The swatch is 14 by 14, inset 3 from the column's top-left corner. rgb starts as white,
        // with each channel at 0xffff, before the line type's colour is converted into it.
        const ADMRect swatch{column.left + 3, column.top + 3, column.left + 17, column.top + 17};
        AIRGBColor rgb{0xffff, 0xffff, 0xffff};
        AIColorToAIRGBColor(fLineType.ToAIColor(), false, &rgb);
        drawer.SetRGBColor(rgb.red, rgb.green, rgb.blue);
        drawer.FillRect(swatch);
        drawer.SetADMColor(kSwatchFrameColor);
        drawer.DrawRect(swatch);
    }
    if (GetColumnRect(row, 1, column)) {
        drawer.SetADMColor(kNameColor);
        drawer.DrawText(fName.c_str(), column);
    }
}
