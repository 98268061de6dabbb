// The host look's pixel metrics, contents sizes, style hints, layout spacing, sub-element
// rectangles and disabled icons. Every question not answered here goes to the common style.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "qtmanager/QSpectrumMetrics.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QSpectrumWidgetKinds.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

using namespace SpectrumMetrics;

// Thickness is measured across the slider's travel, so a horizontal slider 20 pixels high gives
// 20, and a vertical one gives its width.
int SliderThickness(const QStyleOptionSlider* slider) {
    return slider->orientation == Qt::Horizontal ? slider->rect.height() : slider->rect.width();
}

// True when the header widget has its sort indicator turned on, or when this section carries an
// indicator itself, so room is reserved even before a sort is chosen.
bool HeaderShowsSortIndicator(const QStyleOptionHeader* header, const QWidget* widget) {
    const auto* view = qobject_cast<const QHeaderView*>(widget);
    return (view && view->isSortIndicatorShown()) || header->sortIndicator != QStyleOptionHeader::None;
}

// The test is on the parent: a header placed inside an item view, not a free-standing header.
bool InItemView(const QWidget* widget) {
    return widget && qobject_cast<const QAbstractItemView*>(widget->parentWidget());
}

// A section with nothing after it, either the end of a row or a lone section.
bool IsLastSection(const QStyleOptionHeader* header) {
    return header->position == QStyleOptionHeader::End || header->position == QStyleOptionHeader::OnlyOneSection;
}

// Middle and end sections have a neighbour before them; beginning and lone sections do not.
bool IsNotFirstSection(const QStyleOptionHeader* header) {
    return header->position == QStyleOptionHeader::Middle || header->position == QStyleOptionHeader::End;
}

// The deprecated margin and spacing metrics are named only here, inside the block where
// deprecation warnings are silenced, and are used everywhere else through these constants.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
constexpr QStyle::PixelMetric kTopLevelMarginMetric = QStyle::PM_DefaultTopLevelMargin;
constexpr QStyle::PixelMetric kChildMarginMetric = QStyle::PM_DefaultChildMargin;
constexpr QStyle::PixelMetric kLayoutSpacingMetric = QStyle::PM_DefaultLayoutSpacing;
QT_WARNING_POP

}  // namespace

int QSpectrumStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // These metrics are tested before the switch, so they take precedence over any case label
    // below.
    if (metric == kTopLevelMarginMetric) return kTopLevelMargin;
    if (metric == kChildMarginMetric) return kChildMargin;
    if (metric == kLayoutSpacingMetric) return kLayoutSpacing;
    switch (metric) {
        case PM_ButtonDefaultIndicator:
        case PM_ButtonShiftHorizontal:
        case PM_MenuScrollerHeight:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuTearoffHeight:
        case PM_TabBarTabShiftHorizontal:
        case PM_TabBarTabShiftVertical:
            // The label neither shifts when pressed nor gets a default-button ring, and menus
            // reserve no scroller, margin or tear-off space.
            return 0;
        case PM_MenuButtonIndicator: return kMenuButtonIndicator;
        case PM_ButtonShiftVertical: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            // Only a flat button moves its label down one pixel when pressed; any other option
            // type, or no option, gives no shift.
            return button && (button->features & QStyleOptionButton::Flat) ? 1 : 0;
        }
        case PM_DefaultFrameWidth:
        case PM_SpinBoxFrameWidth:
        case PM_ComboBoxFrameWidth:
            return kFrameWidth;
        case PM_ScrollBarExtent: return IsScrollAreaBar(widget) ? kScrollAreaBarExtent : kScrollBarExtent;
        case PM_ScrollBarSliderMin: return kScrollBarSliderMin;
        case PM_SliderThickness: return kSliderThickness;
        case PM_SliderControlThickness:
        case PM_SliderLength: {
            const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            // The handle is clamped to the groove's breadth: a horizontal slider 10 pixels high
            // gets min(kSliderHandle, 10). Without a slider option the full handle size is
            // returned.
            return slider ? std::min(kSliderHandle, SliderThickness(slider)) : kSliderHandle;
        }
        case PM_SliderTickmarkOffset: {
            const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            // Half of what remains of the thickness after the inset, using integer division; for
            // example a thickness of 20 and an inset of 6 give 7.
            return slider ? (SliderThickness(slider) - kSliderTickmarkInset) / 2 : kSliderTickmarkOffset;
        }
        case PM_ProgressBarChunkWidth:
        case PM_MenuPanelWidth:
        case PM_HeaderMargin:
            return kOnePixel;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_HeaderMarkSize:
            return kIndicatorSize;
        case PM_HeaderGripMargin: return kHeaderGripMargin;
        case PM_RadioButtonLabelSpacing: return kRadioButtonLabelSpacing;
        case PM_SizeGripSize: return kSizeGripSize;
        case PM_CheckBoxLabelSpacing: return kCheckBoxLabelSpacing;
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return -1;  // the spacing of each pair comes from layoutSpacing
        default: return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

QSize QSpectrumStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                       const QWidget* widget) const {
    // The common style's size is the starting point for every case, and any case whose option cast
    // fails returns it unchanged.
    const QSize base = QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
    switch (type) {
        case CT_PushButton: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (!button) return base;
            int width = base.width(), height = base.height(), minWidth = 0, minHeight = kPushButtonMinHeight;
            // Icon-only buttons skip both dialog branches but can still be resized by the
            // message-dialog rule below.
            if (button->text.isEmpty()) {
                // An icon-only button keeps its width.
            } else if (QtManager::IsOnNonModalDialog(widget)) {
                width += kPanelPushButtonExtraWidth;
                height -= kPanelPushButtonHeightCut;
                minWidth = kPanelPushButtonMinWidth;
                minHeight = kPanelPushButtonMinHeight;
            } else {
                width += kModalPushButtonExtraWidth;
                minWidth = kModalPushButtonMinWidth;
            }
            const QWidget* parent = widget ? widget->parentWidget() : nullptr;
            // This rule runs after the dialog branches and replaces their minimum sizes, so
            // message and progress dialog buttons always use the message sizes, and their height
            // cut adds to any panel cut.
            if (InheritsClass(parent, "TQADM_MessageDialog") || InheritsClass(parent, "QProgressDialog")) {
                height -= kMessagePushButtonHeightCut;
                minWidth = kMessagePushButtonMinWidth;
                minHeight = kMessagePushButtonMinHeight;
            }
            // Each dimension is raised to its minimum; the minimum width stays 0 for icon-only
            // buttons.
            return QSize(std::max(width, minWidth), std::max(height, minHeight));
        }
        case CT_ToolButton: {
            const bool mini = widget && widget->property(kPropButtonStyleHint).toInt() == kMiniButtonStyleHint;
            const int margin = mini ? kMiniToolButtonMargin : kToolButtonMargin;
            // The common style's size is ignored here: the same margin is added once to the width
            // and once to the height of the contents.
            return contentsSize + QSize(margin, margin);
        }
        case CT_ComboBox: {
            const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            if (!combo) return base;
            // Only the height changes, and it is raised to a floor that depends on whether the
            // field draws a frame.
            return QSize(base.width(), std::max(base.height(), combo->frame ? kFramedFieldMinHeight : kFramelessFieldMinHeight));
        }
        case CT_SpinBox: {
            const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
            if (!spin) return base;
            return QSize(base.width(), std::max(base.height(), spin->frame ? kFramedFieldMinHeight : kFramelessFieldMinHeight));
        }
        case CT_LineEdit: {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (!frame) return base;
            // A line edit counts as framed when its option has a positive line width.
            const int minHeight = frame->lineWidth > 0 ? kFramedFieldMinHeight : kFramelessFieldMinHeight;
            return QSize(base.width(), std::max(base.height(), minHeight));
        }
        case CT_MenuItem: {
            const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            if (!item) return base;
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                // A separator gets a fixed square whatever the text or the common style's size.
                return QSize(kMenuSeparatorSize, kMenuSeparatorSize);
            }
            const int fontHeight = item->fontMetrics.height();
            const int iconSize = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
            // The icon size counts only when an icon is present and it is taller than the text;
            // for example a 14-pixel font with a 16-pixel icon gives 16 plus the extra height.
            const int height = (!item->icon.isNull() && iconSize > fontHeight ? iconSize : fontHeight) + kMenuItemExtraHeight;
            const int extra = item->menuItemType == QStyleOptionMenuItem::SubMenu ? kSubMenuItemExtraWidth : kMenuItemExtraWidth;
            // The width is rebuilt from the widest icon column, the contents and an extra that is
            // larger or smaller for submenu items; the common style's width is not used.
            return QSize(item->maxIconWidth + contentsSize.width() + extra, height);
        }
        case CT_SizeGrip: {
            // This calls this class's own metric directly rather than through the proxy, so the
            // grip stays a square of the style's size.
            const int side = QSpectrumStyle::pixelMetric(PM_SizeGripSize, option, widget);
            return QSize(side, side);
        }
        case CT_HeaderSection: {
            const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
            if (!header) return base;
            int width = base.width();
            const int height = base.height();
            if (!header->text.isEmpty()) width += kHeaderTextExtra;
            if (HeaderShowsSortIndicator(header, widget)) width += kHeaderSortIndicator;
            const bool horizontal = header->state & State_Horizontal;
            if (InItemView(widget)) {
                // Inside an item view every section gains one pixel, and the last section gains a
                // second one along the header's direction; for example a horizontal last section
                // with a base of 80 by 20 and no text or sort indicator becomes 82 by 20.
                if (horizontal) return QSize(width + 1 + (IsLastSection(header) ? 1 : 0), height);
                return QSize(width + 1, height + (IsLastSection(header) ? 1 : 0));
            }
            // Outside item views a horizontal header loses one pixel of height and sections after
            // the first gain one pixel of width.
            if (horizontal) return QSize(width + (IsNotFirstSection(header) ? 1 : 0), height - 1);
            // A vertical header outside an item view loses one pixel of height only on its
            // beginning or lone section.
            return QSize(width, height - (IsNotFirstSection(header) ? 0 : 1));
        }
        default: return base;
    }
}

int QSpectrumStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_EtchDisabledText:
        case SH_DitherDisabledText:
        case SH_Menu_AllowActiveAndDisabled:
        case SH_ComboBox_Popup:
        case SH_Menu_Scrollable:
        case SH_SpinControls_DisableOnBounds:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_Menu_SelectionWrap:
            return 0;
        case SH_ComboBox_ListMouseTracking:
        case SH_Menu_MouseTracking:
        case SH_Menu_SloppySubMenus:
        case SH_TabBar_PreferNoArrows:
        case SH_SpinBox_AnimateButton:
        case SH_ItemView_ShowDecorationSelected:
        case SH_Slider_AbsoluteSetButtons:
            return 1;
        // Dialog button boxes order their buttons with the Mac layout whatever platform runs.
        case SH_DialogButtonLayout: return QDialogButtonBox::MacLayout;
        case SH_TabBar_Alignment: {
            const auto* tabWidget = qobject_cast<const QTabWidget*>(widget);
            const auto* tabBar = qobject_cast<const QTabBar*>(widget);
            // The widget can be either a tab widget or a bare tab bar, so both are checked for
            // document mode.
            const bool documentMode = (tabWidget && tabWidget->documentMode()) || (tabBar && tabBar->documentMode());
            return documentMode ? static_cast<int>(Qt::AlignLeft) : static_cast<int>(Qt::AlignCenter);
        }
        case SH_Header_ArrowAlignment: return Qt::AlignRight;
        case SH_SpinBox_KeyPressAutoRepeatRate:
        case SH_SpinBox_ClickAutoRepeatRate:
            return kSpinAutoRepeatRate;
        case SH_SpinBox_ClickAutoRepeatThreshold: return kSpinAutoRepeatThreshold;
        case SH_ComboBox_PopupFrameStyle: return QFrame::Panel | QFrame::Plain;
        // A custom hint that returns the selector's global flag as read at each call, so changing
        // the flag takes effect on the next query.
        case kSliderButtonsOnSameSideHint: return QStyleSelector::sSliderButtonsOnSameSide ? 1 : 0;
        default: return QCommonStyle::styleHint(hint, option, widget, returnData);
    }
}

int QSpectrumStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                                  Qt::Orientation, const QStyleOption* option, const QWidget* widget) const {
    // The base spacing goes through the proxy, so a proxy that overrides the default layout
    // spacing metric also changes every spacing here. The orientation does not matter.
    const int spacing = proxy()->pixelMetric(kLayoutSpacingMetric, option, widget);
    const QSizePolicy::ControlTypes both = control1 | control2;
    // The button-box test comes first, so a button box next to a frame gets the button-box extra
    // only. For example a push button beside a button box gets the base spacing plus the
    // button-box extra.
    if (both & QSizePolicy::ButtonBox) return spacing + kSpacingNextToButtonBox;
    if (both & (QSizePolicy::Frame | QSizePolicy::GroupBox | QSizePolicy::TabWidget)) {
        return spacing + kSpacingNextToFrame;
    }
    return spacing;
}

QRect QSpectrumStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    switch (element) {
        case SE_PushButtonFocusRect:
        case SE_ComboBoxFocusRect:
            // Focus is drawn around the whole control, not inside it.
            return option->rect;
        case SE_ItemViewItemFocusRect: return QRect();  // item views show no focus rectangle
        case SE_ProgressBarContents:
            // The groove is taken from this class directly and shrunk by one pixel on every side,
            // so the bar's fill never covers the groove's border.
            return QSpectrumStyle::subElementRect(SE_ProgressBarGroove, option, widget).adjusted(1, 1, -1, -1);
        case SE_LineEditContents: {
            QRect rect = QCommonStyle::subElementRect(element, option, widget);
            // Text of an even height centres on whole pixels in an even height.
            if (rect.height() % 2 == 1 && option->fontMetrics.height() % 2 == 0) rect.setBottom(rect.bottom() - 1);
            return rect;
        }
        case SE_ShapedFrameContents: {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (!frame) return option->rect;
            // One pixel is the inset when the cast succeeds but the shape is not listed below.
            int inset = 1;
            switch (frame->frameShape) {
                case QFrame::NoFrame: inset = 0; break;
                case QFrame::Box:
                case QFrame::WinPanel:
                case QFrame::StyledPanel: inset = 2; break;
                case QFrame::Panel: inset = 1; break;
                // Other shapes, such as lines, take two pixels when raised or sunken and one when
                // plain. For example a 100 by 50 box frame leaves a 96 by 46 contents rectangle.
                default: inset = (frame->state & (State_Raised | State_Sunken)) ? 2 : 1; break;
            }
            return frame->rect.adjusted(inset, inset, -inset, -inset);
        }
        case SE_HeaderLabel: {
            const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
            // Without a header option this and the arrow case break out of the switch to the
            // common style's rectangle.
            if (!header) break;
            const int margin = proxy()->pixelMetric(PM_HeaderMargin, option, widget);
            const QRect section = HeaderSectionRect(header, widget);
            // The label is inset by the header margin plus a fixed inset on both sides, and by a
            // further inset on whichever side the text is aligned to.
            const int left = section.left() + margin + kHeaderLabelInset +
                             ((header->textAlignment & Qt::AlignLeft) ? kHeaderLabelAlignInset : 0);
            int right = section.right() - kHeaderLabelInset - margin -
                        ((header->textAlignment & Qt::AlignRight) ? kHeaderLabelAlignInset : 0);
            // Room for the sort arrow is taken from the right end of the label.
            if (HeaderShowsSortIndicator(header, widget)) right -= kHeaderSortIndicator;
            const QRect label(QPoint(left, section.top() + margin), QPoint(right, section.bottom() - margin));
            // The label is built in left-to-right coordinates and mirrored within the header
            // rectangle for right-to-left text.
            return visualRect(header->direction, header->rect, label);
        }
        case SE_HeaderArrow: {
            const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
            if (!header) break;
            const int margin = proxy()->pixelMetric(PM_HeaderMargin, option, widget);
            const QRect section = HeaderSectionRect(header, widget);
            // The arrow is centred vertically in the section; for example a section from 0 to 19
            // with an arrow height of 4 gives y = 7.
            const int y = section.top() + (section.bottom() - section.top() - kHeaderArrowHeight) / 2;
            // Both ends are measured back from the section's right edge, so the arrow keeps to the
            // right side before being mirrored for right-to-left.
            const QRect arrow(QPoint(section.right() - margin - kHeaderArrowRightInset, y),
                              QPoint(section.right() - margin - kHeaderArrowLeftInset, y + kHeaderArrowHeight));
            return visualRect(header->direction, header->rect, arrow);
        }
        default: break;
    }
    return QCommonStyle::subElementRect(element, option, widget);
}

QPixmap QSpectrumStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption*) const {
    // Only disabled icons are generated here; every other mode gets the pixmap back unchanged.
    if (mode != QIcon::Disabled) return pixmap;
    // The conversion lets each scan line be read as an array of 32-bit colour values, one per
    // pixel.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(line[x]);
            // Each pixel becomes grey and keeps a quarter of its opacity: an alpha of 255 becomes
            // 63 and 3 becomes 0.
            line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) >> 2);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // The source's device pixel ratio is set on the result so it is drawn at the same logical size
    // on high-resolution screens.
    result.setDevicePixelRatio(pixmap.devicePixelRatioF());
    return result;
}

}  // namespace TQADMQtManager
