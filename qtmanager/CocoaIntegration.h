// The library's place in the host's window system: the native mouse-down filter, the methods added
// to Qt's native view and panel classes, and native window helpers.
#pragma once

class QWidget;

namespace TQADMQtManager {

// The native event filter's work. Only mouse-downs of the host platform's event type are looked
// at; a click outside Qt's windows closes a Qt popup and gives the keyboard back to the host's main
// window. Never consumes the event (always false).
bool qAppMacEventFilter(const char* eventType, void* message, long* result);

// Adds the library's methods to Qt's native classes (at the end of the application's creation);
// removing does nothing, the methods stay for the life of the process.
void InstallCocoaHooks();
void RemoveCocoaHooks();

// The native window of the widget's top-level window; null for a null widget or one without a
// window.
void* GetWrappingNSWindow(QWidget* widget);
// The window opens and closes without animation (behaviour "none"); nothing for null.
void DisableWindowAnimation(void* nsWindow);
// The window gets the resizable style and no close, minimise or zoom button; nothing for null.
void MakeWindowResizable(void* nsWindow);

}  // namespace TQADMQtManager
