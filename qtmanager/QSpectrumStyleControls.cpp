// The host look's control elements: push-button bevels and labels, tool-button labels, the size
// grip, scroll-bar arrows and thumbs, the combo box's label and shaped frames.
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTextEdit>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumPaintSupport.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumElement;

// Chooses between showing and hiding '&' mnemonic underlines from the style's SH_UnderlineShortcut
// hint, so every label below underlines shortcuts only when the style asks for it.
int MnemonicFlag(const QStyle* style, const QStyleOption* option, const QWidget* widget) {
    return style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic
                                                                          : Qt::TextHideMnemonic;
}

// Gives true only for a read-only QTextEdit or QPlainTextEdit. Any other widget, or a null widget
// (qobject_cast then yields null), gives false.
bool IsReadOnlyTextEdit(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) return edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return edit->isReadOnly();
    return false;
}

}  // namespace

// A flat button, or an option that is not a button option, gets no bevel at all. The save/restore
// pair keeps painter changes made by DrawButtonFrame out of later drawing.
void QSpectrumStyle::DrawPushButtonBevel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || (button->features & QStyleOptionButton::Flat)) return;
    painter->save();
    DrawButtonFrame(button->rect, button, painter, widget, true);
    painter->restore();
}

void QSpectrumStyle::DrawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) return;
    const State state = button->state;
    const bool flat = button->features & QStyleOptionButton::Flat;
    QRect r = button->rect;
    // A pressed or checked button moves its whole label by the proxy's shift metrics. The button's
    // own rect stays unshifted, and the icon and text are mirrored against it below.
    if (state & (State_Sunken | State_On)) {
        r.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, button, widget),
                    proxy()->pixelMetric(PM_ButtonShiftVertical, button, widget));
    }
    int flags = MnemonicFlag(proxy(), button, widget) | Qt::AlignVCenter;
    // With no icon, the text is centred both ways. With an icon, the icon and text are centred as
    // one block and the text is left-aligned after the icon.
    if (button->icon.isNull()) {
        flags |= Qt::AlignHCenter;
    } else {
        QSize size;
        const QPixmap pixmap =
            GetIconPixmap(button->icon, button->iconSize, &size, widget, state & State_Enabled, state & State_On);
        // The block width is the text width plus the gap, or 0 without text, so a lone icon is
        // centred. For example, with r 100 wide, a 16-pixel icon, 40-pixel text and a gap of 4,
        // the icon starts (100-16-44)/2 = 20 in. The text then starts at 20+16+4 = 40 and ends at
        // 80.
        const int group =
            button->text.isEmpty() ? 0 : button->fontMetrics.size(flags, button->text).width() + kIconTextGap;
        const QRect icon(r.left() + (r.width() - size.width() - group) / 2, r.top() + (r.height() - size.height()) / 2,
                         size.width(), size.height());
        // The icon is laid out left-to-right and mirrored by visualRect for right-to-left buttons.
        // The text rect is mirrored the same way when it is drawn.
        painter->drawPixmap(visualRect(button->direction, button->rect, icon), pixmap);
        r.setLeft(icon.right() + 1 + kIconTextGap);
        flags |= Qt::AlignLeft;
    }
    // Takes the menu indicator's width off the text area's right side, so the text does not run
    // under the indicator.
    if (button->features & QStyleOptionButton::HasMenu) {
        r.setRight(r.right() - proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget));
    }

    QPalette palette = button->palette;
    // A focused button that is neither pressed nor flat draws its text in the focus colour.
    if ((state & State_HasFocus) && !(state & State_Sunken) && !flat) {
        palette.setColor(QPalette::ButtonText, sFocusTextColor);
    }
    const bool modal = widget && widget->property(kPropIsModalButton).toBool();
    // A modal button that is pressed, or hovered without focus, draws its text in the window
    // background colour instead.
    if (modal && ((state & State_Sunken) || ((state & State_MouseOver) && !(state & State_HasFocus)))) {
        palette.setColor(QPalette::ButtonText, sWindowBgColor);  // the text stands on the pill's body
    }
    proxy()->drawItemText(painter, visualRect(button->direction, button->rect, r), flags, palette,
                          state & State_Enabled, button->text, QPalette::ButtonText);
}

void QSpectrumStyle::DrawToolButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!button) return;
    const QRect& r = button->rect;
    const bool enabled = button->state & State_Enabled;
    painter->save();
    painter->setFont(button->font);
    // Takes the text-only path when there is text but no icon, or when the style is
    // ToolButtonTextOnly even if an icon exists. The painter is restored before the early return
    // so the save stays balanced.
    if ((button->icon.isNull() && !button->text.isEmpty()) || button->toolButtonStyle == Qt::ToolButtonTextOnly) {
        proxy()->drawItemText(painter, r, Qt::AlignCenter | MnemonicFlag(proxy(), button, widget), button->palette,
                              enabled, button->text, QPalette::ButtonText);
        painter->restore();
        return;
    }
    // Stays 0x0 without an icon, so the offsets below reduce to the fixed gaps alone and the text
    // keeps its place.
    QSize size(0, 0);
    QPixmap pixmap;
    if (!button->icon.isNull()) {
        // Clamps the requested icon size to the button's rect. For example, a 20x30 button with a
        // 24x24 icon size asks for 20x24.
        const QSize wanted(std::min(r.width(), button->iconSize.width()), std::min(r.height(), button->iconSize.height()));
        pixmap = GetIconPixmap(button->icon, wanted, &size, widget, enabled, button->state & State_On);
    }
    const int mnemonic = MnemonicFlag(proxy(), button, widget);
    switch (button->toolButtonStyle) {
        case Qt::ToolButtonIconOnly:
            proxy()->drawItemPixmap(painter, r, Qt::AlignCenter, pixmap);
            break;
        case Qt::ToolButtonTextUnderIcon: {
            // Text-under-icon gives the icon a full-width band at the top, as tall as the picture
            // plus a gap. The text fills the rest, minus one pixel at the bottom.
            const QRect icon(r.left(), r.top(), r.width(), size.height() + kToolButtonIconBelowGap);
            proxy()->drawItemPixmap(painter, icon, Qt::AlignCenter, pixmap);
            const QRect text = r.adjusted(0, size.height() + kToolButtonIconBelowGap, 0, -1);
            proxy()->drawItemText(painter, text, Qt::AlignCenter | mnemonic, button->palette, enabled, button->text,
                                  QPalette::ButtonText);
            break;
        }
        // Covers text-beside-icon and every other style. The icon gets a band at the leading edge
        // and the text starts after the icon width plus kToolButtonTextBeside. Both rects are
        // mirrored for right-to-left.
        default: {
            const QRect icon(r.left(), r.top(), size.width() + kToolButtonIconBesideArea, r.height());
            proxy()->drawItemPixmap(painter, visualRect(button->direction, r, icon), Qt::AlignCenter, pixmap);
            const QRect text = r.adjusted(size.width() + kToolButtonTextBeside, 0, 0, 0);
            proxy()->drawItemText(painter, visualRect(button->direction, r, text),
                                  Qt::AlignLeft | Qt::AlignVCenter | mnemonic, button->palette, enabled, button->text,
                                  QPalette::ButtonText);
            break;
        }
    }
    painter->restore();
}

// The gripper picture, its top-left corner a picture's size in from the bottom-right corner.
void QSpectrumStyle::DrawSizeGrip(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    // Calls UpdatePixmaps when the size-grip icon is still null, before its picture is taken.
    if (sSizeGripPixmap.isNull()) UpdatePixmaps();
    const QSize size(kSizeGripPicture, kSizeGripPicture);
    const QPixmap pixmap = sSizeGripPixmap.pixmap(size, QIcon::Normal, QIcon::Off);
    const QRect& r = option->rect;
    painter->drawPixmap(QRect(QPoint(r.right() - size.width(), r.bottom() - size.height()), size), pixmap);
    Q_UNUSED(widget);
}

// A scroll-bar button shows only its arrow, short along the bar.
void QSpectrumStyle::DrawScrollBarLine(ControlElement element, const QStyleOption* option, QPainter* painter) const {
    const bool horizontal = option->state & State_Horizontal;
    const QRect& r = option->rect;
    const int thickness = horizontal ? r.height() : r.width();
    // The arrow is inset by half of how far the bar's thickness exceeds the minimum, kept between
    // 0 and the maximum inset. A bar at or below the minimum thickness gets no inset.
    const int inset = std::clamp((thickness - kScrollBarArrowMinThickness) / 2, 0, kScrollBarArrowMaxInset);
    QRectF box = QRectF(r).adjusted(inset, inset, -inset, -inset);
    const qreal across = horizontal ? box.height() : box.width();
    // The arrow's length along the bar is a fixed ratio of its size across the bar. The box is
    // then re-centred on the button's middle with that length.
    const qreal along = kScrollBarArrowLengthRatio * across;
    if (horizontal) {
        box = QRectF(box.center().x() - along / 2, box.top(), along, box.height());
    } else {
        box = QRectF(box.left(), box.center().y() - along / 2, box.width(), along);
    }
    // The add button points down or right and the sub button points up or left.
    const bool add = element == CE_ScrollBarAddLine;
    Qt::ArrowType arrow = add ? Qt::DownArrow : Qt::UpArrow;
    if (horizontal) {
        // A horizontal bar in right-to-left direction swaps the two arrows. For example, the add
        // button of a right-to-left bar points left, since add != true is false.
        const bool forward = add != (option->direction == Qt::RightToLeft);
        arrow = forward ? Qt::RightArrow : Qt::LeftArrow;
    }
    DrawArrow(box, arrow, option, painter, true);
}

void QSpectrumStyle::DrawScrollBarThumb(const QStyleOption* option, QPainter* painter) const {
    if (!qstyleoption_cast<const QStyleOptionSlider*>(option)) return;
    const QRectF r(option->rect);
    // Each radius is at least half the side less one, so the thumb is nearly fully rounded. The
    // ratio gives a larger radius only when it exceeds that bound.
    const qreal ry = std::max(r.height() / 2 - 1, kScrollBarThumbRadiusRatio * r.height());
    const qreal rx = std::max(r.width() / 2 - 1, kScrollBarThumbRadiusRatio * r.width());
    const bool horizontal = option->state & State_Horizontal;
    // Along the bar, the radius is limited to the pill ratio times the cross radius. A long thumb
    // therefore gets round ends, not an ellipse. For example, a horizontal 100x10 thumb keeps rx =
    // 49 only if the pill limit is larger.
    const qreal xRadius = horizontal ? std::min(rx, SpectrumShape::kPillRadiusRatio * ry) : rx;
    const qreal yRadius = horizontal ? ry : std::min(ry, SpectrumShape::kPillRadiusRatio * rx);
    painter->save();
    AntialiasingSwitch antialiasing(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ResolveControlColor(sScrollBarBodyCltColors, 3, option->state, false));
    painter->drawRoundedRect(r, xRadius, yRadius);
    painter->restore();
}

void QSpectrumStyle::DrawComboBoxLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo) return;
    // The edit field comes from the proxy's subControlRect. An empty field draws nothing, and
    // clipping to the field keeps the icon and text out of the arrow area.
    QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    if (field.isEmpty()) return;
    painter->save();
    painter->setClipRect(field);
    if (!combo->currentIcon.isNull()) {
        // The icon area is the icon width plus the gap, placed at the field's leading edge by
        // alignedRect. The field then loses that width on the same side.
        const int areaWidth = combo->iconSize.width() + kIconTextGap;
        const QPixmap pixmap = GetIconPixmap(combo->currentIcon, combo->iconSize, nullptr, widget,
                                             combo->state & State_Enabled, false);
        QRect bounds = field;
        bounds.setRight(field.left() + areaWidth - 1);
        const QRect area = alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                       QSize(areaWidth, field.height()), bounds);
        // In an editable combo the icon area is first filled with the Base brush.
        if (combo->editable) painter->fillRect(area, combo->palette.brush(QPalette::Base));
        proxy()->drawItemPixmap(painter, area, Qt::AlignCenter, pixmap);
        if (combo->direction == Qt::RightToLeft) {
            field.setRight(field.right() - areaWidth);
        } else {
            field.setLeft(field.left() + areaWidth);
        }
    }
    // The current text is drawn only for a non-editable combo with text, one pixel in from each
    // side.
    if (!combo->currentText.isEmpty() && !combo->editable) {
        proxy()->drawItemText(painter, field.adjusted(1, 0, -1, 0),
                              visualAlignment(combo->direction, Qt::AlignLeft | Qt::AlignVCenter), combo->palette,
                              combo->state & State_Enabled, combo->currentText, QPalette::ButtonText);
    }
    painter->restore();
}

// A read-only text view never looks focused.
void QSpectrumStyle::DrawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QStyleOptionFrame* source = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!source) return;
    // Copies the option so focus can be cleared without changing the caller's option. Drawing is
    // then delegated to the proxy's PE_Frame.
    QStyleOptionFrame frame(*source);
    if (IsReadOnlyTextEdit(widget)) frame.state &= ~State_HasFocus;
    proxy()->drawPrimitive(PE_Frame, &frame, painter, widget);
}

}  // namespace TQADMQtManager
