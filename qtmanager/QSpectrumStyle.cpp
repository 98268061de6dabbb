// The host-look style's instances, the redirection of host-look widgets onto it, and the dispatch
// of element drawing and widget polish.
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
    if (master) {
        sMasterInstance = this;
        UpdateAIUIColorScheme();
    }
}

QSpectrumStyle::~QSpectrumStyle() {
    if (sMasterInstance == this) sMasterInstance = nullptr;
}

QSpectrumStyle* QSpectrumStyle::GetMasterInstance() {
    if (!sMasterInstance) new QSpectrumStyle(true);
    return sMasterInstance;
}

QSpectrumStyle* QSpectrumStyle::CreateInstance() { return new QSpectrumStyle(false); }

QStyle* QSpectrumStyle::RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved) {
    if (!callingStyle || callingStyle == sMasterInstance || IsSpectrumStyle(callingStyle)) {
        if (resolved) *resolved = true;
        return nullptr;
    }
    if (!widget || !QtManager::IsDVAStyleAware(widget, resolved)) return nullptr;

    QStyle* style = widget->style();
    QStyleSheetStyle* sheetStyle = nullptr;
    if (InheritsClass(style, "QStyleSheetStyle")) {
        // A style sheet draws over its base style (the application style when it has none).
        sheetStyle = static_cast<QStyleSheetStyle*>(style);
        style = sheetStyle->base ? sheetStyle->base : QApplication::style();
    }

    if (style == callingStyle) {
        QSpectrumStyle* master = GetMasterInstance();
        QList<QPointer<QAbstractButton>> hiddenButtons;
        auto* buttonBox = qobject_cast<QDialogButtonBox*>(widget);
        if (buttonBox) {
            for (QAbstractButton* button : buttonBox->buttons()) {
                if (button->isHidden()) hiddenButtons.append(button);
            }
        }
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
    if (!widget || !qobject_cast<const QMenu*>(widget)) return false;
    const QWidget* parent = widget->parentWidget();
    if (!parent) return false;
    if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QLineEdit*>(parent)) return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

// The host look's own elements come with the element drawing; until then the common style draws
// them in the host look's colours.
void QSpectrumStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    QCommonStyle::drawPrimitive(element, option, painter, widget);
}

void QSpectrumStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QCommonStyle::drawControl(element, option, painter, widget);
}

void QSpectrumStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    if (control == CC_ComboBox) {
        DrawComboBox(option, painter, widget);
        return;
    }
    QCommonStyle::drawComplexControl(control, option, painter, widget);
}

void QSpectrumStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo) return;
    const State state = combo->state;
    const bool enabled = state & State_Enabled;
    if (combo->editable && (combo->subControls & SC_ComboBoxEditField)) {
        const QPalette::ColorGroup group =
            !enabled ? QPalette::Disabled : ((state & State_HasFocus) ? QPalette::Active : QPalette::Inactive);
        const QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        painter->fillRect(field.adjusted(-1, -1, 1, 1), combo->palette.color(group, QPalette::Base));
    }
    if (combo->subControls & SC_ComboBoxArrow) {
        const QRect arrow = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        const int entry = !enabled ? 2 : ((state & (State_MouseOver | State_HasFocus)) ? 1 : 0);
        const QColor body = sControlBodyCtlColors[entry];
        if (combo->editable) {
            painter->fillRect(arrow, body);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, !QStyleSelector::sAntialiasingDisabled);
            painter->setPen(QPen(ResolveControlColor(sControlFrameCtlColors, 3, state, false), 1));
            painter->drawLine(QPointF(arrow.left() + 0.5, arrow.top() + 0.5), QPointF(arrow.left() + 0.5, arrow.bottom() + 0.5));
            painter->restore();
        } else {
            const int inset = combo->frame ? 2 : 0;
            painter->fillRect(combo->rect.adjusted(inset, inset, -inset, -inset), body);
        }
        const qreal x = (arrow.left() + arrow.right()) / 2 - 2;
        const qreal y = (arrow.top() + arrow.bottom()) / 2 - 1;
        DrawArrow(QRectF(x, y, 7, 5), Qt::DownArrow, combo, painter, false);
    }
    if ((combo->subControls & SC_ComboBoxFrame) && combo->frame) DrawControlFrame(combo->rect, combo, painter, widget, false);
}

// A widget taking on the host look gets the palette of its class, so that it shows the colour
// scheme from its first paint on.
void QSpectrumStyle::polish(QWidget* widget) {
    QCommonStyle::polish(widget);
    if (!widget || !sColorsInitialized) return;
    if (const QPalette* palette = ClassPalette(widget)) {
        widget->setPalette(*palette);
        if (palette == &sStandardPalette) widget->setAutoFillBackground(true);
    }
}

void QSpectrumStyle::unpolish(QWidget* widget) { QCommonStyle::unpolish(widget); }

bool QSpectrumStyle::eventFilter(QObject* watched, QEvent* event) { return QCommonStyle::eventFilter(watched, event); }

void QSpectrumStyle::timerEvent(QTimerEvent* event) { QCommonStyle::timerEvent(event); }

}  // namespace TQADMQtManager
