/*
 * Keeps each native-window attribute as a dynamic property on the QWindow, which itself serves as
 * the native handle. Setters only record values, and getters read them back with defaults for
 * unset ones. For a null window the setters do nothing and the getters give defaults.
 */
#include "qtmanager/NativeWindows.h"

#include <QVariant>
#include <QWindow>

namespace TQADMQtManager {
namespace {

constexpr const char* kLevelProperty = "nativeWindowLevel";
constexpr const char* kWorksWhenModalProperty = "nativeWindowWorksWhenModal";
constexpr const char* kAnimationProperty = "nativeWindowAnimationBehavior";
constexpr const char* kStyleMaskProperty = "nativeWindowStyleMask";
constexpr const char* kButtonFrameProperties[] = {"nativeWindowCloseButtonFrame", "nativeWindowMiniaturizeButtonFrame",
                                                  "nativeWindowZoomButtonFrame"};
// A titled, closable, miniaturizable window: its buttons sit in the title bar.
constexpr unsigned kDefaultStyleMask = 1 | 2 | 4;
constexpr int kButtonSize = 14;

}  // namespace

// The handle is the QWindow pointer itself, so both conversions are plain casts.
void* NativeWindowOf(QWindow* window) { return window; }

QWindow* QtWindowOf(void* nativeWindow) { return static_cast<QWindow*>(nativeWindow); }

int WindowLevel(const QWindow* window) {
    // An unset property reads as 0 through toInt, the same as kNormalWindowLevel.
    return window ? window->property(kLevelProperty).toInt() : kNormalWindowLevel;
}

void SetWindowLevel(QWindow* window, int level) {
    if (window) window->setProperty(kLevelProperty, level);
}

bool WindowWorksWhenModal(const QWindow* window) {
    // Unset or null reads as false.
    return window && window->property(kWorksWhenModalProperty).toBool();
}

void SetWindowWorksWhenModal(QWindow* window, bool worksWhenModal) {
    if (window) window->setProperty(kWorksWhenModalProperty, worksWhenModal);
}

int WindowAnimationBehavior(const QWindow* window) { return window ? window->property(kAnimationProperty).toInt() : 0; }

void SetWindowAnimationBehavior(QWindow* window, int behavior) {
    if (window) window->setProperty(kAnimationProperty, behavior);
}

unsigned WindowStyleMask(const QWindow* window) {
    if (!window) return 0;
    const QVariant mask = window->property(kStyleMaskProperty);
    // isValid separates "unset" from a stored 0, so an explicitly stored 0 stays 0 rather than
    // reverting to the default mask.
    return mask.isValid() ? mask.toUInt() : kDefaultStyleMask;
}

void SetWindowStyleMask(QWindow* window, unsigned mask) {
    if (window) window->setProperty(kStyleMaskProperty, mask);
}

QRect StandardButtonFrame(const QWindow* window, StandardWindowButton button) {
    if (!window) return QRect();
    // The button value indexes the property-name array directly: one name per enum value.
    const QVariant frame = window->property(kButtonFrameProperties[button]);
    if (frame.isValid()) return frame.toRect();
    // Unset frames lie 20 pixels apart from x 7, y 3; e.g. the zoom button (2) gets (47, 3) at
    // 14×14. A stored empty QRect is valid and stays empty, which is how a hidden button reads.
    return QRect(7 + button * 20, 3, kButtonSize, kButtonSize);
}

void SetStandardButtonFrame(QWindow* window, StandardWindowButton button, const QRect& frame) {
    if (window) window->setProperty(kButtonFrameProperties[button], frame);
}

}  // namespace TQADMQtManager
