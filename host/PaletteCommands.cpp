// Script commands that use the plug-in's palette as the user does: clicks on its list rows (with
// Ctrl/Cmd or Shift held), presses of its buttons, and checks of what it shows. They act through
// Qt's own mouse events on the shown panel's widgets, never through the plug-in's code.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <limits>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/PanelWidgets.h"
#include "host/Script.h"
#include "host/WidgetInput.h"
#include "host/suites/Panels.h"

namespace dh {

namespace {

// A multi-select list holds the selection of a click back for the double-click interval (so that a
// double click sees the selection as it was); a user's next action comes later than that.
constexpr int kAfterClickMarginMs = 60;

// Joins names as "a" "b" for error messages; an empty list reads "(none)".
std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "\"" : " \"") + name + "\"";
    return text.empty() ? "(none)" : text;
}

// The shown palette: the one shown panel that holds a list.
QWidget& Palette(const std::string& command) {
    // Scans every panel instead of stopping at the first match, so a second shown palette is
    // reported. Each candidate is waited on until its widget is visible, which can take up to the
    // show timeout.
    QWidget* found = nullptr;
    for (const auto& panel : Panels().panels) {
        QWidget* widget = PanelWidget(*panel);
        if (!panel->shown || !widget || !widget->findChild<QListWidget*>()) continue;
        if (found) throw ScriptError(command + ": more than one palette is shown");
        if (!WaitUntilPanelShown(*panel)) throw ScriptError(command + ": the palette " + panel->id + " does not come up");
        found = widget;
    }
    if (!found) throw ScriptError(command + ": no palette is shown (show it with its menu item or panel-show)");
    return *found;
}

// Relies on Palette having found a list under this same widget.
QListWidget& List(const std::string& command) {
    auto* list = Palette(command).findChild<QListWidget*>();
    return *list;
}

// Runs the event loop in 10 ms slices until the time has passed, then once more, so timers and
// deferred selection changes run as they would while a user pauses.
void WaitForUser(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// On a miss, the error lists the plain text of every button, visible or not.
QAbstractButton& Button(const std::string& command, const std::string& text) {
    QWidget& palette = Palette(command);
    QAbstractButton* button = FindButton(palette, text);
    if (!button) {
        std::vector<std::string> texts;
        for (QAbstractButton* b : palette.findChildren<QAbstractButton*>()) texts.push_back(PlainText(b->text()).toStdString());
        throw ScriptError(command + ": no button \"" + text + "\"; the palette's buttons are " + Quoted(texts));
    }
    return *button;
}

}  // namespace

void AddPaletteCommands(ScriptCommands& commands) {
    // ctrl and cmd both map to Qt::ControlModifier, and at most one modifier word is accepted.
    commands.Add("palette-click", "palette-click \"NAME\" [ctrl|cmd|shift]", 1, 2,
                 [](Host&, const std::vector<std::string>& args) {
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier;
                     if (args.size() == 2) {
                         if (args[1] == "ctrl" || args[1] == "cmd") modifiers = Qt::ControlModifier;
                         else if (args[1] == "shift") modifiers = Qt::ShiftModifier;
                         else throw ScriptError("palette-click: ctrl, cmd or shift, not " + args[1]);
                     }
                     QListWidget& list = List("palette-click");
                     QListWidgetItem* row = FindRow(list, args[0]);
                     if (!row) {
                         throw ScriptError("palette-click: no row \"" + args[0] + "\"; the rows are " +
                                           Quoted(RowNames(list)));
                     }
                     // Checked after the row lookup, so a missing row is reported even when the
                     // list is disabled.
                     if (!list.isEnabled()) throw ScriptError("palette-click: the palette is disabled");
                     // Scrolling and then handling events first makes visualItemRect give the
                     // row's on-screen rectangle. The click goes to the viewport because that
                     // widget receives the list's mouse events.
                     list.scrollToItem(row);
                     QCoreApplication::processEvents();
                     WidgetMouse(WidgetMouseAction::Click, list.viewport(), Qt::LeftButton, modifiers,
                                 list.visualItemRect(row).center());
                     // Waiting past the double-click interval plus the margin keeps a following
                     // palette-click from being read as the second half of a double click.
                     WaitForUser(QApplication::doubleClickInterval() + kAfterClickMarginMs);
                 });
    commands.Add("palette-press", "palette-press \"BUTTON TEXT\"", 1, 1,
                 [](Host&, const std::vector<std::string>& args) {
                     QAbstractButton& button = Button("palette-press", args[0]);
                     // Hidden is checked before disabled, so a button that is both hidden and
                     // disabled reports hidden.
                     if (!button.isVisible()) throw ScriptError("palette-press: the button \"" + args[0] + "\" is hidden");
                     if (!button.isEnabled()) throw ScriptError("palette-press: the button \"" + args[0] + "\" is disabled");
                     WidgetMouse(WidgetMouseAction::Click, &button, Qt::LeftButton);
                     // Lets events posted by the press take effect before the next command runs.
                     QCoreApplication::processEvents();
                 });
    commands.Add("expect-palette-rows", "expect-palette-rows \"NAME\"...", 0, std::numeric_limits<size_t>::max(),
                 [](Host&, const std::vector<std::string>& args) {
                     // Order and exact names both count, so the same rows in a different order
                     // fail.
                     const std::vector<std::string> rows = RowNames(List("expect-palette-rows"));
                     if (rows != args) throw ScriptError("expect-palette-rows: the rows are " + Quoted(rows));
                 });
    commands.Add("expect-palette-selected", "expect-palette-selected [\"NAME\"...]", 0,
                 std::numeric_limits<size_t>::max(), [](Host&, const std::vector<std::string>& args) {
                     QListWidget& list = List("expect-palette-selected");
                     std::vector<std::string> selected;
                     // Names are collected in row order, not in selection order, so expected names
                     // must be listed top to bottom. With no arguments, the command expects
                     // nothing to be selected.
                     for (int i = 0; i < list.count(); ++i) {
                         if (list.item(i)->isSelected()) selected.push_back(RowName(list.item(i)));
                     }
                     if (selected != args) {
                         throw ScriptError("expect-palette-selected: the selected rows are " + Quoted(selected));
                     }
                 });
    commands.Add("expect-palette-button", "expect-palette-button \"TEXT\" enabled|disabled|hidden", 2, 2,
                 [](Host&, const std::vector<std::string>& args) {
                     // The state word is checked before the button is looked up, so a bad word
                     // fails even when no palette is shown.
                     if (args[1] != "enabled" && args[1] != "disabled" && args[1] != "hidden") {
                         throw ScriptError("usage: expect-palette-button \"TEXT\" enabled|disabled|hidden");
                     }
                     QAbstractButton& button = Button("expect-palette-button", args[0]);
                     // Hidden takes precedence: an invisible button reads "hidden" whether or not
                     // it is enabled.
                     const std::string state =
                         !button.isVisible() ? "hidden" : button.isEnabled() ? "enabled" : "disabled";
                     if (state != args[1]) {
                         throw ScriptError("expect-palette-button: \"" + args[0] + "\" is " + state);
                     }
                 });
}

}  // namespace dh
