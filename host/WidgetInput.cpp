#include "host/WidgetInput.h"

#include <QApplication>
#include <QChar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>
// Header-only: QEvent lets this one class mark an event as the window system's. Nothing of the
// test library is linked.
#include <QtTest/qtestspontaneevent.h>

// Qt's GUI library offers a key press to the shortcut map (QShortcut, QAction) as its window
// system path does; true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text,
                                               bool autorepeat, ushort count);

namespace dh {

namespace {

// Longer than the double-click interval of any platform theme (Qt's own default is 400 ms).
constexpr int kPastDoubleClickMs = 500;

int& LastMouseTimestamp() {
    static int timestamp = 0;
    return timestamp;
}

void Deliver(QWidget* widget, QEvent& event) {
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(widget, &event);
}

void SendMouseEvent(QEvent::Type type, QWidget* widget, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers, QPoint position) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, modifiers);
    event.setTimestamp(static_cast<ulong>(++LastMouseTimestamp()));
    if (type == QEvent::MouseButtonRelease) LastMouseTimestamp() += kPastDoubleClickMs;
    Deliver(widget, event);
}

void SendKeyEvent(QWidget* widget, bool press, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text, false);
    if (press && qt_sendShortcutOverrideEvent(widget, event.timestamp(), key, modifiers, text, false, 1)) return;
    Deliver(widget, event);
}

// The modifier keys go down in the order Shift, Control, Alt, Meta, each with the ones already
// down as its modifiers, and come up in the reverse order.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (modifiers & Qt::ShiftModifier) SendKeyEvent(widget, true, Qt::Key_Shift, Qt::NoModifier);
    if (modifiers & Qt::ControlModifier) SendKeyEvent(widget, true, Qt::Key_Control, modifiers & Qt::ShiftModifier);
    if (modifiers & Qt::AltModifier) {
        SendKeyEvent(widget, true, Qt::Key_Alt, modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    }
    if (modifiers & Qt::MetaModifier) {
        SendKeyEvent(widget, true, Qt::Key_Meta, modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    SendKeyEvent(widget, true, key, modifiers, text);
}

void ReleaseKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    SendKeyEvent(widget, false, key, modifiers, text);
    if (modifiers & Qt::MetaModifier) SendKeyEvent(widget, false, Qt::Key_Meta, modifiers);
    if (modifiers & Qt::AltModifier) {
        SendKeyEvent(widget, false, Qt::Key_Alt, modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    if (modifiers & Qt::ControlModifier) {
        SendKeyEvent(widget, false, Qt::Key_Control, modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    }
    if (modifiers & Qt::ShiftModifier) SendKeyEvent(widget, false, Qt::Key_Shift, modifiers & Qt::ShiftModifier);
}

// A press and a release, the release only while the widget is still there (Return may close it).
void ClickKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QPointer<QWidget> alive(widget);
    PressKey(widget, key, modifiers, text);
    if (alive) ReleaseKey(widget, key, modifiers, text);
}

// The text a key carries: A to Z, Å, Æ and Ø in lower case, the other printable Latin-1 keys as
// their own character, and the control character of the editing keys that have one.
QString KeyText(Qt::Key key) {
    switch (key) {
        case Qt::Key_Backspace: return QStringLiteral("\b");
        case Qt::Key_Tab: return QStringLiteral("\t");
        case Qt::Key_Backtab: return QString(QChar(0x0b));
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Escape: return QString(QChar(0x1b));
        default: break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + 'a'));
    if (key == Qt::Key_Aring || key == Qt::Key_AE || key == Qt::Key_Ooblique) return QString(QChar(key + 0x20));
    if ((key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) || (key >= Qt::Key_nobreakspace && key <= Qt::Key_ydiaeresis)) {
        return QString(QChar(key));
    }
    return {};
}

// The key that types the character: the key of its upper case, for letters (where that stays in
// Latin-1 for a Latin-1 letter), the character's own code for other printable ones, and the editing
// key for backspace, tab, carriage return and escape.
int CharacterKey(uint character) {
    switch (character) {
        case 0x08: return Qt::Key_Backspace;
        case 0x09: return Qt::Key_Tab;
        case 0x0b: return Qt::Key_Backtab;
        case 0x0d: return Qt::Key_Return;
        case 0x1b: return Qt::Key_Escape;
        default: break;
    }
    if (character < 0x20 || (character >= 0x7f && character < 0xa0)) return Qt::Key_unknown;
    const uint upper = QChar::toUpper(character);
    return character <= 0xff && upper > 0xff ? static_cast<int>(character) : static_cast<int>(upper);
}

}  // namespace

void WidgetMouse(WidgetMouseAction action, QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 QPoint position) {
    if (!widget) return;
    if (position.isNull()) position = widget->rect().center();
    modifiers &= Qt::KeyboardModifierMask;
    switch (action) {
        case WidgetMouseAction::Press:
            SendMouseEvent(QEvent::MouseButtonPress, widget, button, button, modifiers, position);
            break;
        case WidgetMouseAction::Release:
            SendMouseEvent(QEvent::MouseButtonRelease, widget, button, Qt::NoButton, modifiers, position);
            break;
        case WidgetMouseAction::Click: {
            const QPointer<QWidget> alive(widget);
            SendMouseEvent(QEvent::MouseButtonPress, widget, button, button, modifiers, position);
            if (alive) SendMouseEvent(QEvent::MouseButtonRelease, widget, button, Qt::NoButton, modifiers, position);
            break;
        }
        case WidgetMouseAction::DoubleClick:
            SendMouseEvent(QEvent::MouseButtonDblClick, widget, button, button, modifiers, position);
            break;
    }
}

void WidgetKeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (widget) ClickKey(widget, key, modifiers, KeyText(key));
}

void WidgetKeyClicks(QWidget* widget, const QString& text) {
    const QPointer<QWidget> alive(widget);
    for (const uint character : text.toUcs4()) {
        if (!alive) return;
        ClickKey(widget, CharacterKey(character), Qt::NoModifier, QString::fromUcs4(&character, 1));
    }
}

}  // namespace dh
