// Horizontal sliders over a value range with a step; the width follows the number of steps.
#pragma once

#include <QSlider>

#include "dialogs/TQADM_Item.h"
#include "dialogs/TQADM_QMetaObjectProxy.h"

namespace qTQADM {

class TQADM_Slider : public TQADM_QMetaObjectProxy<TQADM_Item, QSlider> {
public:
    // A step of 0 (or one that is not a finite positive number) is taken as 1.
    TQADM_Slider(TQADM_ItemParent* parent, bool notifyOnValueChange, double minimum, double maximum, double step);

    double GetValue() const;
    // Sets the position without notifying anyone.
    void SetValue(double value);
    double GetScale() const { return fScale; }

private:
    static int ToPosition(double value, double scale);

    double fScale;
};

}  // namespace qTQADM
