// The Qt application inside the host and the manager interface the plug-in's dialogs use: dialog
// counting, modal dialog parents, the host look of widgets, colours and palettes, the colour scheme.
#pragma once

#include <QColor>
#include <QPalette>

#include "qtmanager/TQADMExport.h"

class QObject;
class QStyle;
class QWidget;
struct SPBasicSuite;

namespace TQADMQtManager {

class QtManager {
public:
    enum EControlColor : int32_t { kControlFrameColor = 0, kHoveredControlBodyColor = 1, kCheckedControlBodyColor = 2 };
    enum EControlPalette : int32_t { kStandardPalette = 0, kTextEditPalette = 1, kItemViewPalette = 2, kPopupPalette = 3 };
    enum EDebugOption : int32_t { kDrawWidgetBorders = 0, kDisableAntialiasing = 1, kNativeWindows = 2 };

    QtManager() = delete;

    // The host's basic suite; must come before every other call.
    TQADM_API static void SetSPBasicSuite(SPBasicSuite* basic);

    // The first increase creates the Qt application, the decrease to zero destroys it. A decrease
    // with no dialog counted is ignored.
    TQADM_API static void IncreaseDialogCount();
    TQADM_API static void DecreaseDialogCount();
    // Decreases when the widget is destroyed; a null object decreases at once.
    TQADM_API static void DecreaseDialogCountLater(QObject* object);

    TQADM_API static bool IsInDarkMode(const QWidget* widget);
    TQADM_API static bool IsDVAStyleAware(const QWidget* widget);
    TQADM_API static bool IsDVAStyleAware(const QWidget* widget, bool* resolved);
    TQADM_API static bool IsOnNonModalDialog(const QWidget* widget);
    TQADM_API static bool IsOnNonModalDialog(const QWidget* widget, bool* resolved);
    TQADM_API static void MakeDVAStyleAware(QWidget* widget, bool aware);
    TQADM_API static void ForceRepolish(QWidget* widget);
    TQADM_API static QWidget* GetModalDialogParent(QWidget* parent, bool aware);

    TQADM_API static QStyle* CreateNativeStyleInstance(QObject* owner);
    TQADM_API static QStyle* CreateDVAStyleInstance(QObject* owner);

    TQADM_API static QColor GetControlColor(const QWidget* widget, EControlColor color, bool enabled);
    TQADM_API static QPalette GetPalette(const QWidget* widget, EControlPalette palette);
    TQADM_API static QPalette GetPalette(const QWidget* widget, const char* className);

    TQADM_API static void SetupUIColorScheme(double brightness);
    TQADM_API static void UpdateUIColorScheme();

    TQADM_API static void EnableDebugOption(EDebugOption option);
    TQADM_API static void DisableDebugOption(EDebugOption option);

    // Library-internal.
    static void TraceWidget(QWidget* widget);
    static SPBasicSuite* BasicSuite();

private:
    static void Create();
    static void HandleDecrease();
    static void InstallTranslator();
};

}  // namespace TQADMQtManager
