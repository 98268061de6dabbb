// Where the host look places the parts of its complex controls: step buttons at the left of a
// spin box, a 16-pixel arrow area at the right of a combo box, the buttons, groove and thumb of a
// scroll bar, the groove and handle of a slider.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QStyleOption>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QSpectrumWidgetKinds.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumMetrics;

// Spin box: the frame and a field without buttons are not mirrored.
QRect SpinBoxRect(const QStyle* proxy, const QStyleOptionSpinBox* spin, QStyle::SubControl sub, const QWidget* widget,
                  bool* mirror) {
    // f is the frame width, or 0 without a frame. b is a one-pixel overhang that lets framed step
    // buttons reach one pixel into the frame.
    const int f = spin->frame ? proxy->pixelMetric(QStyle::PM_SpinBoxFrameWidth, spin, widget) : 0;
    const int b = f != 0 ? 1 : 0;
    const QRect& r = spin->rect;
    // d is half the inner height, rounded up. For example, height 24 (top 0, bottom 23) and f 2
    // give d = 10. Up then spans rows 1..11 and down spans rows 12..22, meeting without overlap.
    const int d = (r.height() - 2 * f + 1) / 2;
    const bool noButtons = spin->buttonSymbols == QAbstractSpinBox::NoButtons;
    switch (sub) {
        // The frame always takes the full rect and is never mirrored.
        case QStyle::SC_SpinBoxFrame: *mirror = false; return r;
        case QStyle::SC_SpinBoxEditField:
            if (noButtons) {
                *mirror = false;
                return QRect(QPoint(r.left() + f, r.top() + f + 1), QPoint(r.right() - f, r.bottom() - f - 1));
            }
            // With buttons, the field starts after the kSpinButtonWidth button column and keeps
            // one pixel clear at top and bottom. Mirroring stays on, so right-to-left puts the
            // buttons on the right.
            return QRect(QPoint(r.left() + f + kSpinButtonWidth, r.top() + f + 1), QPoint(r.right() - f, r.bottom() - f - 1));
        case QStyle::SC_SpinBoxUp:
            // No buttons means an empty rect, which subControlRect returns unmirrored.
            if (noButtons) return QRect();
            return QRect(QPoint(r.left() + f - b, r.top() + f - b),
                         QPoint(r.left() + f + kSpinButtonWidth - 1, r.top() + f + d - 1));
        case QStyle::SC_SpinBoxDown:
            if (noButtons) return QRect();
            return QRect(QPoint(r.left() + f - b, r.bottom() - f - d + 1),
                         QPoint(r.left() + f + kSpinButtonWidth - 1, r.bottom() - f + b));
        default: return QRect();
    }
}

QRect ComboBoxRect(const QStyle* proxy, const QStyleOptionComboBox* combo, QStyle::SubControl sub,
                   const QWidget* widget, bool* mirror) {
    const int f = combo->frame ? proxy->pixelMetric(QStyle::PM_ComboBoxFrameWidth, combo, widget) : 0;
    // The edit field sits one pixel further in than the frame, or flush with the rect when there
    // is no frame.
    const int e = combo->frame ? f + 1 : 0;
    const QRect& r = combo->rect;
    switch (sub) {
        case QStyle::SC_ComboBoxFrame: *mirror = false; return r;
        // The popup area is one pixel narrower on each side and keeps the full height.
        case QStyle::SC_ComboBoxListBoxPopup: return QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.bottom()));
        case QStyle::SC_ComboBoxArrow:
            // The arrow area is kComboArrowWidth wide, at the trailing side inside the frame. The
            // edit field ends just before it.
            return QRect(QPoint(r.right() - f - kComboArrowWidth + 1, r.top() + f), QPoint(r.right() - f, r.bottom() - f));
        case QStyle::SC_ComboBoxEditField:
            return QRect(QPoint(r.left() + e, r.top() + e), QPoint(r.right() - e - kComboArrowWidth, r.bottom() - e));
        default: return QRect();
    }
}

// Scroll bar. With both buttons at one end, groove and thumb end before the two buttons, so that
// the thumb never lies under a button and can always be grabbed.
QRect ScrollBarRect(const QStyle* proxy, const QStyleOptionSlider* bar, QStyle::SubControl sub, const QWidget* widget) {
    // A bar that is not part of a scroll area is laid out inside a one-pixel inset on every side.
    const QRect w = IsScrollAreaBar(widget) ? bar->rect : bar->rect.adjusted(1, 1, -1, -1);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int n = horizontal ? w.width() : w.height();
    const int k = horizontal ? w.height() : w.width();
    // Each button is a square as long as the bar is thick, but at most half the bar's length, so
    // two buttons always fit. For example, 200x16 gives s = 16, while 20x16 gives s = 10.
    const int s = std::max(0, std::min(k, n / 2));
    const bool oneSide = proxy->styleHint(QSpectrumStyle::kSliderButtonsOnSameSideHint, bar, widget) != 0;
    const int startInset = oneSide ? 0 : s;
    // With both buttons at the end, the groove starts at 0 and stops 2s short. Otherwise s is kept
    // clear at each end.
    const int endInset = oneSide ? 2 * s : s;

    // Offsets `from` to `to` (inclusive) along the bar from the start of w, across all of it.
    auto along = [&](int from, int to) {
        if (horizontal) return QRect(QPoint(w.left() + from, w.top()), QPoint(w.left() + to, w.bottom()));
        return QRect(QPoint(w.left(), w.top() + from), QPoint(w.right(), w.top() + to));
    };

    switch (sub) {
        case QStyle::SC_ScrollBarAddLine: return along(n - s, n - 1);
        // The add button always takes the last s pixels. The sub button sits either just before it
        // or in the first s pixels.
        case QStyle::SC_ScrollBarSubLine: return oneSide ? along(n - 2 * s, n - s - 1) : along(0, s - 1);
        case QStyle::SC_ScrollBarGroove: return along(startInset, n - endInset - 1);
        case QStyle::SC_ScrollBarAddPage:
        case QStyle::SC_ScrollBarSubPage:
        case QStyle::SC_ScrollBarSlider: break;
        default: return QRect();
    }
    // An empty or inverted range has no page areas and no thumb, so those rects are empty.
    if (bar->minimum >= bar->maximum) return QRect();

    const int available = std::max(0, n - startInset - endInset);
    // Computed in long long so that maximum minus minimum, and available times pageStep, cannot
    // overflow int.
    const long long range = static_cast<long long>(bar->maximum) - bar->minimum;
    const long long pageStep = std::max(0, bar->pageStep);
    // The thumb length is proportional to the page's share of range plus page. For example,
    // available 168, range 100 and pageStep 20 give 168*20/120 = 28.
    const long long proportional = static_cast<long long>(available) * pageStep / (range + pageStep);
    const int sliderMin = proxy->pixelMetric(QStyle::PM_ScrollBarSliderMin, bar, widget);
    // A range beyond kScrollBarMaxProportionalRange, or a length below the minimum metric, uses
    // the minimum length. The length is then capped at the available space.
    int length = (range > kScrollBarMaxProportionalRange || proportional < sliderMin) ? sliderMin
                                                                                       : static_cast<int>(proportional);
    length = std::min(length, available);
    // Maps the position onto the space left beside the thumb, then offsets it by the start inset.
    // Continuing the example with split buttons, s = 16 and the value at mid-range place the thumb
    // at 16+70 = 86..113.
    const int start = QSpectrumStyle::SliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                              available - length, bar->upsideDown) +
                      startInset;
    const int end = start + length;
    switch (sub) {
        case QStyle::SC_ScrollBarSlider: {
            const QRect thumb = along(start, end - 1);
            // The thumb is one pixel narrower than the bar on each side across it.
            return horizontal ? thumb.adjusted(0, 1, 0, -1) : thumb.adjusted(1, 0, -1, 0);
        }
        // The sub page runs from the groove start to just before the thumb and the add page from
        // just after it to the groove end. A thumb at an end leaves an invalid page rect, which is
        // returned unmirrored.
        case QStyle::SC_ScrollBarSubPage: return along(startInset, start - 1);
        default: return along(end, n - endInset - 1);
    }
}

QRect SliderRect(const QStyle* proxy, const QStyleOptionSlider* slider, QStyle::SubControl sub, const QWidget* widget) {
    const QRect& r = slider->rect;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    switch (sub) {
        case QStyle::SC_SliderGroove:
            if (horizontal) {
                // The groove is two pixels thick, centred across the slider and inset at both ends
                // by kSliderGrooveEndInset.
                const int v = r.top() + r.height() / 2;
                return QRect(QPoint(r.left() + kSliderGrooveEndInset, v - 1), QPoint(r.right() - kSliderGrooveEndInset, v));
            } else {
                const int c = r.left() + r.width() / 2;
                return QRect(QPoint(c - 1, r.top() + kSliderGrooveEndInset), QPoint(c, r.bottom() - kSliderGrooveEndInset));
            }
        case QStyle::SC_SliderHandle: {
            const int length = proxy->pixelMetric(QStyle::PM_SliderLength, slider, widget);
            const int thickness = proxy->pixelMetric(QStyle::PM_SliderControlThickness, slider, widget);
            const int space = proxy->pixelMetric(QStyle::PM_SliderSpaceAvailable, slider, widget);
            // The handle position comes from the value mapped over the proxy's available-space
            // metric. Across the slider the handle is centred, but never placed before the rect's
            // edge.
            const int position = QSpectrumStyle::SliderPositionFromValue(slider->minimum, slider->maximum,
                                                                         slider->sliderPosition, space,
                                                                         slider->upsideDown);
            if (horizontal) {
                return QRect(r.left() + position, r.top() + std::max(0, (r.height() - thickness) / 2), length, thickness);
            }
            return QRect(r.left() + std::max(0, (r.width() - thickness) / 2), r.top() + position, thickness, length);
        }
        default: return QRect();
    }
}

}  // namespace

// Each helper lays out left-to-right. The result is then mirrored for right-to-left unless the
// helper turned mirroring off or the rect is invalid. A wrong option type gives an empty rect, and
// other controls go to QCommonStyle.
QRect QSpectrumStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                     const QWidget* widget) const {
    bool mirror = true;
    QRect result;
    switch (control) {
        case CC_SpinBox: {
            const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
            if (!spin) return QRect();
            result = SpinBoxRect(proxy(), spin, sub, widget, &mirror);
            break;
        }
        case CC_ComboBox: {
            const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            if (!combo) return QRect();
            result = ComboBoxRect(proxy(), combo, sub, widget, &mirror);
            break;
        }
        case CC_ScrollBar: {
            const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            if (!bar) return QRect();
            result = ScrollBarRect(proxy(), bar, sub, widget);
            break;
        }
        case CC_Slider: {
            const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            if (!slider) return QRect();
            result = SliderRect(proxy(), slider, sub, widget);
            break;
        }
        default: return QCommonStyle::subControlRect(control, option, sub, widget);
    }
    if (!mirror || !result.isValid()) return result;
    return visualRect(option->direction, option->rect, result);
}

// Grows a section by one pixel toward its predecessor so that neighbours draw their border on a
// shared line. In an item view it also grows over the view's frame.
QRect QSpectrumStyle::HeaderSectionRect(const QStyleOptionHeader* header, const QWidget* widget) {
    QRect rect = header->rect;
    const bool horizontal = header->state & State_Horizontal;
    const bool rightToLeft = header->direction == Qt::RightToLeft;
    const bool last = header->position == QStyleOptionHeader::End ||
                      header->position == QStyleOptionHeader::OnlyOneSection;
    const bool notFirst = header->position == QStyleOptionHeader::Middle || header->position == QStyleOptionHeader::End;
    // A vertical header's predecessor lies above. A horizontal one's lies to the left, or to the
    // right in right-to-left.
    auto towardPredecessor = [&] {
        if (!horizontal) {
            rect.setTop(rect.top() - 1);
        } else if (rightToLeft) {
            rect.setRight(rect.right() + 1);
        } else {
            rect.setLeft(rect.left() - 1);
        }
    };
    // Inside an item view, a horizontal section also grows one pixel up, and a vertical one one
    // pixel left. The last section also grows one pixel past its trailing end. Every section
    // reaches toward its predecessor, so a left-to-right Middle section at x 50..99, y 0..19
    // becomes x 49..99, y -1..19.
    if (widget && qobject_cast<const QAbstractItemView*>(widget->parentWidget())) {
        if (horizontal) {
            rect.setTop(rect.top() - 1);
            if (last) {
                if (rightToLeft) rect.setLeft(rect.left() - 1);
                else rect.setRight(rect.right() + 1);
            }
        } else {
            rect.setLeft(rect.left() - 1);
            if (last) rect.setBottom(rect.bottom() + 1);
        }
        towardPredecessor();
    } else if (notFirst) {
        towardPredecessor();
    }
    return rect;
}

}  // namespace TQADMQtManager
