/*
 * Draws a patch filled with its colour and outlined in colour 0; a mouse press opens the host's
 * colour picker directly on fColor.
 */
#include "dialogs/TQADM_RGBColorPatch.h"

#include "dialogs/TQADM_Tracker.h"
#include "wrapper/HXW_Environment.h"

namespace qTQADM {

namespace {
constexpr int kPointingHandCursor = -5;
constexpr int kForegroundColor = 0;
}  // namespace

TQADM_RGBColorPatch::TQADM_RGBColorPatch(TQADM_ItemParent* parent, const AIRGBColor& color)
    : TQADM_CustomItem(parent), fColor(color) {
    SetCursorID(kPointingHandCursor);
}

void TQADM_RGBColorPatch::SetColor(const AIRGBColor& color) {
    fColor = color;
    Invalidate();
}

void TQADM_RGBColorPatch::Draw(IADMDrawer& drawer) {
    ADMRect r;
    drawer.GetBoundsRect(r);
    drawer.SetRGBColor(fColor.red, fColor.green, fColor.blue);
    drawer.FillRect(r);
    drawer.SetADMColor(kForegroundColor);
    drawer.DrawRect(r);
}

bool TQADM_RGBColorPatch::Track(TQADM_Tracker& tracker) {
    // Any action other than a mouse press passes through unhandled and is accepted.
    if (!tracker.IsMouseDown()) return true;
    const ASErr result = HXW_PickColor(&fColor);
    // The picker writes into fColor, so the patch is redrawn whatever it returns; only a zero
    // result counts as success.
    Invalidate();
    return result == 0;
}

}  // namespace qTQADM
