#include "dialogs/NativeWindow.h"

#include <QWidget>
#include <QVariant>
#include <QWindow>

namespace qTQADM {

QWindow* GetNSWindow(QWidget* widget) { return widget ? widget->windowHandle() : nullptr; }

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
