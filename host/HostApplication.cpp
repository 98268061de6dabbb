/*
 * Supplies the host's side of the window system as a table of plain functions that the platform
 * layer calls back. The main, palette and modal windows, the active flag and the undo and redo
 * counters all live in one file-scope state record. InstallHostApplication resets that record and
 * registers the table, and RemoveHostApplication unregisters it. Key and click input built here is
 * logged on the host's log first, then passed to the platform's key feed or to Qt's native event
 * filters.
 */
#include "host/HostApplication.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>

#include <cmath>
#include <sstream>

#include "host/Host.h"
#include "platform/HostApplication.h"

namespace dh {
namespace {

HostApplicationState sState;

// Writes only while a host is current; a call from the platform with no host is dropped.
void Log(const std::string& line) {
    if (Host* host = Host::Current()) host->Log().Write(line);
}

platform::NativeWindow MainWindow() { return &sState.mainWindow; }

// Null unless a script has opened the host's modal window, so by default the plug-in side sees no
// modal window.
platform::NativeWindow ModalWindow() { return sState.modalWindowOpen ? &sState.modalWindow : nullptr; }

bool IsActive() { return sState.active; }

void MakeKeyWindow(platform::NativeWindow window) {
    Log("make-key-window " + static_cast<HostWindow*>(window)->name);
}

// Only the selectors "undo:" and "redo:" are handled, and each one counts and logs. Anything else
// is logged and returns false, so the caller learns that the host did not take the action.
bool SendAction(const char* action) {
    const std::string name = action;
    if (name == "undo:") {
        ++sState.undoCount;
        Log("edit-action undo");
        return true;
    }
    if (name == "redo:") {
        ++sState.redoCount;
        Log("edit-action redo");
        return true;
    }
    Log("edit-action unhandled " + name);
    return false;
}

// Aggregate initialization is positional, so the order here must follow the fields of
// platform::HostApplicationProcs.
const platform::HostApplicationProcs kProcs{MainWindow, ModalWindow, IsActive, MakeKeyWindow, SendAction};

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

HostApplicationState& Application() { return sState; }

void InstallHostApplication() {
    // Reset before registering, so counts and the modal flag from an earlier host do not carry
    // over into this one.
    sState = HostApplicationState();
    platform::SetHostApplication(&kProcs);
}

void RemoveHostApplication() { platform::SetHostApplication(nullptr); }

void UserKeyEvent(Host& host, const platform::NativeEvent& event) {
    // The copy is retargeted at the main window, with a first responder that is not a text field,
    // whatever the caller set.
    platform::NativeEvent key = event;
    key.window = MainWindow();
    key.hasFirstResponder = true;
    key.firstResponderIsTextInput = false;
    const char* type = key.type == platform::kKeyDown ? "down" : key.type == platform::kKeyUp ? "up" : "flags";
    host.Log().Write(std::string("key ") + type + " " + std::to_string(key.keyCode) + (key.isARepeat ? " repeat" : "") +
                     " monitors " + std::to_string(platform::InstalledMonitorCount()));
    platform::FeedKeyEvent(&key);
}

void UserClickInHostWindow(Host& host, platform::NativePoint point, uint32_t type, uint32_t modifierFlags) {
    platform::NativeEvent click;
    click.type = type;
    click.modifierFlags = modifierFlags;
    click.window = &sState.paletteWindow;
    click.location = point;
    platform::SetCurrentMouseLocation(point);
    host.Log().Write("click " + sState.paletteWindow.name + " " + Number(point.x) + "," + Number(point.y));
    // The application hands every event to the native event filters of Qt's event dispatcher.
    if (!QCoreApplication::instance()) return;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        long result = 0;
        // The type name is the one Qt uses for macOS native events. The filters' result value is
        // ignored.
        dispatcher->filterNativeEvent(QByteArrayLiteral("mac_generic_NSEvent"), &click, &result);
    }
}

}  // namespace dh
