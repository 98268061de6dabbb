// The native window of a Qt window. On this platform Qt's window (QWindow) stands for its native
// window; the window-server attributes the library sets (level, works-when-modal, animation,
// style mask, standard button frames) are kept on it so that they can be checked.
#pragma once

#include <QRect>

class QWindow;

namespace TQADMQtManager {

// Window levels of the host platform.
constexpr int kNormalWindowLevel = 0;
constexpr int kModalPanelWindowLevel = 8;

// The animation behaviour "none" and the resizable style bit.
constexpr int kWindowAnimationBehaviorNone = 2;
constexpr unsigned kResizableWindowMask = 8;

enum StandardWindowButton { kCloseButton = 0, kMiniaturizeButton = 1, kZoomButton = 2 };

// The native window a Qt window stands for, and back (null for null).
void* NativeWindowOf(QWindow* window);
QWindow* QtWindowOf(void* nativeWindow);

int WindowLevel(const QWindow* window);
void SetWindowLevel(QWindow* window, int level);
bool WindowWorksWhenModal(const QWindow* window);
void SetWindowWorksWhenModal(QWindow* window, bool worksWhenModal);
int WindowAnimationBehavior(const QWindow* window);  // 0 default
void SetWindowAnimationBehavior(QWindow* window, int behavior);
unsigned WindowStyleMask(const QWindow* window);
void SetWindowStyleMask(QWindow* window, unsigned mask);
// A button's frame; a hidden button has the zero rectangle. Buttons start at a non-empty frame.
QRect StandardButtonFrame(const QWindow* window, StandardWindowButton button);
void SetStandardButtonFrame(QWindow* window, StandardWindowButton button, const QRect& frame);

}  // namespace TQADMQtManager
