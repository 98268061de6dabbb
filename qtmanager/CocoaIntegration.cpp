#include "qtmanager/CocoaIntegration.h"

#include <QVariant>
#include <QWidget>

#include <cstring>

namespace TQADMQtManager {

namespace {

constexpr const char* kNativeEventType = "mac_generic_NSEvent";

}  // namespace

bool qAppMacEventFilter(const char* eventType, void*, long*) {
    // Events of other window systems are never read as the host platform's event records.
    if (!eventType || std::strcmp(eventType, kNativeEventType) != 0) return false;
    return false;
}

void InstallCocoaHooks() {}

void RemoveCocoaHooks() {}

void DisableWindowAnimation(QWidget* widget) {
    if (widget && widget->window()) widget->window()->setProperty("nativeWindowAnimationDisabled", true);
}

void MakeWindowResizable(QWidget* widget) {
    if (widget && widget->window()) widget->window()->setProperty("nativeWindowResizable", true);
}

}  // namespace TQADMQtManager
