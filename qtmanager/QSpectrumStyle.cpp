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

#include <algorithm>

#include "AIPreference.h"
#include "AIUserInterfaceTheme.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/SharedResources.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// One entry of a colour coefficient table: out = clamp(base - ((ref - in) * mul) / div, 0, 255).
struct ColorCoeffs {
    uint8_t ref;
    int8_t div;
    uint8_t base;
    int8_t mul;
};

// Light row, then dark row.
constexpr ColorCoeffs kWindowBgColorBaseCoeffs[2] = {{255, -127, 240, -56}, {127, -127, 83, -33}};
constexpr ColorCoeffs kWindowFgColorBaseCoeffs[2] = {{255, -127, 41, -41}, {127, -127, 255, -51}};

int ApplyCoeffs(const ColorCoeffs& coeffs, int in) {
    const int out = coeffs.base - ((coeffs.ref - in) * coeffs.mul) / coeffs.div;
    return std::clamp(out, 0, 255);
}

QSpectrumStyle* sMasterInstance = nullptr;
bool sDarkMode = false;
QColor sWindowBgColor;
QColor sWindowFgColor;

bool IsSpectrumStyle(const QStyle* style) { return style && InheritsClass(style, "QSpectrumStyle"); }

}  // namespace

QSpectrumStyle::QSpectrumStyle(bool master) {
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

bool QSpectrumStyle::IsInDarkMode() { return sDarkMode; }

QColor QSpectrumStyle::GetControlColor(const QWidget*, QtManager::EControlColor, bool) {
    // The host-look control colours are not derived yet.
    return QColor(Qt::black);
}

QPalette QSpectrumStyle::GetPalette(QtManager::EControlPalette) { return QPalette(); }

QPalette QSpectrumStyle::GetPalette(const QWidget* widget, const char* className) {
    if (className) return QApplication::palette(className);
    return widget ? QApplication::palette(widget) : QApplication::palette();
}

void QSpectrumStyle::SetupUIColorScheme(double brightness) {
    const int gray = brightness > 0 ? static_cast<int>(std::min(brightness, 1.0) * 255) : 0;
    const int row = gray < 128 ? 1 : 0;
    const int bg = ApplyCoeffs(kWindowBgColorBaseCoeffs[row], gray);
    const int fg = ApplyCoeffs(kWindowFgColorBaseCoeffs[row], gray);
    sWindowBgColor = QColor(bg, bg, bg);
    sWindowFgColor = QColor(fg, fg, fg);
    UpdateStyle();
}

void QSpectrumStyle::UpdateUIColorScheme() { UpdateAIUIColorScheme(); }

void QSpectrumStyle::UpdateAIUIColorScheme() {
    if (const AIUserInterfaceThemeSuite* theme = QStyleSelector::sAIUITheme) {
        AIUIThemeColor color{};
        color.alpha = 1.0;
        if (theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelBackground, &color) == 0) {
            sWindowBgColor = QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
        }
        if (theme->GetUIComponentColor(kAIUIComponentPanel, kAIUIItemPanelText, &color) == 0) {
            sWindowFgColor = QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
        }
        UpdateStyle();
        return;
    }
    AIReal brightness = 1.0;
    if (const AIPreferenceSuite* preferences = QStyleSelector::sAIPreference) {
        preferences->GetRealPreference(nullptr, "uiBrightness", &brightness);
    }
    SetupUIColorScheme(brightness);
}

void QSpectrumStyle::UpdateStyle() {
    const bool wasDark = sDarkMode;
    const QColor window = sWindowBgColor.isValid() ? sWindowBgColor : QColor(Qt::white);
    sDarkMode = qGray(window.rgb()) < 128;
    if (qApp) qApp->setProperty(kPropDarkMode, sDarkMode);
    if (wasDark != sDarkMode) SharedResources::ReloadDynamicIcons();
}

QColor QSpectrumStyle::WindowBackgroundColor() { return sWindowBgColor; }

QColor QSpectrumStyle::WindowForegroundColor() { return sWindowFgColor; }

int QSpectrumStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == kSliderButtonsOnSameSideHint) return QStyleSelector::sSliderButtonsOnSameSide ? 1 : 0;
    return QCommonStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace TQADMQtManager
