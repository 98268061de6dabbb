// The library's hooks into the window system of the host platform: native events, the hooks on
// Qt's native view and panel classes, and native window helpers. On this platform the native side
// is stood in for: the hooks record what they were asked to do.
#pragma once

class QWidget;

namespace TQADMQtManager {

// The native event filter's work; only events of the host platform's type are looked at.
bool qAppMacEventFilter(const char* eventType, void* message, long* result);

void InstallCocoaHooks();
void RemoveCocoaHooks();

// Native window helpers for a widget's window (no window yet: nothing).
void DisableWindowAnimation(QWidget* widget);
void MakeWindowResizable(QWidget* widget);

}  // namespace TQADMQtManager
