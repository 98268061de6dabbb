/*
 * Maps a double range onto QSlider's integer positions using a scale of 1 / step: the position is
 * value × scale and the value is position / scale. The slider's width grows or shrinks with the
 * number of steps.
 */
#include "dialogs/TQADM_Slider.h"

#include <QSignalBlocker>

#include <climits>
#include <cmath>

#include "dialogs/TQADM_PushButtons.h"

namespace qTQADM {

int TQADM_Slider::ToPosition(double value, double scale) {
    const double position = value * scale;
    // The negated comparisons send NaN to INT_MIN, and values beyond the int range are clamped
    // instead of overflowing the cast.
    if (!(position > INT_MIN)) return INT_MIN;
    if (!(position < INT_MAX)) return INT_MAX;
    return static_cast<int>(position);
}

TQADM_Slider::TQADM_Slider(TQADM_ItemParent* parent, bool notifyOnValueChange, double minimum, double maximum,
                           double step)
    : TQADM_QMetaObjectProxy(parent, kTypeSlider) {
    if (!(std::isfinite(step) && step > 0)) step = 1.0;
    setOrientation(Qt::Horizontal);
    fScale = 1.0 / step;
    SetFont(0);
    setRange(ToPosition(minimum, fScale), ToPosition(maximum, fScale));
    const int w0 = GetWidth();
    // The 0.01 absorbs rounding in the division. With min 0, max 10 and step 0.1 there are 100
    // steps, so n = 101 and the width is unchanged. 200 steps widen the slider by 100. Fewer than
    // 39 steps count as 101 positions, and more than 256 positions leave the width alone.
    const double exactSteps = (maximum - minimum) / step + 0.01;
    const long long steps = exactSteps < 1e9 ? static_cast<long long>(exactSteps) : 1000000000LL;
    const long long n = steps >= 39 ? steps + 1 : 101;
    if (n <= 256) SetWidth(w0 + static_cast<int>(n - 101));
    ConnectToDialog("2sliderMoved(int)", "1OnSliderMoved()", false);
    if (notifyOnValueChange) ConnectToDialog("2valueChanged(int)", "1OnSliderChanged()", false);
    internal::NoFocusOnNonModal(this);
}

double TQADM_Slider::GetValue() const { return value() / fScale; }

void TQADM_Slider::SetValue(double v) {
    // Signals are blocked, so neither sliderMoved nor valueChanged reaches the dialog.
    const QSignalBlocker blocker(this);
    setValue(ToPosition(v, fScale));
}

}  // namespace qTQADM
