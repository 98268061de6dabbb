/*
 * A one-line text edit item that reports finished edits, selection changes and each user edit to
 * dialog slots. An intermediate notification goes straight to the dialog's Notify only when
 * keystroke notification is on and the text is modified; otherwise the base item handles it.
 */
#include "dialogs/TQADM_TextEdit.h"

#include <QKeyEvent>

#include "dialogs/TQADM_Dialog.h"
#include "qtmanager/QtManager.h"

namespace qTQADM {

TQADM_TextEdit::TQADM_TextEdit(TQADM_ItemParent* parent, const char* text, bool localise, bool readOnly)
    : TQADM_QMetaObjectProxy(parent, readOnly ? kTypeReadOnlyTextEdit : kTypeTextEdit) {
    // A read-only edit takes focus only from a click, never from Tab.
    if (readOnly) {
        setReadOnly(true);
        setFocusPolicy(Qt::ClickFocus);
    }
    SetFont(0);
    SetText(text, localise, true);
    // The initial size is the minimum size hint once the text and font are set.
    resize(minimumSizeHint());
    ConnectToDialog("2editingFinished()", "1OnTextEditChanged()", false);
    ConnectToDialog("2selectionChanged()", "1OnTextEditSelectionChanged()", false);
    ConnectToDialog("2textEdited(const QString &)", "1OnIntermediateTextEditChanged()", false);
}

void TQADM_TextEdit::Notify(int code) {
    // The modified check means a programmatic text change does not produce a keystroke
    // notification.
    if (code == kNotifyIntermediate && fKeystrokeNotification && isModified()) {
        if (TQADM_Dialog* dialog = GetDialog()) dialog->Notify(this);
        return;
    }
    TQADM_Item::Notify(code);
}

// The fromWidget argument is ignored; the text is always read from the widget.
void TQADM_TextEdit::GetText(char* buffer, int length, bool) { TQADM_Item::GetText(buffer, length, true); }

void TQADM_TextEdit::mousePressEvent(QMouseEvent* e) { QLineEdit::mousePressEvent(e); }
void TQADM_TextEdit::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); }
void TQADM_TextEdit::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); }

void TQADM_TextEdit::keyPressEvent(QKeyEvent* e) {
    // The line edit handles the key first. On a non-modal dialog, Escape, Return and Enter are
    // then accepted so they do not propagate to the dialog, and the edit drops its focus.
    QLineEdit::keyPressEvent(e);
    const int key = e->key();
    if (TQADMQtManager::QtManager::IsOnNonModalDialog(this) &&
        (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();
        clearFocus();
    }
}

}  // namespace qTQADM
