/*
 * Connects the library to the host's native event stream and native windows. qAppMacEventFilter
 * lets only host-platform events through to HandleMouseDown, which acts on mouse-downs.
 * HandleMouseDown converts the click to Qt's global coordinates and ignores clicks that land in
 * the event's own Qt window. Otherwise it closes the active popup with a synthetic press and
 * release and hands the keyboard back to the host's main window. InstallCocoaHooks runs the
 * method-adding walk on the process runtime, and the window helpers map a native window to its
 * QWindow before changing its style or animation.
 */
#include "qtmanager/CocoaIntegration.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstring>

#include "platform/HostApplication.h"
#include "platform/NativeEvents.h"
#include "qtmanager/CocoaHookTable.h"
#include "qtmanager/NativeWindows.h"

namespace TQADMQtManager {

namespace {

constexpr const char* kNativeEventType = "mac_generic_NSEvent";

// The event's modifier flags moved into Qt's modifier bits.
constexpr unsigned kMouseModifierShift = 8;
// Applied after the shift, so only native flags that land in these bits become Qt modifiers; all
// other bits are dropped.
constexpr unsigned kMouseModifierMask = 0x3E000000;

bool IsMouseDown(uint32_t type) {
    return type == platform::kLeftMouseDown || type == platform::kRightMouseDown || type == platform::kOtherMouseDown;
}

// The click's position in Qt's global coordinates: y flipped against the first screen's height.
QPoint GlobalPosition(const platform::NativeEvent& event) {
    // An event that has a window uses its own location; one without a window falls back to the
    // current mouse location.
    const platform::NativePoint point = event.window ? event.location : platform::CurrentMouseLocation();
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screens the height is 0, so y becomes its negation; e.g. screen height 900 and
    // native y 100.4 give Qt y 800 after rounding.
    const int height = screens.isEmpty() ? 0 : screens.first()->geometry().height();
    return QPoint(static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(height - point.y)));
}

// True when a visible Qt window under the point is the event's own window.
bool ClickBelongsToQt(const platform::NativeEvent& event, const QPoint& global) {
    // This check comes first: with no Qt top-level under the point, the click is outside Qt.
    if (!QApplication::topLevelAt(global)) return false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->geometry().contains(global)) continue;
        // A Qt window under the point counts only when it is the native window the event was sent
        // to, so a click delivered to a host window over a Qt one is treated as outside.
        if (GetWrappingNSWindow(widget) == event.window) return true;
    }
    return false;
}

void ClosePopup(QWidget* popup, const platform::NativeEvent& event, const QPoint& global) {
    // Any other button stays NoButton, and the press and release are still sent.
    Qt::MouseButton button = Qt::NoButton;
    if (event.type == platform::kLeftMouseDown) button = Qt::LeftButton;
    if (event.type == platform::kRightMouseDown) button = Qt::RightButton;
    const Qt::KeyboardModifiers modifiers(
        static_cast<int>((event.modifierFlags << kMouseModifierShift) & kMouseModifierMask));
    QPointer<QWidget> target(popup);
    QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, button, button, modifiers);
    QCoreApplication::sendEvent(popup, &press);
    // The press may close and delete the popup, and the guarded pointer keeps the release from
    // reaching a destroyed widget.
    if (!target) return;
    QMouseEvent release(QEvent::MouseButtonRelease, popup->mapFromGlobal(global), global, button, button, modifiers);
    QCoreApplication::sendEvent(popup, &release);
}

void HandleMouseDown(const platform::NativeEvent& event) {
    // While the host runs a modal window, nothing is done, and popup and focus stay as they are.
    if (!IsMouseDown(event.type) || platform::HostModalWindow()) return;
    // Without a Qt application there are no widgets to test or close.
    if (!qApp) return;
    const QPoint global = GlobalPosition(event);
    if (ClickBelongsToQt(event, global)) return;
    if (QWidget* popup = QApplication::activePopupWidget()) ClosePopup(popup, event, global);
    if (QWidget* focus = QApplication::focusWidget()) {
        // Key status goes to the host's main window before Qt's focus is cleared.
        platform::MakeKeyWindow(platform::HostMainWindow());
        focus->clearFocus();
    }
}

}  // namespace

bool qAppMacEventFilter(const char* eventType, void* message, long*) {
    // Events of other window systems are never read as the host platform's event records.
    if (!eventType || std::strcmp(eventType, kNativeEventType) != 0 || !message) return false;
    // Called from the host's event handling: nothing thrown by a widget may reach it.
    try {
        HandleMouseDown(*static_cast<const platform::NativeEvent*>(message));
    } catch (...) {
    }
    // Always false, so the host still handles every event.
    return false;
}

void InstallCocoaHooks() { AddMethodsToQtClasses(ProcessRuntime()); }

void RemoveCocoaHooks() {}

void* GetWrappingNSWindow(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* window = widget->window();
    // windowHandle is null until the top-level has a native window, and that value is passed on as
    // it is.
    return window ? NativeWindowOf(window->windowHandle()) : nullptr;
}

void DisableWindowAnimation(void* nsWindow) {
    if (nsWindow) SetWindowAnimationBehavior(QtWindowOf(nsWindow), kWindowAnimationBehaviorNone);
}

void MakeWindowResizable(void* nsWindow) {
    QWindow* window = QtWindowOf(nsWindow);
    if (!window) return;
    // The resizable bit is ORed in, so the other style bits stay set.
    SetWindowStyleMask(window, WindowStyleMask(window) | kResizableWindowMask);
    for (StandardWindowButton button : {kCloseButton, kMiniaturizeButton, kZoomButton}) {
        // A zero-size frame at the origin gives each of the three buttons no area.
        SetStandardButtonFrame(window, button, QRect(0, 0, 0, 0));
    }
}

}  // namespace TQADMQtManager
