// The host-look style's instances, the redirection of host-look widgets onto it, and the dispatch
// of element drawing.
#include "qtmanager/QSpectrumStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <private/qstylesheetstyle_p.h>

#include <QPainter>
#include <QStyleOption>

#include "platform/SystemColors.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// The selection colours until the system says otherwise.
const QColor kDefaultEditHighlightBg(166, 201, 255);
const QColor kDefaultEditHighlightFg(Qt::black);

bool IsSpectrumStyle(const QStyle* style) { return style && InheritsClass(style, "QSpectrumStyle"); }

}  // namespace

// The selection colours are static and shared by every instance: they are reset to the defaults,
// then replaced by the system's sampled highlight and its text when sampling succeeds, and left at
// the defaults when it fails. This runs while sColorsInitialized is false or for a master, so a
// master built later samples them again.
QSpectrumStyle::QSpectrumStyle(bool master) {
    if (!sColorsInitialized || master) {
        sEditHighlightBgColor = kDefaultEditHighlightBg;
        sEditHighlightFgColor = kDefaultEditHighlightFg;
        platform::RgbColor background{};
        platform::RgbColor text{};
        if (platform::SampleSystemHighlight(&background, &text)) {
            sEditHighlightBgColor = QColor(background.red, background.green, background.blue);
            sEditHighlightFgColor = QColor(text.red, text.green, text.blue);
        }
    }
    // Only the master registers itself as sMasterInstance and derives the colour scheme; other
    // instances draw with whatever static colours are current.
    if (master) {
        sMasterInstance = this;
        UpdateAIUIColorScheme();
    }
}

// The animation clock is stopped only if one runs, and each connection kept in fAnimationGuards is
// dropped. Clearing sMasterInstance when it points here lets GetMasterInstance build a new master
// on its next call instead of returning a dangling pointer.
QSpectrumStyle::~QSpectrumStyle() {
    if (fAnimationClock) StopAnimation();
    for (const QMetaObject::Connection& guard : fAnimationGuards) disconnect(guard);
    if (sMasterInstance == this) sMasterInstance = nullptr;
}

QSpectrumStyle* QSpectrumStyle::GetMasterInstance() {
    // The constructor stores the new object in sMasterInstance, so the value returned is that
    // object; it is given no parent here.
    if (!sMasterInstance) new QSpectrumStyle(true);
    return sMasterInstance;
}

// Each call makes a new non-master instance; it samples colours only if they were never
// initialized.
QSpectrumStyle* QSpectrumStyle::CreateInstance() { return new QSpectrumStyle(false); }

// Returns the style to use in place of callingStyle, or nullptr when nothing changes. The first
// branch covers a missing calling style and one that is already the host look. Both report
// resolved without redirecting.
QStyle* QSpectrumStyle::RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved) {
    if (!callingStyle || callingStyle == sMasterInstance || IsSpectrumStyle(callingStyle)) {
        if (resolved) *resolved = true;
        return nullptr;
    }
    // Widgets that are not style-aware keep their style; IsDVAStyleAware receives resolved and may
    // set it.
    if (!widget || !QtManager::IsDVAStyleAware(widget, resolved)) return nullptr;

    QStyle* style = widget->style();
    QStyleSheetStyle* sheetStyle = nullptr;
    if (InheritsClass(style, "QStyleSheetStyle")) {
        // A style sheet draws over its base style (the application style when it has none).
        sheetStyle = static_cast<QStyleSheetStyle*>(style);
        style = sheetStyle->base ? sheetStyle->base : QApplication::style();
    }

    // The widget's effective style is callingStyle itself, so it is replaced by the shared master.
    // Buttons of a button box that are hidden now are hidden again after the switch, so the style
    // change leaves their visibility as it was. QPointer skips any button deleted in between.
    if (style == callingStyle) {
        QSpectrumStyle* master = GetMasterInstance();
        QList<QPointer<QAbstractButton>> hiddenButtons;
        auto* buttonBox = qobject_cast<QDialogButtonBox*>(widget);
        if (buttonBox) {
            for (QAbstractButton* button : buttonBox->buttons()) {
                if (button->isHidden()) hiddenButtons.append(button);
            }
        }
        // With a style sheet only its base changes, so the sheet keeps drawing over the host look.
        if (sheetStyle) {
            sheetStyle->base = master;
        } else {
            widget->setStyle(master);
        }
        for (const QPointer<QAbstractButton>& button : hiddenButtons) {
            if (button) button->hide();
        }
        return master;
    }

    // Otherwise the proxy chain is walked from the widget's style. The first link that is not a
    // proxy ends the walk with nullptr. A proxy whose base is callingStyle gets a fresh instance
    // as its base, keeping the proxy's own overrides. For example, with P1 over P2 over
    // callingStyle, P1 does not match, the walk moves to P2, and P2's base is replaced.
    for (QStyle* link = style; link;) {
        auto* proxy = qobject_cast<QProxyStyle*>(link);
        if (!proxy) return nullptr;
        if (proxy->baseStyle() == callingStyle) {
            QSpectrumStyle* instance = CreateInstance();
            proxy->setBaseStyle(instance);
            return instance;
        }
        link = proxy->baseStyle();
    }
    return nullptr;
}

bool QSpectrumStyle::ShouldRetainNativeStyle(const QWidget* widget) {
    // Only menus can keep the native style. A menu qualifies when its parent is a scroll area or a
    // line edit, or when the parent is the viewport of a scroll area. A menu without a parent
    // never does.
    if (!widget || !qobject_cast<const QMenu*>(widget)) return false;
    const QWidget* parent = widget->parentWidget();
    if (!parent) return false;
    if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QLineEdit*>(parent)) return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

// Each element the host look draws itself goes to its own function; the rest is the common
// style's.
void QSpectrumStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    switch (element) {
        case PE_Frame: DrawFramePrimitive(option, painter, widget); return;
        // These elements paint nothing in this look; returning early also keeps the common style
        // from drawing them.
        case PE_FrameDefaultButton:
        case PE_FrameFocusRect:  // focus shows by colour
        case PE_FrameButtonTool:
        case PE_FrameTabBarBase:
        case PE_IndicatorProgressChunk: return;
        case PE_FrameGroupBox: DrawGroupBoxFramePrimitive(option, painter); return;
        case PE_FrameLineEdit: DrawLineEditFrame(option, painter, widget); return;
        case PE_FrameMenu: DrawMenuFrame(option, painter, widget); return;
        case PE_FrameTabWidget: DrawTabWidgetFrame(option, painter, widget); return;
        case PE_PanelButtonTool: DrawToolButtonPanel(option, painter, widget); return;
        case PE_PanelLineEdit: DrawLineEditPanel(option, painter, widget); return;
        case PE_PanelTipLabel: DrawTipLabelPanel(option, painter); return;
        case PE_IndicatorArrowDown:
        case PE_IndicatorSpinDown:
        case PE_IndicatorSpinMinus:
        case PE_IndicatorArrowUp:
        case PE_IndicatorSpinUp:
        case PE_IndicatorSpinPlus:
        case PE_IndicatorArrowLeft:
        case PE_IndicatorArrowRight: DrawArrowIndicator(element, option, painter); return;
        // Item-view check marks are drawn exactly like check-box indicators.
        case PE_IndicatorItemViewItemCheck:
        case PE_IndicatorCheckBox: DrawCheckBoxIndicator(option, painter); return;
        case PE_IndicatorRadioButton: DrawRadioButtonIndicator(option, painter); return;
        case PE_IndicatorToolBarSeparator: DrawSeparator(option, painter); return;
        case PE_IndicatorBranch: DrawBranchIndicator(option, painter); return;
        case PE_IndicatorHeaderArrow: DrawHeaderArrow(option, painter); return;
        case PE_IndicatorMenuCheckMark: DrawMenuCheckMark(option, painter); return;
        case PE_IndicatorItemViewItemDrop: DrawItemDropIndicator(option, painter); return;
        default: QCommonStyle::drawPrimitive(element, option, painter, widget); return;
    }
}

void QSpectrumStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    switch (element) {
        case CE_PushButtonBevel: DrawPushButtonBevel(option, painter, widget); return;
        case CE_PushButtonLabel: DrawPushButtonLabel(option, painter, widget); return;
        case CE_ToolButtonLabel: DrawToolButtonLabel(option, painter, widget); return;
        case CE_SizeGrip: DrawSizeGrip(option, painter, widget); return;
        // Both arrow ends share one routine, which tells them apart by the element passed on.
        case CE_ScrollBarAddLine:
        case CE_ScrollBarSubLine: DrawScrollBarLine(element, option, painter); return;
        case CE_ScrollBarSlider: DrawScrollBarThumb(option, painter); return;
        case CE_ScrollBarAddPage:  // only the track, the thumb and the arrows show
        case CE_ScrollBarSubPage:
        case CE_ScrollBarFirst:
        case CE_ScrollBarLast: return;
        case CE_ComboBoxLabel: DrawComboBoxLabel(option, painter, widget); return;
        case CE_ShapedFrame: DrawShapedFrame(option, painter, widget); return;
        case CE_TabBarTabShape: DrawTabShape(option, painter); return;
        case CE_TabBarTabLabel: DrawTabLabel(option, painter, widget); return;
        case CE_HeaderSection: DrawHeaderSection(option, painter, widget); return;
        case CE_HeaderLabel: DrawHeaderLabel(option, painter, widget); return;
        case CE_MenuItem: DrawMenuItem(option, painter, widget); return;
        case CE_ProgressBarGroove: DrawProgressBarGroove(option, painter); return;
        case CE_ProgressBarContents: DrawProgressBarContents(option, painter, widget); return;
        case CE_ProgressBarLabel: DrawProgressBarLabel(option, painter); return;
        default: QCommonStyle::drawControl(element, option, painter, widget); return;
    }
}

void QSpectrumStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    // Controls not listed fall back to QCommonStyle, not to the style the widget had before it was
    // redirected.
    switch (control) {
        case CC_SpinBox: DrawSpinBox(option, painter, widget); return;
        case CC_ComboBox: DrawComboBox(option, painter, widget); return;
        case CC_ScrollBar: DrawScrollBar(option, painter, widget); return;
        case CC_Slider: DrawSlider(option, painter, widget); return;
        case CC_ToolButton: DrawToolButton(option, painter, widget); return;
        case CC_GroupBox: DrawGroupBox(option, painter, widget); return;
        default: QCommonStyle::drawComplexControl(control, option, painter, widget); return;
    }
}

}  // namespace TQADMQtManager
