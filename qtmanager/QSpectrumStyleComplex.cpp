// The host look's complex controls: spin boxes with their step buttons at the left, combo boxes,
// slim scroll bars, sliders with a round handle, tool buttons with a menu indicator, group boxes.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleOption>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QSpectrumWidgetKinds.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumElement;

// The colour group of an editable field's base: disabled, active while focused, else inactive.
QPalette::ColorGroup FieldGroup(QStyle::State state) {
    // A disabled field takes the Disabled group whatever its focus; an enabled one uses Active
    // only while focused, so an enabled, unfocused field gets its Base colour from the Inactive
    // group.
    if (!(state & QStyle::State_Enabled)) return QPalette::Disabled;
    return (state & QStyle::State_HasFocus) ? QPalette::Active : QPalette::Inactive;
}

// A sub-control's state: the full state only when it is the active one.
QStyle::State SubControlState(const QStyleOptionComplex* option, QStyle::SubControl sub) {
    // Only the sub-control under the mouse or being pressed keeps hover and sunken; every other
    // part has both cleared. For example, with the scroll bar's add-line button pressed, the thumb
    // and the sub-line button are drawn neither hovered nor pressed.
    if (option->activeSubControls & sub) return option->state;
    return option->state & ~(QStyle::State_MouseOver | QStyle::State_Sunken);
}

}  // namespace

// Paints the edit field's base, then each step button (divider line, body, arrow or plus/minus
// glyph), and the frame last so that it lies over the buttons' outer edges.
void QSpectrumStyle::DrawSpinBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spin) return;
    if (spin->subControls & SC_SpinBoxEditField) {
        const QRect field = proxy()->subControlRect(CC_SpinBox, spin, SC_SpinBoxEditField, widget);
        // Grown by one pixel on every side so the base reaches under the frame drawn at the end.
        painter->fillRect(field.adjusted(-1, -1, 1, 1), spin->palette.color(FieldGroup(spin->state), QPalette::Base));
    }

    // The loop changes the pen; save and restore keep that from leaking to the caller's painter.
    painter->save();
    // Each button's glyph gets this copy with its own state and rect, so the caller's option stays
    // as given.
    QStyleOptionSpinBox copy(*spin);
    const bool plusMinus = spin->buttonSymbols == QAbstractSpinBox::PlusMinus;
    struct Step {
        SubControl sub;
        QAbstractSpinBox::StepEnabledFlag enabledFlag;
        PrimitiveElement arrow;
        PrimitiveElement symbol;
        bool up;
    };
    // Each entry pairs a button with the stepEnabled flag that governs it and with its arrow and
    // plus/minus glyphs.
    const Step steps[] = {
        {SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, PE_IndicatorSpinUp, PE_IndicatorSpinPlus, true},
        {SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, PE_IndicatorSpinDown, PE_IndicatorSpinMinus, false},
    };
    for (const Step& step : steps) {
        if (!(spin->subControls & step.sub)) continue;
        const QRect r = proxy()->subControlRect(CC_SpinBox, spin, step.sub, widget);
        if (r.isEmpty()) continue;
        const bool active = spin->activeSubControls & step.sub;
        State state = spin->state;
        // When the box cannot step that way, for example the up button with the value at its
        // maximum, the button is drawn disabled.
        if (!(spin->stepEnabled & step.enabledFlag)) state &= ~State_Enabled;
        // Only the active button of a sunken box looks pressed. For example, while the down button
        // is held, it gets On and Sunken and the up button loses both.
        if ((spin->state & State_Sunken) && active) {
            state |= State_On;
        } else {
            state &= ~(State_On | State_Sunken);
        }
        if (!active) state &= ~State_MouseOver;
        copy.state = state;

        // A one-pixel divider down the button's right column; the half-pixel offset makes the line
        // cover exactly that column.
        painter->setPen(SolidPen(sControlFrameCtlColors[0], 1));
        painter->drawLine(QPointF(r.right() + 0.5, r.top() + 0.5), QPointF(r.right() + 0.5, r.bottom() + 0.5));

        QColor body;
        // Indices follow the colour sets' order: pressed takes entry 3 of the multi-button set,
        // hovered 1, normal 0, disabled 2.
        if (state & State_Sunken) {
            body = sMultiButtonBodyCtlColors[3];
        } else if (state & State_Enabled) {
            body = sControlBodyCtlColors[(state & State_MouseOver) ? 1 : 0];
        } else {
            body = sControlBodyCtlColors[2];
        }
        // The outer column and the outer row belong to the frame.
        const QRect inner = step.up ? QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom()))
                                    : QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.bottom() - 1));
        painter->fillRect(inner, body);

        // The glyph is drawn inside the button rect shrunk by the inset constants on each side.
        copy.rect = r.adjusted(kSpinArrowInsetX, kSpinArrowInsetY, -kSpinArrowInsetX, -kSpinArrowInsetY);
        // PlusMinus symbols pick the plus and minus glyphs, every other setting the arrows; going
        // through proxy() lets a proxy style replace them.
        proxy()->drawPrimitive(plusMinus ? step.symbol : step.arrow, &copy, painter, widget);
    }
    painter->restore();

    if ((spin->subControls & SC_SpinBoxFrame) && spin->frame) {
        QStyleOptionSpinBox frame(*spin);
        const auto* box = qobject_cast<const QAbstractSpinBox*>(widget);
        // A read-only box loses focus in its frame's state, so its frame never takes the focus
        // look.
        if (box && box->isReadOnly()) frame.state &= ~State_HasFocus;
        DrawControlFrame(frame.rect, &frame, painter, widget, false);
    }
}

// Paints the editable field's base, the arrow area (or the whole box when it is not editable) and
// then the frame over both.
void QSpectrumStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo) return;
    const State state = combo->state;
    const bool enabled = state & State_Enabled;
    if (combo->editable && (combo->subControls & SC_ComboBoxEditField)) {
        const QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        painter->fillRect(field.adjusted(-1, -1, 1, 1), combo->palette.color(FieldGroup(state), QPalette::Base));
    }
    if (combo->subControls & SC_ComboBoxArrow) {
        const QRect arrow = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        // Focus counts as hover here: entry 2 when disabled, 1 when hovered or focused, else 0.
        const int entry = !enabled ? 2 : ((state & (State_MouseOver | State_HasFocus)) ? 1 : 0);
        const QColor body = sControlBodyCtlColors[entry];
        // An editable box fills only the arrow area and parts it from the field with a vertical
        // line on its left edge.
        if (combo->editable) {
            painter->fillRect(arrow, body);
            painter->save();
            AntialiasingSwitch antialiasing(painter);
            painter->setPen(SolidPen(ResolveControlColor(sControlFrameCtlColors, 3, state, false), 1));
            painter->drawLine(QPointF(arrow.left() + 0.5, arrow.top() + 0.5),
                              QPointF(arrow.left() + 0.5, arrow.bottom() + 0.5));
            painter->restore();
        } else {
            // The whole box reads as one button.
            const int inset = combo->frame ? SpectrumMetrics::kFrameWidth : 0;
            painter->fillRect(combo->rect.adjusted(inset, inset, -inset, -inset), body);
        }
        // The centre is computed in integers before the offset: left 100 and right 115 give 107,
        // not 107.5.
        const qreal x = (arrow.left() + arrow.right()) / 2 - kComboArrowLeft;
        const qreal y = (arrow.top() + arrow.bottom()) / 2 - kComboArrowTop;
        DrawArrow(QRectF(x, y, kComboArrowWidth, kComboArrowHeight), Qt::DownArrow, combo, painter, false);
    }
    // Drawn last so the frame covers the edges of the fills above.
    if ((combo->subControls & SC_ComboBoxFrame) && combo->frame) {
        DrawControlFrame(combo->rect, combo, painter, widget, false);
    }
}

// A filled track with only the thumb and the arrows on it; a stand-alone bar gets an outline.
void QSpectrumStyle::DrawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar) return;
    // A bar inside a scroll area fills its whole rect; a stand-alone bar keeps a one-pixel border
    // free for the outline drawn at the end.
    const bool inScrollArea = IsScrollAreaBar(widget);
    const QRect track = inScrollArea ? bar->rect : bar->rect.adjusted(1, 1, -1, -1);
    painter->fillRect(track, sControlBodyCtlColors[(bar->state & State_Enabled) ? 0 : 2]);

    QStyleOptionSlider copy(*bar);
    const struct {
        SubControl sub;
        ControlElement element;
    } parts[] = {{SC_ScrollBarSlider, CE_ScrollBarSlider},
                 {SC_ScrollBarAddLine, CE_ScrollBarAddLine},
                 {SC_ScrollBarSubLine, CE_ScrollBarSubLine}};
    // Thumb, then add-line, then sub-line, each through the proxy with its own rect and with hover
    // or press only when it is the active part.
    for (const auto& part : parts) {
        if (!(bar->subControls & part.sub)) continue;
        const QRect r = proxy()->subControlRect(CC_ScrollBar, bar, part.sub, widget);
        if (r.isEmpty()) continue;
        copy.rect = r;
        copy.state = SubControlState(bar, part.sub);
        proxy()->drawControl(part.element, &copy, painter, widget);
    }

    // A square outline in the window colour goes down first and the antialiased rounded outline
    // over it, so the corners outside the rounded line show the window colour rather than the
    // track.
    if (!inScrollArea) {
        painter->save();
        const QRectF outline = Inset(bar->rect, SpectrumShape::kFlatFrameInset);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(SolidPen(sWindowBgColor, 1));
        painter->drawRect(outline);
        AntialiasingSwitch antialiasing(painter);
        painter->setPen(SolidPen(ResolveControlColor(sControlFrameCtlColors, 3, bar->state, false), 1));
        painter->drawRoundedRect(outline, SpectrumShape::kCornerRadius, SpectrumShape::kCornerRadius);
        painter->restore();
    }
}

void QSpectrumStyle::DrawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider) return;
    if (slider->subControls & SC_SliderGroove) {
        const QRect groove = proxy()->subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
        painter->fillRect(groove, ResolveControlColor(sSliderGroove, 3, slider->state, false));
    }
    if (slider->subControls & SC_SliderTickmarks) {
        QStyleOptionSlider ticks(*slider);
        ticks.subControls = SC_SliderTickmarks;
        // The ticks use the palette's Dark colour, from the Active group when enabled and the
        // Disabled group otherwise, placed in the copy's WindowText role.
        const QPalette::ColorGroup group = (slider->state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
        ticks.palette.setColor(QPalette::WindowText, slider->palette.color(group, QPalette::Dark));
        DrawSliderTickmarks(&ticks, painter, widget);
    }
    if (slider->subControls & SC_SliderHandle) {
        const QRect handle = proxy()->subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
        // The handle never takes a pressed look; it shows hover only while it is the active
        // sub-control.
        const State state = SubControlState(slider, SC_SliderHandle) & ~State_Sunken;
        painter->save();
        AntialiasingSwitch antialiasing(painter);
        painter->setPen(Qt::NoPen);
        painter->setBrush(sWindowBgColor);  // a halo that parts the handle from the groove
        // A window-coloured ellipse larger by the halo on every side goes under the handle.
        painter->drawEllipse(QRectF(handle.adjusted(-kSliderHandleHalo, -kSliderHandleHalo, kSliderHandleHalo,
                                                    kSliderHandleHalo)));
        // The two-entry indicator set, with focus taken into account.
        painter->setBrush(ResolveControlColor(sIndicatorCtlColors, 2, state, true));
        painter->drawEllipse(QRectF(handle));
        painter->restore();
    }
}

void QSpectrumStyle::DrawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!button) return;
    QStyleOptionToolButton copy(*button);
    // The common style would draw its own indicator; the host look draws a small one of its own.
    const bool ownIndicator =
        (button->features & QStyleOptionToolButton::HasMenu) && !(button->subControls & SC_ToolButtonMenu);
    if (ownIndicator) copy.features &= ~QStyleOptionToolButton::HasMenu;
    QCommonStyle::drawComplexControl(CC_ToolButton, &copy, painter, widget);
    if (!ownIndicator) return;

    const int m = proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget);
    // A widget whose property is unset or 0 counts as plain, since an invalid QVariant converts to
    // 0.
    const bool plain = widget && widget->property(kPropButtonStyleHint).toInt() == 0;
    const int o = plain ? kToolButtonMenuOffsetPlain : kToolButtonMenuOffset;
    const QRect& r = button->rect;
    // The indicator's bottom-right corner sits at the button's bottom-right corner moved by the
    // offset o; the rect's top-left lies m pixels up and left of that, adjusted by the arrow
    // constants.
    copy.rect = QRect(QPoint(r.right() + o - m + kToolButtonMenuArrowLeft, r.bottom() + o - m + kToolButtonMenuArrowTop),
                      QPoint(r.right() + o - 1, r.bottom() + o - 1));
    // Set back on the copy for the indicator primitive after being cleared for the common style.
    copy.features |= QStyleOptionToolButton::HasMenu;
    const qreal opacity = painter->opacity();
    // The indicator is drawn fainter, and the painter's opacity is restored afterwards so later
    // painting is unaffected.
    painter->setOpacity(opacity * kToolButtonMenuOpacity);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &copy, painter, widget);
    painter->setOpacity(opacity);
}

void QSpectrumStyle::DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group) return;
    const QRect label = proxy()->subControlRect(CC_GroupBox, group, SC_GroupBoxLabel, widget);
    const QRect check = proxy()->subControlRect(CC_GroupBox, group, SC_GroupBoxCheckBox, widget);

    if (group->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        // Copies the shared option fields (state, palette, rect and the rest), then the
        // frame-specific ones, and finally takes the frame's own rect.
        frame.QStyleOption::operator=(*group);
        frame.features = group->features;
        frame.lineWidth = group->lineWidth;
        frame.midLineWidth = group->midLineWidth;
        frame.rect = proxy()->subControlRect(CC_GroupBox, group, SC_GroupBoxFrame, widget);
        // With a title, the clip cuts out the label, widened by the title gap on both sides and
        // joined with the check box when there is one, so the frame line breaks around the title.
        if (!group->text.isEmpty()) {
            // The frame stops short of the title on both sides.
            QRect title = label;
            if (group->subControls & SC_GroupBoxCheckBox) title = title.united(check);
            title.adjust(-kGroupBoxTitleGap, 0, kGroupBoxTitleGap, 0);
            painter->save();
            painter->setClipRegion(QRegion(group->rect).subtracted(QRegion(title)));
            proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
            painter->restore();
        } else {
            proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        }
    }
    if ((group->subControls & SC_GroupBoxLabel) && !group->text.isEmpty()) {
        // Shortcut letters are underlined only when the style hint asks for it.
        const int mnemonic = proxy()->styleHint(SH_UnderlineShortcut, group, widget) ? Qt::TextShowMnemonic
                                                                                      : Qt::TextHideMnemonic;
        // Horizontal centring is always added to the box's own alignment.
        proxy()->drawItemText(painter, label, static_cast<int>(group->textAlignment) | Qt::AlignHCenter | mnemonic,
                              group->palette, group->state & State_Enabled, group->text, QPalette::WindowText);
    }
    if (group->subControls & SC_GroupBoxCheckBox) {
        QStyleOptionButton box;
        // The check box takes the group box's state and palette, so its check state and enabling
        // follow the box.
        box.QStyleOption::operator=(*group);
        box.rect = check;
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
    }
}

}  // namespace TQADMQtManager
