#include "dialogs/NativeWindow.h"

#include <QWidget>
#include <QVariant>
#include <QWindow>

namespace qTQADM {

QWindow* GetNSWindow(QWidget* widget) {
    if (!widget) return nullptr;
    // A window gets its native window when first asked, as the window server would give one.
    if (!widget->windowHandle() && widget->isWindow()) widget->winId();
    return widget->windowHandle();
}

void DisableWindowAnimation(QWindow* window) {
    if (window) window->setProperty(kPropAnimationDisabled, true);
}

void HideStandardWindowButtons(QWindow* window) {
    if (window) window->setProperty(kPropStandardButtonsHidden, true);
}

void SendViewToBack(QWidget* widget) {
    if (widget) widget->lower();
}

}  // namespace qTQADM
