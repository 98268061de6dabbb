// The static facade through which the library reaches the host-look style, its icon resources and
// the host suites, which it acquires.
#pragma once

#include <QColor>
#include <QPalette>

#include "qtmanager/QtManager.h"

class QStyle;
class QWidget;
struct AIPreferenceSuite;
struct AIContextSuite;
struct AIUserSuite;
struct SPBlocksSuite;
struct AIPanelSuite;
struct AIUserInterfaceThemeSuite;

namespace TQADMQtManager {

class QSpectrumStyle;

class QStyleSelector {
public:
    QStyleSelector() = delete;

    static QStyle* RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved);
    static QSpectrumStyle* GetMasterInstance();
    static QSpectrumStyle* CreateInstance();
    static bool IsInDarkMode();
    static bool ShouldRetainNativeStyle(const QWidget* widget);
    static QColor GetControlColor(const QWidget* widget, QtManager::EControlColor color, bool enabled);
    static QPalette GetPalette(QtManager::EControlPalette palette);
    static QPalette GetPalette(const QWidget* widget, const char* className);
    static void SetupUIColorScheme(double brightness);
    static void UpdateUIColorScheme();

    // The icon resource tree lives as long as the Qt application.
    static void InstallIconResources();
    static void UninstallIconResources();

    // Acquires the library's host suites through the basic suite, each once while that basic suite
    // stays the one the plug-in gave.
    static void AcquireSuites();
    // Forgets the suites held: they belong to the host whose basic suite they were acquired through.
    static void ForgetSuites();

    // The host preference "uiScrollButtonPosition".
    static bool sSliderButtonsOnSameSide;
    // Host-look drawing without antialiasing (a debug option).
    static bool sAntialiasingDisabled;

    static const AIPreferenceSuite* sAIPreference;
    static const AIContextSuite* sAIAppContext;
    static const AIUserSuite* sAIUser;
    static const SPBlocksSuite* sSPBlocks;
    static const AIPanelSuite* sAIPanel;
    static const AIUserInterfaceThemeSuite* sAIUITheme;
};

}  // namespace TQADMQtManager
