// The methods the library adds to Qt's native view and panel classes. On this platform Qt's
// window (QWindow) stands for the view or panel the method is called on; a null window stands for
// a view that is not Qt's.
#pragma once

class QWidget;
class QWindow;

namespace TQADMQtManager {

// Edit menu undo and redo: the focused Qt editor undoes or redoes when it can (or a widget that
// asks for the keystrokes gets them); otherwise the host undoes or redoes, except in a window at
// the modal-panel level.
void QNSView_undo__fyrnel(QWindow* view);
void QNSView_redo__fyrnel(QWindow* view);
// The cancel action stops at a Qt view.
void QNSView_cancel__fyrnel(QWindow* view);
// Whether Qt handles Command-A, C, V or X itself; otherwise the host performs its menu command.
// The modifier flags are the native ones (platform::kCommandKeyFlag and its siblings).
bool QNSView_qt_shouldPerformKeyEquivalent__fyrnel(QWindow* view, int character, unsigned modifierFlags);

// A dialog or tool window does not work while the host runs a modal window.
void QNSPanel_setWorksWhenModal__fyrnel(QWindow* panel, bool worksWhenModal);
// A modal Qt window of the active application is raised to the modal-panel level.
void QNSPanel_setLevel__fyrnel(QWindow* panel, int level);

// The widget undo, redo and the key equivalents act on: the active popup's focus widget (or the
// popup), else the application's focus widget, else the widget of the view's window.
QWidget* UndoRedoTarget(QWindow* view);

}  // namespace TQADMQtManager
