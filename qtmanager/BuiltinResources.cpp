/*
 * A compile-time table of built-in pictures, one row per id, searched by binary search on the id.
 * Each row carries a small number, up to two optional strings and a picture name. The lookup reads
 * only the id, so the other columns are returned as written. The table must stay sorted by id for
 * FindBuiltinResource to work.
 */
#include "qtmanager/BuiltinResources.h"

#include <algorithm>

namespace TQADMQtManager {

// The rows are in strictly rising id order with gaps: 16000–16014, 16020–16029, 16040–16055,
// 16060–16064, 16070–16072, 16080–16089 and 16800–16828. std::lower_bound depends on this order. A
// row inserted out of order, or a repeated id, can make lookups miss rows that exist. Rows whose
// optional strings are null keep null there, and callers must expect it.
const BuiltinResourceData kBuiltinAIResources[] = {
    {16000, 1, "dvaui", nullptr, "SP_Info_Sm_N"},
    {16001, 1, "dvaui", nullptr, "SP_Info_Xs_N"},
    {16002, 1, "dvaui", nullptr, "SP_Info_Xl_N"},
    {16003, 1, "dvaui", nullptr, "SP_Alert_Sm_N"},
    {16004, 1, "dvaui", nullptr, "SP_Alert_Xs_N"},
    {16005, 1, "dvaui", nullptr, "SP_Alert_Xl_N"},
    {16006, 1, "dvaui", nullptr, "SP_Error_Sm_N"},
    {16007, 1, "dvaui", nullptr, "SP_Error_Xs_N"},
    {16008, 1, "dvaui", nullptr, "SP_Error_Xl_N"},
    {16009, 0, nullptr, nullptr, "SP_Commit_Sm_N"},
    {16010, 2, "DirozadovurUI", nullptr, "SP_PL_Info_N"},
    {16011, 2, "PaintStyle", "Paint Style Panel", "SP_WarningGrayscale_Sm_N"},
    {16012, 2, "ActionPalette", "Action Panel", "SP_Folder_Sm_N"},
    {16013, 2, "DirozadovurUI", nullptr, "SP_WidthHeight_Sm_N"},
    {16014, 0, nullptr, nullptr, "SP_Cancel_Sm_N"},
    {16020, 2, "Layers", "Layers Panel", "SP_New_Wi_N"},
    {16021, 2, "Layers", "Layers Panel", "SP_NewSubItem_Wi_N"},
    {16022, 2, "Layers", "Layers Panel", "SP_Delete_Wi_N"},
    {16023, 2, "SwatchLibs", "Swatch Libraries", "SP_Place_Wi_N"},
    {16024, 2, "SwatchLibs", "Swatch Libraries", "SP_Update_Wi_N"},
    {16025, 2, "PaintStyle", "Paint Style Panel", "SP_Reset_Wi_N"},
    {16026, 1, "dvaui", nullptr, "SP_SearchMagnify_Wi_N"},
    {16027, 1, "dvaui", nullptr, "SP_SearchMagnifyDropDown_Wi_N"},
    {16028, 2, "Navigator", nullptr, "SP_ZoomIn_Wi_N"},
    {16029, 2, "Navigator", nullptr, "SP_ZoomOut_Wi_N"},
    {16040, 2, "DirozadovurUI", nullptr, "SP_NewItem_Sm_N"},
    {16041, 1, "dvaui", nullptr, "SP_Add_Sm_N"},
    {16042, 2, "DirozadovurUI", nullptr, "SP_Delete_Sm_N"},
    {16043, 2, "ArtboardPanel", nullptr, "SP_Up_Sm_N"},
    {16044, 2, "ArtboardPanel", nullptr, "SP_Down_Sm_N"},
    {16045, 2, "SwatchLibs", "Swatch Libraries", "SP_Update_Sm_N"},
    {16046, 1, "dvaui", nullptr, "SP_Search_Sm_N"},
    {16047, 0, nullptr, nullptr, "SP_FirstPage_Sm_N"},
    {16048, 0, nullptr, nullptr, "SP_PreviousPage_Sm_N"},
    {16049, 0, nullptr, nullptr, "SP_NextPage_Sm_N"},
    {16050, 0, nullptr, nullptr, "SP_LastPage_Sm_N"},
    {16051, 2, "TransformPalett", "Transform Panel", "SP_LinkHori_Md_N"},
    {16052, 2, "TransformPalett", "Transform Panel", "SP_UnlinkHor_Md_N"},
    {16053, 2, "SwatchLibs", "Swatch Libraries", "SP_Link_Md_N"},
    {16054, 2, "SwatchLibs", "Swatch Libraries", "SP_Unlink_Md_N"},
    {16055, 1, "dvaui", nullptr, "SP_Remove_Sm_N"},
    {16060, 1, "dvaui", nullptr, "SP_LockAll_Xs_N"},
    {16061, 1, "dvaui", nullptr, "SP_UnlockAll_Xs_N"},
    {16062, 2, "Layers", "Layers Panel", "SP_Visibility_Xs_N"},
    {16063, 2, "Layers", "Layers Panel", "SP_VisibilityOutline_Xs_N"},
    {16064, 2, "Print", nullptr, "SP_Print_Xs_N"},
    {16070, 0, nullptr, nullptr, "SP_Magnification_Lg_N"},
    {16071, 0, nullptr, nullptr, "SP_Measure_Lg_N"},
    {16072, 0, nullptr, nullptr, "SP_Sampler_Lg_N"},
    {16080, 2, "DirozadovurUI", nullptr, "SP_ArrowHeadRight_Xs_N"},
    {16081, 2, "DirozadovurUI", nullptr, "SP_ArrowHeadDown_Xs_N"},
    {16082, 1, "dvaui", nullptr, "SP_SelectedToolFlyout_Xs_N"},
    {16083, 1, "dvaui", nullptr, "SP_SortArrow_14x8_N"},
    {16084, 1, "dvaui", nullptr, "SP_SortArrowUp_14x8_N"},
    {16085, 3, nullptr, nullptr, "UI_HorizGripper_19x5_N"},
    {16086, 3, nullptr, nullptr, "UI_VertGripper_4x20_N"},
    {16087, 3, nullptr, nullptr, "UI_ResizeGripper_10x10_N"},
    {16088, 1, "dvaui", nullptr, "SP_SearchStop_14x14_N"},
    {16089, 1, "dvaui", nullptr, "SP_Slider_N"},
    {16800, 2, "DirozadovurUI", nullptr, "SP_TextSize_Md_N"},
    {16801, 2, "DirozadovurUI", nullptr, "SP_TextLeading_Md_N"},
    {16802, 2, "DirozadovurUI", nullptr, "SP_TextTracking_Md_N"},
    {16803, 2, "DirozadovurUI", nullptr, "SP_TextKerning_Md_N"},
    {16804, 2, "DirozadovurUI", nullptr, "SP_TextHorizScale_Md_N"},
    {16805, 2, "DirozadovurUI", nullptr, "SP_TextVertScale_Md_N"},
    {16806, 2, "DirozadovurUI", nullptr, "SP_CharacterRotation_Md_N"},
    {16807, 2, "DirozadovurUI", nullptr, "SP_TextBaselineShift_Md_N"},
    {16808, 2, "DirozadovurUI", nullptr, "SP_TextSubscript_Sm_N"},
    {16809, 2, "DirozadovurUI", nullptr, "SP_TextSuperscript_Sm_N"},
    {16810, 2, "DirozadovurUI", nullptr, "SP_TextUnderline_Sm_N"},
    {16811, 2, "DirozadovurUI", nullptr, "SP_TextStrikeThrough_Sm_N"},
    {16812, 2, "DirozadovurUI", nullptr, "SP_TextAllCaps_18x16_N"},
    {16813, 2, "DirozadovurUI", nullptr, "SP_TextSmallCaps_Sm_N"},
    {16814, 2, "DirozadovurUI", nullptr, "SP_TextAlignLeft_Md_N"},
    {16815, 2, "DirozadovurUI", nullptr, "SP_TextAlignCenter_Md_N"},
    {16816, 2, "DirozadovurUI", nullptr, "SP_TextAlignRight_Md_N"},
    {16817, 2, "DirozadovurUI", nullptr, "SP_TextJustifyLastLeft_Md_N"},
    {16818, 2, "DirozadovurUI", nullptr, "SP_TextJustifyLastCenter_Md_N"},
    {16819, 2, "DirozadovurUI", nullptr, "SP_TextJustifyLastRight_Md_N"},
    {16820, 2, "DirozadovurUI", nullptr, "SP_TextJustifyAll_Md_N"},
    {16821, 2, "DirozadovurUI", nullptr, "SP_TextLeftIndent_Md_N"},
    {16822, 2, "DirozadovurUI", nullptr, "SP_TextRightIndent_Md_N"},
    {16823, 2, "DirozadovurUI", nullptr, "SP_TextFirstLineIndent_Md_N"},
    {16824, 2, "DirozadovurUI", nullptr, "SP_SpaceBefore_Md_N"},
    {16825, 2, "DirozadovurUI", nullptr, "SP_SpaceAfter_Md_N"},
    {16826, 2, "DirozadovurUI", nullptr, "SP_TrueType_Sm_N"},
    {16827, 2, "DirozadovurUI", nullptr, "SP_OpenType_Sm_N"},
    {16828, 2, "DirozadovurUI", nullptr, "SP_Type1_Sm_N"},
};

// Derived from the array's size, so it follows the table whenever rows are added or removed.
const size_t kBuiltinAIResourceCount = sizeof(kBuiltinAIResources) / sizeof(kBuiltinAIResources[0]);

// Fixes the table at 88 rows (15 + 10 + 16 + 5 + 3 + 10 + 29 across the id ranges). Adding or
// removing a row fails the build until this number is changed too.
static_assert(sizeof(kBuiltinAIResources) / sizeof(kBuiltinAIResources[0]) == 88, "one row per built-in picture");

namespace {

// Compares ids only, so a search key needs no other fields.
bool CompBuiltinResourceData(const BuiltinResourceData& a, const BuiltinResourceData& b) { return a.id < b.id; }

}  // namespace

// Returns a pointer into the static table, valid for the whole run, or null when the id has no
// row.
const BuiltinResourceData* FindBuiltinResource(int id) {
    const BuiltinResourceData* end = kBuiltinAIResources + kBuiltinAIResourceCount;
    // Only the id matters to the comparison; the other fields are filled just to build a row.
    const BuiltinResourceData key{id, 0, nullptr, nullptr, nullptr};
    // Finds the first row whose id is not less than the one sought. For 16015 that is the 16020
    // row, and for anything above 16828 it is end.
    const BuiltinResourceData* found = std::lower_bound(kBuiltinAIResources, end, key, CompBuiltinResourceData);
    // The id must match exactly, so 16015 gives null rather than the next row, and so does an id
    // past the last row.
    return found != end && found->id == id ? found : nullptr;
}

}  // namespace TQADMQtManager
