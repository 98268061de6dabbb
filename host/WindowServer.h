// The window system's side of the plug-in's Qt windows in the simulated host: the level a window
// gets when it is shown, and the Edit menu's undo and redo sent to the key window.
#pragma once

#include <string>

class QWindow;

namespace dh {

class Host;

// From now on, a Qt dialog or tool window that is shown gets its window level as Qt's platform
// plug-in sets it (the normal level), through the panel class's "setLevel:", which the Qt manager
// library may have replaced. Called once the application object exists.
void WatchQtWindowLevels();

// The user chooses Undo ("undo:") or Redo ("redo:") in the host's Edit menu while the window has
// the keyboard: a Qt window's view gets the action (the method the Qt manager library added to the
// view class), the host's main window (null) runs the host's own command. Copy ("copy:"), Paste
// ("paste:"), Cut ("cut:") and Select All ("selectAll:") are key equivalents: Qt performs them when
// the view answers that it does, otherwise the host's own command runs.
void UserEditMenu(Host& host, QWindow* keyWindow, const std::string& action);

}  // namespace dh
