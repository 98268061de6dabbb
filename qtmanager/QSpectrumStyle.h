// The host-look style: draws widgets marked for the host's look the way the host draws its own
// panels, in its light and dark colour schemes. It owns the colour scheme shared by all its
// instances and the redirection of a host-look widget onto the host-look style. What it does not
// draw itself, the common style draws.
#pragma once

#include <QColor>
#include <QCommonStyle>
#include <QPalette>

#include "qtmanager/QtManager.h"

namespace TQADMQtManager {

class QSpectrumStyle : public QCommonStyle {
    Q_OBJECT

public:
    // Custom style hint: the scroll bar's two buttons sit together at one end.
    static constexpr StyleHint kSliderButtonsOnSameSideHint = static_cast<StyleHint>(0xF0000000);

    explicit QSpectrumStyle(bool master);
    ~QSpectrumStyle() override;

    // The one master style, made on first call; it clears itself when destroyed.
    static QSpectrumStyle* GetMasterInstance();
    // A new, non-master host-look style owned by the caller.
    static QSpectrumStyle* CreateInstance();

    // Puts a host-look widget onto the host-look style and returns that style; null when nothing
    // is to change. A null calling style stands for the application style.
    static QStyle* RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved);
    // Context menus of edits and views keep the native look even on host-look dialogs.
    static bool ShouldRetainNativeStyle(const QWidget* widget);

    static bool IsInDarkMode();
    static QColor GetControlColor(const QWidget* widget, QtManager::EControlColor color, bool enabled);
    static QPalette GetPalette(QtManager::EControlPalette palette);
    static QPalette GetPalette(const QWidget* widget, const char* className);

    // The colour scheme from a brightness from 0 (darkest) to 1 (lightest).
    static void SetupUIColorScheme(double brightness);
    // Re-reads the host's colour scheme (its theme colours, else its brightness) and restyles.
    static void UpdateUIColorScheme();

    static QColor WindowBackgroundColor();
    static QColor WindowForegroundColor();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    static void UpdateAIUIColorScheme();
    static void UpdateStyle();
};

}  // namespace TQADMQtManager
