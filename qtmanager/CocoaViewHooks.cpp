/*
 * Implements the methods added to Qt's native view and panel classes. The view methods find the
 * widget to act on through UndoRedoTarget. Undo and redo first try a Qt editor by sending it
 * Command-Z (with Shift added for redo), and fall back to the host's application action. The
 * key-equivalent check tells the view whether a Command-letter belongs to an editable widget. The
 * panel methods adjust their argument and then call the implementation kept by the hook table, and
 * do nothing when none was kept.
 */
#include "qtmanager/CocoaViewHooks.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "platform/HostApplication.h"
#include "platform/NativeEvents.h"
#include "qtmanager/CocoaHookTable.h"
#include "qtmanager/NativeWindows.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// The undo history of an editor: a line edit's or a text document's.
struct Editor {
    QLineEdit* lineEdit = nullptr;
    QTextDocument* document = nullptr;

    bool Found() const { return lineEdit || document; }
    // The line edit takes precedence; with neither editor present, undo is reported as
    // unavailable.
    bool CanUndo() const { return lineEdit ? lineEdit->isUndoAvailable() : document && document->isUndoAvailable(); }
    bool CanRedo() const { return lineEdit ? lineEdit->isRedoAvailable() : document && document->isRedoAvailable(); }
};

Editor EditorOf(QWidget* target) {
    Editor editor;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(target)) {
        editor.lineEdit = lineEdit;
    } else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(target)) {
        // Only a direct child line edit counts; without one, the editor is not found.
        editor.lineEdit = spinBox->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(target)) {
        editor.document = textEdit->document();
    } else if (auto* plainTextEdit = qobject_cast<QPlainTextEdit*>(target)) {
        editor.document = plainTextEdit->document();
    } else if (auto* comboBox = qobject_cast<QComboBox*>(target)) {
        // A non-editable combo box yields no editor, so it falls through to the bypass property
        // check.
        if (comboBox->isEditable()) editor.lineEdit = comboBox->lineEdit();
    }
    return editor;
}

void UndoRedo(QWindow* view, bool undo) {
    if (!view) return;
    if (QWidget* target = UndoRedoTarget(view)) {
        const Editor editor = EditorOf(target);
        const bool editorCan = editor.Found() && (undo ? editor.CanUndo() : editor.CanRedo());
        // The bypass property is read only when no editor was found, so an editor that cannot undo
        // never gets the key.
        const bool bypass = !editor.Found() && target->property(kPropBypassUndoRedoWidget).toBool();
        if (editorCan || bypass) {
            // Control stands for the Command key in Qt's modifiers on the host platform.
            const Qt::KeyboardModifiers modifiers = undo ? Qt::ControlModifier : (Qt::ControlModifier | Qt::ShiftModifier);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, modifiers, QString(), false, 1);
            QCoreApplication::sendEvent(target, &key);
            // Accepted means Qt handled the key. Otherwise the host action below still runs, even
            // when the editor reported it could undo.
            if (key.isAccepted()) return;
        }
    }
    // The host's own undo or redo, named by its action; not inside a modal panel.
    if (WindowLevel(view) == kModalPanelWindowLevel) return;
    platform::SendApplicationAction(undo ? "undo:" : "redo:");
}

bool IsKeyEquivalentCharacter(int character) {
    // Only uppercase letters match, so lowercase characters return false.
    return character == 'A' || character == 'C' || character == 'V' || character == 'X';
}

bool TakesEditingKeys(QWidget* target) {
    // The copyable property wins over every read-only check below.
    if (target->property(kPropCopyableWidget).toBool()) return true;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(target)) return !lineEdit->isReadOnly();
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(target)) return !spinBox->isReadOnly();
    if (auto* textEdit = qobject_cast<QTextEdit*>(target)) return !textEdit->isReadOnly();
    if (auto* plainTextEdit = qobject_cast<QPlainTextEdit*>(target)) return !plainTextEdit->isReadOnly();
    if (auto* comboBox = qobject_cast<QComboBox*>(target)) return comboBox->isEditable();
    // Any other widget, and a read-only editor, leaves the key equivalent to the host.
    return false;
}

}  // namespace

QWidget* UndoRedoTarget(QWindow* view) {
    if (!qApp) return nullptr;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* focus = popup->focusWidget();
        // A popup without a focused child is itself the target.
        return focus ? focus : popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (!view) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // With no focus widget, the top-level widget whose QWindow is the view is used; a view of
        // a non-top-level window matches nothing.
        if (widget->windowHandle() == view) return widget;
    }
    return nullptr;
}

void QNSView_undo__fyrnel(QWindow* view) { UndoRedo(view, true); }

void QNSView_redo__fyrnel(QWindow* view) { UndoRedo(view, false); }

void QNSView_cancel__fyrnel(QWindow*) {}

bool QNSView_qt_shouldPerformKeyEquivalent__fyrnel(QWindow* view, int character, unsigned modifierFlags) {
    constexpr unsigned kModifiers =
        platform::kShiftKeyFlag | platform::kControlKeyFlag | platform::kOptionKeyFlag | platform::kCommandKeyFlag;
    // Exactly Command must be held among these four modifiers; e.g. Command-Shift-C fails here, as
    // does a plain C.
    if ((modifierFlags & kModifiers) != platform::kCommandKeyFlag) return false;
    if (!IsKeyEquivalentCharacter(character) || !view) return false;
    QWidget* target = UndoRedoTarget(view);
    return target && TakesEditingKeys(target);
}

void QNSPanel_setWorksWhenModal__fyrnel(QWindow* panel, bool worksWhenModal) {
    // Only a true request is turned off, and only for dialog and tool windows; false always passes
    // through unchanged.
    if (worksWhenModal && panel && (panel->type() == Qt::Dialog || panel->type() == Qt::Tool)) worksWhenModal = false;
    // With no kept implementation, the call does nothing at all.
    if (SetWorksWhenModalImp replaced = ReplacedSetWorksWhenModal()) replaced(panel, worksWhenModal);
}

void QNSPanel_setLevel__fyrnel(QWindow* panel, int level) {
    // Raises only levels below the modal-panel level, and only for a modal window while the host
    // is active; e.g. that level minus 5 becomes the level itself, while a higher level passes
    // unchanged.
    if (level <= kModalPanelWindowLevel - 1 && panel && platform::IsHostApplicationActive() &&
        panel->modality() != Qt::NonModal) {
        level = kModalPanelWindowLevel;
    }
    if (SetLevelImp replaced = ReplacedSetLevel()) replaced(panel, level);
}

}  // namespace TQADMQtManager
