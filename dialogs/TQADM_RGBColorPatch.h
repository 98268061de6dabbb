// A swatch that shows a colour and opens the host's colour picker when it is pressed. It does not
// notify its dialog; the dialog reads the colour when it needs it.
#pragma once

#include "AIColor.h"
#include "dialogs/TQADM_CustomItem.h"

namespace qTQADM {

class TQADM_RGBColorPatch : public TQADM_CustomItem {
public:
    TQADM_RGBColorPatch(TQADM_ItemParent* parent, const AIRGBColor& color);

    const AIRGBColor& GetColor() const { return fColor; }
    void SetColor(const AIRGBColor& color);

    void Draw(IADMDrawer& drawer) override;
    // A press (or double click) runs the picker; false when the user cancelled it.
    bool Track(TQADM_Tracker& tracker) override;

private:
    AIRGBColor fColor;
};

}  // namespace qTQADM
