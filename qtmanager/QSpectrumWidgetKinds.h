// What kind of widget the host look is drawing, measuring or polishing for, where the look differs
// by kind or place.
#pragma once

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace TQADMQtManager {

// A scroll area's own bar: its parent is the area's container, whose parent is the area.
inline bool IsScrollAreaBar(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
}

// A field the user types text into: line edits, text edits and spin boxes (read-only or not).
inline bool IsTextInput(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

inline bool IsReadOnly(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
    if (auto* edit = qobject_cast<const QTextEdit*>(widget)) return edit->isReadOnly();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return edit->isReadOnly();
    if (auto* box = qobject_cast<const QAbstractSpinBox*>(widget)) return box->isReadOnly();
    return false;
}

inline bool IsEditableComboBox(const QWidget* widget) {
    auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

// A text input that takes typing now: one not read-only, or an editable combo box.
inline bool IsEditableTextInput(const QWidget* widget) {
    return (IsTextInput(widget) && !IsReadOnly(widget)) || IsEditableComboBox(widget);
}

}  // namespace TQADMQtManager
