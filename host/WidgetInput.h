// Mouse and key events the host hands straight to one of the plug-in's widgets, as the window system
// would deliver them: marked spontaneous (so a click gives focus, as a real one does), delivered
// through the application's notify at once, with no waits.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace dh {

enum class WidgetMouseAction { Press, Release, Click, DoubleClick };

// Sends the button's press, release, both (Click) or the double-click event that follows a first
// click's release (DoubleClick) at the widget-local position; a null position means the widget's
// middle. Every event is stamped later than the last, and a release moves the clock on past the
// double-click interval, so two clicks never read as a double click.
void WidgetMouse(WidgetMouseAction action, QWidget* widget, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint position = QPoint());

// Presses and releases the key with the modifiers held: each modifier key goes down before it and
// up after it, and the press is first offered to the application's shortcuts.
void WidgetKeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text character by character, each a press and release of its key carrying the
// character; stops when the widget goes away.
void WidgetKeyClicks(QWidget* widget, const QString& text);

}  // namespace dh
