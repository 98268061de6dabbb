// Where a value lies along a slider or scroll bar, and the tick marks of a slider. Qt's own mapping
// computes the range in an int: a range of 2^31 divides by zero and wider ones overflow, putting the
// handle far off the bar. Here every range an int pair can span maps in 64 bits.
#include <QPainter>
#include <QSlider>
#include <QStyleOption>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"

namespace TQADMQtManager {

using namespace SpectrumMetrics;

int QSpectrumStyle::SliderPositionFromValue(int minimum, int maximum, int value, int span, bool upsideDown) {
    if (span <= 0 || value < minimum || maximum <= minimum) return 0;
    if (value > maximum) return upsideDown ? span : 0;
    const qint64 range = static_cast<qint64>(maximum) - minimum;
    const qint64 p = upsideDown ? static_cast<qint64>(maximum) - value : static_cast<qint64>(value) - minimum;
    // As Qt rounds: to the nearest pixel for ranges up to SpectrumMetrics::kSliderExactRange,
    // truncated beyond. p x span stays below 2^63 (p < 2^32, span < 2^31).
    if (range > SpectrumMetrics::kSliderExactRange) return static_cast<int>(p * span / range);
    return static_cast<int>((2 * p * span + range) / (2 * range));
}

void QSpectrumStyle::DrawSliderTickmarks(const QStyleOptionSlider* slider, QPainter* painter,
                                         const QWidget* widget) const {
    const int ticks = slider->tickPosition;
    if (!(ticks & (QSlider::TicksAbove | QSlider::TicksBelow))) return;
    const int tickOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int length = proxy()->pixelMetric(PM_SliderLength, slider, widget);
    const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, slider, widget);
    const int available = proxy()->pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    const qint64 minimum = slider->minimum;
    const qint64 maximum = slider->maximum;

    // As the common style places them: every interval from the minimum (the tick interval, else the
    // single step, else the page step when single steps lie too close together), and one at the
    // maximum when the last interval ends one past it; placed as the common style does, without
    // reversal for upside-down sliders.
    auto position = [&](qint64 value) {
        return SliderPositionFromValue(slider->minimum, slider->maximum, static_cast<int>(value), available, false);
    };
    qint64 interval = slider->tickInterval;
    if (interval <= 0) {
        interval = slider->singleStep;
        const qint64 next = std::min(maximum, minimum + std::max<qint64>(interval, 0));
        if (position(next) - position(minimum) < kSliderTickMinDistance) interval = slider->pageStep;
    }
    if (interval <= 0) interval = 1;
    // Ticks closer than a pixel ink every pixel anyway: no more of them than the slider has pixels.
    interval = std::max(interval, (maximum - minimum) / std::max(1, available));

    const int middle = length / 2;
    const QRect& r = slider->rect;
    painter->save();
    painter->translate(r.x(), r.y());
    painter->setPen(slider->palette.windowText().color());
    for (qint64 v = minimum; v <= maximum + 1; v += interval) {
        if (v == maximum + 1 && interval == 1) break;
        const int at = position(std::min(v, maximum)) + middle;
        if (slider->orientation == Qt::Horizontal) {
            if (ticks & QSlider::TicksAbove) painter->drawLine(at, 0, at, tickOffset - kSliderTickAboveGap);
            if (ticks & QSlider::TicksBelow) {
                painter->drawLine(at, tickOffset + thickness + kSliderTickBelowGap, at, r.height() - 1);
            }
        } else {
            if (ticks & QSlider::TicksAbove) painter->drawLine(0, at, tickOffset - kSliderTickAboveGap, at);
            if (ticks & QSlider::TicksBelow) {
                painter->drawLine(tickOffset + thickness + kSliderTickBelowGap, at, r.width() - 1, at);
            }
        }
    }
    painter->restore();
}

}  // namespace TQADMQtManager
