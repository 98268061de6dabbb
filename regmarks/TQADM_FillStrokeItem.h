// The register-marks dialog's colour control: a fill swatch and a stroke swatch that overlap like
// the host's own fill and stroke control, one of them in front. A click on the back swatch's
// visible corner brings it to the front, a drag from one swatch onto the other copies its colour,
// and a double click edits the front colour in the host's colour dialog. Only a change of the
// stroke colour through SetStrokeColor (or the colour dialog) notifies the dialog.
#pragma once

#include "AIColor.h"
#include "dialogs/TQADM_CustomItem.h"

class TQADM_FillStrokeItem : public qTQADM::TQADM_CustomItem {
public:
    // The item's side, and the squares of the two swatches in item coordinates.
    static constexpr int kSize = 31;
    static constexpr int kSwatchSize = 21;
    static constexpr int kStrokeSwatchOffset = 10;

    // Starts with a three-colour black fill in front of no stroke.
    explicit TQADM_FillStrokeItem(qTQADM::TQADM_ItemParent* parent);
    ~TQADM_FillStrokeItem() override;

    const AIColor& GetFillColor() const { return fFillColor; }
    void SetFillColor(const AIColor& color);
    const AIColor& GetStrokeColor() const { return fStrokeColor; }
    // Also tells the dialog.
    void SetStrokeColor(const AIColor& color);
    bool IsFillInFront() const { return fFillInFront; }
    void SetFillInFront(bool inFront);

    void Draw(qTQADM::IADMDrawer& drawer) override;
    bool Track(qTQADM::TQADM_Tracker& tracker) override;

private:
    void EditFrontColor();
    void FinishDrag(const qTQADM::ADMPoint& release);

    AIColor fFillColor;
    AIColor fStrokeColor;
    bool fFillInFront = true;
};
