// The native window of a dialog and the adjustments the dialog layer makes to it. On this
// platform the native window is the widget's QWindow; the window-server adjustments that have no
// counterpart here are recorded on the window so that they can be checked.
#pragma once

class QWidget;
class QWindow;

namespace qTQADM {

// The dialog's native window, or null when it has none yet.
QWindow* GetNSWindow(QWidget* widget);
void DisableWindowAnimation(QWindow* window);
// Resizable style with the close, minimise and zoom buttons hidden.
void HideStandardWindowButtons(QWindow* window);
// Puts the widget's native view behind its siblings.
void SendViewToBack(QWidget* widget);

// Property names under which the adjustments are recorded on the window.
constexpr const char* kPropAnimationDisabled = "_tqadm_animationdisabled";
constexpr const char* kPropStandardButtonsHidden = "_tqadm_standardbuttonshidden";

}  // namespace qTQADM
